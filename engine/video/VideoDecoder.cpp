/*
 * Decodes the video stream of a file into tightly packed RGBA pictures. Open builds the FFmpeg
 * objects step by step inside a State, so an early return on failure frees whatever exists by
 * then. ReadFrame alternates between asking the decoder for a picture and feeding it packets, and
 * passes each picture to Convert, which changes the pixel format and copies the rows out. The
 * packet, the frame, the scaler and the scratch buffer live in State and are reused from picture
 * to picture.
 */
#include "engine/video/VideoDecoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <string>

#include "engine/Log.hpp"

namespace engine::video {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

}  // namespace

// Owns every FFmpeg object. Defined here so that the header needs no FFmpeg types.
struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;
    uint8_t* scratch = nullptr;  // the scaler's output: aligned and padded, as its vector code writes past a row
    // Bytes from one scratch row to the next, padding included.
    int scratchStride = 0;
    int scratchWidth = 0;  // the picture size the scratch was made for
    int scratchHeight = 0;
    int stream = -1;
    double timeBase = 0.0;  // seconds per stream tick
    bool draining = false;  // the file ended: the decoder gives out what it still holds

    // Each of these calls accepts null, so a State that Open filled only halfway is released the
    // same way as a complete one.
    ~State() {
        av_freep(&scratch);
        sws_freeContext(scaler);
        av_frame_free(&decoded);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Must stand where State is complete, since the unique_ptr deletes it here.
VideoDecoder::~VideoDecoder() = default;

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const std::string& path) {
    auto state = std::make_unique<State>();
    // Allocates the format context itself; on failure it frees it and leaves the pointer null, so
    // the destructor has nothing left to close.
    int code = avformat_open_input(&state->format, path.c_str(), nullptr, nullptr);
    if (code < 0) {
        return Result<std::unique_ptr<VideoDecoder>>::Failure("cannot open '" + path + "': " + ErrorText(code));
    }
    // Some formats carry too little in their header, so this reads ahead into the file to fill in
    // the stream parameters.
    code = avformat_find_stream_info(state->format, nullptr);
    if (code < 0) {
        return Result<std::unique_ptr<VideoDecoder>>::Failure("no stream info in '" + path + "': " + ErrorText(code));
    }
    const AVCodec* decoder = nullptr;
    // The two -1 arguments ask for no particular stream and no related one. The result is an index
    // into `streams`, or negative when none fits.
    state->stream = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (state->stream < 0 || decoder == nullptr) {
        return Result<std::unique_ptr<VideoDecoder>>::Failure("no decodable video stream in '" + path + "'");
    }
    const AVStream* stream = state->format->streams[state->stream];
    // With a time base of 1/90000, a timestamp of 180000 ticks is 2 seconds.
    state->timeBase = av_q2d(stream->time_base);
    state->codec = avcodec_alloc_context3(decoder);
    state->packet = av_packet_alloc();
    state->decoded = av_frame_alloc();
    if (state->codec == nullptr || state->packet == nullptr || state->decoded == nullptr) {
        return Result<std::unique_ptr<VideoDecoder>>::Failure("out of memory opening '" + path + "'");
    }
    // The decoder needs the stream's size and codec setup data before it is opened, so this comes
    // before avcodec_open2.
    avcodec_parameters_to_context(state->codec, stream->codecpar);
    code = avcodec_open2(state->codec, decoder, nullptr);
    if (code < 0) {
        return Result<std::unique_ptr<VideoDecoder>>::Failure("cannot start the decoder for '" + path +
                                                              "': " + ErrorText(code));
    }
    if (state->codec->width <= 0 || state->codec->height <= 0) {
        return Result<std::unique_ptr<VideoDecoder>>::Failure("'" + path + "' has no picture size");
    }
    return std::make_unique<VideoDecoder>(std::move(state));
}

bool VideoDecoder::HasDecoder(std::string_view codecName) {
    // A string_view need not end in a zero, which the C function requires, hence the copy.
    return avcodec_find_decoder_by_name(std::string(codecName).c_str()) != nullptr;
}

int VideoDecoder::GetWidth() const { return _state->codec->width; }

int VideoDecoder::GetHeight() const { return _state->codec->height; }

