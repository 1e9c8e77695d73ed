#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class GameObject;
class Image;
namespace video {
class VideoPlayer;
}
}  // namespace engine

// Plays a selfie's clip in the gallery, from a copy it makes once in the data folder.
class VideoManager : public BrisqBehaviour {
public:
    void PlayVideo(int32_t girlIndex, int32_t selfieNumber);  // selfie number 1 to 5
    void StopVideo(engine::video::VideoPlayer* player);        // the argument is ignored: also the end-of-clip handler
    void OnVideoPrepared(engine::video::VideoPlayer* player);

    engine::Ref<engine::Image> videoDisplay;  // shows the player's texture
    engine::Ref<engine::video::VideoPlayer> videoPlayer;  // on its own object, shown while a clip plays
    std::string streamingAssetsPath;  // where the packaged clips are read from; the content root by default

protected:
    void Start() override;

private:
    engine::Routine CopyAndPrepare(std::string relativePath);

    engine::RoutineHandle _copyRoutine;
};
