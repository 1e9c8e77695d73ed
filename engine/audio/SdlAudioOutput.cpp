#include "engine/audio/SdlAudioOutput.hpp"

#include <SDL.h>

#include <span>

#include <fmt/format.h>

namespace engine::audio {

Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open() {
    using R = Result<std::unique_ptr<SdlAudioOutput>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return R::Failure(fmt::format("no audio driver ({})", SDL_GetError()));
    }
    // the mixer needs its own pointer in the callback, so the output is made before the device opens
    auto output = std::make_unique<SdlAudioOutput>(OpenKey{}, 0, SAMPLE_RATE);
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;  // about 23 ms a block: short enough that a tap sounds at once
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        const std::string error = SDL_GetError();
        output.reset();
        return R::Failure(fmt::format("no sound device ({})", error));
    }
    output->_device = device;
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput(OpenKey, uint32_t device, int sampleRate) : _mixer(sampleRate), _device(device) {}

SdlAudioOutput::~SdlAudioOutput() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->_mixer.Mix(std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace engine::audio
