#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.hpp"
#include "engine/BigInteger.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/StoreKeys.hpp"
#include "road/Fwd.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class ChatPhone;
class GaleryButton;
class GirlBloc;
class LevelUpPopup;

// The flirt book of the game screen: the girls of the placed flirt spots in a snapping carousel, the details
// of the selected girl, and the levels it sells. The girls' progress lives in the store only; the book keeps
// what its badge needs between two changes of it, so that the badge check of every crossing stays cheap.
class FlirtBook : public BrisqBehaviour {
public:
    enum class PriceDisplayState { Free = 0, MilestoneChat = 1, LevelUp = 2, RebirthRequired = 3, MaxLevel = 4 };

    static constexpr int32_t STEP_ONE = 1;  // first opening of the chat sample: the contact button is offered
    static constexpr int32_t STEP_TWO = 2;  // a chat has just ended: the level-up button is back
    static constexpr int32_t BASE_PRICE = 250;
    static constexpr int32_t UPGRADE_BUTTON_DESTINATION_INDEX = 3;
    static constexpr int32_t PERCENTAGE_INCREASE_PER_LEVEL = 10;
    static constexpr int32_t LEVEL_FIRST_SELFIE = 3;
    static constexpr int32_t LEVEL_SECOND_SELFIE = 5;
    static constexpr int32_t LEVEL_THIRD_SELFIE = 7;
    static constexpr int32_t LEVEL_FOURTH_SELFIE = 9;
    static constexpr int32_t LEVEL_FIFTH_SELFIE = 11;  // reachable only after a rebirth
    static constexpr engine::Color COLOR_GRAY{0.35f, 0.35f, 0.35f, 1.0f};
    static constexpr int32_t REBIRTH_BOOST_VALUE = 4;  // the rebirth's multiplier of the income bonus

    // Girl progression.
    static std::string GetLevelKey(int32_t girlIndex);
    static std::string GetPriceKey(int32_t girlIndex);
    static bool IsSelfieLevel(int32_t level);
    // The income bonus of a girl at `level`, in percent, with the rebirths stored now.
    static int32_t GetRevenuePercent(int32_t level);
    BigInteger GetGirlPrice(int32_t girlIndex) const;
    void SaveGirlPrice(int32_t girlIndex) const;
    BigInteger GetSavedGirlPrice(int32_t girlIndex) const;
    bool GirlNotMaxLevel(int32_t girlIndex) const;
    void LevelUpGirl(int32_t girlIndex, int32_t levels, bool isMultiple, bool isAd);
    void LevelUpGirls();  // "onMapChange": the free level of a new map
    void UpgradeGirl(int32_t girlIndex, bool isAd);
    bool HasEnoughMoney(int32_t girlIndex) const;
    PriceDisplayState GetPriceDisplayState(int32_t girlIndex, int32_t level) const;
    int32_t GetLevelIndex() const;  // the chat level of the selected girl's next date

    // The screen.
    void Init();   // once, at the game screen's first frame
    void Reset();  // at every map load and rebirth
    void Open();
    void CloseBook();
    void Refresh();
    void CheckPastille();  // the badge on the book button
    void ShowInfosRebirth();
    bool IsOpen() const { return _isOpen; }
    const std::vector<engine::Ref<GirlBloc>>& GetGirls() const { return _girls; }
    const engine::Ref<GirlBloc>& GetSelectedGirl() const { return _selectedGirl; }
    int32_t GetTutorialStep() const { return _tutorialStep; }

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Button> bUpgrade;
    engine::Ref<engine::Button> bContact;
    engine::Ref<engine::Button> bUpgradeAd;
    engine::Ref<engine::Button> bInfo;
    engine::Ref<engine::Button> bGalery;  // the gallery wires its screen to it, and hears `onShowGirl`
    engine::Ref<GaleryButton> galeryButton;
    engine::Ref<engine::RectTransform> content;  // the carousel's scrolled rectangle, parent of the cards
    engine::Ref<engine::ScrollRect> scrollView;  // drags `content`
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tDetails;
    engine::Ref<engine::Text> tLevel;
    engine::Ref<engine::Text> tPrice;
    engine::Ref<engine::Text> tContact;
    engine::Ref<engine::Text> tRevenues;
    engine::Ref<engine::Image> emote;
    engine::Ref<engine::Image> emoteX;
    engine::Ref<engine::Image> emoteY;
    engine::Ref<engine::GameObject> emoteBloc;
    engine::Ref<engine::GameObject> emotesParent;
    std::vector<engine::Ref<engine::Image>> emotes;      // one per level, in level order
    std::vector<engine::Ref<engine::Image>> emoteLocks;  // the levels that need a rebirth
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<engine::GameObject> shadowLockAd;
    engine::Ref<engine::Image> pulse;
    engine::Ref<engine::GameObject> pastille;  // the book button's badge
    engine::Ref<LevelUpPopup> levelUpPopup;
    engine::Ref<ChatPhone> chatPhone;  // the phone of a date; "onChatEnd" tells when its chat is over
    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<Tutorial> tutorial;
    float magnetThreshold = 50.0f;  // canvas units between a card and the screen's centre for it to be selected

