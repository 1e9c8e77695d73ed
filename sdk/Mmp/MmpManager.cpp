#include "sdk/Mmp/MmpManager.hpp"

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
    for (const engine::Ref<MmpBaseManager>& mmp : _mmps) {
        if (mmp) {
            // an adapter kept inactive in the template runs its frame steps only from now on
            mmp->GetGameObject().SetActive(true);
            mmp->Init();
        }
    }
    OnMmpsInit.Invoke();
    _isInit = true;
}

void MmpManager::SendEvent(std::string_view name) {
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
