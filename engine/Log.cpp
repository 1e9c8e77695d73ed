#include "engine/Log.hpp"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Debug;
    bool toStderr = true;
    std::FILE* file = nullptr;
    bool capturing = false;
    std::vector<std::string> captured;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level < s.minimum) {
        return;
    }
    if (s.capturing) {
        s.captured.emplace_back(message);
    }
    if (s.toStderr) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        std::fflush(s.file);
    }
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file != nullptr) {
        std::fclose(State().file);
        State().file = nullptr;
    }
}

void Log::StartCapture() {
    State().capturing = true;
    State().captured.clear();
}

std::vector<std::string> Log::StopCapture() {
    State().capturing = false;
    return std::move(State().captured);
}

const std::vector<std::string>& Log::Captured() { return State().captured; }

bool Log::CapturedContains(std::string_view fragment) {
    for (const std::string& line : State().captured) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
