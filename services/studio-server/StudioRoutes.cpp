/*
 * Translates HTTP requests into StudioDatabase calls and their results into JSON replies.
 * AddStudioRoutes ties each path to a handler; for the POST paths WithBody parses the body first,
 * so the functions below receive a JSON object and check only its fields. They read those through
 * Text, Integer, Number and Selfie, answer 400 for values they cannot use, and turn a false or
 * empty database result into 404 where a player or game must exist.
 */
#include <fmt/format.h>

#include <charconv>
#include <string>
#include <string_view>

#include "engine/JsonUtility.hpp"
#include "services/studio-server/StudioDatabase.hpp"
#include "services/studio-server/StudioServer.hpp"

// The studio's own paths: what each reads from its JSON body and what it answers.
namespace studio_server {
namespace {

Reply Message(int status, std::string_view message) {
    engine::JsonValue reply = engine::JsonValue::MakeObject();
    reply.SetString("message", message);
    return {status, reply.Dump()};
}

// The game writes every value as a string, the comment body writes numbers bare: take either.
std::string Text(const engine::JsonValue& body, std::string_view key) {
    const engine::JsonValue value = body.Get(key);
    if (value.IsString()) {
        return value.AsString();
    }
    // A value of any other type, such as an object or a boolean, counts as empty text, which the
    // callers' checks treat like nothing sent.
    return value.IsNumber() ? value.Dump() : std::string{};
}

// The whole text as a number, or nothing.
template <class T>
std::optional<T> Parsed(const engine::JsonValue& body, std::string_view key) {
    // Kept in a local because from_chars works on pointers into it.
    const std::string text = Text(body, key);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end must be checked too:
    // "12abc" would otherwise pass as 12, and "3.5" read as an integer would pass as 3. A leading
    // space or plus sign is refused as well, and a number too large for T comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> Integer(const engine::JsonValue& body, std::string_view key) {
    return Parsed<int64_t>(body, key);
}

std::optional<double> Number(const engine::JsonValue& body, std::string_view key) { return Parsed<double>(body, key); }

std::optional<int> Selfie(const engine::JsonValue& body) {
    const std::optional<int64_t> selfie = Integer(body, "selfie_id");
    // The range is checked on the 64-bit value, before the cast, so a huge number cannot shrink
    // into a valid index.
    if (!selfie || *selfie < 0 || *selfie >= StudioDatabase::SELFIES_COUNT) {
        return std::nullopt;
    }
    return static_cast<int>(*selfie);
}

// The girl's id is left out: both database queries filter on one girl, so the client already knows
// it from its own request.
engine::JsonValue CommentJson(const StudioDatabase::Comment& comment) {
    engine::JsonValue json = engine::JsonValue::MakeObject();
    json.SetString("player_id", comment.playerId);
    json.SetString("player_name", comment.playerName);
    json.SetString("player_infos", comment.playerInfos);
    json.SetString("updated_at", comment.updatedAt);
    json.SetString("comment", comment.comment);
    json.Set("language_id", engine::JsonValue::MakeInt(comment.languageId));
    json.Set("selfie_id", engine::JsonValue::MakeInt(comment.selfieId));
    json.Set("status", engine::JsonValue::MakeInt(comment.status));
    return json;
}

// The reply is a bare array, unlike the reactions, which sit inside an object. No comments give an
// empty array with status 200.
std::string CommentList(const std::vector<StudioDatabase::Comment>& comments) {
    engine::JsonValue list = engine::JsonValue::MakeArray();
    for (const StudioDatabase::Comment& comment : comments) {
        list.Push(CommentJson(comment));
    }
    return list.Dump();
}

// Parses the body, answers 400 when it is not a JSON object.
template <class F>
StudioServer::Handler WithBody(StudioDatabase& db, F answer) {
    // The handler keeps a reference to the database and its own copy of the answer function, so
    // the database must outlive the routes.
    return [&db, answer](const RecordedRequest& request) -> Reply {
        engine::Result<engine::JsonValue> body = engine::JsonValue::Parse(request.body);
        if (!body || !body->IsObject()) {
            return Message(400, "the body is not a JSON object");
        }
        return answer(db, *body);
    };
}

// Serves new and returning players alike, since the database creates a row for an id it does not
// know; that is why an empty id is refused first.
Reply StartVisit(StudioDatabase& db, const engine::JsonValue& body) {
    const std::string id = Text(body, "id");
    if (id.empty()) {
        return Message(400, "no id");
    }
    const StudioDatabase::Player player = db.StartVisit(id, Text(body, "abTesting"), Text(body, "gameName"));
    engine::JsonValue reply = engine::JsonValue::MakeObject();
    reply.SetString("message", "welcome");
    // Sent as text, like the other fields of this reply: 12.5 seconds go out as "12.5".
    reply.SetString("playtime", fmt::format("{}", player.playtimeSeconds));
    reply.SetString("playerName", player.name);
    reply.SetString("playerInfos", player.infos);
    return {200, reply.Dump()};
}

// Both numbers must be readable before anything is stored. The id is not checked here: an unknown
// one makes the database return false, which becomes the 404.
Reply EndVisit(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<double> playtime = Number(body, "playtime");
    const std::optional<double> fps = Number(body, "averageFPS");
    if (!playtime || !fps || *playtime < 0.0) {
        return Message(400, "playtime and averageFPS must be numbers");
    }
    if (!db.EndVisit(Text(body, "id"), *playtime, *fps, Text(body, "abTesting"), Text(body, "gameName"))) {
        return Message(404, "no such player");
    }
    return Message(200, "saved");
}

// The list has one entry per selfie, in selfie order. A player without reactions, or one the
// server does not know, gets zeros rather than a 404.
Reply UserReactions(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<int64_t> girl = Integer(body, "girl_id");
    if (!girl) {
        return Message(400, "girl_id must be a number");
    }
    engine::JsonValue list = engine::JsonValue::MakeArray();
    for (const int reaction : db.PlayerReactions(Text(body, "player_id"), static_cast<int>(*girl))) {
        list.Push(engine::JsonValue::MakeInt(reaction));
    }
    engine::JsonValue reply = engine::JsonValue::MakeObject();
    reply.Set("reactions", list);
    return {200, reply.Dump()};
}

Reply SelfieReactions(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<int64_t> girl = Integer(body, "girl_id");
    if (!girl) {
        return Message(400, "girl_id must be a number");
    }
    engine::JsonValue list = engine::JsonValue::MakeArray();
    // The position in the list is the selfie id; the entries carry no id of their own, so the
    // order must stay as SelfieCounts returns it.
    for (const StudioDatabase::Counts& counts : db.SelfieCounts(static_cast<int>(*girl))) {
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("likes", engine::JsonValue::MakeInt(counts.likes));
        entry.Set("dislikes", engine::JsonValue::MakeInt(counts.dislikes));
        list.Push(entry);
    }
    engine::JsonValue reply = engine::JsonValue::MakeObject();
    reply.Set("reactions", list);
    return {200, reply.Dump()};
}

Reply LikeSelfie(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<int64_t> girl = Integer(body, "girl_id");
    const std::optional<int> selfie = Selfie(body);
    const std::optional<int64_t> liked = Integer(body, "liked");
    // Only 1 and -1 pass, the two values SelfieCounts adds up. 0 is refused, so a reaction can be
    // switched through this path but not withdrawn.
    if (!girl || !selfie || !liked || (*liked != 1 && *liked != -1)) {
        return Message(400, "girl_id, selfie_id (0 to 4) and liked (1 or -1) are needed");
    }
    db.SetReaction(Text(body, "player_id"), static_cast<int>(*girl), *selfie, static_cast<int>(*liked));
    return Message(200, "reaction saved");
}

Reply MyComments(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<int64_t> girl = Integer(body, "girl_id");
    const std::optional<int64_t> language = Integer(body, "language_id");
    if (!girl || !language) {
        return Message(400, "girl_id and language_id must be numbers");
    }
    return {200, CommentList(db.PlayerComments(Text(body, "player_id"), static_cast<int>(*girl),
                                               static_cast<int>(*language)))};
}

Reply Comments(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<int64_t> girl = Integer(body, "girl_id");
    const std::optional<int> selfie = Selfie(body);
    const std::optional<int64_t> language = Integer(body, "language_id");
    // A quantity that does not read as a whole number becomes 20 and such a page becomes 0, so
    // both may be left out. One that does read but is out of range, such as a quantity of 0 or
    // 101, gets the 400 below.
    const int64_t quantity = Integer(body, "quantity").value_or(20);
    const int64_t page = Integer(body, "page").value_or(0);
    if (!girl || !selfie || !language || quantity <= 0 || quantity > 100 || page < 0) {
        return Message(400, "girl_id, selfie_id, language_id, quantity and page must be numbers in range");
    }
    return {200, CommentList(db.SelfieComments(static_cast<int>(*girl), *selfie, static_cast<int>(*language),
                                               static_cast<int>(quantity), static_cast<int>(page)))};
}

Reply PostComment(StudioDatabase& db, const engine::JsonValue& body) {
    const std::optional<int64_t> girl = Integer(body, "girl_id");
    const std::optional<int> selfie = Selfie(body);
    const std::optional<int64_t> language = Integer(body, "language_id");
    const std::string comment = Text(body, "comment");
    // An empty comment is refused here because the database would store it and overwrite the
    // player's earlier one.
    if (!girl || !selfie || !language || comment.empty()) {
        return Message(400, "girl_id, selfie_id, language_id and a comment are needed");
    }
    db.PostComment(Text(body, "player_id"), static_cast<int>(*girl), *selfie, static_cast<int>(*language), comment);
    return Message(200, "comment saved");
}

Reply ChangeName(StudioDatabase& db, const engine::JsonValue& body) {
    return db.ChangeName(Text(body, "id"), Text(body, "newName")) ? Message(200, "name changed")
                                                                   : Message(404, "no such player");
}

Reply ChangeInfos(StudioDatabase& db, const engine::JsonValue& body) {
    // The parsed number serves only as a check. The text is stored as it was sent, so "03" stays
    // "03", and StartVisit later returns it unchanged as playerInfos.
    if (!Integer(body, "newInfos")) {
        return Message(400, "newInfos must be a number");
    }
    return db.ChangeInfos(Text(body, "id"), Text(body, "newInfos")) ? Message(200, "infos changed")
                                                                     : Message(404, "no such player");
}

}  // namespace

// _database must be set before this runs, and the object it points to must stay in place while
// requests are served, since the handlers hold references to it.
void StudioServer::AddStudioRoutes() {
    StudioDatabase& db = *_database;
    AddRoute("POST", "/start", WithBody(db, StartVisit));
    AddRoute("POST", "/end", WithBody(db, EndVisit));
    AddRoute("GET", "/ping", [](const RecordedRequest&) { return Message(200, "pong"); });
    // The GET paths skip WithBody, which would answer 400 to a request without a JSON body.
    AddRoute("GET", "/game-infos", [&db](const RecordedRequest& request) {
        const size_t at = request.target.find("gameId=");
        // 7 is the length of "gameId=": in "/game-infos?gameId=heartlaps" the text is found at 12,
        // so the id starts at 19. Without the parameter the id is empty, and the lookup decides
        // the answer.
        const std::string gameId = at == std::string::npos ? std::string{} : request.target.substr(at + 7);
        const std::optional<StudioDatabase::GameInfos> game = db.FindGame(gameId);
        if (!game) {
            return Message(404, "no such game");
        }
        engine::JsonValue reply = engine::JsonValue::MakeObject();
        reply.SetString("game_id", game->gameId);
        reply.SetString("game_name", game->gameName);
        reply.SetString("android_key", game->androidKey);
        reply.SetString("ios_key", game->iosKey);
        return Reply{200, reply.Dump()};
    });
    AddRoute("POST", "/get-user-reactions", WithBody(db, UserReactions));
    AddRoute("POST", "/get-selfie-reactions", WithBody(db, SelfieReactions));
    AddRoute("POST", "/like-selfie", WithBody(db, LikeSelfie));
    AddRoute("POST", "/get-my-comments", WithBody(db, MyComments));
    AddRoute("POST", "/get-comments", WithBody(db, Comments));
    AddRoute("POST", "/post-comment", WithBody(db, PostComment));
    AddRoute("POST", "/change-name", WithBody(db, ChangeName));
    AddRoute("POST", "/change-infos", WithBody(db, ChangeInfos));
}

}  // namespace studio_server
