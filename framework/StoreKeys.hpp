#pragma once

#include <cstdint>
#include <string>

// Stored keys that more than one class reads or writes: one name each, spelled as the store holds them.
namespace keys {

inline constexpr const char* MONEY = "MONEY";
inline constexpr const char* ROSES = "ROSES";
inline constexpr const char* REBIRTH = "REBIRTH";
inline constexpr const char* LANGUAGE_INDEX = "LANGUAGE_INDEX";
inline constexpr const char* DRIVER_LEVEL = "DRIVER_LEVEL";
inline constexpr const char* SAVED_DRIVERS = "SAVED_DRIVERS";
inline constexpr const char* MAX_MERGE = "MAX_MERGE";
inline constexpr const char* ADD_PRICE = "ADD_PRICE";
inline constexpr const char* MERGE_PRICE = "MERGE_PRICE";
inline constexpr const char* FREE_HEART_COUNT = "FREE_HEART_COUNT";
inline constexpr const char* BOOST_LEVEL = "BOOST_LEVEL";
inline constexpr const char* BOOST_PRICE = "BOOST_PRICE";
inline constexpr const char* CHECKPOINT_COUNT = "CHECKPOINT_COUNT";
inline constexpr const char* CHECKPOINT_PRICE_LEVEL = "CHECKPOINT_PRICE_LEVEL";
inline constexpr const char* NEW_GIRL = "NEW_GIRL";
inline constexpr const char* GIRL_UPGRADE = "GIRL_UPGRADE";

std::string CheckpointKey(int32_t index);  // "CHECKPOINT_<index>": the girl at that flirt spot
std::string GirlLevelKey(int32_t girl);    // "GIRL_<girl>_LEVEL"
std::string NewSelfieKey(int32_t girl);    // "NEW_SELFIE_<girl>": a selfie unlocked since her gallery last opened

}  // namespace keys
