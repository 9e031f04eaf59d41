#include "core/LevelFlow.h"

#include "core/Game.h"
#include "engine/Installed.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace zorbel {

void LevelFlow::Install(LevelFlow* flow) {
    Installed<LevelFlow, FixedLevelFlow>::Install(flow);
}

LevelFlow& LevelFlow::Current() {
    return Installed<LevelFlow, FixedLevelFlow>::Current();
}

FixedLevelFlow& LevelFlow::StandIn() {
    return Installed<LevelFlow, FixedLevelFlow>::standIn();
}

void FixedLevelFlow::LoadCountDownTime() {
    ++countDownRequests;
    Note("LoadCountDownTime");
    // When the scene isn't registered the request is still counted and noted; only the load is
    // skipped.
    if (SceneManager::IsRegistered("Count Down 10"))
        SceneManager::LoadScene("Count Down 10", LoadSceneMode::Additive);
}

void FixedLevelFlow::UnloadCountDawnStartGame() {
    ++countDownUnloads;
    Note("UnloadCountDawnStartGame");
    // With no such page loaded, the call only adds to the count and the notes.
    if (Scene* page = SceneManager::GetSceneByName("Count Down"); page && page->isLoaded())
        SceneManager::UnloadSceneAsync(page);
}

void FixedLevelFlow::LoadPause() {
    Note("LoadPause");
    Game::SetStatus(GameStatus::Paused);
}

void FixedLevelFlow::LoadGameOver(DeathCause cause) {
    Note(std::string("LoadGameOver ") + ToString(cause));
}

} // namespace zorbel
