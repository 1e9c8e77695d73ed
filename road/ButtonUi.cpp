/*
 * Gives button code its shared steps: setting and translating labels, showing objects, granting a
 * rose, sending analytics and asking for ads. Most helpers look up the managers they need on the
 * call, and a missing one leads to a fallback value or a skipped step. Label text passes from
 * SetTranslated through SetFontText to SetText, which fits it to its box on one line.
 * KeptTranslation is the part with state: it keeps a translated text until the table changes.
 */
#include "road/ButtonUi.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Image.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "road/CheckpointManager.hpp"
#include "road/RosesManager.hpp"
#include "services/analytics/Analytics.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/PlaytimeManager.hpp"

namespace buttons {

namespace {

void FitOneLine(engine::Text& text) {
    const engine::RectTransform* rect = text.GetGameObject().GetRectTransform();
    if (rect == nullptr || text.wordWrap) {
        return;
    }
    const engine::Rect area = rect->GetLocalRect();
    // The box height sets the size first, because the width is then measured at that size. A line
    // too wide shrinks in proportion: 300 in a box of 200 cuts the size to two thirds.
    text.fontSize = area.height / LINE_HEIGHT_PER_FONT_SIZE;
    const float width = text.GetPreferredWidth();
    if (width > area.width && width > 0.0f) {
        text.fontSize *= area.width / width;
    }
}

}  // namespace

void SetText(engine::Text* text, std::string_view value) {
    // Equal text returns without a new fit, so a box that changes size keeps the old font size
    // until the words change.
    if (text != nullptr && text->text != value) {
        text->text = std::string(value);
        FitOneLine(*text);
    }
}

std::string Translate(std::string_view key) {
    const Utilities* utilities = BrisqBehaviour::utilities();
    const TranslationUtility* translation = utilities != nullptr ? utilities->translation.Get() : nullptr;
    return translation != nullptr ? translation->GetTranslation(key) : std::string(key);
}

const std::string& KeptTranslation::Get() {
    const Utilities* utilities = BrisqBehaviour::utilities();
    const TranslationUtility* translation = utilities != nullptr ? utilities->translation.Get() : nullptr;
    // With no table the key itself is the text; clearing _from makes a table that arrives later be
    // read even if its change count matches the kept one.
    if (translation == nullptr) {
        _from = nullptr;
        _text = _key;
    } else if (_from != translation || _tableChanges != translation->GetTableChanges()) {
        _text = translation->GetTranslation(_key);
        _from = utilities->translation;
        _tableChanges = translation->GetTableChanges();
    }
    // The reference is to the kept text, so a later call may change the words behind it; a caller
    // that compares old with new needs its own copy.
    return _text;
}

void SetFontText(engine::Text* text, std::string_view value) {
    if (text == nullptr) {
        return;
    }
    const Utilities* utilities = BrisqBehaviour::utilities();
    if (utilities != nullptr && utilities->translation) {
        // it empties the text; a text set back to the same content keeps its measured layout
        utilities->translation->SetFont(*text, FontType::NORMAL);
    }
    // This has to follow SetFont, which would empty the text just set. After the emptying SetText
    // sees a difference for any non-empty value and measures again, which makes this dearer than
    // SetText alone.
    SetText(text, value);
}

void SetTranslated(engine::Text* text, std::string_view key) { SetFontText(text, Translate(key)); }

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->IsActiveSelf() != active) {
        object->SetActive(active);
    }
}

size_t MapSlot(int32_t mapIndex, size_t size) {
    // The size test also keeps size - 1 from wrapping around at 0. Index 12 in a table of 10 gives
    // slot 9, so maps past the end share the last entry.
    if (mapIndex < 0 || size == 0) {
        return 0;
    }
    return std::min(static_cast<size_t>(mapIndex), size - 1);
}

int32_t MapIndex() {
    const DataManager* data = BrisqBehaviour::dataManager();
    return data != nullptr ? data->GetMapIndex() : 0;
}

