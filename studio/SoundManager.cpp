#include "studio/SoundManager.hpp"

void SoundManager::PlaySound(std::string_view soundName, float pitch, float volume) {
    (void)soundName;
    (void)pitch;
    (void)volume;
}
