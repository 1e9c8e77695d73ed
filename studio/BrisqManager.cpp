#include "studio/BrisqManager.hpp"

#include "engine/Engine.hpp"
#include "framework/DataManager.hpp"

void BrisqManager::OnCreate() {
    brisqManager(this);
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void BrisqManager::Init() {
    if (DataManager* data = dataManager()) {
        data->AddInt("PLAYER_LAUNCH_COUNT", 1, 0);
        // flushed with the keys of the first start written before it: a run killed early still counts
        data->ForceSave();
    }
}
