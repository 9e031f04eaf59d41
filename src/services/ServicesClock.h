#pragma once

#include <cstdint>
#include <functional>

namespace zorbel {

/// The wall clock of the services: local time in ticks (100 ns since 1 January of year 1, as the progress
/// record keeps its reward times) and UTC seconds since 1970. A tool or test may put a clock of its own in
/// the running engine.
class ServicesClock {
public:
    ServicesClock() = delete;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    /// Ticks from year 1 to 1970.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    static std::int64_t NowTicks();
    static std::int64_t UnixSeconds();
    /// Replaces the clock in the running engine (`ticks` empty: back to the wall clock).
    static void Override(std::function<std::int64_t()> ticks);
};

} // namespace zorbel
