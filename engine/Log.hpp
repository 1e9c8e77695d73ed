#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Game-wide logging: to stderr and to a log file in the data folder; tests can capture the lines.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static constexpr size_t MAX_LINE_CHARACTERS = 2048;       // a longer line is cut short, with its length
    static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;     // past it the file becomes "<path>.1", replacing
                                                              // the one before, and a fresh file goes on

    static void SetMinimumLevel(LogLevel level);    // lines below it are dropped everywhere
    static void SetStderrEnabled(bool enabled);     // tests keep stderr quiet
    static bool OpenFile(const std::string& path);  // appends, rotating first when full; false when it cannot open
    static void CloseFile();

    // Capture for tests: every line written while capturing is kept as written, without a level prefix.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
    static bool CapturedContains(std::string_view fragment);
};

}  // namespace engine