void FlyIcons(int quantity, const std::string& iconName, engine::Transform* iconParent, engine::Transform* initialSpot,
              const engine::Transform* iconEndSpot) {
    Utilities* utilities = BrisqBehaviour::utilities();
    if (utilities == nullptr || iconEndSpot == nullptr) {
        return;
    }
    const engine::RectTransform* rect = iconEndSpot->GetGameObject().GetRectTransform();
    const engine::Vec3 world = iconEndSpot->GetPosition();
    // A UI target gives its centre on the canvas; another target gives the x and y of its world
    // position.
    const engine::Vec2 end = rect != nullptr ? rect->GetCanvasRect().Center() : engine::Vec2{world.x, world.y};
    utilities->IconsEffect(quantity, iconName, iconParent, initialSpot, end, 0.0f);
}

void GrantRose(RosesManager* roses, engine::Transform* iconParent, engine::Transform* initialSpot,
               const engine::Transform* iconEndSpot) {
    // The count goes up before the event so that listeners can read the new one. Without a manager
    // the icon still flies and the event is still raised.
    if (roses != nullptr) {
        roses->roses(roses->roses() + 1);
    }
    FlyIcons(1, "RoseIcon", iconParent, initialSpot, iconEndSpot);
    if (ASystem* s = BrisqBehaviour::system(); s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onEarnRose");
    }
}

void RefreshEmotes(engine::GameObject* gEmotes, engine::Image* emoteX, engine::Image* emoteY, bool isLastMap,
                   int32_t rebirthLevel) {
    const Utilities* utilities = BrisqBehaviour::utilities();
    const int32_t m = utilities != nullptr ? utilities->FindGirlMaxLevel() : 0;
    // The pair on show is m and m + 1, so m + 1 is what must stay below the limit. After a
    // rebirth, being below MAX_LEVEL_GIRLS is enough; on the last map the pair is hidden.
    const bool shown = !isLastMap && (m + 1 < CheckpointManager::LIMIT_LEVEL_GIRLS ||
                                      (m + 1 < CheckpointManager::MAX_LEVEL_GIRLS && rebirthLevel > 0));
    SetActive(gEmotes, shown);
    const AssetsManager* assets = BrisqBehaviour::assetsManager();
    if (m + 1 < CheckpointManager::MAX_LEVEL_GIRLS && assets != nullptr) {
        if (emoteX != nullptr) {
            emoteX->sprite = assets->GetSprite("EMOTE_" + std::to_string(m));
        }
        if (emoteY != nullptr) {
            emoteY->sprite = assets->GetSprite("EMOTE_" + std::to_string(m + 1));
        }
    }
}

void RunLayoutPass(DeactivateLayoutAfterSetup* pass, bool launch) {
    if (pass == nullptr) {
        return;
    }
    if (launch) {
        pass->Launch();
    } else {
        pass->Deactivate();
    }
}

float Playtime() {
    const BrisqManager* hub = BrisqBehaviour::brisqManager();
    return hub != nullptr && hub->playtimeManager ? hub->playtimeManager->GetTotalPlaytime() : 0.0f;
}

void SendEvent(std::string_view name, std::map<std::string, std::string> parameters) {
    // These replace entries the caller gave under the same names, in this function's own copy of
    // the map. fmt writes the shortest exact digits, 12.5 rather than 12.500000.
    parameters["MapIndex"] = std::to_string(MapIndex());
    parameters["Playtime"] = fmt::format("{}", Playtime());
    services::Analytics::CustomEvent(name, parameters);
}

void RequestInterstitial() {
    // The first map asks for no interstitial; MapIndex also gives 0 without a data manager, so
    // that case stops here too.
    if (MapIndex() <= 0) {
        return;
    }
    const VXManager* kit = BrisqBehaviour::vXManager();
    if (kit == nullptr || !kit->adsManager) {
        engine::Log::Warning("buttons: no kit to ask for an interstitial");
        return;
    }
    kit->adsManager->ShowInterstitial({}, -1.0f, false);
}

}  // namespace buttons
