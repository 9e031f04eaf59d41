#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zorbel {

Engine* Engine::s_current = nullptr;

Engine::Engine() {
    if (s_current) Log::Warning("A second engine was made; it replaces the first as the current one");
    s_current = this;
    m_persistent = NewScene("DontDestroyOnLoad", Scene::Kind::Persistent);
    m_persistent->m_loaded = true;
    m_loaded.push_back(m_persistent);
    m_templates = NewScene("Templates", Scene::Kind::Templates);
    m_templates->m_loaded = true;
    Scene* first = NewScene("Untitled", Scene::Kind::Normal);
    first->m_loaded = true;
    m_loaded.push_back(first);
    m_activeScene = first;
}

Engine::~Engine() {
    Engine* previous = s_current;
    s_current = this; // teardown hooks may still reach for the engine
    m_phase = Phase::Idle;
    // Everything goes, persistent objects and templates too; OnDisable and OnDestroy still run.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it) {
        auto roots = (*it)->m_roots;
        for (Transform* root : roots) DestroyObjectTree(root->gameObject());
    }
    auto templates = m_templates->m_roots;
    for (Transform* root : templates) DestroyObjectTree(root->gameObject());
    for (auto& r : m_routines)
        if (!r.dead && r.handle) r.handle.destroy();
    m_routines.clear();
    m_objects.clear();
    for (auto it = m_ownedSystems.rbegin(); it != m_ownedSystems.rend(); ++it) RemoveSystem(it->get());
    m_ownedSystems.clear();
    s_current = previous == this ? nullptr : previous;
}

Engine& Engine::Current() {
    assert(s_current && "no engine is running");
    return *s_current;
}

Engine* Engine::TryCurrent() { return s_current; }

void Engine::AddSystem(EngineSystem* system) {
    if (system && std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
        m_systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(m_systems, system); }

// ---------------------------------------------------------------- the frame

void Engine::RunFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) Frame(deltaSeconds);
}

namespace {
// A hook that throws costs that component its step, not the game: log it and go on with the rest.
template <typename Hook>
inline void Guarded(Component* c, const char* hook, Hook&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(Log::Cat(hook, " of a component on ", c->name(), " failed: ", e.what()));
    } catch (...) {
        Log::Error(Log::Cat(hook, " of a component on ", c->name(), " failed"));
    }
}

inline bool Runnable(const Component* c) {
    return c->enabled() && !c->IsDestroying() && c->gameObject()->activeInHierarchy();
}
} // namespace

