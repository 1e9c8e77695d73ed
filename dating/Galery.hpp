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

class CommentsSection;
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

// The player's reaction to each selfie of a girl: 1 like, -1 dislike, 0 none.
struct ReactionWrapper {
    std::vector<int32_t> reactions;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("reactions", &ReactionWrapper::reactions));
    }
};

struct ReactionsWrapper {
    std::vector<Reactions> reactions;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("reactions", &ReactionsWrapper::reactions));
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

    void RequestMyReaction();
    void RequestReactionCounts();
    void LikeDislikeSelfie(int32_t isLike);
    void RefreshCounts();
    void RefreshCurrentReactions();
    void ClearReactions();
    void DisplayHeartAndThumb(int32_t isLike);

    int32_t GetGirlIndex() const { return _girlIndex; }
    int32_t GetSelfieIndex() const { return _selfieIndex; }  // 0-based
    bool CanReact() const { return _canReact; }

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
    engine::Ref<engine::Text> tNoInternet;  // its label
    engine::Ref<engine::Button> bLike;
    engine::Ref<engine::Button> bDislike;
    engine::Ref<engine::Text> tLikes;
    engine::Ref<engine::Text> tDislikes;
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::Button> bComments;
    engine::Ref<CommentsSection> commentsSection;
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
    void CountReaction(int32_t selfie, int32_t previous, int32_t reaction);  // moves the counts of a confirmed reaction
    bool IsShowing(int32_t girlIndex) const;

    int32_t _girlIndex = 0;
    int32_t _selfieIndex = 0;
    bool _canReact = false;
    std::array<int32_t, SELFIES_COUNT> _reactions{};      // as the server confirmed them
    std::array<int32_t, SELFIES_COUNT> _sentReactions{};  // as last sent, which the next count starts from
    std::vector<Reactions> _reactionCounts;
};
