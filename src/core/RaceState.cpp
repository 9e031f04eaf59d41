/*
 * Keeps the race scene's pointer in the engine's context, so each engine has its own.
 */
#include "core/RaceState.h"

#include "engine/ContextValue.h"
#include "engine/SceneManager.h"

namespace zorbel {

namespace {
struct RaceSceneSlot {
    Scene* scene = nullptr;
};
} // namespace

Scene* RaceScene::Current() {
    EngineContext* context = EngineContext::TryCurrent();
    if (!context) return nullptr;
    const RaceSceneSlot* slot = context->Find<RaceSceneSlot>();
    // With no scene set, or one that is not loaded, the active scene answers instead.
    if (slot && slot->scene && slot->scene->isLoaded()) return slot->scene;
    return SceneManager::GetActiveScene();
}

void RaceScene::Set(Scene* scene) {
    if (EngineContext* context = EngineContext::TryCurrent()) context->Get<RaceSceneSlot>().scene = scene;
}

} // namespace zorbel
