/*
 * Shows one girl's selfies, with the stored level deciding which of them are open, and keeps the
 * locks, miniatures, clip button and connection block in step with it. Open sets _girlIndex and
 * _selfieIndex, drops the previous girl's reactions, asks for new ones and fills the page. A click
 * on an open miniature changes _selfieIndex alone and redraws through ShowPictureAndDescription,
 * the one place that draws the large picture. OnCreate and Start attach the event and button
 * handlers, and the level itself is only read here, never changed.
 */
#include "dating/Galery.hpp"

#include <algorithm>
#include <string>

#include "dating/CommentsSection.hpp"
#include "dating/FlirtBook.hpp"
#include "dating/StudioRequests.hpp"
#include "dating/VideoManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "road/Tutorial.hpp"

namespace {

constexpr const char* OPEN_COUNT = "OPEN_COUNT";
// the stored levels that open selfies 1 to 5: 3, 5, 7, 9 and 11 (the screens show one more)
constexpr int32_t LEVEL_FIRST_SELFIE = 3;
constexpr int32_t LEVELS_PER_SELFIE = 2;
constexpr const char* FIRST_SELFIE = "FIRST_SELFIE";

// Without a data manager a girl counts as level 0, which leaves her selfies locked.
int32_t StoredLevel(int32_t girlIndex) {
    const DataManager* data = BrisqBehaviour::dataManager();
    return data != nullptr ? data->GetInt(keys::GirlLevelKey(girlIndex), 0) : 0;
}

// selfieIndex is 0-based: index 2, the third selfie, needs 3 + 2 * 2 = 7.
bool IsUnlocked(int32_t selfieIndex, int32_t level) {
    return level >= LEVEL_FIRST_SELFIE + LEVELS_PER_SELFIE * selfieIndex;
}

// Sprite names count selfies from 1: girl 4 with index 0 gives GIRL_4_SELFIE1.
std::string SelfieSprite(int32_t girlIndex, int32_t selfieIndex) {
    return "GIRL_" + std::to_string(girlIndex) + "_SELFIE" + std::to_string(selfieIndex + 1);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void Galery::Open(int32_t girlIndex) {
    _girlIndex = girlIndex;
    const int32_t level = StoredLevel(girlIndex);
    // Picks the latest selfie she has opened: level 6 gives (6 - 3) / 2 = 1, the second one, open
    // since level 5. Level 0 gives -1, which the clamp raises to the first.
    _selfieIndex = std::clamp((level - LEVEL_FIRST_SELFIE) / LEVELS_PER_SELFIE, 0, SELFIES_COUNT - 1);
    // the reactions of the girl shown before are not hers: nothing is shown or counted until hers arrive
    _canReact = false;
    _reactions.fill(0);
    _sentReactions.fill(0);
    _reactionCounts.clear();
    if (tLikes) {
        tLikes->text.clear();
    }
    if (tDislikes) {
        tDislikes->text.clear();
    }
    // Both requests come after _girlIndex is set and the old reactions are cleared, so the reset
    // can't wipe an answer.
    RequestMyReaction();
    RequestReactionCounts();
    if (dating::IsConnected()) {
        OnInternetOkay();
    } else {
        OnInternetError();
    }
    RemoveLocks(level);
    DisplayMiniatures(level);
    ShowPictureAndDescription();
    DataManager* data = dataManager();
    if (data == nullptr) {
        return;
    }
    data->SetBool(keys::NewSelfieKey(girlIndex), false);
    // The page is filled before it is activated, so it doesn't appear with the previous girl's
    // picture. Without a data manager the return above skips the activation.
    GetGameObject().SetActive(true);
    const int32_t count = data->AddInt(OPEN_COUNT, 1);
    buttons::SendEvent("OPEN", {{"Type", "GALERY"},
                                {"Count", std::to_string(count)},
                                {"GirlCount", std::to_string(data->GetInt(keys::CHECKPOINT_COUNT, 0))}});
    // One flag serves all girls, so this runs at the first gallery opening only. It gives back the
    // book's close button, which FlirtBook::SetupFirstOpening disables.
    if (!data->GetBool(FIRST_SELFIE, false)) {
        data->SetBool(FIRST_SELFIE, true);
        if (tutorial) {
            tutorial->StopTutorial();
        }
        if (flirtBook && flirtBook->bClose) {
            flirtBook->bClose->interactable = true;
        }
    }
}

void Galery::Close() {
    if (videoManager) {
        videoManager->StopVideo(nullptr);
    }
    GetGameObject().SetActive(false);
}

// Draws whatever _girlIndex and _selfieIndex say, so both must be set before the call.
void Galery::ShowPictureAndDescription() {
    const AssetsManager* assets = assetsManager();
    if (assets == nullptr) {
        return;
    }
    if (iGirl) {
        iGirl->sprite = assets->GetSprite(SelfieSprite(_girlIndex, _selfieIndex));
    }
    const GirlDictionary* girl = assets->GetGirl(_girlIndex);
    if (iAvatar) {
        iAvatar->sprite = assets->GetSprite("GIRL_" + std::to_string(_girlIndex));
    }
    if (tName && girl != nullptr) {
        tName->text = girl->name;
    }
    if (tDescription) {
        const Utilities* utilities = BrisqBehaviour::utilities();
        if (utilities != nullptr && utilities->translation) {
            utilities->translation->SetFont(*tDescription, FontType::NORMAL);
        }
        // the content should hold five captions a girl; a short record shows none rather than another's
        const bool known = girl != nullptr && _selfieIndex < static_cast<int32_t>(girl->selfieInfos.size());
        if (!known) {
            engine::Log::Warning("Galery: girl {} has no caption for selfie {}", _girlIndex, _selfieIndex + 1);
        }
        tDescription->text = known ? girl->selfieInfos[static_cast<size_t>(_selfieIndex)] : std::string{};
    }
    RefreshCounts();
    RefreshCurrentReactions();
    SetShown(bComments, false);
    SetShown(gButtons, true);
    if (videoManager) {
        videoManager->StopVideo(nullptr);
    }
    // Clip numbers start at 1, hence the same + 1 as in PlayVideo; a selfie without a clip file
    // gets no play button.
    SetShown(bPlayVideo, assets->HasFile(_girlIndex, _selfieIndex + 1));
}

void Galery::DisplayMiniatures(int32_t level) {
    const AssetsManager* assets = assetsManager();
    for (int32_t i = 0; i < SELFIES_COUNT; ++i) {
        engine::Image* image = iMiniatures[static_cast<size_t>(i)].Get();
        if (image == nullptr) {
            continue;
        }
        const bool unlocked = IsUnlocked(i, level);
        if (assets != nullptr) {
            image->sprite = assets->GetSprite(SelfieSprite(_girlIndex, i));
        }
        // A locked miniature has its own sprite too, but coloured black, so unlocking needs only
        // another call with the new level.
        image->color = unlocked ? engine::Color::White() : engine::Color::Black();
        image->preserveAspect = unlocked;
    }
}

// The first selfie has no lock object. Lock 0 disappears at level 5 and lock 3 at level 11.
void Galery::RemoveLocks(int32_t level) {
    for (size_t i = 0; i < emotesLock.size(); ++i) {
        // lock i covers selfie i + 2 (0-based i + 1)
        SetShown(emotesLock[i], !IsUnlocked(static_cast<int32_t>(i) + 1, level));
    }
}

void Galery::RefreshButton() {
    const Utilities* utilities = BrisqBehaviour::utilities();
    const TranslationUtility* translation = utilities != nullptr ? utilities->translation.Get() : nullptr;
    // the no-internet block speaks the player's language too
    if (tNoInternet && translation != nullptr) {
        tNoInternet->text = translation->GetTranslation("NO INTERNET", *tNoInternet, FontType::NORMAL);
    }
    if (!tRebirth) {
        return;
    }
    const std::string rebirth = translation != nullptr ? translation->GetTranslation("REBIRTH") : std::string("REBIRTH");
    // Lv.12 is the stored level 11 as the screens count it.
    tRebirth->text = "Lv.12 " + rebirth + ": 1";
}

void Galery::OnInternetError() {
    SetShown(gButtons, false);
    SetShown(gNoInternet, true);
    SetShown(bComments, false);
}

void Galery::OnInternetOkay() {
    SetShown(gButtons, true);
    SetShown(gNoInternet, false);
    SetShown(bComments, false);
}

void Galery::PlayVideo() {
    if (videoManager) {
        videoManager->PlayVideo(_girlIndex, _selfieIndex + 1);
    }
}

void Galery::OnCreate() {
    // Without an event manager the page misses later language and connection changes, though Open
    // still checks the connection itself.
    if (system() != nullptr && system()->eventManager) {
        EventManager& events = *system()->eventManager;
        events.SubscribeToEvent("onLanguageChange", engine::Bind<&Galery::RefreshButton>(this));
        events.SubscribeToEvent("onInternetError", engine::Bind<&Galery::OnInternetError>(this));
        events.SubscribeToEvent("onInternetOkay", engine::Bind<&Galery::OnInternetOkay>(this));
    }
    if (bPlayVideo) {
        bPlayVideo->onClick.Add(engine::Bind<&Galery::PlayVideo>(this));
    }
}

void Galery::Start() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&Galery::Close>(this));
    }
    if (bComments && commentsSection) {
        bComments->onClick.Add(engine::MakeHandler([section = commentsSection] {
            if (section) {
                section->Display();
            }
        }));
    }
    // Each handler captures j by value and so keeps its own index; a reference would outlive the
    // loop variable.
    for (int32_t j = 0; j < SELFIES_COUNT; ++j) {
        if (bSelect[static_cast<size_t>(j)]) {
            bSelect[static_cast<size_t>(j)]->onClick.Add(
                engine::MakeHandler([self = engine::Ref<Galery>(this), j] {
                    if (self) {
                        self->SelectMiniature(j);
                    }
                }));
        }
    }
    SetShown(bSelect[SELFIES_COUNT - 1], true);
    if (bLike) {
        // The values 1 and -1 follow the coding of ReactionWrapper, where 0 means no reaction.
        bLike->onClick.Add(engine::MakeHandler([self = engine::Ref<Galery>(this)] {
            if (self) {
                self->LikeDislikeSelfie(1);
            }
        }));
    }
    if (bDislike) {
        bDislike->onClick.Add(engine::MakeHandler([self = engine::Ref<Galery>(this)] {
            if (self) {
                self->LikeDislikeSelfie(-1);
            }
        }));
    }
    // onLanguageChange runs RefreshButton only on later changes, so the labels need this first
    // fill.
    RefreshButton();
}

// The level is read again at each click, so a selfie earned since Open can be picked without
// reopening the page. At level 7 the indexes 0 to 2 respond, while 3 does nothing until level 9.
void Galery::SelectMiniature(int32_t index) {
    if (!IsUnlocked(index, StoredLevel(_girlIndex))) {
        return;
    }
    _selfieIndex = index;
    ShowPictureAndDescription();
}
