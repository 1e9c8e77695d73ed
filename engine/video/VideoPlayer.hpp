#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "engine/Action.hpp"
#include "engine/Behaviour.hpp"
#include "engine/render/Texture.hpp"

namespace engine::video {

struct VideoFrame;

// Plays a video file into a texture. A worker thread decodes a few frames ahead; each decoded frame reaches
// the main loop through the engine's main-thread queue, and the player shows it when its time in the clip has
// come (real time: a clip does not freeze with the game). Nothing here fails when a codec is missing: the
// preparation logs why and raises `errorReceived`.
class VideoPlayer : public Behaviour {
public:
    enum class State { Idle, Preparing, Prepared, Playing, Ended };

    static constexpr int FRAMES_AHEAD = 4;  // decoded frames waiting at most, so a clip never sits whole in memory

    VideoPlayer() = default;
    ~VideoPlayer() override;

    std::string url;  // a file path

    void Prepare();  // opens `url` on the worker; the first frame raises `prepareCompleted`
    void Play();     // from the first frame once prepared; before that, as soon as it is
    void Stop();     // drops the worker and its frames; a later Prepare starts over

    State GetState() const { return _state; }
    bool IsPrepared() const { return _state == State::Prepared || _state == State::Playing; }
    bool IsPlaying() const { return _state == State::Playing; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }  // none before the first frame
    int64_t GetShownFrameCount() const { return _shownFrames; }

    Action<VideoPlayer*> prepareCompleted;
    Action<VideoPlayer*> loopPointReached;  // the last frame has been shown for its length
    Action<VideoPlayer*, const std::string&> errorReceived;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Session;

    void Receive(uint64_t session, std::shared_ptr<VideoFrame> frame);
    void ReceiveEnd(uint64_t session, const std::string& error);
    void Show(const VideoFrame& frame);
    void Consume();
    void JoinWorker();

    State _state = State::Idle;
    bool _playWhenPrepared = false;
    bool _ended = false;            // the worker has sent its last frame
    double _playSeconds = 0.0;      // clip time reached while playing
    double _frameSeconds = 0.04;    // length of one frame, from the gap between the last two
    double _lastShownSeconds = 0.0;
    double _firstSeconds = -1.0;    // clip time of the first frame, below 0 until it comes
    int64_t _shownFrames = 0;
    uint64_t _session = 0;          // frames of an older session are dropped
    std::shared_ptr<Texture> _texture;
    std::deque<std::shared_ptr<VideoFrame>> _pending;  // main thread only
    std::shared_ptr<Session> _worker;
    std::thread _thread;
};

}  // namespace engine::video
