// The kit's packaged configuration.
#include "fuzz/FuzzMain.hpp"
#include "sdk/VXConfig.hpp"

// Parses the input through the configuration's own reader; the outcome is ignored, rejected or
// not.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(VXConfig::FromJson(fuzz::AsText(data, size)));
    return 0;
}
