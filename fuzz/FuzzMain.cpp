/*
 * Turns off stderr logging and lower log levels in the hook libFuzzer calls once before the first
 * input.
 */
#include "fuzz/FuzzMain.hpp"

#include "engine/Log.hpp"

namespace fuzz {

void Quiet() {
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}
