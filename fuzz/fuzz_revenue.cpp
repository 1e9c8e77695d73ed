// The kit's stored small-revenue table, as the store gives it back.
#include <map>
#include <string>

#include "engine/JsonUtility.hpp"
#include "fuzz/FuzzMain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(engine::JsonUtility::FromJson<std::map<std::string, double>>(fuzz::AsText(data, size)));
    return 0;
}
