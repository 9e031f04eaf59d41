#include "core/LevelFlow.h"

#include "engine/Installed.h"
#include "engine/SceneManager.h"

namespace zorbel {

void LevelFlow::Install(LevelFlow* flow) {
    Installed<LevelFlow, FixedLevelFlow>::Install(flow);
}

LevelFlow& LevelFlow::Current() {
    return Installed<LevelFlow, FixedLevelFlow>::Current();
}

void FixedLevelFlow::LoadCountDownTime() {
    ++countDownRequests;
    if (SceneManager::IsRegistered("Count Down 10"))
        SceneManager::LoadScene("Count Down 10", LoadSceneMode::Additive);
}

void FixedLevelFlow::UnloadCountDawnStartGame() {
    ++countDownUnloads;
    if (SceneManager::IsLoaded("Count Down")) SceneManager::UnloadSceneAsync("Count Down");
}

FixedLevelFlow& LevelFlow::StandIn() {
    return Installed<LevelFlow, FixedLevelFlow>::standIn();
}

} // namespace zorbel
