/*
 * Formats log lines and delivers them: a line goes to stderr if its level is high enough, then to
 * the registered sinks in the order they were added. The sinks and the console level sit in one
 * process-wide state behind a mutex, held only to read or change them and not while a sink runs.
 * LogCapture uses the same path, as a sink that stores entries for later queries.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace zorbel {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    LogEntry entry{level, std::string(message)};
    // Copied under the lock and called after its release, so a sink may itself log or add and
    // remove sinks without deadlocking on the non-recursive mutex.
    std::vector<Sink> sinks;
    LogLevel consoleLevel;
    {
        std::lock_guard lock(state.mutex);
        sinks.reserve(state.sinks.size());
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
        consoleLevel = state.consoleLevel;
    }
    if (level >= consoleLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    for (auto& sink : sinks) sink(entry);
}

std::string Log::Printable(std::string_view text, std::size_t maxBytes) {
    static constexpr char HEX[] = "0123456789abcdef";
    const std::size_t shown = std::min(text.size(), maxBytes);
    std::string out;
    out.reserve(shown + 24);
    for (std::size_t i = 0; i < shown; ++i) {
        // Unsigned, because where char is signed a byte above 0x7F would be negative and c >> 4
        // would index before HEX.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            // A newline, 0x0A, becomes \x0a: high digit 0, then low digit 10, which is 'a'.
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    // With a limit of 64, a 100-byte text ends in "... (100 bytes)".
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& s) { return s.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.consoleLevel;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so it has to be removed before m_entries goes.
    m_sink = Log::AddSink([this](const LogEntry& e) { m_entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_sink); }

bool LogCapture::Has(LogLevel level, std::string_view message) const {
    for (const auto& e : m_entries)
        if (e.level == level && e.message == message) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : m_entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const auto& e : m_entries) n += e.level == level;
    return n;
}

} // namespace zorbel
