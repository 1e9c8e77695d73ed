/*
 * Checks chat levels for missing texts and removes the incomplete ones from a loaded file. Each
 * check returns the path of the first gap, and an empty path means the level is whole.
 */
#include "framework/GirlChatFile.hpp"

#include <algorithm>

#include "engine/Log.hpp"

namespace {

std::string MissingInRound(const ChatRound& round, const std::string& where) {
    for (const auto& [line, name] : {std::pair{&round.flirty, "flirty"}, std::pair{&round.normal, "normal"}}) {
        if (line->text.empty()) {
            return where + "." + name + ".text";
        }
        if (line->reply.empty()) {
            return where + "." + name + ".reply";
        }
    }
    return "";
}

}  // namespace

std::string FindMissingChatText(const ChatLevel& level) {
    if (level.herOpener.empty()) {
        return "herOpener";
    }
    std::string missing = MissingInRound(level.opening.whenSheStarts, "opening.whenSheStarts");
    if (missing.empty()) {
        missing = MissingInRound(level.opening.whenWeStart, "opening.whenWeStart");
    }
    // The loop stops at the first gap, so an earlier one is never overwritten. A second round
    // without a flirty reply gives "rounds[1].flirty.reply"; a level with no rounds at all passes.
    for (size_t i = 0; missing.empty() && i < level.rounds.size(); ++i) {
        missing = MissingInRound(level.rounds[i], "rounds[" + std::to_string(i) + "]");
    }
    return missing;
}

void DropUnplayableChatLevels(GirlChatFile& file, std::string_view source) {
    // The remaining levels keep their order, and GetLevel returns null for a dropped number unless
    // another entry carries it.
    std::erase_if(file.levels, [source](const ChatLevel& level) {
        const std::string missing = FindMissingChatText(level);
        if (!missing.empty()) {
            engine::Log::Error("[AssetsManager] {}: chat level {} has no {}; it is not played", source, level.level,
                               missing);
        }
        return !missing.empty();
    });
}
