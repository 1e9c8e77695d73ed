#pragma once

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

class QualityManager;
class SoundManager;
class PlaytimeManager;

// The studio hub of single-instance managers, kept across scene loads.
class BrisqManager : public BrisqBehaviour {
public:
    int GetExecutionOrder() const override { return -11; }

    void Init();

    engine::Ref<QualityManager> qualityManager;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<PlaytimeManager> playtimeManager;

protected:
    void OnCreate() override;
};
