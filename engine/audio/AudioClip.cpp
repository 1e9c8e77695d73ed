/*
 * Turns the bytes of a sound file into an immutable clip of mono floats. Load fetches the bytes
 * and hands them to Decode, which picks a decoder by file extension; each decoder returns the
 * samples and sets the rate through a reference. Failures travel back as Result text, to which
 * Decode adds the file name.
 */
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "engine/Resources.hpp"

namespace engine::audio {
namespace {

// The cap counts mono samples, 28,800,000 of them, so it means ten minutes at 48 kHz and twenty at
// 24 kHz. Longer sounds are cut, not refused.
constexpr size_t MAX_SAMPLES = 48000 * 600;  // ten minutes: a longer file is not one of our clips

// The bytes of an Ogg file as vorbisfile's reader: read, seek and tell over memory.
struct MemoryReader {
    // Borrowed: the string must outlive the reader and stay unchanged while it is decoded.
    const std::string* bytes;
    size_t offset = 0;

    // Follows fread: returns whole items, fewer near the end and 0 at it. With 10 bytes left, a
    // request for 4096 items of size 1 copies 10 and returns 10. `left` cannot wrap below zero,
    // because Seek keeps the offset within the bytes.
    static size_t Read(void* out, size_t size, size_t count, void* source) {
        auto* reader = static_cast<MemoryReader*>(source);
        const size_t wanted = size * count;
        const size_t left = reader->bytes->size() - reader->offset;
        const size_t taken = std::min(wanted, left);
        std::memcpy(out, reader->bytes->data() + reader->offset, taken);
        reader->offset += taken;
        return size == 0 ? 0 : taken / size;
    }
    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto* reader = static_cast<MemoryReader*>(source);
        const auto size = static_cast<ogg_int64_t>(reader->bytes->size());
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->offset) : size;
        const ogg_int64_t target = base + offset;
        // The end itself is a valid target, needed to measure the stream by seeking there and
        // asking Tell. In 100 bytes, SEEK_END with -20 gives 80, while +1 gives 101 and fails with
        // the offset unchanged.
        if (target < 0 || target > size) {
            return -1;
        }
        reader->offset = static_cast<size_t>(target);
        return 0;
    }
    static long Tell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->offset); }
};

Result<std::vector<float>> DecodeOgg(const std::string& bytes, int& sampleRate, const std::atomic<bool>* stop) {
    using R = Result<std::vector<float>>;
    MemoryReader reader{&bytes};
    // The null entry is the close callback: the bytes belong to the caller, so ov_clear has
    // nothing to close.
    const ov_callbacks callbacks{&MemoryReader::Read, &MemoryReader::Seek, nullptr, &MemoryReader::Tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        return R::Failure("not an Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&file, -1);
    sampleRate = info != nullptr ? static_cast<int>(info->rate) : 0;
    const int channels = info != nullptr ? info->channels : 0;
    std::vector<float> samples;
    int section = 0;
    float** pcm = nullptr;
    long frames = 0;
    // The stop flag is tested before each read, so a stop waits for one block at most. A read
    // returns up to 4096 frames, 0 at the end or a negative error, and `frames` keeps that last
    // result for the checks below. The size test comes before a block is added, so the last one
    // may run slightly past the cap.
    while (channels > 0 && (stop == nullptr || !stop->load(std::memory_order_relaxed)) &&
           (frames = ov_read_float(&file, &pcm, 4096, &section)) > 0 && samples.size() < MAX_SAMPLES) {
        for (long i = 0; i < frames; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) {
                sum += pcm[c][i];
            }
            // Averaging instead of summing keeps the mix in the channels' range: 0.5 and -0.1
            // become 0.2.
            samples.push_back(sum / static_cast<float>(channels));
        }
    }
    ov_clear(&file);
    // A stopped loop can leave `frames` positive, so without this test a cut-off clip would pass
    // as a complete one.
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
        return R::Failure("decoding stopped");
    }
    if (frames < 0 || sampleRate <= 0) {
        return R::Failure("damaged Ogg Vorbis stream");
    }
    return samples;
}

Result<std::vector<float>> DecodeWav(const std::string& bytes, int& sampleRate) {
    using R = Result<std::vector<float>>;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream itself, also when loading fails, so it is not freed here.
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length) == nullptr) {
        return R::Failure(fmt::format("not a WAV file ({})", SDL_GetError()));
    }
    SDL_AudioCVT convert;
    // Source and target rate are the same, so only the sample format and channel count change;
    // resampling is left to the mixer.
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        return R::Failure(fmt::format("unsupported WAV format ({})", SDL_GetError()));
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 16-bit
    // mono hold 500 samples and take 2000 bytes as floats.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, convert.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
        return R::Failure(fmt::format("cannot convert the WAV samples ({})", SDL_GetError()));
    }
    // SDL sets len_cvt only when it converts; data already in mono float keeps its loaded length.
    const size_t bytesOut = convert.needed != 0 ? static_cast<size_t>(convert.len_cvt) : length;
    std::vector<float> samples(std::min(bytesOut / sizeof(float), MAX_SAMPLES));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    sampleRate = spec.freq;
    return samples;
}

}  // namespace

// A rate of at least 1 keeps GetLength from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(std::max(1, sampleRate)) {}

float AudioClip::GetLength() const {
    // Divided as doubles, since a float cannot hold every count above 16,777,216 exactly. 33,075
    // samples at 22,050 per second give 1.5.
    return static_cast<float>(static_cast<double>(_samples.size()) / _sampleRate);
}

Result<std::shared_ptr<const AudioClip>> AudioClip::Load(std::string_view path, const std::atomic<bool>* stop) {
    std::optional<std::string> bytes = Resources::LoadText(path);
    if (!bytes) {
        return Result<std::shared_ptr<const AudioClip>>::Failure(fmt::format("no sound file '{}'", path));
    }
    return Decode(std::filesystem::path(path).stem().string(), path, *bytes, stop);
}

Result<std::shared_ptr<const AudioClip>> AudioClip::Decode(std::string name, std::string_view fileName,
                                                           const std::string& bytes, const std::atomic<bool>* stop) {
    using R = Result<std::shared_ptr<const AudioClip>>;
    const std::string extension = std::filesystem::path(fileName).extension().string();
    int sampleRate = 0;
    // The extension must match exactly, in lower case and with its dot. `stop` reaches only the
    // Ogg decoder; a WAV decode runs to its end.
    Result<std::vector<float>> samples = extension == ".ogg"   ? DecodeOgg(bytes, sampleRate, stop)
                                         : extension == ".wav" ? DecodeWav(bytes, sampleRate)
                                                               : Result<std::vector<float>>::Failure("not a WAV or Ogg name");
    if (!samples) {
        return R::Failure(fmt::format("sound '{}': {}", fileName, samples.Error()));
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples).Value(), sampleRate);
}

}  // namespace engine::audio
