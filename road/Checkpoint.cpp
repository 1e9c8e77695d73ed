/*
 * Runs one spot of the road: the girl it shows, and the emote, amount, puffs and sound of a driver
 * crossing it. Init must come before a crossing, because it settles the girl and the key her level
 * is read from. TriggerEvent then starts the effects on pooled objects, and MoveEffects advances
 * them from a single tween pass until they report their end. The gold-rush flag and the quality
 * setting arrive through events and decide colours and how much is shown. Clear and
 * ClearFloatingTexts park objects under the trash for later use.
 */
#include "road/Checkpoint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/Utilities.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/CheckpointManager.hpp"
#include "road/MoneyManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

namespace tw = engine::tween;

namespace {

// A floating amount rises from below the spot (RisingAmount), shows briefly and fades.
constexpr engine::Vec3 TEXT_START{0.0f, RisingAmount::START_Y, 0.0f};

constexpr float SOUND_PITCH_MIN = 0.5f;
constexpr float SOUND_PITCH_MAX = 2.0f;

// Lets the callers recolour an element while its own transparency stays.
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void Checkpoint::Start() {
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        // spots are pooled and reused by later maps: they subscribe once in their life, and keep it
        EventManager& events = *s->eventManager;
        events.SubscribeToEvent("onLevelUpGirl", engine::Bind<&Checkpoint::InitLevel>(this));
        events.SubscribeToEvent("onQualityChange", engine::Bind<&Checkpoint::RefreshQuality>(this));
        events.SubscribeToEvent("onGoldRushStart", engine::Bind<&Checkpoint::StartGoldRush>(this));
        events.SubscribeToEvent("onGoldRushStop", engine::Bind<&Checkpoint::StopGoldRush>(this));
    }
    // The event reports only later changes, so the present setting is read here.
    RefreshQuality();
}

// The girl's place depends on the spot's world rotation, so the spot has to be turned before this
// call. SetGirlIndex goes ahead of InitLevel because it sets the key that InitLevel reads the
// level with.
void Checkpoint::Init(int32_t index) {
    _checkpointIndex = index;
    if (girlBloc) {
        girlBloc->SetLocalPosition(GirlBlocPosition(YawDegrees(GetTransform().GetRotation())));
    }
    SetGirlIndex();
    InitLevel();
    ClearFloatingTexts();
}

void Checkpoint::SetGirlIndex() {
    DataManager& data = *dataManager();
    const std::string key = keys::CheckpointKey(_checkpointIndex);
    // Asks for the key itself, since 0 is a real girl and can't stand for "not drawn yet".
    if (data.HasKey(key)) {
        _girlIndex = data.GetInt(key, 0);
    } else {
        // drawn once and kept; the count's flush follows when a spot is bought
        _girlIndex = GetRandomGirlIndex(_checkpointIndex);
        data.SetInt(key, _girlIndex);
    }
    // Built once per girl, so that reading the level later puts no string together.
    _girlLevelKey = engine::StoreKey(keys::GirlLevelKey(_girlIndex));
    if (iGirl) {
        const AssetsManager* assets = assetsManager();
        iGirl->sprite = assets != nullptr ? assets->GetSprite("GIRL_" + std::to_string(_girlIndex)) : engine::Sprite{};
    }
}

// The girls below `count` that no lower spot holds, in rising order: for index 2 with stored girls
// 3 and 0 and count 5 the result is 1, 2, 4. Higher spots aren't looked at, so girls stay distinct
// when spots draw in rising order.
std::vector<int32_t> Checkpoint::FreeGirls(const DataManager& data, int32_t index, int32_t count) {
    std::vector<int32_t> taken;
    taken.reserve(static_cast<size_t>(std::max(index, 0)));
    for (int32_t i = 0; i < index; ++i) {
        taken.push_back(data.GetInt(keys::CheckpointKey(i), 0));
    }
    std::vector<int32_t> candidates;
    candidates.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t girl = 0; girl < count; ++girl) {
        if (std::find(taken.begin(), taken.end(), girl) == taken.end()) {
            candidates.push_back(girl);
        }
    }
    return candidates;
}

