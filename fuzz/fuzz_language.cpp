// The language file: the list of keys and texts every translation reads.
#include "framework/TranslationUtility.hpp"
#include "fuzz/FuzzMain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(engine::JsonUtility::FromJson<LanguageList>(fuzz::AsText(data, size)));
    return 0;
}
