#include "framework/BrisqBehaviour.hpp"

#include "engine/Screen.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/ResourcesManager.hpp"
#include "framework/System.hpp"
#include "framework/Utilities.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Player.hpp"
#include "screens/PopupManager.hpp"
#include "sdk/VXManager.hpp"
#include "studio/BrisqManager.hpp"

engine::Ref<System> BrisqBehaviour::SYSTEM;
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
// First registration wins: a slot takes a new object only while it holds none, or a destroyed one.
template <class T>
void Register(engine::Ref<T>& slot, T* value) {
    if (!slot) {
        slot = value;
    }
}
}  // namespace

void BrisqBehaviour::system(System* value) { Register(SYSTEM, value); }

void BrisqBehaviour::dataManager(DataManager* value) { Register(DATAMANAGER, value); }

void BrisqBehaviour::resourcesManager(ResourcesManager* value) { Register(RESOURCESMANAGER, value); }

void BrisqBehaviour::assetsManager(AssetsManager* value) { Register(ASSETSMANAGER, value); }

void BrisqBehaviour::utilities(Utilities* value) { Register(UTILITIES, value); }

void BrisqBehaviour::cam(CameraBehaviour* value) { Register(CAM, value); }

void BrisqBehaviour::brisqManager(BrisqManager* value) { Register(BRISQMANAGER, value); }

void BrisqBehaviour::player(Player* value) { Register(PLAYER, value); }

void BrisqBehaviour::vXManager(VXManager* value) { Register(VXMANAGER, value); }

void BrisqBehaviour::popupManager(PopupManager* value) { Register(POPUPMANAGER, value); }

engine::RoutineHandle BrisqBehaviour::InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
    return StartRoutine(_InvokeCallback(delay, std::move(lambda), unscaleTIme));
}

engine::Routine BrisqBehaviour::_InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
    if (unscaleTIme) {
        co_await engine::WaitForSecondsRealtime{delay};
    } else {
        co_await engine::WaitForSeconds{delay};
    }
    if (lambda) {
        lambda();
    }
}

float BrisqBehaviour::ScreenScaleW() { return static_cast<float>(engine::Screen::width()) / 1242.0f; }

float BrisqBehaviour::ScreenScaleH() { return static_cast<float>(engine::Screen::height()) / 2688.0f; }

void BrisqBehaviour::OnQuit() { isQuitting = true; }

void BrisqBehaviour::OnDestroyed() {
    if (!isQuitting) {
        OnDestroyNotQuitting();
    }
}
