// A girl's phone chat file.
#include "framework/GirlChatFile.hpp"
#include "fuzz/FuzzMain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(engine::JsonUtility::FromJson<GirlChatFile>(fuzz::AsText(data, size)));
    return 0;
}
