// A stored big-integer text: what reads must write back as the same number.
#include <cstdlib>
#include <optional>

#include "engine/BigInteger.hpp"
#include "framework/ADataManager.hpp"
#include "fuzz/FuzzMain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<BigInteger> value = Brisqwell::ADataManager::ReadBigIntegerText(fuzz::AsText(data, size));
    if (value && BigInteger::Parse(value->ToString()) != value) {
        std::abort();
    }
    return 0;
}