int32_t Checkpoint::GetRandomGirlIndex(int32_t index) const {
    // After the first rebirth the draw covers the larger set of girls.
    const int32_t count = dataManager()->GetInt(keys::REBIRTH, 0) > 0 ? MAX_GIRL_COUNT : GIRL_COUNT;
    const std::vector<int32_t> candidates = FreeGirls(*dataManager(), index, count);
    if (candidates.empty()) {
        // more spots than girls: the limits per map prevent it, so a girl shows twice rather than none
        const int32_t girl = index % count;
        engine::Log::Warning("Checkpoint: no free girl for spot {}, showing girl {} again", index, girl);
        return girl;
    }
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(candidates.size()));
    // The clamp keeps the pick inside the list, which isn't empty here, whichever way Range treats
    // its upper end.
    return candidates[static_cast<size_t>(std::clamp(pick, 0, static_cast<int32_t>(candidates.size()) - 1))];
}

// A girl's level stops at 11 after a rebirth; a stored level outside 0..11 is damage, read at its edge.
int32_t Checkpoint::GetGirlLevel() const {
    const DataManager* data = dataManager();
    const int32_t stored = data != nullptr ? data->GetInt(_girlLevelKey, 0) : 0;
    return std::clamp(stored, 0, CheckpointManager::MAX_LEVEL_GIRLS - 1);
}

// Also the handler of "onLevelUpGirl": the event names no girl, so a spot simply reads its own
// level again.
void Checkpoint::InitLevel() {
    const int32_t level = GetGirlLevel();
    if (tLevel) {
        // Stored levels count from 0 and shown ones from 1, so a stored 0 reads "LEVEL 1".
        tLevel->text = "LEVEL " + std::to_string(level + 1);
    }
    const engine::Color color = CheckpointColors::ForLevel(level);
    for (const engine::Ref<engine::Image>& image : iColoring) {
        if (image) {
            image->color = WithAlpha(color, image->color.a);
        }
    }
    for (const engine::Ref<engine::Text>& text : tColoring) {
        if (text) {
            text->color = WithAlpha(color, text->color.a);
        }
    }
}

// Without a stored setting this gives -1, and TriggerEvent leaves things out only at 0, so an
// unset quality shows the full effects.
void Checkpoint::RefreshQuality() {
    const DataManager* data = dataManager();
    _quality = data != nullptr ? data->GetInt("GAME_QUALITY", -1) : -1;
}

void Checkpoint::StartGoldRush() {
    _isInGoldRush = true;
}

void Checkpoint::StopGoldRush() {
    _isInGoldRush = false;
}

