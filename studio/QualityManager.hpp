#pragma once

#include "framework/BrisqBehaviour.hpp"

enum class Quality { SuperLow = 0, Low = 1, Medium = 2, High = 3, NONE = 4 };

// The graphics quality in force.
class QualityManager : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -99; }

    void InitSetting(Quality quality);
    Quality GetQuality() const { return _quality; }

private:
    Quality _quality = Quality::High;
};
