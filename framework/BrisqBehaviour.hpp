#pragma once

#include <functional>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "framework/Fwd.hpp"

// Base of every game behaviour: the shared references to the central objects and the game's lifecycle hooks.
class BrisqBehaviour : public engine::Behaviour {
public:
    // The ten shared slots; read through the properties below, written only by the registering class.
    static engine::Ref<ASystem> SYSTEM;
    static engine::Ref<DataManager> DATAMANAGER;
    static engine::Ref<ResourcesManager> RESOURCESMANAGER;
    static engine::Ref<AssetsManager> ASSETSMANAGER;
    static engine::Ref<Utilities> UTILITIES;
    static engine::Ref<CameraBehaviour> CAM;
    static engine::Ref<BrisqManager> BRISQMANAGER;
    static engine::Ref<Player> PLAYER;
    static engine::Ref<VXManager> VXMANAGER;
    static engine::Ref<PopupManager> POPUPMANAGER;

    // Reading gives the slot; writing registers, and is ignored while the slot holds a live object. The
    // registering class builds the handle in its own file, so this one needs none of their complete types.
    static ASystem* system() { return SYSTEM.Get(); }
    static void system(const engine::Ref<ASystem>& value);
    static DataManager* dataManager() { return DATAMANAGER.Get(); }
    static void dataManager(const engine::Ref<DataManager>& value);
    static ResourcesManager* resourcesManager() { return RESOURCESMANAGER.Get(); }
    static void resourcesManager(const engine::Ref<ResourcesManager>& value);
    static AssetsManager* assetsManager() { return ASSETSMANAGER.Get(); }
    static void assetsManager(const engine::Ref<AssetsManager>& value);
    static Utilities* utilities() { return UTILITIES.Get(); }
    static void utilities(const engine::Ref<Utilities>& value);
    static CameraBehaviour* cam() { return CAM.Get(); }
    static void cam(const engine::Ref<CameraBehaviour>& value);
    static BrisqManager* brisqManager() { return BRISQMANAGER.Get(); }
    static void brisqManager(const engine::Ref<BrisqManager>& value);
    static Player* player() { return PLAYER.Get(); }
    static void player(const engine::Ref<Player>& value);
    static VXManager* vXManager() { return VXMANAGER.Get(); }
    static void vXManager(const engine::Ref<VXManager>& value);
    static PopupManager* popupManager() { return POPUPMANAGER.Get(); }
    static void popupManager(const engine::Ref<PopupManager>& value);

    bool isQuitting = false;

    // Runs `lambda` after `delay` seconds of game time (or real time), never inside this call; the wait
    // belongs to this behaviour and ends with its object's deactivation or destruction.
    engine::RoutineHandle InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme = false);
    engine::Routine _InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme);

    static float ScreenScaleW();
    static float ScreenScaleH();

protected:
    virtual void OnCreate() {}
    virtual void OnQuit();
    virtual void OnDestroyed();
    virtual void OnDestroyNotQuitting() {}

    void Awake() final { OnCreate(); }
    void OnApplicationQuit() final { OnQuit(); }
    void OnDestroy() final { OnDestroyed(); }
};
