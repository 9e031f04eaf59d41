#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/EngineContext.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace zorbel {

class Component;
class GameObject;

/// A backend that the frame loop drives: physics, rendering, audio. Every hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After the components' FixedUpdate of each fixed step: advance the simulation, dispatch contacts.
    virtual void FixedStep(float /*dt*/) {}
    /// After the components' Update and the routines, before LateUpdate: animate what LateUpdate will read.
    virtual void Update(float /*dt*/) {}
    /// After LateUpdate and the scene step: draw, mix, present.
    virtual void Render() {}
    /// A component is about to be freed.
    virtual void ComponentDestroyed(Component&) {}
};

/// The running game: the object table, scenes, the frame loop, routines, the clock, and the context that
/// holds every other piece of the game's state (EngineContext).
///
/// One engine is current at a time (the static facades GameObject::Create, Time, SceneManager, and the game's
/// own `instance` slots and statics act on it). Tests make one per test; the game makes one in main(). When
/// an engine ends, everything it held ends with it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    /// Runs one frame of `realDeltaSeconds` (measured, or a fixed 1/60 s headless).
    void Frame(float realDeltaSeconds);
    void RunFrames(int frames, float deltaSeconds = TimeState::FIXED_DELTA_TIME);
    bool inFrame() const { return m_phase != Phase::Idle; }

    const TimeState& time() const { return m_time; }
    EngineContext& context() { return m_context; }

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    /// The engine's own instance of a system (physics, navigation, ...), made on first use and freed after
    /// every object is gone.
    template <typename T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto made = std::make_unique<T>();
        T& ref = *made;
        AddSystem(made.get());
        m_ownedSystems.push_back(std::move(made));
        return ref;
    }
    /// The system if it has been made, else null.
    template <typename T>
    T* FindSystem() const {
        // Systems are looked up many times a frame: each type's answer is kept once found. They are only
        // ever added until the engine goes, so a kept answer stays the first match in the list.
        const std::size_t slot = SystemSlot<T>();
        if (slot < m_systemBySlot.size() && m_systemBySlot[slot])
            return static_cast<T*>(m_systemBySlot[slot]);
        for (auto& owned : m_ownedSystems)
            if (auto* found = dynamic_cast<T*>(owned.get())) {
                if (slot >= m_systemBySlot.size()) m_systemBySlot.resize(slot + 1, nullptr);
                m_systemBySlot[slot] = found;
                return found;
            }
        return nullptr;
    }

    /// Wraps creation of many objects (a scene build, a template tree): they wake together when the
    /// outermost scope ends, so every Awake sees its siblings and set-up fields.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    /// Tells every active, enabled component that the application gained (true) or lost (false) the focus.
    void SendApplicationFocus(bool focused);
    /// Tells every active, enabled component that the application was paused (true) or resumed (false).
    void SendApplicationPause(bool paused);

    /// Lets tests and tools run a callback at the end-of-frame step.
    void AtEndOfFrame(std::function<void()> work) { m_endOfFrameWork.push_back(std::move(work)); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Object;
    friend class Time;
    friend class SceneManager;
    friend class Routine;
    friend struct routine_detail::WaitAwaiter;

    enum class Phase { Idle, Fixed, Update, Routines, LateUpdate, SceneStep, Render, EndOfFrame };

    struct RunningRoutine {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool dead = false;
    };

    struct DelayedDestroy {
        double at;
        RefBase target;
    };

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        Scene* scene;
    };

    // Objects.
    GameObject* Register(std::unique_ptr<GameObject> object, Scene* scene, Transform* parent);
    void Unregister(GameObject* object);
    void MarkHierarchyDirty() { m_runListsDirty = true; }
    /// The run lists change only when something with per-frame hooks comes, goes or moves in the order:
    /// effects and scenery re-parented or made by the hundred cost no rebuild.
    void MarkHierarchyDirtyFor(const GameObject* root);
    void RebuildRunLists();
    void CallOnActiveComponents(const char* hook, const std::function<void(Component*)>& call);
    /// Every object of the loaded scenes, depth-first in run order.
    void VisitObjects(bool includeTemplates, const std::function<void(GameObject*)>& visit) const;
    void QueueWake(Component* component);
    void Wake(Component* component);
    void RefreshActive(GameObject* object, bool parentActive);
    void ComponentActivated(Component* component);
    void ComponentDeactivated(Component* component);
    void QueueStart(Component* component);
    void RunPendingStarts();
    void RequestDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void DestroyObjectTree(GameObject* object);
    void DestroyComponent(Component* component);
    void FlushDestroys();
    void MoveToScene(GameObject* root, Scene* scene);

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(const Component* owner);
    void TickRoutines(bool endOfFrame);
    void KillRoutine(RunningRoutine& routine);

    // Scenes.
    Scene* NewScene(std::string name, Scene::Kind kind);
    Scene* BuildScene(const std::string& name, LoadSceneMode mode, Scene* scene);
    void UnloadNow(Scene* scene);
    void RunPendingLoads();
    void SceneStep();
    Scene* Load(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadAsync(Scene* scene);
    Scene* ActiveScene() const { return m_activeScene; }
    Scene* TemplateScene() const { return m_templates; }

    /// Makes `engine` (or none) the current one, with its context.
    static void MakeCurrent(Engine* engine);

    static Engine* s_current;
    // The engines made while another was current, as a stack: the one below this one, the one above it.
    Engine* m_below = nullptr;
    Engine* m_above = nullptr;

    // First, so it goes last: the objects' teardown hooks still reach the game's state.
    EngineContext m_context;
    TimeState m_time;
    Phase m_phase = Phase::Idle;
    std::vector<EngineSystem*> m_systems;
    std::vector<std::unique_ptr<EngineSystem>> m_ownedSystems;
    // FindSystem's answers, by the looked-up type's slot; the stored pointer is already of that type.
    mutable std::vector<void*> m_systemBySlot;

    static std::size_t NextSystemSlot(); // numbers the system types, once each for the whole program
    template <typename T>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    std::vector<std::unique_ptr<GameObject>>
        m_objects; // every live game object; GameObject::m_slot indexes it
    std::vector<Component*> m_updateList;
    std::vector<Component*> m_lateUpdateList;
    std::vector<Component*> m_fixedUpdateList;
    bool m_runListsDirty = true;

    int m_buildDepth = 0;
    int m_loadHold = 0; // builds under way: scene loads asked for meanwhile wait until they are done
    std::vector<Ref<Component>> m_wakeQueue;
    std::vector<Ref<Component>> m_startQueue;
    std::vector<RefBase> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;

    std::vector<RunningRoutine> m_routines;
    std::uint64_t m_nextRoutineId = 1;
    std::uint64_t m_runningRoutine = 0;
    std::vector<std::uint64_t> m_runningStack;
    std::vector<std::uint64_t> m_stopWhenSuspended;
    int m_routineTickDepth = 0;

    std::deque<std::unique_ptr<Scene>> m_scenes; // every scene ever made; loaded ones are listed below
    std::vector<Scene*> m_loaded;                // load order; the persistent scene first
    Scene* m_persistent = nullptr;
    Scene* m_templates = nullptr;
    Scene* m_activeScene = nullptr;
    std::uint64_t m_nextSceneHandle = 1;
    std::map<std::string, SceneBuilder, std::less<>> m_builders;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<std::shared_ptr<AsyncOperation>> m_asyncOps;
    int m_backgroundLoadFrames = 3;
    Event<Scene&, LoadSceneMode> m_sceneLoaded;
    Event<Scene&> m_sceneUnloaded;

    std::vector<std::function<void()>> m_endOfFrameWork;
};

} // namespace zorbel