void Engine::Frame(float realDeltaSeconds) {
    s_current = this;
    realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
    TimeState& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = realDeltaSeconds;
    t.deltaTime = std::min(realDeltaSeconds, TimeState::MAXIMUM_DELTA_TIME) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += realDeltaSeconds;
    t.realtime += realDeltaSeconds;

    if (!m_delayedDestroys.empty()) {
        auto due = std::stable_partition(m_delayedDestroys.begin(), m_delayedDestroys.end(),
                                         [&](const DelayedDestroy& d) { return d.at > t.time; });
        std::vector<DelayedDestroy> now(std::make_move_iterator(due), std::make_move_iterator(m_delayedDestroys.end()));
        m_delayedDestroys.erase(due, m_delayedDestroys.end());
        for (auto& d : now) RequestDestroy(d.target.GetObject(), 0.0f);
    }

    // Fixed steps: as many 1/60 s steps as the frame covers, but never so many that a slow frame snowballs.
    m_phase = Phase::Fixed;
    RunPendingStarts();
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    constexpr double STEP = TimeState::FIXED_DELTA_TIME;
    while (t.fixedAccumulator + 1e-7 >= STEP && steps < TimeState::MAX_FIXED_STEPS_PER_FRAME) {
        t.fixedAccumulator -= STEP;
        t.fixedTime += STEP;
        ++steps;
        t.inFixedStep = true;
        if (m_runListsDirty) RebuildRunLists();
        for (std::size_t i = 0, n = m_fixedUpdateList.size(); i < n; ++i) {
            Component* c = m_fixedUpdateList[i];
            if (c->m_started && Runnable(c)) Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        for (EngineSystem* system : m_systems) system->FixedStep(TimeState::FIXED_DELTA_TIME);
        t.inFixedStep = false;
        RunPendingStarts();
    }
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

    m_phase = Phase::LateUpdate;
    if (m_runListsDirty) RebuildRunLists();
    for (std::size_t i = 0, n = m_lateUpdateList.size(); i < n; ++i) {
        Component* c = m_lateUpdateList[i];
        if (c->m_started && Runnable(c)) Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }

    m_phase = Phase::SceneStep;
    SceneStep();

    m_phase = Phase::Render;
    for (EngineSystem* system : m_systems) system->Render();

    m_phase = Phase::EndOfFrame;
    TickRoutines(true);
    if (!m_endOfFrameWork.empty()) {
        auto work = std::move(m_endOfFrameWork);
        m_endOfFrameWork.clear();
        for (auto& w : work) w();
    }
    FlushDestroys();
    m_phase = Phase::Idle;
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
    go->m_slot = m_objects.size();
    go->m_scene = scene;
    m_objects.push_back(std::move(object));
    Transform* t = go->m_transform;
    if (parent) {
        t->m_parent = parent;
        parent->m_children.push_back(t);
        go->m_activeInHierarchy = parent->gameObject()->activeInHierarchy();
    } else {
        scene->m_roots.push_back(t);
    }
    MarkHierarchyDirty();
    return go;
}

void Engine::Unregister(GameObject* object) {
    std::size_t slot = object->m_slot;
    assert(slot < m_objects.size() && m_objects[slot].get() == object);
    if (slot != m_objects.size() - 1) {
        std::swap(m_objects[slot], m_objects.back());
        m_objects[slot]->m_slot = slot;
    }
    m_objects.pop_back(); // frees the object and its components
}

void Engine::VisitObjects(bool includeTemplates, const std::function<void(GameObject*)>& visit) const {
    std::vector<Transform*> stack;
    auto walk = [&](const Scene* scene) {
        for (auto it = scene->m_roots.rbegin(); it != scene->m_roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            visit(t->gameObject());
            for (auto it = t->m_children.rbegin(); it != t->m_children.rend(); ++it) stack.push_back(*it);
        }
    };
    for (const Scene* scene : m_loaded) walk(scene);
    if (includeTemplates) walk(m_templates);
}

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

void Engine::QueueWake(Component* component) { m_wakeQueue.emplace_back(component); }

void Engine::Wake(Component* c) {
    if (c->IsDestroying() || !c->m_gameObject->activeInHierarchy()) return;
    if (!c->m_awoken) {
        c->m_awoken = true;
        RefBase alive(c);
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (!alive.GetObject()) return; // Awake tore its own object down (a scene load outside a frame)
    }
    if (c->m_enabled && c->m_gameObject->activeInHierarchy() && !c->IsDestroying()) ComponentActivated(c);
}

void Engine::ComponentActivated(Component* c) {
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
    for (Transform* child : children) RefreshActive(child->gameObject(), object->m_activeInHierarchy);
}

void Engine::QueueStart(Component* c) {
    if (c->m_startQueued) return;
    c->m_startQueued = true;
    m_startQueue.emplace_back(c);
}

void Engine::RunPendingStarts() {
    while (!m_startQueue.empty()) {
        auto queue = std::move(m_startQueue);
        m_startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            c->m_startQueued = false;
            if (c->m_started || !Runnable(c)) continue; // a disabled one queues again on its next OnEnable
            c->m_started = true;
            Guarded(c, "Start", [c] { c->Start(); });
        }
    }
}

