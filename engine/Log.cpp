/*
 * Filters each log line by level, shortens it when too long and hands it to whichever outputs are
 * on: the capture list, stderr and an append-mode file. Write does this over one process-wide
 * state that the other methods set up or read. The file's size is counted as lines go out, and a
 * full file is rotated before the next line is written.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Debug;
    bool toStderr = true;
    std::FILE* file = nullptr;
    std::string filePath;
    size_t fileBytes = 0;  // what the file holds, so rotation needs no look at the disk per line
    bool capturing = false;
    std::vector<std::string> captured;
};

// Built on first use, so a line logged while another source file's statics are being initialised
// still finds a ready state.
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

// Appending continues an existing file, so the count starts from its size on disk; a file that
// does not exist yet gives an error here and counts as 0.
std::FILE* OpenForAppend(LogState& s) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(s.filePath, error);
    s.fileBytes = error ? 0 : static_cast<size_t>(size);
    return std::fopen(s.filePath.c_str(), "a");
}

// The full file keeps one earlier generation beside it, so a run's log never fills the player's disk.
void Rotate(LogState& s) {
    // Closed before the rename, since Windows normally refuses to rename an open file. If the
    // rename fails, the old file is reopened and measured as full again, so the next write makes
    // another attempt.
    std::fclose(s.file);
    std::error_code ignored;
    std::filesystem::rename(s.filePath, s.filePath + ".1", ignored);
    s.file = OpenForAppend(s);
}

std::string CutLine(std::string_view message) {
    std::string line(message.substr(0, Log::MAX_LINE_CHARACTERS));
    line += "... (" + std::to_string(message.size()) + " characters)";
    return line;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view fullMessage) {
    LogState& s = State();
    if (level < s.minimum) {
        return;
    }
    // An empty cut means the message fits, as CutLine's result is never empty. A message of 2049
    // characters becomes its first 2048 followed by "... (2049 characters)".
    const std::string cut = fullMessage.size() > MAX_LINE_CHARACTERS ? CutLine(fullMessage) : std::string();
    const std::string_view message = cut.empty() ? fullMessage : std::string_view(cut);
    if (s.capturing) {
        s.captured.emplace_back(message);
    }
    if (s.toStderr) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file != nullptr && s.fileBytes >= MAX_FILE_BYTES) {
        Rotate(s);
    }
    if (s.file != nullptr) {
        const int written =
            std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        // Flushed per line, so the last lines before a crash are not left in the stdio buffer.
        std::fflush(s.file);
        s.fileBytes += written > 0 ? static_cast<size_t>(written) : 0;
    }
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    LogState& s = State();
    s.filePath = path;
    s.file = OpenForAppend(s);
    if (s.file != nullptr && s.fileBytes >= MAX_FILE_BYTES) {
        Rotate(s);
    }
    return s.file != nullptr;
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
