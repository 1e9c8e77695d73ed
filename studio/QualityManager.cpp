/*
 * Chooses a quality level, applies it to the engine and stores it for the next run. SetQuality
 * changes the field alone, so DefineQuality has to follow before the choice is applied and stored.
 */
#include "studio/QualityManager.hpp"

#include <cstdint>

#include "engine/Device.hpp"
#include "engine/QualitySettings.hpp"
#include "framework/DataManager.hpp"

void QualityManager::InitSetting(Quality quality) {
    DataManager* data = dataManager();
    int32_t stored = data != nullptr ? data->GetInt("GAME_QUALITY", -1) : -1;
    if (stored == -1) {
        stored = static_cast<int32_t>(quality);
    }
    if (stored == static_cast<int32_t>(Quality::NONE)) {
        DetectQuality();
    } else {
        _currentQuality = static_cast<Quality>(stored);  // an odd stored value is kept and stored back as it is
    }
    DefineQuality();
}

void QualityManager::DetectQuality() {
    const engine::Device::Info& device = engine::Device::Get();
    // Widened before the addition so the sum cannot overflow. Both limits are exclusive: 8000 and
    // 2500 megabytes give 5250, which is Medium, not High.
    const int64_t half = (static_cast<int64_t>(device.systemMemoryMegabytes) + device.graphicsMemoryMegabytes) / 2;
    _currentQuality = half > minHighValue ? Quality::High : half > minMediumValue ? Quality::Medium : Quality::Low;
}

void QualityManager::DefineQuality() {
    const auto level = static_cast<int32_t>(_currentQuality);
    if (level >= 0 && level < engine::QualitySettings::LEVEL_COUNT) {
        engine::QualitySettings::SetQualityLevel(level);
    }
    if (DataManager* data = dataManager()) {
        data->SetInt("GAME_QUALITY", level);
    }
}