Engine::BuildScope::BuildScope() {
    Engine& engine = Engine::Current();
    ++engine.m_buildDepth;
    ++engine.m_loadHold;
}

Engine::BuildScope::~BuildScope() {
    Engine& engine = Engine::Current();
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
        m_delayedDestroys.push_back({m_time.time + delay, RefBase(object)});
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object); c && c == c->gameObject()->transform()) {
        Log::Error("A transform can't be destroyed on its own; destroy its game object instead");
        return;
    }
    object->m_destroying = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->m_destroying = true;
            for (auto& c : g->m_components) c->m_destroying = true;
            for (Transform* child : g->m_transform->m_children) stack.push_back(child->gameObject());
        }
    }
    m_destroyQueue.emplace_back(object);
}

void Engine::FlushDestroys() {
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
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        g->m_destroying = true;
        for (auto& c : g->m_components) c->m_destroying = true;
        auto& children = g->m_transform->m_children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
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
        }
    // Out of the hierarchy, then freed children first.
    Transform* t = root->m_transform;
    if (t->m_parent)
        std::erase(t->m_parent->m_children, t);
    else if (root->m_scene)
        std::erase(root->m_scene->m_roots, t);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        for (auto& c : g->m_components) {
            StopRoutinesOf(c.get()); // OnDestroy may have started one
            for (EngineSystem* system : m_systems) system->ComponentDestroyed(*c);
            c->m_link->target = nullptr;
        }
        g->m_link->target = nullptr;
        Unregister(g);
    }
    MarkHierarchyDirty();
}

