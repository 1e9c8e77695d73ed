// heartlaps: the game in a window, or headless for a fixed number of simulated frames.
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Context.hpp"
#include "engine/Device.hpp"
#include "engine/Engine.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/platform/Platform.hpp"
#include "scene/GameScene.hpp"
#include "sdk/RequestManager.hpp"
#include "sdk/Utils/KitTools.hpp"
#include "studio/RequestManager.hpp"

namespace {

// Turns the command line into one run of the game and an exit status. The kit commands branch off
// before any option is parsed; otherwise the parsed options shape the context, which owns the
// engine and its clock. The studio settings come from the data folder, so they are applied once
// the context exists and before the scene starts. One of two loops then steps the engine until a
// quit is requested or a limit is reached. The screenshot is saved before the engine quits, and
// the last web requests are polled before the context goes away.
constexpr double FIXED_STEP_SECONDS = 1.0 / 60.0;
constexpr auto QUIT_SENDING_TIME = std::chrono::seconds(2);  // wall time the last reports get to leave

constexpr std::string_view USAGE =
    "usage: heartlaps [--headless] [--frames N] [--seconds S] [--screenshot PATH] [--data DIR] [--seed N]\n"
    "                 [--publisher URL] [--server URL] [--ca-file PATH]\n"
    "       heartlaps kit-xml FILE create|update|delete ROOT ELEMENT [ATTRIBUTE...] [--set ATTRIBUTE...] [--after]\n"
    "       heartlaps kit-import FILE\n"
    "  --headless         no window; time is simulated in fixed 1/60 s steps (one frame unless told)\n"
    "  --frames N         stop after N frames\n"
    "  --seconds S        stop after S seconds (simulated when headless)\n"
    "  --screenshot PATH  write the last frame as a PNG (drawn offscreen when headless)\n"
    "  --data DIR         the persistent data folder (default: the user's data folder)\n"
    "  --seed N           seed of the game's random generator\n"
    "  --publisher URL    the publisher's game API, ending with /v (https, or http to this machine); without it\n"
    "                     no session report is posted\n"
    "  --server URL       the studio server, as https://host:3001 (default: settings.json, else none)\n"
    "  --ca-file PATH     a certificate bundle to trust besides the system's (default: settings.json)\n";

// The game's configuration file in the data folder; the flags win over it.
constexpr const char* SETTINGS_FILE = "settings.json";

// The optionals keep an absent flag apart from a zero or empty value: '--frames 0' steps no
// headless frame while no flag at all steps one, and an empty '--server' still wins over the
// settings file.
struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string screenshot;
    std::string dataFolder;
    std::optional<uint64_t> seed;
    std::optional<std::string> server;
    std::optional<std::string> caFile;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars skips no spaces, takes no plus sign and stops at the first character it cannot
    // use, so the test of end turns away '10x'. A number too large for T comes back as an error,
    // as does a minus sign when T is unsigned.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Fills `options`; returns an error text for the usage message, or nothing.
std::optional<std::string> ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        // The names are checked before the value, so a misspelt last flag is reported as unknown
        // and not as lacking a value. The final else below relies on this list: a flag that
        // reaches it can only be --data, so a new flag needs both an entry here and a branch of
        // its own.
        if (flag != "--frames" && flag != "--seconds" && flag != "--screenshot" && flag != "--data" &&
            flag != "--seed" && flag != "--publisher" && flag != "--server" && flag != "--ca-file") {
            return fmt::format("unknown option '{}'", flag);
        }
        if (i + 1 >= argc) {
            return fmt::format("'{}' needs a value", flag);
        }
        // The next argument is taken as the value whatever it looks like, and stepping i keeps it
        // from being read as a flag. When a flag is repeated, the later value replaces the earlier
        // one.
        const std::string_view value = argv[++i];
        if (flag == "--frames") {
            int64_t frames = 0;
            if (!ParseNumber(value, frames) || frames < 0) {
                return fmt::format("'--frames {}' is not a count of frames", value);
            }
            options.frames = frames;
        } else if (flag == "--seconds") {
            double seconds = 0.0;
            // from_chars also reads 'nan' and 'inf'. The negated comparison catches NaN, which
            // compares false with everything, and isfinite catches infinity, which could not be
            // turned into a frame count.
            if (!ParseNumber(value, seconds) || !(seconds >= 0.0) || !std::isfinite(seconds)) {
                return fmt::format("'--seconds {}' is not a duration", value);
            }
            options.seconds = seconds;
        } else if (flag == "--seed") {
            uint64_t seed = 0;
            if (!ParseNumber(value, seed)) {
                return fmt::format("'--seed {}' is not a whole number", value);
            }
            options.seed = seed;
        } else if (flag == "--publisher") {
            // Unlike the other values this one is not kept in options: it is handed over during
            // parsing, before the context exists.
            if (!Vexkit::RequestManager::SetProductionBase(value)) {
                return fmt::format("'--publisher {}' is neither an https address nor http to this machine", value);
            }
        } else if (flag == "--screenshot") {
            options.screenshot = value;
        } else if (flag == "--server") {
            // An empty value passes on purpose of the override: it replaces the address in the
            // settings file and leaves the game offline.
            if (!value.empty() && value.substr(0, 8) != "https://") {
                return fmt::format("'--server {}' is not an https address", value);
            }
            options.server = std::string(value);
        } else if (flag == "--ca-file") {
            options.caFile = std::string(value);
        } else {
            options.dataFolder = value;
        }
    }
    return std::nullopt;
}

