// The book's screen: opening and closing, the carousel of cards, the details page and the badge.
#include "dating/FlirtBook.hpp"

#include <optional>
#include <string>

#include "dating/BookTexts.hpp"
#include "dating/GirlBloc.hpp"
#include "dating/LevelUpPopup.hpp"
#include "dating/GaleryButton.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CarouselSnap.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "road/Checkpoint.hpp"
#include "road/MoneyManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"

using booktexts::EmoteSprite;
using booktexts::SetText;
using booktexts::Translated;
using booktexts::Translation;

namespace {

// Reads as false until the first opening has been played. Until then Open runs SetupFirstOpening
// and SetEmojis previews a jump of two levels instead of one.
constexpr const char* FIRST_OPENING = "FIRST_OPENING";
constexpr const char* OPEN_BOOK_COUNT = "OPEN_BOOK_COUNT";
constexpr float SNAP_SPEED = 6.0f;  // the share of the way to the slot covered per second, as a rate
// Compared with the level as displayed, which is the stored level plus one.
constexpr int32_t TOP_SHOWN_LEVEL = 12;  // stored level 11

// Null while there is no system, so callers test the result before they subscribe or unsubscribe.
EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

// Ignores an unset reference and skips SetActive when the state already matches, so the refreshes
// that run on every money change don't toggle objects needlessly.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

Vexkit::AdsManager* Ads() {
    const VXManager* kit = BrisqBehaviour::vXManager();
    return kit != nullptr ? kit->adsManager.Get() : nullptr;
}

}  // namespace

// Wires only the widgets that are set. The event subscriptions made here are not undone by
// CloseBook, so level changes, spot changes and the badge are followed while the book is closed
// too.
void FlirtBook::Init() {
    if (galeryButton) {
        galeryButton->Init();
        // ShowDetails invokes this action as its last step, which makes the gallery button follow
        // the girl on display.
        onShowGirl.Add(engine::Bind<&GaleryButton::Refresh>(galeryButton.Get()));
    }
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&FlirtBook::CloseBook>(this));
    }
    if (bInfo) {
        bInfo->onClick.Add(engine::Bind<&FlirtBook::ShowInfosRebirth>(this));
    }
    if (bUpgrade) {
        bUpgrade->onClick.Add(engine::Bind<&FlirtBook::RunUpgrade>(this));
    }
    if (bUpgradeAd) {
        bUpgradeAd->onClick.Add(engine::Bind<&FlirtBook::RunUpgradeAd>(this));
    }
    if (bContact) {
        bContact->onClick.Add(engine::Bind<&FlirtBook::ContactGirl>(this));
    }
    if (scrollView) {
        // the snap waits while the player drags, or it would pull the cards from under the finger
        scrollView->onBeginDrag.Add(engine::Bind<&FlirtBook::BeginDrag>(this));
        scrollView->onEndDrag.Add(engine::Bind<&FlirtBook::EndDrag>(this));
    }
    if (levelUpPopup) {
        levelUpPopup->Init();
    }
    if (EventManager* events = Events()) {
        events->SubscribeToEvent("onMapChange", engine::Bind<&FlirtBook::LevelUpGirls>(this));
        events->SubscribeToEvent("onCheckpointChange", engine::Bind<&FlirtBook::OnCheckpointChange>(this));
        events->SubscribeToEvent("onLevelUpGirl", engine::Bind<&FlirtBook::OnGirlLevelChange>(this));
        // Separate from the Refresh that Open subscribes to the same event: this one keeps the
        // badge right with the book closed, the other redraws the page only between Open and
        // CloseBook.
        events->SubscribeToEvent("onMoneyChange", engine::Bind<&FlirtBook::CheckPastille>(this));
        events->SubscribeToEvent("onChatEnd", engine::Bind<&FlirtBook::ActivateLevelUpButton>(this));
    }
    _selectedGirl = {};
}

