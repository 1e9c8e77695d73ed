#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class FlirtBook;
class Tutorial;
class VideoManager;

// The like and dislike counts of one selfie, as the studio server keeps them.
struct Reactions {
    int32_t likes = 0;
    int32_t dislikes = 0;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("likes", &Reactions::likes),
                               engine::JsonField("dislikes", &Reactions::dislikes));
    }
};

// A girl's selfie gallery: the selected selfie large with her caption, five miniatures locked by level, the
// players' likes and dislikes, the no-internet block and the selfie's clip.
class Galery : public BrisqBehaviour {
public:
    static constexpr int32_t SELFIES_COUNT = 5;
    static constexpr engine::Color COLOR_ROSE{1.0f, 0.0f, 150.0f / 255.0f, 1.0f};
    static constexpr engine::Color COLOR_YELLOW{1.0f, 200.0f / 255.0f, 0.0f, 1.0f};
    static constexpr engine::Color COLOR_WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    void Open(int32_t girlIndex);
    void Close();
    void ShowPictureAndDescription();
    void DisplayMiniatures(int32_t level);
    void RemoveLocks(int32_t level);
    void RefreshButton();
    void OnInternetError();
    void OnInternetOkay();
    void PlayVideo();

    void RefreshCounts();
    void RefreshCurrentReactions();

    int32_t GetGirlIndex() const { return _girlIndex; }
    int32_t GetSelfieIndex() const { return _selfieIndex; }  // 0-based

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Image> iAvatar;  // optional
    engine::Ref<engine::Image> iGirl;
    std::array<engine::Ref<engine::Image>, SELFIES_COUNT> iMiniatures;
    engine::Ref<engine::Text> tName;  // optional
    engine::Ref<engine::Text> tDescription;
    engine::Ref<engine::Text> tRebirth;
    std::array<engine::Ref<engine::Button>, SELFIES_COUNT> bSelect;
    std::array<engine::Ref<engine::GameObject>, SELFIES_COUNT - 1> emotesLock;  // over selfies 2 to 5
    engine::Ref<engine::GameObject> gButtons;
    engine::Ref<engine::GameObject> gNoInternet;
    engine::Ref<engine::Button> bLike;
    engine::Ref<engine::Button> bDislike;
    engine::Ref<engine::Text> tLikes;
    engine::Ref<engine::Text> tDislikes;
    engine::Ref<engine::Button> bComments;
    engine::Ref<engine::Button> bPlayVideo;
    engine::Ref<VideoManager> videoManager;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<FlirtBook> flirtBook;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void SelectMiniature(int32_t index);
    void ColourReaction(int32_t reaction);

    int32_t _girlIndex = 0;
    int32_t _selfieIndex = 0;
    std::array<int32_t, SELFIES_COUNT> _reactions{};  // the player's, by selfie: none until the server tells
    std::vector<Reactions> _reactionCounts;
};
