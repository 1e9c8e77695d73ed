#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace studio_server {

// The time now in UTC as the stand-in servers' tables keep it: "YYYY-MM-DD HH:MM:SS".
std::string NowUtc();

// The studio server's data in one SQLite file: players with their play time, name and avatar, every visit,
// reactions and comments per girl and selfie. Every call is one statement or one transaction under a lock,
// since the server answers on several threads.
class StudioDatabase {
public:
    struct Player {
        std::string id;
        std::string name;
        std::string infos;  // the avatar index as decimal text
        double playtimeSeconds = 0.0;
    };
    struct Counts {
        int likes = 0;
        int dislikes = 0;
    };
    struct Comment {
        std::string playerId;
        std::string playerName;
        std::string playerInfos;
        std::string updatedAt;  // "YYYY-MM-DD HH:MM:SS", UTC
        std::string comment;
        int girlId = 0;
        int selfieId = 0;
        int languageId = 0;
        int status = 0;
    };
    struct GameInfos {
        std::string gameId;
        std::string gameName;
        std::string androidKey;
        std::string iosKey;
    };

    static constexpr int SELFIES_COUNT = 5;

    // An empty path keeps the data in memory.
    explicit StudioDatabase(const std::string& path);
    ~StudioDatabase();
    StudioDatabase(const StudioDatabase&) = delete;
    StudioDatabase& operator=(const StudioDatabase&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::string& OpenError() const { return _openError; }

    Player StartVisit(const std::string& id, const std::string& abTesting, const std::string& gameName);
    bool EndVisit(const std::string& id, double playtimeSeconds, double averageFps, const std::string& abTesting,
                  const std::string& gameName);
    std::optional<Player> FindPlayer(const std::string& id);
    int VisitCount(const std::string& id, const std::string& path);
    bool ChangeName(const std::string& id, const std::string& name);
    bool ChangeInfos(const std::string& id, const std::string& infos);
    std::optional<GameInfos> FindGame(const std::string& gameId);

    std::vector<int> PlayerReactions(const std::string& playerId, int girlId);  // SELFIES_COUNT entries
    std::vector<Counts> SelfieCounts(int girlId);                              // SELFIES_COUNT entries
    void SetReaction(const std::string& playerId, int girlId, int selfieId, int liked);

    std::vector<Comment> PlayerComments(const std::string& playerId, int girlId, int languageId);
    std::vector<Comment> SelfieComments(int girlId, int selfieId, int languageId, int quantity, int page);
    void PostComment(const std::string& playerId, int girlId, int selfieId, int languageId, const std::string& text);

private:
    bool Exec(const char* sql);

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    std::string _openError;
};

}  // namespace studio_server