float Checkpoint::YawDegrees(const engine::Quat& q) {
    // the turn about y of a rotation applied z, then x, then y
    const float yaw =
        std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * 180.0f / engine::PI;
    // rounded, so that a quarter turn built from floats still reads as exactly 90 or 270
    float degrees = std::round(yaw * 1000.0f) / 1000.0f;
    // atan2 gives -180 to 180, so a quarter turn to the left arrives as -90 and becomes 270.
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

// 90 belongs to the front side and 270 to the back side. Quarter turns fall exactly on these
// limits, which is why YawDegrees rounds: 90.00001 would put the girl on the other side.
engine::Vec3 Checkpoint::GirlBlocPosition(float yawDegrees) {
    return yawDegrees > 90.0f && yawDegrees <= 270.0f ? GIRL_BLOC_BACK_SIDE : GIRL_BLOC_FRONT_SIDE;
}

// At quality 0 a crossing shows only the emote and the bounce, and plays its sound; the amount and
// the puffs are left out.
void Checkpoint::TriggerEvent(int32_t driverLevel) {
    DisplayEmote();
    if (_quality != 0) {
        // the game screen's money manager prices it: the income before any gold-rush bonus
        if (const MoneyManager* money = moneyManager.Get()) {
            DisplayText(money->GetCrossingPriceText(driverLevel, _checkpointIndex), driverLevel);
        } else {
            DisplayText("+" + Utilities::ConvertUnit(BigInteger(0)), driverLevel);
        }
        // The puffs take the same colour as the amount: gold during a gold rush, else that of the
        // driver's level.
        PlayPuffs(_isInGoldRush ? COLOR_GOLD : CheckpointColors::ForLevel(driverLevel));
    }
    Sound();
}

// The cooldown covers both the emote and the bounce, so a dense row of drivers doesn't restart
// them at each crossing.
void Checkpoint::DisplayEmote() {
    const double now = engine::Time::time();
    if (now < _emoteTimer) {
        return;
    }
    // Set before the pool is asked, so a crossing that gets no emote uses up the cooldown as well.
    _emoteTimer = now + EMOTE_COOLDOWN_SECONDS;
    AssetsManager* assets = assetsManager();
    // placed anew below: the move keeps nothing of where it stood
    engine::GameObject* emote = assets != nullptr ? assets->GetPoolElement("UI", "EmoteEffect", emotesParent.Get(),
                                                                           false, AssetsManager::Placement::SetByCaller)
                                                  : nullptr;
    if (emote != nullptr) {
        // If the pool hands back an emote that an earlier hop still moves, that hop has to go, or
        // two would write to one transform.
        std::erase_if(_emotes, [emote](const EmoteHop& hop) { return hop.Shows(*emote); });
        engine::Transform& transform = emote->GetTransform();
        transform.SetLocalPosition({});
        transform.SetLocalRotation(engine::Quat::AngleAxis(180.0f, engine::Vec3::Up()));
        transform.SetLocalScale(EmoteHop::START_SCALE);
        engine::Image* image = emote->GetComponent<engine::Image>();
        if (image != nullptr) {
            image->color = engine::Color::White();
            image->sprite = assets->GetSprite("EMOTE_" + std::to_string(GetGirlLevel()));
        }
        // Shown only after its place, colour and sprite are set, so nothing of its last use
        // appears.
        emote->SetActive(true);
        JoinTweens();
        _emotes.emplace_back(*emote, image, engine::Time::frameCount());
    }
    if (bounceable) {
        bounceable->SetLocalScale(SpotBounce::SQUASH);
        JoinTweens();
        // Replaces a bounce still running; the new one starts from the squashed scale just set.
        _bounce = SpotBounce(*bounceable, engine::Time::frameCount());
    }
}

void Checkpoint::DisplayText(const std::string& shown, int32_t driverLevel) {
    AssetsManager* assets = assetsManager();
    engine::GameObject* popup = assets != nullptr ? assets->GetPoolElement("UI", "TextPopup", canvas.Get(), false,
                                                                           AssetsManager::Placement::SetByCaller)
                                                  : nullptr;
    engine::Text* text = popup != nullptr ? popup->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        return;
    }
    engine::Transform& transform = popup->GetTransform();
    std::erase_if(_amounts, [popup](const RisingAmount& amount) { return amount.Shows(*popup); });
    const engine::Color color = _isInGoldRush ? COLOR_GOLD : CheckpointColors::ForLevel(driverLevel);
    // Starts fully transparent, so showing the popup doesn't flash the amount at its starting
    // place.
    text->color = WithAlpha(color, 0.0f);
    text->text = shown;
    transform.SetLocalPosition(TEXT_START);
    transform.SetLocalRotation({});
    const CameraBehaviour* camera = cam();
    // Without a camera the distance is measured from the world's origin.
    const engine::Vec3 eye = camera != nullptr ? camera->GetEyePosition() : engine::Vec3{};
    // the size grows with the distance, so an amount reads the same at every zoom
    text->fontSize = (GetTransform().GetPosition() - eye).Length() * ratioDistance;
    popup->SetActive(true);
    JoinTweens();
    _amounts.emplace_back(*popup, *text, engine::Time::frameCount());
}

