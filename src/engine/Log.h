#pragma once

#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// One line of the game's log.
struct LogEntry {
    LogLevel level;
    std::string message;
};

/// The engine's log: information, warnings and errors, sent to every installed sink.
/// With no sink installed, lines at or above the console level go to stderr.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Builds a message from any streamable pieces: Log::Info(Log::Cat("speed ", v)).
    template <typename... Parts>
    static std::string Cat(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

    /// Text from outside (a downloaded or stored name) made safe to log: bytes other than printable ASCII
    /// become \xNN and a backslash \\, so no control sequence reaches a terminal, and anything past
    /// `maxBytes` is cut, with the full length said.
    static std::string Printable(std::string_view text, std::size_t maxBytes = 64);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// Lowest level printed to stderr (Info by default; tests and the benchmarks raise it).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
};

/// Collects every log line while it lives; the tests' way of checking what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    /// True when some line of that level equals the message exactly.
    bool Has(LogLevel level, std::string_view message) const;
    /// True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    int m_sink = -1;
};

} // namespace zorbel
