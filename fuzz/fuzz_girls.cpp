// A language's girl records: names, texts and selfie records.
#include "framework/GirlDictionary.hpp"
#include "fuzz/FuzzMain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(engine::JsonUtility::FromJson<GirlDatabase>(fuzz::AsText(data, size)));
    return 0;
}
