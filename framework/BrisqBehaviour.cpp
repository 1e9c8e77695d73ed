/*
 * Stores the ten shared references and sends every setter through one Register helper, so the
 * first object to register keeps its slot until it is destroyed or the engine is torn down.
 * Delayed callbacks run as routines of the behaviour that asked for them. OnQuit raises a flag
 * that OnDestroyed reads later, which is how destruction during play is told apart from
 * destruction at shutdown.
 */
#include "framework/BrisqBehaviour.hpp"

#include "engine/Engine.hpp"
#include "engine/Screen.hpp"

engine::Ref<ASystem> BrisqBehaviour::SYSTEM;
engine::Ref<DataManager> BrisqBehaviour::DATAMANAGER;
engine::Ref<ResourcesManager> BrisqBehaviour::RESOURCESMANAGER;
engine::Ref<AssetsManager> BrisqBehaviour::ASSETSMANAGER;
engine::Ref<Utilities> BrisqBehaviour::UTILITIES;
engine::Ref<CameraBehaviour> BrisqBehaviour::CAM;
engine::Ref<BrisqManager> BrisqBehaviour::BRISQMANAGER;
engine::Ref<Player> BrisqBehaviour::PLAYER;
engine::Ref<VXManager> BrisqBehaviour::VXMANAGER;
engine::Ref<PopupManager> BrisqBehaviour::POPUPMANAGER;

namespace {
// First registration wins: a slot takes a new object only while it holds none, or a destroyed one. A slot
// belongs to its engine's run and is emptied when that engine goes.
template <class T>
void Register(engine::Ref<T>& slot, const engine::Ref<T>& value) {
    if (!slot) {
        slot = value;
        // The lambda keeps the slot by reference beyond this call; that works because the slots
        // passed in are static members, not locals.
        engine::Engine::Current().AddTeardown(&slot, [&slot] { slot = nullptr; });
    }
}
}  // namespace

void BrisqBehaviour::system(const engine::Ref<ASystem>& value) { Register(SYSTEM, value); }

void BrisqBehaviour::dataManager(const engine::Ref<DataManager>& value) { Register(DATAMANAGER, value); }

void BrisqBehaviour::resourcesManager(const engine::Ref<ResourcesManager>& value) { Register(RESOURCESMANAGER, value); }

void BrisqBehaviour::assetsManager(const engine::Ref<AssetsManager>& value) { Register(ASSETSMANAGER, value); }

void BrisqBehaviour::utilities(const engine::Ref<Utilities>& value) { Register(UTILITIES, value); }

void BrisqBehaviour::cam(const engine::Ref<CameraBehaviour>& value) { Register(CAM, value); }

void BrisqBehaviour::brisqManager(const engine::Ref<BrisqManager>& value) { Register(BRISQMANAGER, value); }

void BrisqBehaviour::player(const engine::Ref<Player>& value) { Register(PLAYER, value); }

void BrisqBehaviour::vXManager(const engine::Ref<VXManager>& value) { Register(VXMANAGER, value); }

void BrisqBehaviour::popupManager(const engine::Ref<PopupManager>& value) { Register(POPUPMANAGER, value); }

engine::RoutineHandle BrisqBehaviour::InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
    return StartRoutine(_InvokeCallback(delay, std::move(lambda), unscaleTIme));
}

// The callback is taken by value so that it lives in the coroutine's own frame: InvokeCallback has
// long returned when the wait ends, and a reference to its argument would dangle.
engine::Routine BrisqBehaviour::_InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
    if (unscaleTIme) {
        co_await engine::WaitForSecondsRealtime{delay};
    } else {
        co_await engine::WaitForSeconds{delay};
    }
    // Calling an empty std::function throws, so an empty callback just lets the wait run out.
    if (lambda) {
        lambda();
    }
}

// The cast makes this a floating-point division: a screen half as wide as the reference gives 0.5.
float BrisqBehaviour::ScreenScaleW() {
    return static_cast<float>(engine::Screen::width()) / engine::Screen::REFERENCE_WIDTH;
}

float BrisqBehaviour::ScreenScaleH() {
    return static_cast<float>(engine::Screen::height()) / engine::Screen::REFERENCE_HEIGHT;
}

void BrisqBehaviour::OnQuit() { isQuitting = true; }

// Depends on OnQuit having run first. An override of OnQuit that does not call this base version
// leaves the flag false, and OnDestroyNotQuitting then runs at shutdown too.
void BrisqBehaviour::OnDestroyed() {
    if (!isQuitting) {
        OnDestroyNotQuitting();
    }
}
