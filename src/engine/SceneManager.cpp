/*
 * Passes scene requests to the running engine, which holds the builders, the loaded scenes, the
 * active scene and the events, so nothing here keeps state of its own. Lookups read the engine's
 * list of loaded scenes, and unloading by name goes through the same lookup as IsLoaded.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace zorbel {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Engine::Current().m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& builders = Engine::Current().m_builders;
    return builders.find(name) != builders.end();
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Engine::Current().Load(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Engine::Current().LoadAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning(Log::Cat("Can't unload scene '", name, "': it is not loaded"));
        return nullptr;
    }
    return Engine::Current().UnloadAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    // Unlike the overload that takes a name, this one turns away a null or unloaded scene without
    // a log line.
    if (!scene || !scene->isLoaded()) return nullptr;
    return Engine::Current().UnloadAsync(scene);
}

Scene* SceneManager::GetActiveScene() { return Engine::Current().m_activeScene; }

bool SceneManager::SetActiveScene(Scene* scene) {
    // Persistent and template scenes are refused even when loaded.
    if (!scene || !scene->isLoaded() || scene->m_kind != Scene::Kind::Normal) {
        Log::Warning("SetActiveScene needs a loaded scene");
        return false;
    }
    Engine::Current().m_activeScene = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    const auto& loaded = Engine::Current().m_loaded;
    // Searched from the back so that the latest of several loads of one name wins; a scene already
    // being unloaded is passed over, which leaves an older load to be found, or null.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->name() == name && !(*it)->m_unloading) return *it;
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }

int SceneManager::sceneCount() {
    const auto& loaded = Engine::Current().m_loaded;
    // Counts the same scenes that GetSceneAt indexes, so valid indices run from 0 to sceneCount()
    // - 1.
    return static_cast<int>(std::count_if(loaded.begin(), loaded.end(),
                                          [](Scene* s) { return s->m_kind == Scene::Kind::Normal; }));
}

Scene* SceneManager::GetSceneAt(int index) {
    for (Scene* s : Engine::Current().m_loaded) {
        if (s->m_kind != Scene::Kind::Normal) continue;
        // The index drops by one per normal scene: 1 passes the first and returns the second. An
        // index past the last one gives null.
        if (index-- == 0) return s;
    }
    return nullptr;
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::Current().m_sceneLoaded; }

Event<Scene&>& SceneManager::sceneUnloaded() { return Engine::Current().m_sceneUnloaded; }

void SceneManager::SetBackgroundLoadFrames(int frames) { Engine::Current().m_backgroundLoadFrames = std::max(1, frames); }

} // namespace zorbel
