#include "studio/QualityManager.hpp"

void QualityManager::InitSetting(Quality quality) {
    if (quality != Quality::NONE) {
        _quality = quality;
    }
}