    // The details page has shown a girl: her index and whether her gallery is open (level 3 and up).
    engine::Action<int32_t, bool> onShowGirl;
    // Shows the popup service's alert with the translation of a key.
    std::function<void(std::string_view key)> launchAlert;

protected:
    void Update() override;

private:
    // The badge's facts that change only with levels, spots and selfie flags.
    struct PastilleFacts {
        bool newSelfie = false;
        std::optional<BigInteger> cheapestLevel;  // the lowest saved price among the girls that can take one
    };

    void ShowDetails(GirlBloc& girl);
    void ResetFlirts();
    void RefreshFlirts();
    void RefreshEmotes();
    void FindClosestGirl();
    void LerpToClosestGirl(size_t index);
    void SetScrollPositionToFirstGirl();
    void SetupNormalDetails(int32_t girlIndex, int32_t level);
    void SetPriceText(int32_t girlIndex, int32_t level);
    void SetEmojis(int32_t level);
    void SetTranslation();
    std::string Translate(std::string_view key) const;
    static std::string Size45(std::string_view text);
    static std::string WrapPrice(const BigInteger& price);
    void OnCheckpointChange();
    void OnGirlLevelChange();
    void ForgetPastille() { _pastille.reset(); }
    PastilleFacts ReadPastilleFacts() const;
    void BeginDrag() { _isDragging = true; }
    void EndDrag() { _isDragging = false; }
    BigInteger Money() const;

    // Buttons and the first opening.
    void SetButtonsAction(int32_t girlIndex);
    void SetContactButton(int32_t girlIndex, int32_t level);
    void TutorialFirstOpening(int32_t girlIndex);
    void SetupFirstOpening();
    void ResumeAfterFirstOpening();
    void ActivateLevelUpButton();  // "onChatEnd"
    void PulseButton();
    void ContactGirl();
    void StopFirstOpeningHand();
    void StopFirstOpeningHandOnClick(const engine::Ref<engine::Button>& offered);
    void CancelHandCall();
    void UpgradeWithMoney(int32_t girlIndex);
    void UpgradeWithAd(int32_t girlIndex);
    void RunUpgrade();
    void RunUpgradeAd();
    bool IsChatSample() const;

    float _buttonWidth = 500.0f;   // a card's width in the carousel
    float _buttonDistance = 75.0f;  // and the space between two
    bool _isOpen = false;
    bool _isDragging = false;
    bool _resetDone = false;  // the first Reset has subscribed the card rebuild
    int32_t _tutorialStep = 0;
    std::vector<engine::Ref<GirlBloc>> _girls;
    std::function<void()> _actionUpgrade;
    std::function<void()> _actionUpgradeAd;
    engine::Ref<GirlBloc> _selectedGirl;
    std::optional<PastilleFacts> _pastille;  // none until read, and after anything that changes it
    engine::StoreKey _newGirlKey{keys::NEW_GIRL};
    engine::RoutineHandle _handCall;  // the hand's delayed launch of the first opening
};
