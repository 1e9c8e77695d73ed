// The ads network stand-in's configuration.
#include "fuzz/FuzzMain.hpp"
#include "services/ads/AdNetworkConfig.hpp"

// Reads the input as JSON configuration and drops the result, so a run fails only if the reading
// itself does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(engine::JsonUtility::FromJson<services::ads::AdNetworkConfig>(fuzz::AsText(data, size)));
    return 0;
}
