// The saved heart list: never more hearts than the cap, never a level outside the game's.
#include <cstdlib>

#include "fuzz/FuzzMain.hpp"
#include "road/DriverManager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int32_t CAP = 50;
    const DriverManager::SavedTrain train = DriverManager::ParseSavedDrivers(fuzz::AsText(data, size), CAP);
    if (train.levels.size() > static_cast<size_t>(CAP) || train.skipped.size() > DriverManager::MAX_SKIPPED_SHOWN) {
        std::abort();
    }
    for (const int32_t level : train.levels) {
        if (!DriverManager::IsHeartLevel(level)) {
            std::abort();
        }
    }
    return 0;
}
