#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.hpp"

namespace engine::audio {

// A decoded sound: mono samples in -1..1 at the file's own rate, named after its file ("Sounds/Merge.wav" is
// "Merge"). Immutable once made, so the mixing thread reads it without a lock.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    // A WAV or Ogg Vorbis file by its content path with extension; a missing or unreadable file is an error.
    // Setting `stop` from another thread ends a long decode early, as an error.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> Load(std::string_view path,
                                                                       const std::atomic<bool>* stop = nullptr);
    // From the bytes of a file; `name` names the clip, the extension of `fileName` picks the decoder.
    [[nodiscard]] static Result<std::shared_ptr<const AudioClip>> Decode(std::string name, std::string_view fileName,
                                                                         const std::string& bytes,
                                                                         const std::atomic<bool>* stop = nullptr);

    const std::string& GetName() const { return _name; }
    const std::vector<float>& GetSamples() const { return _samples; }
    int GetSampleRate() const { return _sampleRate; }
    float GetLength() const;  // seconds at pitch 1

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace engine::audio