std::string ChooseDataFolder(const std::string& requested) {
    std::string folder = requested;
    if (folder.empty()) {
        if (std::optional<std::string> user = engine::Platform::UserDataFolder("brisqwell", "heartlaps")) {
            folder = std::move(*user);
        } else {
            engine::Log::Warning("heartlaps: no user data folder ({}), using the working folder",
                                 engine::Platform::LastError());
            folder = ".";
        }
    }
    // With an error_code the call reports a failure instead of throwing, and a folder that already
    // exists is no error. After a failure the path is still returned, so the run goes on with it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("heartlaps: cannot create the data folder '{}': {}", folder, error.message());
    }
    return folder;
}

// The studio server's address and the extra trusted bundle: the flags, else the configuration file.
void ApplyStudioSettings(const Options& options, const std::string& dataFolder) {
    std::string server;
    std::string caFile;
    // A missing file is normal and logs nothing: both strings stay empty, and the flags or the
    // offline default decide.
    std::ifstream file(std::filesystem::path(dataFolder) / SETTINGS_FILE, std::ios::binary);
    if (file) {
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const engine::Result<engine::JsonValue> settings = engine::JsonValue::Parse(text);
        if (settings && settings->IsObject()) {
            server = settings->Get("studioServer").AsString();
            caFile = settings->Get("caFile").AsString();
        } else {
            engine::Log::Warning("heartlaps: {} is not a JSON object, ignoring it", SETTINGS_FILE);
        }
    }
    server = options.server.value_or(server);
    while (!server.empty() && server.back() == '/') {
        server.pop_back();
    }
    Brisqwell::RequestManager::SERVER_URL = server;
    // This is a reference to the current client's own settings, so the assignments below change
    // that client directly.
    engine::net::WebClient::Settings& web = engine::net::WebClient::Current().GetSettings();
    web.caFile = options.caFile.value_or(caFile);
    web.reachabilityFollowsTransfers = true;  // the host has no phone-like network state to ask
    if (server.empty()) {
        engine::Log::Info("heartlaps: no studio server configured, the game plays offline");
    } else {
        engine::Log::Info("heartlaps: studio server {}", server);
    }
}

// Frames win over seconds here when both are given, whereas the windowed loop stops at whichever
// limit comes first.
int64_t HeadlessFrames(const Options& options) {
    if (options.frames) {
        return *options.frames;
    }
    if (options.seconds) {
        // A part of a step counts as a whole one: 0.02 s is 1.2 steps and gives 2 frames. The
        // small subtraction absorbs rounding in the division, so a quotient a hair above 30 for
        // half a second still gives 30 frames and not 31.
        return static_cast<int64_t>(std::ceil(*options.seconds / FIXED_STEP_SECONDS - 1e-9));
    }
    return 1;
}

void RunHeadless(engine::Engine& engine, engine::ManualClock& clock, const Options& options) {
    const int64_t frames = HeadlessFrames(options);
    for (int64_t i = 0; i < frames && !engine.IsQuitRequested(); ++i) {
        // The clock moves before the step, so the first frame already sees 1/60 s gone by. Nothing
        // sleeps here, and simulated time does not depend on the machine's speed.
        clock.Advance(FIXED_STEP_SECONDS);
        engine.Step();
    }
}