// Drops what was remembered of the previous map before rebuilding: the selection, the badge facts
// and the cards. The carousel then starts again at its first slot.
void FlirtBook::Reset() {
    _selectedGirl = {};
    ForgetPastille();
    ResetFlirts();
    RefreshEmotes();
    // Reset runs many times but this subscription must be made once. The flag is set only after
    // subscribing, so a call made without an event manager leaves it to a later Reset.
    if (!_resetDone) {
        if (EventManager* events = Events()) {
            events->SubscribeToEvent("onCheckpointChange", engine::Bind<&FlirtBook::Refresh>(this));
            _resetDone = true;
        }
    }
    SetScrollPositionToFirstGirl();
}

void FlirtBook::Open() {
    EventManager* events = Events();
    if (events != nullptr) {
        // an open book listens once, however it was opened
        events->UnsubscribeFromEvent("onMoneyChange", engine::Bind<&FlirtBook::Refresh>(this));
        events->SubscribeToEvent("onMoneyChange", engine::Bind<&FlirtBook::Refresh>(this));
    }
    // Must come before Refresh, which redraws the details only when the book is open.
    _isOpen = true;
    Refresh();
    DataManager& data = *dataManager();
    // Opening the book counts as having seen the new girl. The badge itself is recomputed later,
    // by CloseBook or by the next money change.
    data.SetBool(keys::NEW_GIRL, false);
    if (!data.GetBool(FIRST_OPENING)) {
        SetupFirstOpening();
    }
    GetGameObject().SetActive(true);
    const int32_t count = data.AddInt(OPEN_BOOK_COUNT, 1, 0);
    buttons::SendEvent("OPEN", {{"Type", "FLIRTBOOK"},
                                {"Count", std::to_string(count)},
                                {"GirlCount", std::to_string(data.GetInt(keys::CHECKPOINT_COUNT, 0))}});
    if (Vexkit::AdsManager* ads = Ads()) {
        ads->SetFlirtBookStatus(true);
    }
    SetTranslation();
}

void FlirtBook::CloseBook() {
    _isOpen = false;
    GetGameObject().SetActive(false);
    // the gallery, opened from the book, may have cleared selfie flags
    ForgetPastille();
    CheckPastille();
    // With no selection left, the first Update after the next opening finds the centred card
    // different from the selected one and fills the details page again.
    _selectedGirl = {};
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onMoneyChange", engine::Bind<&FlirtBook::Refresh>(this));
    }
    if (Vexkit::AdsManager* ads = Ads()) {
        ads->SetFlirtBookStatus(false);
    }
}

// Also runs while the book is closed, through the checkpoint event. The cards and emotes are then
// updated, but the details page, and the onShowGirl call it ends with, are left out.
void FlirtBook::Refresh() {
    if (_selectedGirl && _isOpen) {
        ShowDetails(*_selectedGirl);
    }
    RefreshFlirts();
    RefreshEmotes();
}

void FlirtBook::Update() {
    if (_isOpen) {
        FindClosestGirl();
    }
}

// Rebuilds the carousel from the stored spots: the old cards are hidden and moved out of the
// content, then one pooled card is placed per spot, in spot order.
void FlirtBook::ResetFlirts() {
    const int32_t count = Utilities::StoredCheckpointCount();
    if (content) {
        engine::GameObject& parent = content->GetGameObject();
        const ASystem* s = system();
        engine::GameObject* trash = s != nullptr && s->trash ? &s->trash->GetGameObject() : nullptr;
        for (size_t n = parent.GetChildCount(); n > 0; --n) {
            // The index stays 0 because reparenting takes the child out of the list and the next
            // one moves up. With three cards, the first child is taken three times.
            engine::GameObject* child = parent.GetChildByIndex(0);
            child->SetActive(false);
            child->SetParent(trash, false);
        }
    }
    // Cleared before the early return, so the list never keeps cards that have just been moved
    // away, even when no new ones can be made.
    _girls.clear();
    AssetsManager* assets = assetsManager();
    if (!content || assets == nullptr) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t girl = dataManager()->GetInt(keys::CheckpointKey(i), 0);
        engine::GameObject* card = assets->GetPoolElement("UI", "GirlBloc", &content->GetGameObject().GetTransform(), false);
        GirlBloc* bloc = card != nullptr ? card->GetComponent<GirlBloc>() : nullptr;
        if (bloc == nullptr) {
            continue;
        }
        if (engine::RectTransform* rect = card->GetRectTransform()) {
            // Slots are a card's width plus the gap apart: with 500 and 75, spot 0 sits at 0, spot
            // 1 at 575 and spot 2 at 1150. LerpToClosestGirl uses the same two measures, so they
            // must stay in step.
            rect->SetAnchored({0.0f, 0.5f}, rect->sizeDelta, {static_cast<float>(i) * (_buttonWidth + _buttonDistance), 0.0f},
                              {0.0f, 0.5f});
        }
        bloc->Init(girl);
        card->SetActive(true);
        _girls.emplace_back(bloc);
    }
}

