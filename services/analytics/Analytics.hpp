#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// Stand-in for the analytics vendors: records every event in memory and appends it as a JSON line to a log
// file in the data folder. Game events go to the game's analytics service; the kit's named events go to
// the kit's app analytics service or to its attribution service.
class Analytics {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    enum class KitService { AppAnalytics, Attribution };
    struct KitParameter {
        std::string name;
        std::variant<std::string, double> value;
    };
    struct KitEvent {
        KitService service = KitService::AppAnalytics;
        std::string name;
        std::vector<KitParameter> parameters;  // in the order they were sent
    };

    static void Initialize();  // once per process; later calls do nothing
    static bool IsInitialized();
    static void CustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters);
    static void SendKitEvent(KitService service, std::string_view name, std::vector<KitParameter> parameters = {});
    static void SetLogFile(std::string path);  // empty: memory only
    // The app analytics SDK's start: the check answers on the main loop in a later frame.
    static void CheckAndFixDependenciesAsync(std::function<void()> onDone);
    static void SetCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();
    static const std::vector<Event>& Recorded();
    static const std::vector<KitEvent>& RecordedKitEvents();
    static void ClearRecorded();
    static void ClearRecordedKitEvents();
    static void ResetForTests();
};

}  // namespace services
