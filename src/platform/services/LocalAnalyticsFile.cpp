/*
 * Appends events as JSON lines to a local file and keeps that file under a size cap. LogEvent
 * builds the line, opens the file on demand, rotates it when the line would not fit, then writes
 * and flushes. m_size follows the open file's length, and m_failed stops further attempts once
 * opening or writing has failed.
 */
#include "platform/services/LocalAnalyticsFile.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"

namespace zorbel {

namespace {

std::string UtcText(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

} // namespace

LocalAnalyticsFile::LocalAnalyticsFile(std::filesystem::path folder, std::size_t cap,
                                       std::function<std::int64_t()> clock)
    : m_folder(std::move(folder)), m_cap(cap > 0 ? cap : DEFAULT_CAP), m_clock(std::move(clock)) {}

LocalAnalyticsFile::~LocalAnalyticsFile() {
    CloseFile();
}

std::int64_t LocalAnalyticsFile::Now() const {
    if (m_clock) return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void LocalAnalyticsFile::SetCollectionEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) CloseFile();
}

// Does nothing when the file is already open. After a failure m_failed makes it return false at
// once, so the error is logged a single time.
bool LocalAnalyticsFile::OpenFile() {
    if (m_file) return true;
    if (m_failed) return false;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    m_file = std::fopen(file().c_str(), "ab");
    if (!m_file) {
        m_failed = true;
        Log::Error(
            Log::Cat("Analytics: cannot write ", file().string(), "; events are not kept this session"));
        return false;
    }
    // Append mode continues a file from an earlier run, so the count has to start from its present
    // length.
    const auto size = std::filesystem::file_size(file(), ec);
    m_size = ec ? 0 : static_cast<std::size_t>(size);
    return true;
}

void LocalAnalyticsFile::CloseFile() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    m_size = 0;
}

void LocalAnalyticsFile::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!m_enabled) return;
    nlohmann::ordered_json line;
    line["time"] = UtcText(Now());
    line["event"] = name;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    line["parameters"] = std::move(values);
    // With `replace`, invalid UTF-8 in a name or value becomes a replacement character; the
    // default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A line longer than the whole cap is dropped, as no rotation could make room for it.
    if (text.size() > m_cap) return;
    if (!OpenFile()) return;
    // With a cap of 1000 and 950 bytes in the file, an 80-byte line would reach 1030, so the file
    // is rotated and the new one starts with that line. It is closed first, or the stream would go
    // on writing to the renamed file.
    if (m_size > 0 && m_size + text.size() > m_cap) {
        CloseFile();
        std::error_code ec;
        std::filesystem::rename(file(), rotatedFile(), ec);
        if (ec) std::filesystem::remove(file(), ec); // never let the file grow past its cap
        if (!OpenFile()) return;
    }
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() || std::fflush(m_file) != 0) {
        CloseFile();
        m_failed = true;
        Log::Error(
            Log::Cat("Analytics: cannot write ", file().string(), "; events are not kept this session"));
        return;
    }
    m_size += text.size();
}

// Leaves the collection setting alone, so with collection on a later event starts a new file.
void LocalAnalyticsFile::Erase() {
    CloseFile();
    std::error_code ec;
    for (const std::filesystem::path& f : {file(), rotatedFile()}) {
        std::filesystem::remove(f, ec);
        if (ec) Log::Error(Log::Cat("Analytics: cannot delete ", f.string(), ": ", ec.message()));
    }
}

} // namespace zorbel