void FlirtBook::RefreshFlirts() {
    for (const engine::Ref<GirlBloc>& girl : _girls) {
        if (girl) {
            girl->Refresh();
        }
    }
}

void FlirtBook::RefreshEmotes() {
    const Utilities* u = utilities();
    const int32_t best = u != nullptr ? u->FindGirlMaxLevel() : 0;
    for (size_t i = 0; i < emotes.size(); ++i) {
        if (!emotes[i]) {
            continue;
        }
        const auto level = static_cast<int32_t>(i);
        // Levels reached are in full colour, the next one is gray and the rest are black. With a
        // best level of 4, emotes 0 to 4 are white, 5 is gray and 6 onwards are black.
        emotes[i]->color = level <= best ? engine::Color::White() : level == best + 1 ? COLOR_GRAY : engine::Color::Black();
    }
    const bool locked = dataManager()->GetInt(keys::REBIRTH, 0) == 0;
    // At most the first two locks are handled, and they disappear together once a rebirth is
    // stored.
    for (size_t i = 0; i < emoteLocks.size() && i < 2; ++i) {
        if (emoteLocks[i]) {
            SetShown(engine::Ref<engine::GameObject>(&emoteLocks[i]->GetGameObject()), locked);
        }
    }
}

// Runs on each frame of an open book. It selects the card near the screen's centre, then lets the
// carousel glide to it unless the player is dragging; selection itself goes on during a drag.
void FlirtBook::FindClosestGirl() {
    const std::optional<engine::ui::CarouselCard> nearest =
        engine::ui::NearestCarouselCard(_girls.size(), engine::Screen::REFERENCE_WIDTH / 2.0f, [this](size_t i) {
            const engine::Ref<GirlBloc>& girl = _girls[i];
            return girl ? girl->rect.Get() : nullptr;
        });
    // The comparison with the selected card keeps the details from being rebuilt every frame. The
    // threshold is strict: at 50 units, a card 49 away is selected and one exactly 50 away is not.
    if (nearest && nearest->distance < magnetThreshold && _girls[nearest->index] != _selectedGirl) {
        // The selection still names the previous card while ShowDetails runs, so the steps below
        // it must work from the index they are given.
        ShowDetails(*_girls[nearest->index]);
        _selectedGirl = _girls[nearest->index];
    }
    if (!_isDragging) {
        LerpToClosestGirl(nearest ? nearest->index : 0);  // an empty carousel aims at the first slot
    }
}

void FlirtBook::LerpToClosestGirl(size_t index) {
    if (!content) {
        return;
    }
    const float target = engine::ui::CarouselSlotX(index, _buttonWidth, _buttonDistance);
    content->anchoredPosition.x =
        engine::ui::CarouselGlide(content->anchoredPosition.x, target, engine::Time::deltaTime(), SNAP_SPEED);
}

void FlirtBook::SetScrollPositionToFirstGirl() {
    if (content) {
        // Half a card to the left, -250 for a width of 500, set at once instead of glided to.
        content->anchoredPosition.x = -_buttonWidth / 2.0f;
    }
}

