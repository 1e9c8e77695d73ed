#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/BaseManager.hpp"

namespace Vexkit {

// The player's A/B sample: drawn once per install among "control" and the configured samples, each with the
// same share, and stored as the A/B version, a hyphen and the sample name.
class ABTestingManager : public BaseManager {
public:
    static constexpr std::string_view CONTROL = "control";

    int GetExecutionOrder() const override { return -15; }

    std::string GetPlayerSample();
    bool IsPlayerSample(std::string_view name);  // the answer per name is kept for the run
    std::string ConvertSample(std::string_view sample, bool raw) const;
    bool IsPlayerSampleContains(std::string_view text);
    std::vector<std::string> GetABSamples() const;
    float GetABPercent() const;  // the share of each candidate; 0 without candidates
    void GenerateSample();
    void SetSample(const std::optional<std::string>& sample);  // none deletes the stored sample
    std::string GetSample() const;
    bool IsSample() const;

    // The candidate that a draw r in [0, 1] picks: the first i with r < (1 / n) * (i + 1), in single
    // precision; "" without candidates or when none qualifies.
    static std::string PickSample(const std::vector<std::string>& candidates, float r);

protected:
    void OnCreate() override;
    void Start() override;

private:
    std::map<std::string, bool, std::less<>> _results;
    std::optional<std::string> _sample;
};

}  // namespace Vexkit
