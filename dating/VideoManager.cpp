/*
 * Plays a clip from the data folder, copying it there first when it is not present yet. PlayVideo
 * starts a routine that copies and then prepares the player; the prepared event leads to
 * OnVideoPrepared, which sizes the display and starts playback, and the end of the clip leads to
 * StopVideo. Start must have subscribed these handlers, or a prepared clip never plays. The
 * routine handle ties the steps together, so that a stop can cancel a pending copy.
 */
#include "dating/VideoManager.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Resources.hpp"
#include "engine/WholeFile.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "framework/AssetsManager.hpp"

namespace {

constexpr float DEFAULT_DISPLAY_HEIGHT = 512.0f;  // a display not laid out yet has no height to keep

}  // namespace

// A clip without a file name returns before StopVideo, so whatever is playing goes on undisturbed.
void VideoManager::PlayVideo(int32_t girlIndex, int32_t selfieNumber) {
    const AssetsManager* assets = assetsManager();
    const std::optional<std::string> name =
        assets != nullptr ? assets->GetVideoFileName(girlIndex, selfieNumber) : std::nullopt;
    if (!name || !videoPlayer) {
        engine::Log::Warning("VideoManager: no clip for girl {} selfie {}", girlIndex, selfieNumber);
        return;
    }
    // a copy or a preparation still running belongs to the clip the player asked for before
    StopVideo(nullptr);
    if (videoDisplay) {
        videoDisplay->color = engine::Color::Clear();  // nothing to show until the first frame: the player's backdrop
    }
    // StopVideo has just switched this object off, so it is turned on again before the clip is
    // prepared.
    videoPlayer->GetGameObject().SetActive(true);
    const std::string relative = (std::filesystem::path("Videos") / (*name + ".mp4")).string();
    _copyRoutine = StartRoutine(CopyAndPrepare(relative));
}

void VideoManager::StopVideo(engine::video::VideoPlayer* player) {
    (void)player;
    // The routine is stopped before the player, so a cancelled copy cannot go on to prepare its
    // clip.
    if (_copyRoutine.IsValid()) {
        StopRoutine(_copyRoutine);
        _copyRoutine = {};
    }
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->GetGameObject().SetActive(false);
    }
}

void VideoManager::OnVideoPrepared(engine::video::VideoPlayer* player) {
    if (player == nullptr || !videoDisplay || player->GetTexture() == nullptr) {
        return;
    }
    const std::shared_ptr<engine::Texture>& texture = player->GetTexture();
    videoDisplay->sprite = engine::Sprite(texture, "VideoFrame");
    videoDisplay->color = engine::Color::White();
    engine::RectTransform* rect = videoDisplay->GetGameObject().GetRectTransform();
    if (rect != nullptr) {
        const float current = rect->GetLocalRect().height;
        const float height = current > 0.0f ? current : DEFAULT_DISPLAY_HEIGHT;
        // The height is kept and the width follows the clip's proportions: a 1080 by 1920 texture
        // at height 512 becomes 288 wide.
        const float width = height * static_cast<float>(texture->GetWidth()) / static_cast<float>(texture->GetHeight());
        rect->sizeDelta = {width, height};
    }
    player->Play();
}

void VideoManager::Start() {
    // A path already set on the component is kept.
    if (streamingAssetsPath.empty()) {
        streamingAssetsPath = engine::Resources::GetContentRoot();
    }
    if (videoPlayer) {
        videoPlayer->prepareCompleted.Add(engine::Bind<&VideoManager::OnVideoPrepared>(this));
        videoPlayer->loopPointReached.Add(engine::Bind<&VideoManager::StopVideo>(this));
    }
}

engine::Routine VideoManager::CopyAndPrepare(std::string relativePath) {
    const std::filesystem::path source = std::filesystem::path(streamingAssetsPath) / relativePath;
    const std::filesystem::path destination =
        std::filesystem::path(engine::Device::Get().persistentDataPath) / relativePath;
    // With an error code the file checks do not throw; a failed check counts as "not there" and
    // the clip is copied again.
    std::error_code error;
    if (!std::filesystem::exists(destination, error)) {
        co_await engine::NextFrame{};  // the packaged file is read as a request would deliver it, a frame later
        std::ifstream in(source, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Reading through the buffer iterators leaves the stream's flags alone, so this catches a
        // file that did not open. One that opened but holds nothing falls to the next test.
        if (!in.good() && !in.eof()) {
            engine::Log::Error("Failed to load video: cannot read {}", relativePath);
            co_return;
        }
        if (bytes.empty()) {
            engine::Log::Error("Failed to load video: {} is missing or empty", relativePath);
            co_return;
        }
        std::filesystem::create_directories(destination.parent_path(), error);
        // written under a temporary name and renamed: a copy cut short is never taken for a whole clip
        if (!engine::WriteWholeFile(destination, bytes)) {
            engine::Log::Error("Failed to load video: cannot write {}", relativePath);
            co_return;
        }
    }
    // Tested again because the player may have been destroyed while the routine waited for the
    // next frame.
    if (!videoPlayer) {
        co_return;
    }
    // Nothing is left to cancel from here on, so the handle is dropped before the player takes
    // over.
    _copyRoutine = {};
    videoPlayer->url = destination.string();
    videoPlayer->Prepare();
}
