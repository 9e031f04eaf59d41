/*
 * Gives the time from the system clock, or from a replacement kept in the current engine, so the
 * replacement goes when that engine does.
 */
#include "services/ServicesClock.h"

#include <chrono>
#include <ctime>

#include "engine/EngineContext.h"

namespace zorbel {

namespace {

struct ClockOverride {
    std::function<std::int64_t()> ticks;
};

// Null without an engine, without a replacement, or when the replacement is an empty function.
const std::function<std::int64_t()>* Overridden() {
    EngineContext* context = EngineContext::TryCurrent();
    const ClockOverride* o = context ? context->Find<ClockOverride>() : nullptr;
    return o && o->ticks ? &o->ticks : nullptr;
}

} // namespace

std::int64_t ServicesClock::NowTicks() {
    if (const auto* ticks = Overridden()) return (*ticks)();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // Adds the zone's offset to UTC, then turns microseconds into ticks. At the start of 1970 UTC
    // in a zone one hour ahead, 3600 s gives 36,000,000,000 ticks past UNIX_EPOCH_TICKS.
    return UNIX_EPOCH_TICKS + (micros + std::int64_t(local.tm_gmtoff) * 1'000'000) * 10;
}

std::int64_t ServicesClock::UnixSeconds() {
    if (const auto* ticks = Overridden()) return ((*ticks)() - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ServicesClock::Override(std::function<std::int64_t()> ticks) {
    if (EngineContext* context = EngineContext::TryCurrent())
        context->Get<ClockOverride>().ticks = std::move(ticks);
}

} // namespace zorbel
