/*
 * Runs a game's scenes, objects and components frame by frame, and carries objects from
 * registration through wake, start and per-frame hooks to destruction. Frame sets the order:
 * clock, due destroys, fixed steps, Update, routines, LateUpdate, scene step, render, end-of-frame
 * work, and last the destroy flush. Hooks may change the hierarchy while it is being walked, so
 * starts, requested destroys and the wakes of a build go through queues of refs that are checked
 * again when drained. The run lists hold raw pointers and are only marked dirty by changes; Frame
 * rebuilds them before a pass reads them. m_objects owns the objects, while scenes and parents
 * merely link their transforms.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>

#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Log.h"

namespace zorbel {

Engine* Engine::s_current = nullptr;

// Keeps the engine pointer and the context pointer in step, so code reaching for either sees the
// same game; null clears both.
void Engine::MakeCurrent(Engine* engine) {
    s_current = engine;
    EngineContext::s_current = engine ? &engine->m_context : nullptr;
}

Engine::Engine() {
    // The old current engine must be linked before MakeCurrent below overwrites s_current.
    if (s_current) {
        Log::Warning("A second engine was made; it replaces the first as the current one");
        // Engines stack: when this one ends, the one it replaced is current again.
        m_below = s_current;
        s_current->m_above = this;
    }
    MakeCurrent(this);
    m_persistent = NewScene("DontDestroyOnLoad", Scene::Kind::Persistent);
    m_persistent->m_loaded = true;
    m_loaded.push_back(m_persistent);
    // Left out of m_loaded, so VisitObjects skips templates unless asked and their components
    // never enter the run lists.
    m_templates = NewScene("Templates", Scene::Kind::Templates);
    m_templates->m_loaded = true;
    Scene* first = NewScene("Untitled", Scene::Kind::Normal);
    first->m_loaded = true;
    m_loaded.push_back(first);
    m_activeScene = first;
}

Engine::~Engine() {
    // An engine that ends while another is current leaves that other one current; otherwise the
    // engine below takes over.
    Engine* previous = s_current == this ? m_below : s_current;
    MakeCurrent(this); // teardown hooks may still reach for the engine
    m_phase = Phase::Idle;
    // Everything goes, persistent objects and templates too; OnDisable and OnDestroy still run.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it) {
        // A copy, because DestroyObjectTree erases each root from m_roots as it goes.
        auto roots = (*it)->m_roots;
        for (Transform* root : roots)
            DestroyObjectTree(root->gameObject());
    }
    auto templates = m_templates->m_roots;
    for (Transform* root : templates)
        DestroyObjectTree(root->gameObject());
    // Frees the coroutine frames still left once the objects are gone; dead entries are skipped.
    for (auto& r : m_routines)
        if (!r.dead && r.handle) r.handle.destroy();
    m_routines.clear();
    m_objects.clear();
    // Systems go after the objects, since DestroyObjectTree still calls their ComponentDestroyed.
    // Each leaves m_systems before its owner frees it, so that list keeps no pointer to a freed
    // system.
    for (auto it = m_ownedSystems.rbegin(); it != m_ownedSystems.rend(); ++it)
        RemoveSystem(it->get());
    m_systemBySlot.clear();
    m_ownedSystems.clear();
    // Out of the stack of engines, wherever it sits in it.
    if (m_above) m_above->m_below = m_below;
    // With engines A, B and C stacked in that order, ending B links C to A, so ending C later
    // returns to A and not to a freed engine.
    if (m_below) m_below->m_above = m_above;
    MakeCurrent(previous);
}

std::size_t Engine::NextSystemSlot() {
    // Shared by all engines, so a type has the same slot in each. An engine that lacks some
    // systems just has null gaps in m_systemBySlot.
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    // An engine must exist here; code that may run without one asks TryCurrent and checks for
    // null.
    assert(s_current && "no engine is running");
    return *s_current;
}

Engine* Engine::TryCurrent() {
    return s_current;
}

void Engine::AddSystem(EngineSystem* system) {
    // Null and repeats are ignored, so a system gets each frame call once. The list order is the
    // order in which systems are driven.
    if (system && std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
        m_systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(m_systems, system);
}

// ---------------------------------------------------------------- the frame

void Engine::RunFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i)
        Frame(deltaSeconds);
}

namespace {
// Asked right before each hook rather than when the lists are built, because an earlier hook in
// the same pass may have disabled, deactivated or doomed this component.
inline bool Runnable(const Component* c) {
    return c->enabled() && !c->IsDestroying() && c->gameObject()->activeInHierarchy();
}
} // namespace

void Engine::Frame(float realDeltaSeconds) {
    // Hooks use the static facades, which act on the current engine. It stays current after the
    // frame.
    if (s_current != this) MakeCurrent(this);
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
    TimeState& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = realDeltaSeconds;
    // The cap comes before the scale: at timeScale 2 the game can advance by up to twice the cap.
    // The unscaled clocks take the full measured time.
    t.deltaTime = std::min(realDeltaSeconds, TimeState::MAXIMUM_DELTA_TIME) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += realDeltaSeconds;
    t.realtime += realDeltaSeconds;

    if (!m_delayedDestroys.empty()) {
        // Moves the due entries to the back, both groups keeping their order. An entry for 2.0
        // falls due when the clock reads exactly 2.0. The clock is the scaled one, so a timeScale
        // of 0 holds delayed destroys back.
        auto due = std::stable_partition(m_delayedDestroys.begin(), m_delayedDestroys.end(),
                                         [&](const DelayedDestroy& d) { return d.at > t.time; });
        std::vector<DelayedDestroy> now(std::make_move_iterator(due),
                                        std::make_move_iterator(m_delayedDestroys.end()));
        m_delayedDestroys.erase(due, m_delayedDestroys.end());
        // A target that has died meanwhile gives null, which RequestDestroy ignores. The rest join
        // the normal queue and are freed at the end of this frame.
        for (auto& d : now)
            RequestDestroy(d.target.GetObject(), 0.0f);
    }

    // Fixed steps: as many 1/60 s steps as the frame covers, but never so many that a slow frame snowballs.
    m_phase = Phase::Fixed;
    RunPendingStarts();
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    constexpr double STEP = TimeState::FIXED_DELTA_TIME;
    // With an empty accumulator, a delta of 0.04 and a step cap of at least two, two 1/60 s steps
    // run and about 0.0067 s carries over to the next frame. The small tolerance keeps rounding
    // from delaying a step when the sum falls just short of a whole one.
    while (t.fixedAccumulator + 1e-7 >= STEP && steps < TimeState::MAX_FIXED_STEPS_PER_FRAME) {
        t.fixedAccumulator -= STEP;
        t.fixedTime += STEP;
        ++steps;
        t.inFixedStep = true;
        // Checked on each step, since the previous step's hooks or starts may have added or
        // removed components.
        if (m_runListsDirty) RebuildRunLists();
        // The size is read once; a component added by a hook only marks the lists dirty and joins
        // at a later rebuild.
        for (std::size_t i = 0, n = m_fixedUpdateList.size(); i < n; ++i) {
            Component* c = m_fixedUpdateList[i];
            if (c->m_started && Runnable(c)) Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        for (EngineSystem* system : m_systems)
            system->FixedStep(TimeState::FIXED_DELTA_TIME);
        t.inFixedStep = false;
        // Lets a component enabled during this step take part in the next step of the same frame.
        RunPendingStarts();
    }
    // True only when the step cap ended the loop. The whole backlog is dropped, so the simulation
    // falls behind the clock instead of catching up over later frames.
    if (t.fixedAccumulator >= STEP) t.fixedAccumulator = 0.0;

    m_phase = Phase::Update;
    RunPendingStarts();
    if (m_runListsDirty) RebuildRunLists();
    for (std::size_t i = 0, n = m_updateList.size(); i < n; ++i) {
        Component* c = m_updateList[i];
        if (c->m_started && Runnable(c)) Guarded(c, "Update", [c] { c->Update(); });
    }

    m_phase = Phase::Routines;
    TickRoutines(false);
    for (EngineSystem* system : m_systems)
        system->Update(t.deltaTime);

    m_phase = Phase::LateUpdate;
    if (m_runListsDirty) RebuildRunLists();
    for (std::size_t i = 0, n = m_lateUpdateList.size(); i < n; ++i) {
        Component* c = m_lateUpdateList[i];
        // A component whose Start is still queued is skipped, so LateUpdate never comes before
        // Start.
        if (c->m_started && Runnable(c)) Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }

    m_phase = Phase::SceneStep;
    SceneStep();

    m_phase = Phase::Render;
    for (EngineSystem* system : m_systems)
        system->Render();

    m_phase = Phase::EndOfFrame;
    TickRoutines(true);
    if (!m_endOfFrameWork.empty()) {
        // Taken out first, so work that queues more work has it run in the next frame, not in this
        // loop.
        auto work = std::move(m_endOfFrameWork);
        m_endOfFrameWork.clear();
        for (auto& w : work)
            Guarded(nullptr, "End-of-frame work", w);
    }
    // Still inside the EndOfFrame phase, so inFrame() is true for the OnDisable and OnDestroy
    // hooks run here.
    FlushDestroys();
    m_phase = Phase::Idle;
}

void Engine::CallOnActiveComponents(const char* hook, const std::function<void(Component*)>& call) {
    // Gathered first: a hook may create, destroy or switch off other objects.
    std::vector<Ref<Component>> targets;
    VisitObjects(false, [&](GameObject* go) {
        for (const auto& c : go->m_components)
            if (c->isActiveAndEnabled() && c.get() != go->m_transform) targets.emplace_back(c.get());
    });
    // Each target is checked again, as a hook called before it may have freed it or switched it
    // off.
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) Guarded(c, hook, [&] { call(c); });
}

void Engine::SendApplicationFocus(bool focused) {
    CallOnActiveComponents("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
    CallOnActiveComponents("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

// ---------------------------------------------------------------- objects

GameObject* Engine::Register(std::unique_ptr<GameObject> object, Scene* scene, Transform* parent) {
    if (!scene) {
        // Every normal scene was unloaded: new objects get a fresh one to live in.
        scene = NewScene("Untitled", Scene::Kind::Normal);
        scene->m_loaded = true;
        m_loaded.push_back(scene);
        m_activeScene = scene;
    }
    GameObject* go = object.get();
    // The index the object is about to take in m_objects; Unregister relies on this match.
    go->m_slot = m_objects.size();
    go->m_scene = scene;
    m_objects.push_back(std::move(object));
    Transform* t = go->m_transform;
    if (parent) {
        t->m_parent = parent;
        parent->m_children.push_back(t);
        // A child made under an inactive parent starts inactive.
        go->m_activeInHierarchy = parent->gameObject()->activeInHierarchy();
    } else {
        scene->m_roots.push_back(t);
    }
    MarkHierarchyDirtyFor(go);
    return go;
}

// Stops at the first component with a frame hook, and costs nothing when the lists are already
// dirty.
void Engine::MarkHierarchyDirtyFor(const GameObject* root) {
    if (m_runListsDirty) return;
    std::vector<const Transform*> stack{root->m_transform};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        for (const auto& c : t->gameObject()->m_components)
            if (c->m_hooks & Component::HOOK_FRAME) {
                m_runListsDirty = true;
                return;
            }
        stack.insert(stack.end(), t->m_children.begin(), t->m_children.end());
    }
}

void Engine::Unregister(GameObject* object) {
    std::size_t slot = object->m_slot;
    assert(slot < m_objects.size() && m_objects[slot].get() == object);
    // Removes in constant time by swapping with the last entry. With four objects, removing slot 1
    // moves the one in slot 3 there and sets its m_slot to 1. Slots are therefore not stable, and
    // m_objects keeps no creation order.
    if (slot != m_objects.size() - 1) {
        std::swap(m_objects[slot], m_objects.back());
        m_objects[slot]->m_slot = slot;
    }
    m_objects.pop_back(); // frees the object and its components
}

// Pushes in reverse so that the first sibling is popped first: root A with children B and C, then
// root D, gives A, B, C, D. Children are read after the visit, so the callback must not free
// objects.
void Engine::VisitObjects(bool includeTemplates, const std::function<void(GameObject*)>& visit) const {
    std::vector<Transform*> stack;
    auto walk = [&](const Scene* scene) {
        for (auto it = scene->m_roots.rbegin(); it != scene->m_roots.rend(); ++it)
            stack.push_back(*it);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            visit(t->gameObject());
            for (auto it = t->m_children.rbegin(); it != t->m_children.rend(); ++it)
                stack.push_back(*it);
        }
    };
    for (const Scene* scene : m_loaded)
        walk(scene);
    if (includeTemplates) walk(m_templates);
}

// Disabled and inactive components are listed too and filtered by Runnable, so switching them on
// or off needs no rebuild.
void Engine::RebuildRunLists() {
    m_updateList.clear();
    m_lateUpdateList.clear();
    m_fixedUpdateList.clear();
    VisitObjects(false, [&](GameObject* go) {
        for (const auto& c : go->m_components) {
            std::uint8_t hooks = c->m_hooks;
            if (hooks & Component::HOOK_UPDATE) m_updateList.push_back(c.get());
            if (hooks & Component::HOOK_LATE_UPDATE) m_lateUpdateList.push_back(c.get());
            if (hooks & Component::HOOK_FIXED_UPDATE) m_fixedUpdateList.push_back(c.get());
        }
    });
    m_runListsDirty = false;
}

void Engine::QueueWake(Component* component) {
    m_wakeQueue.emplace_back(component);
}

void Engine::Wake(Component* c) {
    if (c->IsDestroying() || !c->m_gameObject->activeInHierarchy()) return;
    if (!c->m_awoken) {
        // Set before the hook, so that re-entering Wake from inside Awake can't run it twice.
        // Awake runs for disabled components too, as long as their object is active.
        c->m_awoken = true;
        RefBase alive(c);
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (!alive.GetObject()) return; // Awake tore its own object down (a scene load outside a frame)
    }
    if (c->m_enabled && c->m_gameObject->activeInHierarchy() && !c->IsDestroying()) ComponentActivated(c);
}

void Engine::ComponentActivated(Component* c) {
    // m_onEnableCalled pairs the hooks: no second OnEnable without an OnDisable between them, and
    // no OnDisable without an OnEnable. A component that can't be disabled gets neither OnEnable
    // nor a queued Start here.
    if (c->m_onEnableCalled || !c->CanDisable()) return;
    c->m_onEnableCalled = true;
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->m_started) QueueStart(c);
}

void Engine::ComponentDeactivated(Component* c) {
    if (!c->m_onEnableCalled) return;
    c->m_onEnableCalled = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::RefreshActive(GameObject* object, bool parentActive) {
    bool active = parentActive && object->m_activeSelf;
    // An unchanged object ends the walk for its whole subtree. If a parent turns on but a child
    // has m_activeSelf false, the child stays inactive and nothing below it is touched.
    if (active == object->m_activeInHierarchy) return;
    object->m_activeInHierarchy = active;
    // Hooks may add components or children while we walk, so walk by index and over a copy.
    for (std::size_t i = 0; i < object->m_components.size(); ++i) {
        Component* c = object->m_components[i].get();
        if (c == object->m_transform) continue;
        if (active) {
            if (m_buildDepth > 0 && !c->m_awoken) {
                QueueWake(c); // wakes with the build (it may have been made before the build began)
                continue;
            }
            Wake(c);
        } else {
            ComponentDeactivated(c);
            StopRoutinesOf(c);
        }
        if (object->m_activeInHierarchy != active) return; // a hook flipped it back; that call did the rest
    }
    auto children = object->m_transform->m_children;
    for (Transform* child : children)
        RefreshActive(child->gameObject(), object->m_activeInHierarchy);
}

void Engine::QueueStart(Component* c) {
    if (c->m_startQueued) return;
    c->m_startQueued = true;
    m_startQueue.emplace_back(c);
}

void Engine::RunPendingStarts() {
    // A Start hook may enable further components; those land in the fresh queue and are started by
    // the next pass, before this call returns.
    while (!m_startQueue.empty()) {
        auto queue = std::move(m_startQueue);
        m_startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the checks, so a component that is dropped here can be queued again
            // later.
            c->m_startQueued = false;
            if (c->m_started || !Runnable(c)) continue; // a disabled one queues again on its next OnEnable
            c->m_started = true;
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
}

Engine::BuildScope::BuildScope() {
    Engine& engine = Engine::Current();
    // Both counters rise together but fall apart: m_buildDepth reaches zero before the wake hooks
    // run, m_loadHold only after them. The same engine must be current when the scope opens and
    // when it closes.
    ++engine.m_buildDepth;
    ++engine.m_loadHold;
}

Engine::BuildScope::~BuildScope() {
    Engine& engine = Engine::Current();
    // An inner scope going from 2 to 1 wakes nothing; only the step to 0 drains the queue. A scope
    // opened by one of these hooks counts as outermost again and drains its own objects when it
    // ends.
    if (--engine.m_buildDepth == 0) {
        // Awake and OnEnable of everything made in the build, in creation order.
        while (!engine.m_wakeQueue.empty()) {
            auto queue = std::move(engine.m_wakeQueue);
            engine.m_wakeQueue.clear();
            for (auto& ref : queue)
                if (Component* c = ref.Get()) engine.Wake(c);
        }
    }
    if (--engine.m_loadHold == 0 && !engine.inFrame()) engine.RunPendingLoads(); // asked for by those hooks
}

void Engine::RequestDestroy(Object* object, float delay) {
    if (!object || object->m_destroying) return;
    if (delay > 0.0f) {
        // Not marked as destroying yet: the object runs on normally until the time is reached.
        m_delayedDestroys.push_back({m_time.time + delay, RefBase(object)});
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object); c && c == c->gameObject()->transform()) {
        Log::Error("A transform can't be destroyed on its own; destroy its game object instead");
        return;
    }
    // The flags go up at once over the whole subtree, so Runnable stops further frame hooks and
    // repeated requests are ignored, while the memory stays valid until the flush.
    object->m_destroying = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->m_destroying = true;
            for (auto& c : g->m_components)
                c->m_destroying = true;
            for (Transform* child : g->m_transform->m_children)
                stack.push_back(child->gameObject());
        }
    }
    m_destroyQueue.emplace_back(object);
}

void Engine::FlushDestroys() {
    // OnDisable and OnDestroy may request more destroys, so it loops until none are left. An
    // object already freed with its parent reads as null and is skipped.
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : queue)
            if (Object* o = ref.GetObject()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c == c->gameObject()->transform()) {
            Log::Error("A transform can't be destroyed on its own; destroy its game object instead");
            return;
        }
        DestroyComponent(c);
    }
}

void Engine::DestroyObjectTree(GameObject* root) {
    bool hooked = false; // anything in the run lists goes with it
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        g->m_destroying = true;
        for (auto& c : g->m_components) {
            c->m_destroying = true;
            hooked = hooked || (c->m_hooks & Component::HOOK_FRAME) != 0;
        }
        auto& children = g->m_transform->m_children;
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    // The whole tree gets OnDisable before the first OnDestroy, so no OnDestroy meets a sibling or
    // child that is still enabled.
    for (GameObject* g : tree)
        for (auto& c : g->m_components) {
            ComponentDeactivated(c.get());
            StopRoutinesOf(c.get());
        }
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->m_components.size(); ++i) {
            Component* c = g->m_components[i].get();
            if (c->m_awoken) {
                c->m_awoken = false;
                Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
            c->EndSubscriptions();
        }
    // Out of the hierarchy, then freed children first.
    Transform* t = root->m_transform;
    // Unlinked only after the hooks, which can therefore still reach the parent and scene.
    if (t->m_parent)
        std::erase(t->m_parent->m_children, t);
    else if (root->m_scene)
        std::erase(root->m_scene->m_roots, t);
    // Parents come before their children in tree, so walking it backwards frees every child before
    // its parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        for (auto& c : g->m_components) {
            StopRoutinesOf(c.get()); // OnDestroy may have started one
            for (EngineSystem* system : m_systems)
                system->ComponentDestroyed(*c);
            // Makes refs to the component read as null before its memory goes.
            c->m_link->target = nullptr;
        }
        g->m_link->target = nullptr;
        Unregister(g);
    }
    // The run lists still point at the freed components, so they must be rebuilt before the next
    // pass.
    if (hooked) MarkHierarchyDirty();
}

void Engine::DestroyComponent(Component* c) {
    c->m_destroying = true;
    ComponentDeactivated(c);
    StopRoutinesOf(c);
    if (c->m_awoken) {
        c->m_awoken = false;
        Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    c->EndSubscriptions();
    StopRoutinesOf(c);
    for (EngineSystem* system : m_systems)
        system->ComponentDestroyed(*c);
    // The owner and the hook bits are read before the erase below, which frees c.
    GameObject* go = c->m_gameObject;
    if (c->m_hooks & Component::HOOK_FRAME) MarkHierarchyDirty();
    auto& list = go->m_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    // Rebuilt from the components that remain, since a bit may be shared: with two Update
    // components, removing one must keep the bit.
    go->m_hooks = 0;
    for (const auto& other : list)
        go->m_hooks |= other->m_hooks;
}

void Engine::MoveToScene(GameObject* root, Scene* scene) {
    if (root->m_scene == scene) return;
    Transform* t = root->m_transform;
    if (t->m_parent) return; // only roots move between scenes
    if (root->m_scene) std::erase(root->m_scene->m_roots, t);
    // Goes last among the new scene's roots, so its components run after those of the roots
    // already there.
    scene->m_roots.push_back(t);
    std::vector<Transform*> stack{t};
    while (!stack.empty()) {
        Transform* x = stack.back();
        stack.pop_back();
        x->gameObject()->m_scene = scene;
        stack.insert(stack.end(), x->m_children.begin(), x->m_children.end());
    }
    MarkHierarchyDirtyFor(root);
}

} // namespace zorbel
