#include "engine/HookGuard.h"

#include "engine/Component.h"
#include "engine/Log.h"

namespace zorbel::hook_detail {

void LogFailure(const Component* component, const char* hook, const char* what) noexcept {
    try {
        std::string message = component ? Log::Cat(hook, " of a component on ", component->name(), " failed")
                                         : Log::Cat(hook, " failed");
        if (what) message += Log::Cat(": ", what);
        Log::Error(message);
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

} // namespace zorbel::hook_detail
