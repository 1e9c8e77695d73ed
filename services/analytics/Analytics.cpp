/*
 * Keeps analytics events in one shared state and, once a log file is set, also writes them there
 * as JSON lines. Game events and kit events take separate calls into separate lists, which are
 * read and cleared apart. The static methods reach the state through Get, so the events, the two
 * flags and the log path are reset together. The flags are stored for callers to ask about; the
 * recording calls do not look at them.
 */
#include "services/analytics/Analytics.hpp"

#include <fstream>

#include "engine/Engine.hpp"
#include "engine/JsonUtility.hpp"

namespace services {
namespace {
struct State {
    bool initialized = false;
    bool collectionEnabled = false;
    std::string logFile;
    std::vector<Analytics::Event> recorded;
    std::vector<Analytics::KitEvent> recordedKit;
};
// What one run recorded; it is cleared when the engine of the run that touched it goes.
State& Get() {
    static State state;
    // With no current engine the state still works, but this call registers no reset;
    // ResetForTests is then the way to empty it.
    if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        engine->AddTeardown(&state, [] { state = State{}; });
    }
    return state;
}

void AppendLine(const engine::JsonValue& line) {
    if (Get().logFile.empty()) {
        return;
    }
    // Append mode keeps the earlier lines, and closing the stream on return writes this line out
    // before the next event.
    std::ofstream out(Get().logFile, std::ios::app);
    out << line.Dump() << '\n';
}

const char* ServiceName(Analytics::KitService service) {
    return service == Analytics::KitService::Attribution ? "attribution" : "app_analytics";
}
}  // namespace

void Analytics::Initialize() { Get().initialized = true; }

bool Analytics::IsInitialized() { return Get().initialized; }

void Analytics::CustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    Get().recorded.push_back({std::string(name), parameters});
    if (Get().logFile.empty()) {
        return;
    }
    engine::JsonValue line = engine::JsonValue::MakeObject();
    line.SetString("event", name);
    engine::JsonValue params = engine::JsonValue::MakeObject();
    for (const auto& [key, value] : parameters) {
        params.SetString(key, value);
    }
    line.Set("parameters", std::move(params));
    AppendLine(line);
}

void Analytics::SendKitEvent(KitService service, std::string_view name, std::vector<KitParameter> parameters) {
    if (!Get().logFile.empty()) {
        engine::JsonValue line = engine::JsonValue::MakeObject();
        line.SetString("service", ServiceName(service));
        line.SetString("event", name);
        engine::JsonValue params = engine::JsonValue::MakeObject();
        for (const KitParameter& p : parameters) {
            // The variant's type survives in the log: a double 2.0 is written as a JSON number,
            // the text "2" as a JSON string.
            if (const double* number = std::get_if<double>(&p.value)) {
                params.Set(p.name, engine::JsonValue::MakeDouble(*number));
            } else {
                params.SetString(p.name, std::get<std::string>(p.value));
            }
        }
        line.Set("parameters", std::move(params));
        AppendLine(line);
    }
    // Recorded last because the parameters are moved away here, and the log line above still has
    // to read them.
    Get().recordedKit.push_back({service, std::string(name), std::move(parameters)});
}

void Analytics::SetLogFile(std::string path) { Get().logFile = std::move(path); }

// Without an engine or a callback nothing is scheduled, so onDone is not called.
void Analytics::CheckAndFixDependenciesAsync(std::function<void()> onDone) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr || !onDone) {
        return;
    }
    engine->CallLater(0.0f, std::move(onDone), true);
}

void Analytics::SetCollectionEnabled(bool enabled) { Get().collectionEnabled = enabled; }

bool Analytics::IsCollectionEnabled() { return Get().collectionEnabled; }

// A reference to the live list: a later event may move its elements, so copy what must outlast the
// next call.
const std::vector<Analytics::Event>& Analytics::Recorded() { return Get().recorded; }

const std::vector<Analytics::KitEvent>& Analytics::RecordedKitEvents() { return Get().recordedKit; }

void Analytics::ClearRecorded() { Get().recorded.clear(); }

void Analytics::ClearRecordedKitEvents() { Get().recordedKit.clear(); }

void Analytics::ResetForTests() { Get() = State{}; }

}  // namespace services
