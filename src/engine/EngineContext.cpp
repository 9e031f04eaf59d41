/*
 * Reaches the running engine's context, asserting that there is one, and logs an error when a
 * state write is dropped for want of one.
 */
#include "engine/EngineContext.h"

#include <cassert>

#include "engine/ContextValue.h"
#include "engine/Log.h"

namespace zorbel {

EngineContext& EngineContext::Current() {
    assert(s_current && "no engine is running");
    return *s_current;
}

namespace context_detail {
void LogNoEngine(std::string_view what) {
    Log::Error(Log::Cat("No engine is running: a write to ", what, " of the game's state was dropped"));
}
} // namespace context_detail

} // namespace zorbel
