/*
 * Builds the numbered store keys, such as "GIRL_3_LEVEL" for girl 3; a changed spelling would no
 * longer find values already saved.
 */
#include "framework/StoreKeys.hpp"

namespace keys {

std::string CheckpointKey(int32_t index) {
    return "CHECKPOINT_" + std::to_string(index);
}

std::string GirlLevelKey(int32_t girl) {
    return "GIRL_" + std::to_string(girl) + "_LEVEL";
}

std::string NewSelfieKey(int32_t girl) {
    return "NEW_SELFIE_" + std::to_string(girl);
}

}  // namespace keys
