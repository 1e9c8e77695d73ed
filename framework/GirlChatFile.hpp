#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"

// One girl's phone chat in one language, as packaged in "JSON_TEXTS/Conversations/<code>/Chat_<g>".
struct ChatLine {
    std::string text;   // the player's line: the choice's text, then the player's bubble
    std::string reply;  // her answer to it
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("text", &ChatLine::text), engine::JsonField("reply", &ChatLine::reply));
    }
};

struct ChatRound {
    ChatLine flirty;
    ChatLine normal;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("flirty", &ChatRound::flirty),
                               engine::JsonField("normal", &ChatRound::normal));
    }
};

struct ChatOpening {
    ChatRound whenSheStarts;
    ChatRound whenWeStart;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("whenSheStarts", &ChatOpening::whenSheStarts),
                               engine::JsonField("whenWeStart", &ChatOpening::whenWeStart));
    }
};

struct ChatLevel {
    int32_t level = 0;
    std::string herOpener;
    std::vector<ChatRound> rounds;
    ChatOpening opening;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("level", &ChatLevel::level),
                               engine::JsonField("herOpener", &ChatLevel::herOpener),
                               engine::JsonField("rounds", &ChatLevel::rounds),
                               engine::JsonField("opening", &ChatLevel::opening));
    }
};

// What a level lacks to be played whole ("herOpener", "opening.whenWeStart.flirty.reply", ...): the first
// missing text, or empty when nothing is missing. The phone plays only whole levels.
std::string FindMissingChatText(const ChatLevel& level);

struct GirlChatFile {
    std::vector<ChatLevel> levels;
    const ChatLevel* GetLevel(int32_t level) const {
        for (const ChatLevel& l : levels) {
            if (l.level == level) {
                return &l;
            }
        }
        return nullptr;
    }
    static constexpr auto JsonFields() { return std::make_tuple(engine::JsonField("levels", &GirlChatFile::levels)); }
};

// Drops every level that cannot be played whole, with one error line each naming `source` and what is missing.
void DropUnplayableChatLevels(GirlChatFile& file, std::string_view source);