// Called whenever an effect starts, but the pass is added only the first time, so a spot that
// shows no effect costs none. The flag stays set, and the one pass serves all later effects.
void Checkpoint::JoinTweens() {
    if (_joinedTweens) {
        return;
    }
    _joinedTweens = true;
    tw::AddPass(this, [self = engine::Ref<Checkpoint>(this)](double stepSeconds) {
        if (self) {
            self->MoveEffects(stepSeconds);
        }
    });
}

// Advance both moves an effect and tells whether it goes on. std::erase_if calls its test exactly
// once per element, so moving inside the test neither skips nor repeats a step.
void Checkpoint::MoveEffects(double stepSeconds) {
    if (_amounts.empty() && _emotes.empty() && !_bounce.IsRunning()) {
        return;  // a spot nobody crossed lately has nothing to move
    }
    const int64_t frame = engine::Time::frameCount();
    if (!_amounts.empty()) {
        const engine::GameObject* amountsParent = _amountsParent.Of(canvas);
        std::erase_if(_amounts,
                      [&](RisingAmount& amount) { return !amount.Advance(stepSeconds, frame, amountsParent); });
    }
    if (!_emotes.empty()) {
        const engine::GameObject* emotesParentObject = _emotesParent.Of(emotesParent);
        std::erase_if(_emotes, [&](EmoteHop& hop) { return !hop.Advance(stepSeconds, frame, emotesParentObject); });
    }
    _bounce.Advance(stepSeconds, frame);
}

// The colour is set before Play, so the burst starts with it.
void Checkpoint::PlayPuffs(engine::Color color) {
    for (const engine::Ref<engine::ParticleSystem>& puff : puffEffects) {
        if (puff) {
            puff->startColor = color;
            puff->Play();
        }
    }
}

void Checkpoint::Sound() {
    const BrisqManager* hub = brisqManager();
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(SOUNDS.size()));
    const float pitch = engine::Random::Range(SOUND_PITCH_MIN, SOUND_PITCH_MAX);
    if (hub != nullptr && hub->soundManager) {
        hub->soundManager->PlaySound(SOUNDS[static_cast<size_t>(std::clamp(pick, 0, 2))], pitch, 1.0f);
    }
}

// The puffs here play at every quality setting, unlike those of a crossing. Outside a gold rush
// their colour comes from a random level.
void Checkpoint::Show() {
    GetGameObject().SetActive(true);
    const engine::Color color =
        _isInGoldRush ? COLOR_GOLD : CheckpointColors::ForLevel(engine::Random::Range(0, CheckpointColors::COUNT));
    PlayPuffs(color);
    RefreshQuality();
}

void Checkpoint::Hide() {
    GetGameObject().SetActive(false);
}

// Unlike Hide, this also takes the spot out of its parent, so it no longer hangs on the old map.
// Its event subscriptions stay.
void Checkpoint::Clear() {
    GetGameObject().SetActive(false);
    if (engine::Transform* trash = Trash()) {
        GetGameObject().SetParent(&trash->GetGameObject());
    }
}

// Parks every direct child of the canvas and not just the amounts, so nothing permanent may sit
// directly under it. Emotes hang under their own parent and are left alone.
void Checkpoint::ClearFloatingTexts() {
    if (!canvas) {
        return;
    }
    // Emptied first, so the next tween step can't move a text that is already parked.
    _amounts.clear();
    engine::Transform* trash = Trash();
    // copy first: parking a child takes it out of the list being walked
    std::vector<engine::Ref<engine::GameObject>> leftovers;
    for (const auto& child : canvas->GetGameObject().GetChildren()) {
        leftovers.emplace_back(child.get());
    }
    for (const engine::Ref<engine::GameObject>& child : leftovers) {
        if (!child) {
            continue;
        }
        child->SetActive(false);
        // Without a trash the texts are only hidden and stay under the canvas.
        if (trash != nullptr) {
            child->SetParent(&trash->GetGameObject());
        }
    }
}

engine::Transform* Checkpoint::Trash() const {
    const ASystem* s = system();
    return s != nullptr ? s->trash.Get() : nullptr;
}
