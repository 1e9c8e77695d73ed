#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.hpp"

namespace engine::video {

// One decoded picture: RGBA, 8 bits a channel, rows from the top, with its time in the clip.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double presentationSeconds = 0.0;
    std::vector<uint8_t> rgba;  // width * height * 4
};

// Reads a video file frame by frame with FFmpeg's demuxer, decoder and scaler. One thread uses it at a time.
class VideoDecoder {
    struct State;

public:
    explicit VideoDecoder(std::unique_ptr<State> state);  // made by Open only: nobody else can name a State
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    // A file that cannot be opened, has no video stream or no decoder for it is an error, never a crash.
    [[nodiscard]] static Result<std::unique_ptr<VideoDecoder>> Open(const std::string& path);
    // Whether this build of the libraries can decode a codec ("h264"); tests skip clips it cannot play.
    [[nodiscard]] static bool HasDecoder(std::string_view codecName);

    // The next picture into `frame`; false at the end of the clip or on a damaged stream (logged).
    bool ReadFrame(VideoFrame& frame);
    int GetWidth() const;
    int GetHeight() const;

private:
    bool Convert(VideoFrame& frame);

    std::unique_ptr<State> _state;
};

}  // namespace engine::video
