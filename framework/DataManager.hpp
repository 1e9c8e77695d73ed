#pragma once

#include <cstdint>

#include "engine/store/StoreKey.hpp"
#include "framework/ADataManager.hpp"

// The game's store, with the map progression.
class DataManager : public Brisqwell::ADataManager {
public:
    static constexpr const char* MAP = "MAP";

    int GetExecutionOrder() const override { return -15; }

    int32_t GetMapIndex() const;
    int32_t GetMapCount() const;
    bool IsLastMap() const;
    int32_t NextMap();
    int32_t PrevMap();

protected:
    void OnCreate() override;

private:
    engine::StoreKey _mapKey{MAP};  // the buttons read it at every money change
};
