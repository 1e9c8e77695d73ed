/*
 * Runs one clip as a state machine on the main thread while a worker thread decodes ahead. Prepare
 * starts the worker, which posts its frames to the main-thread queue; Receive makes the first one
 * the texture and stores the rest, and Update shows them as the clip's clock reaches them. Each
 * frame taken off the list is reported back through the shared Session, which lets the worker
 * decode another. Stop changes the session number, so whatever is still queued from the old worker
 * is ignored.
 */
#include "engine/video/VideoPlayer.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Ref.hpp"
#include "engine/Time.hpp"
#include "engine/video/VideoDecoder.hpp"

namespace engine::video {

// What the main loop and one worker share: the worker waits while FRAMES_AHEAD frames are unshown.
struct VideoPlayer::Session {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;  // guarded by mutex
    // Frames posted but not yet released, whether still in the queue or in `_pending`.
    int inFlight = 0;   // guarded by mutex

    void Release() {
        {
            const std::lock_guard lock(mutex);
            --inFlight;
        }
        // One worker waits on this at most. The lock is already dropped, so the woken thread does
        // not run straight into it.
        wake.notify_one();
    }
};

// Destroying a std::thread that is still joinable ends the program. After an earlier Stop this
// does nothing.
VideoPlayer::~VideoPlayer() { JoinWorker(); }

void VideoPlayer::Prepare() {
    // Ends an earlier worker and takes a new session number, so `id` below must be read after it.
    Stop();
    if (url.empty()) {
        Log::Warning("VideoPlayer '{}': no file to prepare", GetName());
        errorReceived.Invoke(this, "no file");
        return;
    }
    _state = State::Preparing;
    auto session = std::make_shared<Session>();
    _worker = session;
    const uint64_t id = _session;
    MainThreadQueue* queue = &Engine::Current().GetMainThreadQueue();
    const Ref<VideoPlayer> self(this);  // made here: the object table belongs to the main thread
    // The worker gets its own copy of the path, as `url` may change on the main thread meanwhile.
    // Results go through the queue, so the player's state and events are touched on the main
    // thread alone.
    _thread = std::thread([session, id, self, queue, path = url] {
        auto opened = VideoDecoder::Open(path);
        if (!opened) {
            queue->Post([self, id, error = opened.Error()] {
                if (self) {
                    self.Get()->ReceiveEnd(id, error);
                }
            });
            return;
        }
        VideoDecoder& decoder = *opened.Value();
        while (true) {
            {
                std::unique_lock lock(session->mutex);
                // With FRAMES_AHEAD at 4 the worker sleeps after four unreleased frames; one
                // Release brings the count to 3 and it decodes the next. Setting `stop` wakes it
                // as well.
                session->wake.wait(lock, [&] { return session->stop || session->inFlight < FRAMES_AHEAD; });
                if (session->stop) {
                    return;
                }
            }
            auto frame = std::make_shared<VideoFrame>();
            // Decoding runs without the lock, so the main thread can release frames meanwhile.
            if (!decoder.ReadFrame(*frame)) {
                queue->Post([self, id] {
                    if (self) {
                        self.Get()->ReceiveEnd(id, {});
                    }
                });
                return;
            }
            {
                // Counted before posting, so the main thread cannot release the frame before it
                // has been counted.
                const std::lock_guard lock(session->mutex);
                ++session->inFlight;
            }
            queue->Post([self, id, frame = std::move(frame)]() mutable {
                if (self) {
                    self.Get()->Receive(id, std::move(frame));
                }
            });
        }
    });
}

void VideoPlayer::Play() {
    if (_state == State::Prepared || _state == State::Ended) {
        if (_state == State::Ended) {
            Prepare();
            // Set after Prepare, whose Stop clears the flag.
            _playWhenPrepared = true;
            return;
        }
        _state = State::Playing;
        _playSeconds = 0.0;
        return;
    }
    if (_state == State::Idle) {
        Prepare();
    }
    // Prepare leaves the state Idle when there is no file, and then no start stays pending.
    _playWhenPrepared = _state == State::Preparing;
}

void VideoPlayer::Stop() {
    // The texture and the count of shown frames are kept, so the last picture stays available
    // after a stop.
    ++_session;
    JoinWorker();
    _pending.clear();
    _state = State::Idle;
    _ended = false;
    _playWhenPrepared = false;
    _playSeconds = 0.0;
    _lastShownSeconds = 0.0;
    _firstSeconds = -1.0;
}

void VideoPlayer::Update() {
    if (_state != State::Playing) {
        return;
    }
    _playSeconds += Time::unscaledDeltaTime();
    // Consume runs before the end test, since it may show the last frame and so move the end. A
    // last frame at 9.96 lasting 0.04 ends the clip at 10.0.
    Consume();
    if (_ended && _pending.empty() && _playSeconds >= _lastShownSeconds + _frameSeconds) {
        // Set before the event, so a handler can loop the clip by calling Play, which prepares
        // afresh from Ended.
        _state = State::Ended;
        loopPointReached.Invoke(this);
    }
}

void VideoPlayer::OnDestroy() { Stop(); }

void VideoPlayer::Receive(uint64_t session, std::shared_ptr<VideoFrame> frame) {
    if (session != _session || frame == nullptr) {
        return;  // a frame of a stopped session: its worker is gone
    }
    if (_firstSeconds < 0.0) {
        _firstSeconds = frame->presentationSeconds;
    }
    // Clip time starts at the first frame: if that is stamped 1.5, one stamped 1.54 is due at
    // 0.04.
    frame->presentationSeconds -= _firstSeconds;
    _pending.push_back(std::move(frame));
    if (_state != State::Preparing) {
        return;
    }
    _texture = std::make_shared<Texture>(_pending.front()->width, _pending.front()->height);
    Show(*_pending.front());
    _pending.pop_front();
    _worker->Release();
    _state = State::Prepared;
    prepareCompleted.Invoke(this);
    // The handler may have called Play or Stop already, so the state is checked again.
    if (_playWhenPrepared && _state == State::Prepared) {
        _playWhenPrepared = false;
        Play();
    }
}

void VideoPlayer::ReceiveEnd(uint64_t session, const std::string& error) {
    if (session != _session) {
        return;
    }
    // While playing, a plain end only sets this; the frames still pending are shown first, and
    // Update finishes the clip.
    _ended = true;
    if (!error.empty() || _state == State::Preparing) {
        const std::string reason = error.empty() ? "the clip holds no picture" : error;
        Log::Warning("VideoPlayer '{}': {}", GetName(), reason);
        // Stopped before the event, so a handler finds the player Idle and may prepare another
        // file.
        Stop();
        errorReceived.Invoke(this, reason);
    }
}

void VideoPlayer::Show(const VideoFrame& frame) {
    // A new size means a new texture object; whoever kept the earlier pointer still holds the old
    // picture.
    if (_texture == nullptr || frame.width != _texture->GetWidth() || frame.height != _texture->GetHeight()) {
        _texture = std::make_shared<Texture>(frame.width, frame.height);
    }
    std::vector<uint8_t>& bytes = _texture->GetEditableBytes();
    std::memcpy(bytes.data(), frame.rgba.data(), std::min(bytes.size(), frame.rgba.size()));
    _texture->Apply();
    // The first frame, at time 0, has no gap to measure and keeps the previous length. After
    // skipped frames the gap spans them too.
    _frameSeconds = frame.presentationSeconds > _lastShownSeconds ? frame.presentationSeconds - _lastShownSeconds
                                                                    : _frameSeconds;
    _lastShownSeconds = frame.presentationSeconds;
    ++_shownFrames;
}

void VideoPlayer::Consume() {
    // a slow frame skips pictures rather than letting the clip fall behind
    while (!_pending.empty() && _pending.front()->presentationSeconds <= _playSeconds) {
        // With the clock at 0.10 and frames at 0.04, 0.08 and 0.12, the first is dropped, the
        // second shown and the third waits.
        const bool latest = _pending.size() == 1 || _pending[1]->presentationSeconds > _playSeconds;
        if (latest) {
            Show(*_pending.front());
        }
        _pending.pop_front();
        // Skipped frames are released too, or the worker would stop once the limit was reached.
        _worker->Release();
    }
}

void VideoPlayer::JoinWorker() {
    if (_worker != nullptr) {
        {
            // Setting the flag under the mutex keeps it from falling between the worker's check
            // and its sleep, where the wake-up would be lost.
            const std::lock_guard lock(_worker->mutex);
            _worker->stop = true;
        }
        _worker->wake.notify_all();
    }
    if (_thread.joinable()) {
        // Blocks until the worker finishes the open or decode it is in.
        _thread.join();
    }
    _worker.reset();
}

}  // namespace engine::video