void RunWindowed(engine::Engine& engine, const Options& options) {
    const double start = engine.GetClock().NowSeconds();
    int64_t frames = 0;
    while (!engine.IsQuitRequested()) {
        const double frameStart = engine.GetClock().NowSeconds();
        engine.Step();
        ++frames;
        // The limits are tested after the step, so a window shows at least one frame even with
        // '--frames 0', unless a quit was requested beforehand.
        if ((options.frames && frames >= *options.frames) ||
            (options.seconds && engine.GetClock().NowSeconds() - start >= *options.seconds)) {
            break;
        }
        // without vsync (or while minimised) the loop would spin: keep to about 60 frames a second
        const double spent = engine.GetClock().NowSeconds() - frameStart;
        // A frame that took 5 ms asks for about 11.7 ms of sleep; one longer than the step makes
        // the argument negative.
        engine::Platform::Sleep(FIXED_STEP_SECONDS - spent);
    }
}

// The quit hooks start the last reports (the kit's session, the studio's visit): they get a moment to leave
// before the run ends and cancels what is still on the way.
void QuitAndSendTheLastReports(engine::Engine& engine) {
    engine.Quit();
    engine::net::WebClient& web = engine::net::WebClient::Current();
    // The deadline uses the steady clock because a headless engine's clock moves only when it is
    // advanced, which no longer happens here.
    const auto end = std::chrono::steady_clock::now() + QUIT_SENDING_TIME;
    while (web.RunningCount() > 0 && std::chrono::steady_clock::now() < end) {
        // The engine is no longer stepped, so the transfers are driven by hand. With nothing
        // running the loop ends at once.
        web.Poll();
        engine::Platform::Sleep(0.005);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // the kit's build tools run as commands of the program, without the game
    if (argc > 1 && (std::string_view(argv[1]) == "kit-xml" || std::string_view(argv[1]) == "kit-import")) {
        // Drops the program name and the command word. With no further arguments both pointers are
        // equal and the list is empty.
        const std::vector<std::string> args(argv + 2, argv + argc);
        return std::string_view(argv[1]) == "kit-xml" ? KitTools::RunKitXml(args, std::cout, std::cerr)
                                                      : KitTools::RunKitImport(args, std::cout, std::cerr);
    }
    Options options;
    if (const auto error = ParseArguments(argc, argv, options)) {
        // A string_view promises no terminating zero, so the length is passed along with the text.
        std::fprintf(stderr, "heartlaps: %s\n%.*s", error->c_str(), static_cast<int>(USAGE.size()), USAGE.data());
        return 2;
    }
    // The random device is read only when no seed was given. The seed is logged below, so a run
    // can be started again with the same one.
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::ContextOptions run;
    engine::ManualClock* manualClock = nullptr;
    if (options.headless) {
        auto manual = std::make_unique<engine::ManualClock>();
        // The raw pointer is taken before ownership moves into the context options. It stays null
        // in a windowed run, which never uses it.
        manualClock = manual.get();
        run.clock = std::move(manual);
    }
    run.seed = seed;
    run.platform.headless = options.headless;
    run.dataFolder = ChooseDataFolder(options.dataFolder);
    run.logFileName = "heartlaps.log";
    run.device = engine::Device::FromHost();
    // windowed on the sound card, silent without one; headless runs are silent
    run.audio = options.headless ? engine::audio::Backend::Silent : engine::audio::Backend::Device;
    auto context = engine::Context::Create(std::move(run));
    if (!context) {
        engine::Log::Error("heartlaps: {}", context.Error());
        return 1;
    }
    engine::Engine& engine = context.Value()->GetEngine();
    engine::Log::Info("heartlaps: {} run, seed {}, data in '{}'", options.headless ? "headless" : "windowed", seed,
                      engine::Device::Get().persistentDataPath);

    // The folder is read back from the device because run was moved into the context.
    ApplyStudioSettings(options, engine::Device::Get().persistentDataPath);
    scene::StartGame(engine);
    if (options.headless) {
        RunHeadless(engine, *manualClock, options);
    } else {
        RunWindowed(engine, options);
    }
    int status = 0;
    // A failed screenshot only changes the exit status; the shutdown below still runs in full.
    if (!options.screenshot.empty() && !context.Value()->GetPlatform().SaveScreenshot(options.screenshot)) {
        status = 1;
    }
    QuitAndSendTheLastReports(engine);
    return status;  // the context ends the run: quit hooks, the store's last flush, the scene, the rest
}
