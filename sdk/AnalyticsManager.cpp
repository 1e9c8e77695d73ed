#include "sdk/AnalyticsManager.hpp"

#include "engine/Time.hpp"
#include "sdk/VXManager.hpp"

void AnalyticsManager::OnCreate() {
    if (VXManager* kit = vxManager()) {
        kit->analyticsManager = this;
    }
}

void AnalyticsManager::OnGameStarted(int32_t level) {
    SessionData& session = GetSession();
    if (_gameIndex >= 0) {
        session.games[static_cast<size_t>(_gameIndex)].playtime = GetPlaytime(_gamePlaytime);
    }
    session.games.push_back(GameData{level, "{}", "START", 0});
    _gameIndex = static_cast<int32_t>(session.games.size()) - 1;
    _gamePlaytime = engine::Time::time();
    ++session.nb_start;
}

void AnalyticsManager::OnGameFinished(bool levelComplete, std::string data) {
    if (_gameIndex < 0) {
        return;
    }
    SessionData& session = GetSession();
    GameData& game = session.games[static_cast<size_t>(_gameIndex)];
    game.data = std::move(data);
    game.playtime = GetPlaytime(_gamePlaytime);
    --session.nb_start;
    if (levelComplete) {
        game.status = "WIN";
        ++session.nb_win;
    } else {
        game.status = "LOSE";
        ++session.nb_lose;
    }
    _gameIndex = -1;
}

void AnalyticsManager::AddEvent(std::string_view name, int32_t count) { GetSession().events[std::string(name)] += count; }

SessionData& AnalyticsManager::GetSession() {
    if (!_session) {
        _session = std::make_unique<SessionData>();
    }
    return *_session;
}

int32_t AnalyticsManager::GetPlaytime(double start) const {
    return static_cast<int32_t>((engine::Time::time() - start) * 1000.0);
}
