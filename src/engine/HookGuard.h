#pragma once

#include <exception>
#include <utility>

namespace zorbel {

class Component;

namespace hook_detail {
void LogFailure(const Component* component, const char* hook, const char* what) noexcept;
}

/// Runs one call of the engine into game code (a frame hook, a contact, a trigger, a visibility change, a
/// pointer event, an animation state behaviour, a particle hit, a scene callback). A call that throws costs
/// that call only: the failure is logged with the hook's name and the object's, and the engine goes on with
/// the rest of the frame. `component` names the object in the log and may be null.
template <typename Call>
inline void Guarded(const Component* component, const char* hook, Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& e) {
        hook_detail::LogFailure(component, hook, e.what());
    } catch (...) {
        hook_detail::LogFailure(component, hook, nullptr);
    }
}

} // namespace zorbel
