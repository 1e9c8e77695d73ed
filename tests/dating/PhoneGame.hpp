#pragma once

#include <string>
#include <vector>

#include "tests/support/GameHarness.hpp"

class ChatBlock;
class ChatPhone;
struct ChatLevel;

// The whole game, headless, with its phone: a chat opens as the book's contact button opens it, and the
// conversation reads as the player sees it.
class PhoneGame {
public:
    // A bubble of the column as it shows.
    struct Bubble {
        std::string text;
        bool hers = false;  // grey on the left; the player's are blue on the right
        bool typing = false;
        bool seen = false;
        bool liked = false;
        ChatBlock* block = nullptr;
    };

    explicit PhoneGame(GameHarness::Options options = {});

    ChatPhone& Phone();
    bool IsOpen();
    bool ChoicesShown();
    std::vector<Bubble> Bubbles();  // oldest first
    // Steps frames until the two choices show; false when they did not within `maxSeconds`.
    bool StepUntilChoices(double maxSeconds = 10.0);
    const ChatLevel& Level(int girl, int chatLevel);  // from the file the assets manager holds

    GameHarness game;
};
