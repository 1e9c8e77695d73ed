#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the comments list: the author, the text and how long ago it was written.
class MessageBloc : public BrisqBehaviour {
public:
    // An empty date is now: a comment just sent.
    void Init(const std::string& name, const std::string& date, const std::string& message, int32_t spriteIndex);
    // "now", "5min" (by fives), "3h", "3d", "2w", "3m", "2y" for a time in Unix seconds; the future is "now".
    static std::string GetTimeAgo(int64_t dateTime);
    // The server's "2026-12-30 02:40:00" (UTC; a "T" and a closing "Z" are taken too); none when it does not read.
    static std::optional<int64_t> ParseDate(std::string_view text);

    engine::Ref<engine::Text> tName;
    engine::Ref<engine::Text> tDate;
    engine::Ref<engine::Text> tMessage;
    engine::Ref<engine::Text> tTime;
    engine::Ref<engine::Image> icon;
};
