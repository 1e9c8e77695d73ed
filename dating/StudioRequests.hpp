#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// What the dating screens use of the studio client and the player's server profile.
namespace dating {

using ReplyAction = std::function<void(const std::string& text)>;

// A JSON object of string values, in the order given, each escaped as a JSON string.
std::string StringBody(std::initializer_list<std::pair<std::string_view, std::string_view>> members);
// Posts `body` to `path`; on a later frame the reply body reaches `success`, or the error text `failure`.
// False, with nothing sent, when the scene has no studio client.
bool Post(const std::string& path, const std::string& body, ReplyAction success, ReplyAction failure);
bool IsConnected();    // the studio client's connected flag
bool IsProfilInit();   // the player has a server profile
std::string PlayerId();
std::string PlayerName();
void SetPlayerName(const std::string& name);  // in memory: the server gives it again at the next visit
int32_t GetSpriteIndex();                      // the player's avatar
void SetSpriteIndex(int32_t index);

}  // namespace dating