void FlirtBook::ShowDetails(GirlBloc& girl) {
    const int32_t index = girl.GetIndex();
    const int32_t level = dataManager()->GetInt(GetLevelKey(index), 0);
    const AssetsManager* assets = assetsManager();
    const GirlDictionary* record = assets != nullptr ? assets->GetGirl(index) : nullptr;
    // Levels are stored from 0 and displayed from 1, so a girl with no stored level reads as level
    // 1.
    SetText(tLevel, Translated(tLevel, "LEVEL") + " " + std::to_string(level + 1));
    if (tDetails) {
        if (const TranslationUtility* translation = Translation()) {
            translation->SetFont(*tDetails, FontType::NORMAL);
        }
        tDetails->text = record != nullptr ? record->description : std::string();
    }
    // A girl still at stored level 0 gets an empty revenue line rather than a bonus.
    if (level <= 0) {
        SetText(tRevenues, "");
    } else {
        SetText(tRevenues, Translated(tRevenues, "REVENUES") + " +" + std::to_string(GetRevenuePercent(level)) + "%");
    }
    if (emote) {
        emote->sprite = EmoteSprite(level);
    }
    SetupNormalDetails(index, level);
    onShowGirl.Invoke(index, level >= LEVEL_FIRST_SELFIE);
}

void FlirtBook::SetupNormalDetails(int32_t girlIndex, int32_t level) {
    // Hidden first because SetPriceText, called just below, shows it again when a rebirth is
    // required. Swapping the two would lose the button.
    if (bInfo) {
        SetShown(engine::Ref<engine::GameObject>(&bInfo->GetGameObject()), false);
    }
    SetPriceText(girlIndex, level);
    SetContactButton(girlIndex, level);
    TutorialFirstOpening(girlIndex);
    SetEmojis(level);
    // The shadow goes away only when the level is both affordable and still available. The ad
    // button's shadow follows the same pattern, with a ready rewarded ad in place of the money.
    SetShown(shadowLock, !(HasEnoughMoney(girlIndex) && GirlNotMaxLevel(girlIndex)));
    const Vexkit::AdsManager* ads = Ads();
    SetShown(shadowLockAd, !(ads != nullptr && ads->IsRewardedAdReady() && GirlNotMaxLevel(girlIndex)));
    SetButtonsAction(girlIndex);
}

// Besides the label, this decides whether the info button returns: only the rebirth state shows
// it, and without a price label neither happens.
void FlirtBook::SetPriceText(int32_t girlIndex, int32_t level) {
    if (!tPrice) {
        return;
    }
    const BigInteger price = GetSavedGirlPrice(girlIndex);
    switch (GetPriceDisplayState(girlIndex, level)) {
        case PriceDisplayState::Free:
            tPrice->text = IsChatSample() ? Size45(Translate("DATE")) + "\n" + Translate("FREE")
                                          : Size45(Translate("FREE")) + "\n" + Translate("LEVEL") + " + 2";
            break;
        case PriceDisplayState::MilestoneChat:
            tPrice->text = Size45(Translate("DATE")) + "\n" + WrapPrice(price);
            break;
        case PriceDisplayState::LevelUp:
            tPrice->text = Translate("LEVEL UP") + " \n" + WrapPrice(price);
            break;
        case PriceDisplayState::RebirthRequired:
            tPrice->text = Translate("REBIRTH") + ": 1";
            if (bInfo) {
                SetShown(engine::Ref<engine::GameObject>(&bInfo->GetGameObject()), true);
            }
            break;
        case PriceDisplayState::MaxLevel:
            tPrice->text = Translate("LEVEL") + " " + Translate("MAX");
            break;
    }
}

