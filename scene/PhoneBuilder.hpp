#pragma once

#include "engine/GameObject.hpp"

class ChatPhone;

namespace scene {

// The chat bubble of the phone's pool ("UI/PhoneChatBlock").
void RegisterPhoneTemplates();
// The phone of a date, full screen over the game screen and the book, hidden.
ChatPhone* BuildChatPhone(engine::GameObject& canvas);

}  // namespace scene
