// The engine's scene loading: builds at once or over frames, unloads, the scene step of each frame.
#include "engine/Engine.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Log.h"

namespace zorbel {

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
        Guarded(nullptr, "Building a scene", [&] { make(*scene); });
    }
    if (mode == LoadSceneMode::Additive && previousActive && previousActive->m_loaded)
        m_activeScene = previousActive;
    Guarded(nullptr, "A scene-loaded handler", [&] { m_sceneLoaded.Invoke(*scene, mode); });
    if (--m_loadHold == 0 && !inFrame()) RunPendingLoads();
    return scene;
}

void Engine::UnloadNow(Scene* scene) {
    if (!scene->m_loaded) return;
    scene->m_unloading = true;
    auto roots = scene->m_roots;
    for (Transform* root : roots)
        DestroyObjectTree(root->gameObject());
    scene->m_roots.clear();
    scene->m_state.reset();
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
    Guarded(nullptr, "A scene-unloaded handler", [&] { m_sceneUnloaded.Invoke(*scene); });
}

void Engine::RunPendingLoads() {
    if (m_pendingLoads.empty()) return;
    auto loads = std::move(m_pendingLoads);
    m_pendingLoads.clear();
    for (auto& load : loads)
        BuildScene(load.name, load.mode, load.scene);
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
            op->m_progress =
                0.9f * (1.0f - static_cast<float>(op->m_framesLeft) / static_cast<float>(op->m_framesTotal));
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