void FlirtBook::SetEmojis(int32_t level) {
    // Stored level 10 gives 11 < 12, so the preview is shown; stored level 11 gives 12 and the
    // block is hidden with its sprites left as they were.
    const bool below = level + 1 < TOP_SHOWN_LEVEL;
    if (below) {
        // the free first upgrade gives two levels
        const int32_t next = dataManager()->GetBool(FIRST_OPENING) ? level + 1 : level + 2;
        if (emoteX) {
            emoteX->sprite = EmoteSprite(level);
        }
        if (emoteY) {
            emoteY->sprite = EmoteSprite(next);
        }
    }
    SetShown(emoteBloc, below);
}

void FlirtBook::SetTranslation() {
    SetText(tTitle, Translated(tTitle, "FLIRT BOOK"));
    SetText(tContact, Translated(tContact, "CONTACT HER"));
}

// Falls back to the key itself when there is no translation service, so the label is never blank
// for that reason.
std::string FlirtBook::Translate(std::string_view key) const {
    const TranslationUtility* translation = Translation();
    if (translation == nullptr) {
        return std::string(key);
    }
    // each piece of the label sets the label's font again; the text is written whole afterwards
    return tPrice ? translation->GetTranslation(key, *tPrice, FontType::NORMAL) : translation->GetTranslation(key);
}

std::string FlirtBook::Size45(std::string_view text) { return "<size=45>" + std::string(text) + "</size>"; }

std::string FlirtBook::WrapPrice(const BigInteger& price) {
    return "<size=70>$" + Utilities::ConvertUnit(price) + "</size>";
}

void FlirtBook::ShowInfosRebirth() {
    // Calling an empty std::function throws, hence the test.
    if (launchAlert) {
        launchAlert("REBIRTH_CONDITION");
    }
}

// The placed spots decide both the cards and the cheapest level, so both are renewed before the
// badge is judged.
void FlirtBook::OnCheckpointChange() {
    ResetFlirts();
    ForgetPastille();
    CheckPastille();
}

void FlirtBook::OnGirlLevelChange() {
    // CheckPastille reuses remembered facts when it has them, so they must be dropped first or the
    // badge would be judged on the old price.
    ForgetPastille();
    CheckPastille();
}

// Shows the badge for a new girl, a new selfie or an affordable level. The store scan is done only
// when the facts were forgotten, so a money change normally costs one price comparison.
void FlirtBook::CheckPastille() {
    if (!pastille) {
        return;
    }
    if (!_pastille) {
        _pastille = ReadPastilleFacts();
    }
    // "NEW_GIRL" is set by the new-flirt button after its spot is placed, with no event of its own: read it
    const std::optional<BigInteger>& cheapest = _pastille->cheapestLevel;
    // False when no girl can take a level. A price equal to the money counts as affordable: 250
    // against 250 lights the badge. Without a money manager, only a price of zero or less does.
    const bool affordable = cheapest && (moneyManager ? moneyManager->money() >= *cheapest : *cheapest <= 0);
    const bool shown = dataManager()->GetBool(_newGirlKey) || _pastille->newSelfie || affordable;
    SetShown(pastille, shown);
}

FlirtBook::PastilleFacts FlirtBook::ReadPastilleFacts() const {
    PastilleFacts facts;
    const DataManager& data = *dataManager();
    // Covers the whole range of girl indices, not just the placed spots, and stops at the first
    // flag found since one is enough.
    for (int32_t girl = 0; girl < Checkpoint::MAX_GIRL_COUNT && !facts.newSelfie; ++girl) {
        facts.newSelfie = data.GetBool("NEW_SELFIE_" + std::to_string(girl));
    }
    const int32_t count = Utilities::StoredCheckpointCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t girl = data.GetInt(keys::CheckpointKey(i), 0);
        // Girls who can't take another level are left out, or their saved price could light the
        // badge with nothing to buy.
        if (!GirlNotMaxLevel(girl)) {
            continue;
        }
        const BigInteger price = GetSavedGirlPrice(girl);
        // The first price is taken as it comes, then only lower ones replace it: 400, 250, 900
        // ends at 250.
        if (!facts.cheapestLevel || price < *facts.cheapestLevel) {
            facts.cheapestLevel = price;
        }
    }
    return facts;
}