void Engine::DestroyComponent(Component* c) {
    c->m_destroying = true;
    ComponentDeactivated(c);
    StopRoutinesOf(c);
    if (c->m_awoken) {
        c->m_awoken = false;
        Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    StopRoutinesOf(c);
    for (EngineSystem* system : m_systems) system->ComponentDestroyed(*c);
    GameObject* go = c->m_gameObject;
    auto& list = go->m_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    MarkHierarchyDirty();
}

void Engine::MoveToScene(GameObject* root, Scene* scene) {
    if (root->m_scene == scene) return;
    Transform* t = root->m_transform;
    if (t->m_parent) return; // only roots move between scenes
    if (root->m_scene) std::erase(root->m_scene->m_roots, t);
    scene->m_roots.push_back(t);
    std::vector<Transform*> stack{t};
    while (!stack.empty()) {
        Transform* x = stack.back();
        stack.pop_back();
        x->gameObject()->m_scene = scene;
        stack.insert(stack.end(), x->m_children.begin(), x->m_children.end());
    }
    MarkHierarchyDirty();
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->m_gameObject || !owner->m_gameObject->activeInHierarchy() || owner->IsDestroying()) {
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
    if (--m_routineTickDepth == 0)
        std::erase_if(m_routines, [](const RunningRoutine& r) { return r.dead; });
}

// ---------------------------------------------------------------- scenes

Scene* Engine::NewScene(std::string name, Scene::Kind kind) {
    auto scene = std::make_unique<Scene>();
    scene->m_name = std::move(name);
    scene->m_kind = kind;
    scene->m_handle = m_nextSceneHandle++;
    m_scenes.push_back(std::move(scene));
    return m_scenes.back().get();
}

Scene* Engine::Load(std::string_view name, LoadSceneMode mode) {
    if (m_builders.find(name) == m_builders.end()) {
        Log::Error(Log::Cat("Scene '", name, "' couldn't be loaded because it has not been registered"));
        return nullptr;
    }
    Scene* scene = NewScene(std::string(name), Scene::Kind::Normal);
    // In a frame, or from a hook of a build (a boot scene's Awake), building now would free objects whose
    // hooks are still running: the load waits for the scene step, or until the build is done.
    if (inFrame() || m_loadHold > 0)
        m_pendingLoads.push_back({std::string(name), mode, scene});
    else
        BuildScene(scene->m_name, mode, scene);
    return scene;
}

std::shared_ptr<AsyncOperation> Engine::LoadAsync(std::string_view name, LoadSceneMode mode) {
    if (m_builders.find(name) == m_builders.end()) {
        Log::Error(Log::Cat("Scene '", name, "' couldn't be loaded because it has not been registered"));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->m_name = std::string(name);
    op->m_mode = mode;
    op->m_framesTotal = op->m_framesLeft = m_backgroundLoadFrames;
    op->m_scene = NewScene(op->m_name, Scene::Kind::Normal);
    m_asyncOps.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadAsync(Scene* scene) {
    for (const auto& existing : m_asyncOps)
        if (existing->m_unload && existing->m_scene == scene) return existing;
    auto op = std::make_shared<AsyncOperation>();
    op->m_unload = true;
    op->m_name = scene->m_name;
    op->m_scene = scene;
    scene->m_unloading = true;
    m_asyncOps.push_back(op);
    return op;
}

Scene* Engine::BuildScene(const std::string& name, LoadSceneMode mode, Scene* scene) {
    auto builder = m_builders.find(name);
    if (builder == m_builders.end()) return nullptr;
    ++m_loadHold; // loads asked for by the hooks below wait until this one is done
    if (mode == LoadSceneMode::Single) {
        auto loaded = m_loaded;
        for (Scene* s : loaded)
            if (s->m_kind == Scene::Kind::Normal) UnloadNow(s);
    }
    scene->m_loaded = true;
    m_loaded.push_back(scene);
    Scene* previousActive = m_activeScene;
    m_activeScene = scene; // what the builder makes lands in the new scene
    {
        BuildScope build;
        SceneBuilder make = builder->second; // the builder may register scenes
        make(*scene);
    }
    if (mode == LoadSceneMode::Additive && previousActive && previousActive->m_loaded) m_activeScene = previousActive;
    m_sceneLoaded.Invoke(*scene, mode);
    if (--m_loadHold == 0 && !inFrame()) RunPendingLoads();
    return scene;
}

void Engine::UnloadNow(Scene* scene) {
    if (!scene->m_loaded) return;
    scene->m_unloading = true;
    auto roots = scene->m_roots;
    for (Transform* root : roots) DestroyObjectTree(root->gameObject());
    scene->m_roots.clear();
    scene->m_loaded = false;
    scene->m_unloading = false;
    std::erase(m_loaded, scene);
    if (m_activeScene == scene) {
        m_activeScene = nullptr;
        for (Scene* s : m_loaded)
            if (s->m_kind == Scene::Kind::Normal) {
                m_activeScene = s;
                break;
            }
    }
    m_sceneUnloaded.Invoke(*scene);
}

void Engine::RunPendingLoads() {
    if (m_pendingLoads.empty()) return;
    auto loads = std::move(m_pendingLoads);
    m_pendingLoads.clear();
    for (auto& load : loads) BuildScene(load.name, load.mode, load.scene);
}

void Engine::SceneStep() {
    RunPendingLoads();
    if (m_asyncOps.empty()) return;
    // Operations finish in the order they were asked for.
    auto ops = m_asyncOps;
    bool blocked = false;
    for (auto& op : ops) {
        if (op->m_unload) {
            if (blocked) continue;
            UnloadNow(op->m_scene);
        } else {
            if (op->m_framesLeft > 0) --op->m_framesLeft;
            op->m_progress = 0.9f * (1.0f - static_cast<float>(op->m_framesLeft) / static_cast<float>(op->m_framesTotal));
            if (blocked || op->m_framesLeft > 0) {
                blocked = true;
                continue;
            }
            BuildScene(op->m_name, op->m_mode, op->m_scene);
        }
        op->m_progress = 1.0f;
        op->m_done = true;
        std::erase(m_asyncOps, op);
        op->completed.Invoke(*op);
    }
}

} // namespace zorbel
