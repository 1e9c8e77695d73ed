/*
 * Reports device facts, reading and writing the Info held in the current engine's state. FromHost
 * fills a fresh Info from the environment and needs no engine, while the identifier, address and
 * clock calls go through Get and do. The identifier is looked for in memory, then in its file, and
 * is made anew only when both fail.
 */
#include "engine/Device.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"
#include "engine/Log.hpp"
#include "engine/WholeFile.hpp"

namespace engine {

// Asserts that an engine exists; the reference is good only as long as that engine's state.
Device::Info& Device::Get() { return Engine::Current().GetState().device; }

SystemLanguage Device::LanguageFromLocale(const std::string& locale) {
    struct Entry {
        const char* prefix;
        SystemLanguage language;
    };
    // The first matching prefix wins, so the longer entries must stand before the shorter:
    // "zh_TW.UTF-8" gives Traditional, while "zh_CN.UTF-8" falls through to "zh" and gives
    // Simplified.
    static constexpr Entry TABLE[] = {
        {"zh_TW", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},      {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},                 {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},                {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese},             {"ru", SystemLanguage::Russian},
        {"ja", SystemLanguage::Japanese},               {"ko", SystemLanguage::Korean},
        {"ar", SystemLanguage::Arabic},                 {"hi", SystemLanguage::Hindi},
        {"id", SystemLanguage::Indonesian},             {"tr", SystemLanguage::Turkish},
        {"th", SystemLanguage::Thai},                   {"vi", SystemLanguage::Vietnamese},
        {"pl", SystemLanguage::Polish},                 {"nl", SystemLanguage::Dutch},
        {"sv", SystemLanguage::Swedish},                {"el", SystemLanguage::Greek},
        {"af", SystemLanguage::Afrikaans},              {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian},             {"bg", SystemLanguage::Bulgarian},
        {"ca", SystemLanguage::Catalan},                {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},                 {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},                {"fi", SystemLanguage::Finnish},
        {"he", SystemLanguage::Hebrew},                 {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},              {"is", SystemLanguage::Icelandic},
        {"lv", SystemLanguage::Latvian},                {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},              {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},              {"ro", SystemLanguage::Romanian},
        {"sh", SystemLanguage::SerboCroatian},          {"hr", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian},          {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},              {"uk", SystemLanguage::Ukrainian},
    };
    for (const Entry& e : TABLE) {
        // With a start of 0, rfind tries only the beginning of the text, so this is a prefix test.
        if (locale.rfind(e.prefix, 0) == 0) {
            return e.language;
        }
    }
    return SystemLanguage::Unknown;
}

Device::Info Device::FromHost() {
    Info info;
    // The first variable that names a real locale decides and ends the search, even if its
    // language is Unknown. "C" and "POSIX" name no language and are passed over; with nothing
    // left, the default English stays.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0' && std::string(value) != "C" && std::string(value) != "POSIX") {
            info.systemLanguage = LanguageFromLocale(value);
            break;
        }
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 when it cannot tell, and the default size then stays. 4194304 pages of 4096
    // bytes make 16384 megabytes; the product is taken as long long.
    if (pages > 0 && pageBytes > 0) {
        info.systemMemoryMegabytes = static_cast<int>(static_cast<long long>(pages) * pageBytes / (1024 * 1024));
    }
    info.graphicsMemoryMegabytes = 0;  // unknown: the desktop does not say
    return info;
}

std::string Device::UniqueIdentifier() {
    std::string& cached = Get().uniqueIdentifier;
    if (!cached.empty()) {
        return cached;  // one identifier a run, even when the file cannot be written
    }
    const std::filesystem::path file = std::filesystem::path(Get().persistentDataPath) / "device-id";
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id)) {
        // A carriage return or trailing spaces would spoil the length test below.
        while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) {
            id.pop_back();
        }
        // Text of another length counts as no identifier, and a new one replaces it in the file.
        if (id.size() == 32) {
            cached = id;
            return id;
        }
    }
    std::random_device source;
    id.clear();
    // Four draws of 8 hex digits, padded with zeros, make the 32 characters that the read above
    // insists on; change both together.
    for (int i = 0; i < 4; ++i) {
        id += fmt::format("{:08x}", source());
    }
    if (!WriteWholeFile(file, id + "\n")) {
        Log::Warning("Device: cannot keep the identifier in '{}', using it for this run only", file.string());
    }
    // Cached whether or not the write worked, so later calls in this run get the same text.
    cached = id;
    return id;
}

bool Device::OpenUrl(const std::string& url) {
    // Checked before anything is recorded, so a refused address never reaches openedUrls.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("Device: refusing to open '{}' (only http and https addresses open)", url);
        return false;
    }
    Log::Info("Device: open {}", url);
    Get().openedUrls.push_back(url);
    return true;
}

int64_t Device::UnixSeconds() {
    const std::optional<int64_t>& fixed = Get().fixedUnixSeconds;
    // Looked up at each call, so a test can move the fixed time during a run.
    if (fixed) {
        return *fixed;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
