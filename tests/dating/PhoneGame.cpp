/*
 * Reads the chat phone's live objects into plain values that a test can compare, and steps the
 * game until the phone offers its choices. What is on screen is reached through Phone(), which
 * looks the phone up in the running system on each call, so no pointer is kept between frames.
 * Level() goes past the phone to the chat data itself.
 */
#include "tests/dating/PhoneGame.hpp"

#include <stdexcept>

#include "dating/ChatBlock.hpp"
#include "dating/ChatPhone.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"

PhoneGame::PhoneGame(GameHarness::Options options) : game(std::move(options)) { game.StepFrames(2); }

ChatPhone& PhoneGame::Phone() { return *game.GetSystem().menuGame->chatPhone; }

bool PhoneGame::IsOpen() { return Phone().GetGameObject().IsActiveSelf(); }

bool PhoneGame::ChoicesShown() { return Phone().choicesPanel->IsActiveInHierarchy(); }

std::vector<PhoneGame::Bubble> PhoneGame::Bubbles() {
    std::vector<Bubble> shown;
    for (const auto& child : Phone().content->GetGameObject().GetChildren()) {
        ChatBlock* block = child->GetComponent<ChatBlock>();
        if (block == nullptr || !child->IsActiveSelf()) {
            continue;
        }
        // front() is read unchecked, so an active block must hold at least one message text. Grey
        // alone marks the bubble as hers.
        shown.push_back({block->tMessage.front()->text, block->background->color == ChatBlock::COLOR_GREY,
                         block->typing->GetGameObject().IsActiveSelf(), block->view->GetGameObject().IsActiveSelf(),
                         block->like->GetGameObject().IsActiveSelf(), block});
    }
    return shown;
}

bool PhoneGame::StepUntilChoices(double maxSeconds) {
    for (double waited = 0.0; waited < maxSeconds; waited += 1.0 / 60.0) {
        if (ChoicesShown()) {
            return true;
        }
        game.StepFrames(1);
    }
    // One last look, as the choices may have appeared in the very frame that used up the time.
    return ChoicesShown();
}

const ChatLevel& PhoneGame::Level(int girl, int chatLevel) {
    // The load has to come before GetGirlChat, which is then still checked for null.
    BrisqBehaviour::assetsManager()->LoadGirlChatIfMissing(girl);
    const GirlChatFile* file = BrisqBehaviour::assetsManager()->GetGirlChat(girl);
    const ChatLevel* level = file != nullptr ? file->GetLevel(chatLevel) : nullptr;
    if (level == nullptr) {
        throw std::logic_error("no chat level " + std::to_string(chatLevel) + " for girl " + std::to_string(girl));
    }
    return *level;
}
