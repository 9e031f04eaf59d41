#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Delegate.h"

namespace zorbel {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// A scene load or unload that completes over later frames.
class AsyncOperation {
public:
    /// 0 when requested, up to 0.9 while loading, 1 once done.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    /// The scene it loads or unloads (null when the name is unknown).
    Scene* scene() const { return m_scene; }
    /// Fired once, when the operation completes.
    Event<AsyncOperation&> completed;

private:
    friend class Engine;
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_unload = false;
    int m_framesLeft = 0;
    int m_framesTotal = 1;
    Scene* m_scene = nullptr;
    std::string m_name;
    LoadSceneMode m_mode = LoadSceneMode::Single;
};

/// Builds a scene's objects. Objects created inside it wake (Awake, OnEnable) together once it returns.
using SceneBuilder = std::function<void(Scene&)>;

/// Scene management for game code; acts on the running engine.
class SceneManager {
public:
    /// Registers (or replaces) the builder of a scene name.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    /// Loads at once. Outside a frame the scene is there on return; inside a frame it is built at the frame's
    /// scene step (after LateUpdate), so nothing is torn down under a running update. Unknown names are logged
    /// and ignored (null).
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads in the background: progress rises over the next frames, then the scene is built.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Removes a loaded scene at the next scene step. Null when no such scene is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    /// The most recently loaded scene with that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    /// After a scene is built, for scenes loaded alone and over others alike.
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();

    /// Frames a background load takes before it is built (at least 1).
    static void SetBackgroundLoadFrames(int frames);
};

} // namespace zorbel