// Asks for a picture before feeding a packet, because one packet can release several pictures or
// none. False also covers a decoding error and a picture that could not be converted.
bool VideoDecoder::ReadFrame(VideoFrame& frame) {
    State& s = *_state;
    while (true) {
        const int received = avcodec_receive_frame(s.codec, s.decoded);
        if (received == 0) {
            return Convert(frame);
        }
        if (received == AVERROR_EOF) {
            return false;
        }
        // EAGAIN only means that the decoder wants more input; other errors end the reading.
        if (received != AVERROR(EAGAIN)) {
            Log::Warning("VideoDecoder: decoding stopped: {}", ErrorText(received));
            return false;
        }
        // Nothing more can be fed after the end, so a decoder still asking for input has no more
        // pictures to give.
        if (s.draining) {
            return false;
        }
        const int read = av_read_frame(s.format, s.packet);
        // A negative result ends the input, whether from the end of the file or a read error. The
        // null packet then tells the decoder to hand out the pictures it still holds for
        // reordering.
        if (read < 0) {
            s.draining = true;
            avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        // The file's other streams, such as sound, arrive through the same call and are dropped.
        if (s.packet->stream_index == s.stream) {
            const int sent = avcodec_send_packet(s.codec, s.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                Log::Warning("VideoDecoder: a damaged packet is skipped: {}", ErrorText(sent));
            }
        }
        // Each successful read takes a reference to packet data, so it is released for skipped
        // packets too.
        av_packet_unref(s.packet);
    }
}

bool VideoDecoder::Convert(VideoFrame& frame) {
    State& s = *_state;
    const AVFrame* in = s.decoded;
    // Keeps the scaler while size and format stay the same and replaces it when they change, so a
    // clip may switch in the middle. Input and output sizes are equal: only the pixel format is
    // converted.
    s.scaler = sws_getCachedContext(s.scaler, in->width, in->height, static_cast<AVPixelFormat>(in->format),
                                    in->width, in->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (s.scaler == nullptr) {
        Log::Warning("VideoDecoder: no conversion from pixel format {}", in->format);
        av_frame_unref(s.decoded);
        return false;
    }
    frame.width = in->width;
    frame.height = in->height;
    // A picture without a timestamp is placed at tick 0.
    const int64_t pts = in->best_effort_timestamp != AV_NOPTS_VALUE ? in->best_effort_timestamp : 0;
    frame.presentationSeconds = static_cast<double>(pts) * s.timeBase;
    const size_t row = static_cast<size_t>(frame.width) * 4;
    if (s.scratch == nullptr || s.scratchWidth != frame.width || s.scratchHeight != frame.height) {
        av_freep(&s.scratch);
        s.scratchWidth = frame.width;
        s.scratchHeight = frame.height;
        // Rounds the row up to a multiple of 64: a picture 100 wide has 400 bytes a row and a
        // stride of 448.
        s.scratchStride = FFALIGN(frame.width * 4, 64);
        // one spare row and more: the scaler may write a little past the last one
        s.scratch = static_cast<uint8_t*>(av_malloc(static_cast<size_t>(s.scratchStride) * (frame.height + 1) + 256));
        // The scratch stays null here, so the next call tries the allocation again.
        if (s.scratch == nullptr) {
            av_frame_unref(s.decoded);
            return false;
        }
    }
    // RGBA is a packed format, so only the first of the four planes is used.
    uint8_t* planes[4] = {s.scratch, nullptr, nullptr, nullptr};
    int strides[4] = {s.scratchStride, 0, 0, 0};
    sws_scale(s.scaler, in->data, in->linesize, 0, in->height, planes, strides);
    frame.rgba.resize(row * static_cast<size_t>(frame.height));
    // The scratch rows are padded and the output rows are not, so they are copied one at a time:
    // at width 100, 400 bytes out of every 448.
    for (int y = 0; y < frame.height; ++y) {
        std::memcpy(frame.rgba.data() + row * static_cast<size_t>(y),
                    s.scratch + static_cast<size_t>(s.scratchStride) * static_cast<size_t>(y), row);
    }
    av_frame_unref(s.decoded);
    return true;
}

}  // namespace engine::video
