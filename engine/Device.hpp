#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Unknown, English, French, German, Spanish, Italian, Portuguese, Russian, Japanese, Korean, Chinese,
    ChineseSimplified, ChineseTraditional, Arabic, Hindi, Indonesian, Turkish, Thai, Vietnamese, Polish, Dutch,
    Swedish, Greek, Afrikaans, Basque, Belarusian, Bulgarian, Catalan, Czech, Danish, Estonian, Faroese, Finnish,
    Hebrew, Hungarian, Icelandic, Latvian, Lithuanian, Norwegian, Romanian, SerboCroatian, Slovak, Slovenian,
    Ukrainian
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Facts about the device and the application. Defaults come from the host; tests and flags override them.
class Device {
public:
    struct Info {
        std::string persistentDataPath;  // store, logs and the identifier file live here
        SystemLanguage systemLanguage = SystemLanguage::English;
        std::string advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
        NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
        int systemMemoryMegabytes = 4096;
        int graphicsMemoryMegabytes = 1024;
        std::string processorType = "x86_64";
        int processorCount = 8;
        int processorFrequencyMegahertz = 2400;
        std::string deviceModel = "Desktop";
        std::string operatingSystem = "Linux";
        std::string applicationIdentifier = "com.brisqwell.heartlaps";
        std::string applicationVersion = "1.0.0";
        std::string installerName = "local";
        std::string uniqueIdentifier;  // empty until first asked for; a test may set it
        std::vector<std::string> openedUrls;  // every address OpenUrl handed to the browser, in order
        std::optional<int64_t> fixedUnixSeconds;  // a test sets the wall clock here; none reads the host's
    };

    static Info& Get();                      // the current engine's; editable: tests set what they need
    static Info FromHost();                  // defaults read from the host (language from the locale)
    static SystemLanguage LanguageFromLocale(const std::string& locale);  // "fr_FR.UTF-8" -> French
    // Made once per install and kept in its own file of the data folder, so wiping the store keeps it.
    static std::string UniqueIdentifier();
    static bool OpenUrl(const std::string& url);  // http and https only
    // The wall clock in whole seconds since 1970 (UTC), for dates kept in the store or sent by a server.
    static int64_t UnixSeconds();
};

}  // namespace engine
