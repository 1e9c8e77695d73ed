#include "sdk/Mmp/MmpManager.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "sdk/Mmp/MmpBaseManager.hpp"
#include "sdk/VXManager.hpp"

void MmpManager::OnCreate() {
    VXManager* kit = vxManager();
    if (kit == nullptr) {
        return;
    }
    kit->mmpManager = this;
    if (kit->vxConfig.MmpVendorEnabled && mmpVendorManager) {
        _mmps.push_back(mmpVendorManager);
    }
}

void MmpManager::Init() {
    if (_isInit) {
        return;  // started once: a second start would raise OnMmpsInit again for handlers that already ran
    }
    for (const engine::Ref<MmpBaseManager>& mmp : _mmps) {
        if (mmp) {
            // an adapter kept inactive in the template runs its frame steps only from now on
            mmp->GetGameObject().SetActive(true);
            mmp->Init();
        }
    }
    _isInit = true;
    for (const std::string& name : std::exchange(_pending, {})) {
        SendEvent(name);
    }
    OnMmpsInit.Invoke();
}

void MmpManager::SendEvent(std::string_view name) {
    if (!_isInit) {
        _pending.emplace_back(name);
        return;
    }
    for (const engine::Ref<MmpBaseManager>& mmp : _mmps) {
        if (mmp) {
            mmp->SendEvent(name);
        }
    }
}

void MmpManager::SetConsent(bool consent) {
    for (const engine::Ref<MmpBaseManager>& mmp : _mmps) {
        if (mmp) {
            mmp->SetConsent(consent);
        }
    }
}
