#pragma once

#include "framework/BrisqBehaviour.hpp"

enum class Quality { SuperLow = 0, Low = 1, Medium = 2, High = 3, NONE = 4 };

// The graphics quality in force: the stored choice, or on the first run one detected from the device's memory.
class QualityManager : public BrisqBehaviour {
public:
    static constexpr int minMediumValue = 2500;  // megabytes, half of system plus graphics memory
    static constexpr int minHighValue = 5250;

    int GetExecutionOrder() const override { return -99; }

    void InitSetting(Quality quality);  // NONE asks for detection when nothing is stored
    Quality GetQuality() const { return _currentQuality; }
    void SetQuality(Quality quality) { _currentQuality = quality; }  // the settings menu's choice
    void DetectQuality();
    void DefineQuality();

private:
    Quality _currentQuality = Quality::NONE;
};
