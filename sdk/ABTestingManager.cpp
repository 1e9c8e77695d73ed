/*
 * Puts the player in an A/B group, stores the choice and answers questions about it.
 * GetPlayerSample is the centre: at first use it has a sample drawn if none is stored, then keeps
 * the answer in memory. In a test build a forced sample can take its place for the run. The two
 * IsPlayerSample checks go through it, and compare names that carry the configured version in
 * front.
 */
#include "sdk/ABTestingManager.hpp"

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "sdk/VXConfig.hpp"
#include "sdk/Abstracts/ADataManager.hpp"
#include "sdk/VXDataManager.hpp"
#include "sdk/VXManager.hpp"

namespace Vexkit {
namespace {

// The result is a view into the given text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    // Blank text ends here, which keeps npos out of the subtraction below.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

const VXConfig& Config() {
    // Used while there is no manager; being static, it lets the function return a reference that
    // stays valid.
    static const VXConfig defaults;
    const VXManager* kit = BaseManager::vxManager();
    return kit != nullptr ? kit->vxConfig : defaults;
}

}  // namespace

void ABTestingManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->abTestingManager = this;
    }
}

void ABTestingManager::Start() {
    if (Config().ABDebugLog) {
        engine::Log::Info("[AB Testing] : {}", GetPlayerSample());
    }
}

std::string ABTestingManager::GetPlayerSample() {
    // Once kept, the answer is fixed for the run: a later SetSample changes the store, not this
    // value.
    if (_sample) {
        return *_sample;
    }
    GenerateSample();
    _sample = GetSample();
    if (VXManager::IsTestBuild() && !Config().ABForcedSample.empty()) {
        _sample = ConvertSample(Config().ABForcedSample, false);  // for this run only, never stored
    }
    return *_sample;
}

bool ABTestingManager::IsPlayerSample(std::string_view name) {
    auto it = _results.find(name);
    if (it == _results.end()) {
        it = _results.emplace(std::string(name), GetPlayerSample() == ConvertSample(name, false)).first;
    }
    return it->second;
}

std::string ABTestingManager::ConvertSample(std::string_view sample, bool raw) const {
    if (raw) {
        return std::string(Trim(sample));
    }
    // With version 3, a sample written as " red " is trimmed and becomes "3-red".
    return std::to_string(Config().ABVersion) + "-" + std::string(Trim(sample));
}

bool ABTestingManager::IsPlayerSampleContains(std::string_view text) {
    const std::string sample = GetPlayerSample();
    const std::string prefix = std::to_string(Config().ABVersion) + "-";
    // rfind from position 0 can match only at the start, so a sample of another version fails
    // here. The text is then looked for in the whole sample, prefix included.
    return sample.rfind(prefix, 0) == 0 && sample.find(text) != std::string::npos;
}

std::vector<std::string> ABTestingManager::GetABSamples() const {
    const std::vector<std::string>& configured = Config().ABSamples;
    std::vector<std::string> candidates;
    // Without configured samples there is no test, so the control group is left out too.
    if (configured.empty()) {
        return candidates;
    }
    candidates.reserve(configured.size() + 1);
    candidates.push_back(ConvertSample(CONTROL, false));
    for (const std::string& sample : configured) {
        candidates.push_back(ConvertSample(sample, false));
    }
    return candidates;
}

float ABTestingManager::GetABPercent() const {
    const size_t count = GetABSamples().size();
    return count == 0 ? 0.0f : 1.0f / static_cast<float>(count);
}

void ABTestingManager::GenerateSample() {
    // A stored sample is kept as it is, so the draw happens only when there is none.
    if (IsSample()) {
        return;
    }
    const float r = engine::Random::value();
    VXDataManager::SetPlayerSample(PickSample(GetABSamples(), r));
    // flushed at once: a first run killed before the next flush would draw the player's sample again
    Orvexa::ADataManager::ForceSave();
}

void ABTestingManager::SetSample(const std::optional<std::string>& sample) {
    if (sample) {
        VXDataManager::SetPlayerSample(*sample);
    } else if (IsSample()) {
        VXDataManager::DeletePlayerSample();
    }
}

std::string ABTestingManager::GetSample() const { return VXDataManager::GetPlayerSample(); }

bool ABTestingManager::IsSample() const { return VXDataManager::HasPlayerSample(); }

std::string ABTestingManager::PickSample(const std::vector<std::string>& candidates, float r) {
    if (candidates.empty()) {
        return "";
    }
    const float share = 1.0f / static_cast<float>(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        // With three candidates the share is about 0.333: r = 0.5 fails against 0.333, passes
        // against 0.667 and picks index 1.
        if (r < share * static_cast<float>(i + 1)) {
            return candidates[i];
        }
    }
    return "";
}

}  // namespace Vexkit
