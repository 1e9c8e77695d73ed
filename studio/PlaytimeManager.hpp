#pragma once

#include "framework/BrisqBehaviour.hpp"

// The total play time over every run, in real seconds of foreground: the "Playtime" of the analytics events.
class PlaytimeManager : public BrisqBehaviour {
public:
    static constexpr const char* PLAYTIME_KEY = "TotalPlaytime";

    float GetTotalPlaytime() const { return _savedPlaytime + _sessionPlaytime; }
    void LoadPlaytime();
    void SavePlaytime();  // stores the total and flushes the store

protected:
    void OnCreate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

private:
    float _sessionPlaytime = 0.0f;
    float _savedPlaytime = 0.0f;
    bool _isPlaying = true;
    bool _backFromBackground = false;  // the next frame's real duration is the time away: not played
};
