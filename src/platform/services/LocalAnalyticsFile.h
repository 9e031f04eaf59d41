#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/services/AnalyticsLog.h"

namespace zorbel {

/// Analytics that never leave the machine: each event is one JSON line in "analytics.jsonl" in the data
/// folder, where the player can read it. When the file would pass its cap it becomes "analytics.1.jsonl"
/// (replacing the older one) and a new file starts, so the two never hold more than twice the cap. No file
/// is made before the first event recorded with collection on. Main loop only.
class LocalAnalyticsFile final : public AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* ROTATED_FILE_NAME = "analytics.1.jsonl";
    static constexpr std::size_t DEFAULT_CAP = 256 * 1024;

    /// `clock` gives seconds since 1970 for the lines' time stamps; the system clock when empty.
    explicit LocalAnalyticsFile(std::filesystem::path folder, std::size_t cap = DEFAULT_CAP,
                                std::function<std::int64_t()> clock = {});
    ~LocalAnalyticsFile() override;
    LocalAnalyticsFile(const LocalAnalyticsFile&) = delete;
    LocalAnalyticsFile& operator=(const LocalAnalyticsFile&) = delete;

    void SetCollectionEnabled(bool enabled) override;
    bool collectionEnabled() const override { return m_enabled; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void Erase() override;

    std::filesystem::path file() const { return m_folder / FILE_NAME; }
    std::filesystem::path rotatedFile() const { return m_folder / ROTATED_FILE_NAME; }

private:
    bool OpenFile();
    void CloseFile();
    std::int64_t Now() const;

    std::filesystem::path m_folder;
    std::size_t m_cap;
    std::function<std::int64_t()> m_clock;
    bool m_enabled = false;
    bool m_failed = false; // the file cannot be written: said once, then events are dropped
    std::FILE* m_file = nullptr;
    std::size_t m_size = 0;
};

} // namespace zorbel
