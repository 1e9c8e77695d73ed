#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The player's public profile on the studio server, filled by each visit's "/start" reply and read by the
// dating layer (reactions, comments, profile menu) through the studio hub.
class PlayerProfile {
public:
    static constexpr const char* SPRITE_INDEX = "SPRITE_INDEX";

    // The avatar index: the stored one, or -1 for the rest of a visit whose "/start" failed.
    int32_t GetSpriteIndex() const;
    void SetSpriteIndex(int32_t index);  // stored under "SPRITE_INDEX"; ends a failed visit's -1
    // A failed "/start": the avatar shows -1 this session, the stored index stays for the next visit.
    void ShowNoAvatar() { _sessionSpriteIndex = -1; }

    std::string _name;
    std::string _id;
    bool isProfilInit = false;

private:
    std::optional<int32_t> _sessionSpriteIndex;
};
