// The engine's routine scheduler: starting, stepping and stopping coroutines owned by components.
#include "engine/Engine.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zorbel {

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->m_gameObject || !owner->m_gameObject->activeInHierarchy() ||
        owner->IsDestroying()) {
        Log::Warning(Log::Cat("Routine couldn't be started because the object ", owner ? owner->name() : "",
                              " is inactive"));
        return {};
    }
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::uint64_t id = m_nextRoutineId++;
    m_routines.push_back({id, owner, handle});
    // It runs at once, up to its first wait.
    m_runningStack.push_back(id);
    bool alive = Routine::Step(handle);
    m_runningStack.pop_back();
    auto stopped = std::find(m_stopWhenSuspended.begin(), m_stopWhenSuspended.end(), id);
    bool stop = stopped != m_stopWhenSuspended.end();
    if (stop) m_stopWhenSuspended.erase(stopped);
    if (!alive || stop) {
        for (auto& r : m_routines)
            if (r.id == id) KillRoutine(r);
        return alive && !stop ? RoutineHandle{id} : RoutineHandle{};
    }
    return RoutineHandle{id};
}

void Engine::KillRoutine(RunningRoutine& r) {
    if (r.dead) return;
    if (std::find(m_runningStack.begin(), m_runningStack.end(), r.id) != m_runningStack.end()) {
        // It is the one running (it stopped itself): it goes when it next waits.
        m_stopWhenSuspended.push_back(r.id);
        return;
    }
    r.dead = true;
    Routine::Handle h = std::exchange(r.handle, {});
    if (h) h.destroy();
}

void Engine::StopRoutine(std::uint64_t id) {
    for (auto& r : m_routines)
        if (r.id == id) KillRoutine(r);
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& r : m_routines)
        if (r.owner == owner) KillRoutine(r);
}

void Engine::TickRoutines(bool endOfFrame) {
    ++m_routineTickDepth;
    // Routines started during this pass already ran their first step; they wait for the next pass.
    std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        // An owner on its way out runs no more steps; its routines end with it at the end of the frame.
        if (m_routines[i].dead || m_routines[i].owner->IsDestroying()) continue;
        if (!Routine::Ready(m_routines[i].handle, endOfFrame)) continue;
        std::uint64_t id = m_routines[i].id;
        Routine::Handle handle = m_routines[i].handle;
        m_runningStack.push_back(id);
        bool alive = Routine::Step(handle);
        m_runningStack.pop_back();
        auto stopped = std::find(m_stopWhenSuspended.begin(), m_stopWhenSuspended.end(), id);
        bool stop = stopped != m_stopWhenSuspended.end();
        if (stop) m_stopWhenSuspended.erase(stopped);
        if (!alive || stop) KillRoutine(m_routines[i]);
    }
    if (--m_routineTickDepth == 0) std::erase_if(m_routines, [](const RunningRoutine& r) { return r.dead; });
}

} // namespace zorbel
