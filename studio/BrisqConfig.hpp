#pragma once

#include <string>
#include <tuple>

#include "engine/JsonUtility.hpp"

// The game as the studio server knows it; also the reply of "/game-infos".
struct GameInfos {
    std::string game_id;
    std::string game_name;  // names the game in every visit request
    std::string android_key;
    std::string ios_key;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("game_id", &GameInfos::game_id),
                               engine::JsonField("game_name", &GameInfos::game_name),
                               engine::JsonField("android_key", &GameInfos::android_key),
                               engine::JsonField("ios_key", &GameInfos::ios_key));
    }
};

// The studio package's settings, set by the scene.
struct BrisqConfig {
    std::string gameId;
    GameInfos gameInfos;
};
