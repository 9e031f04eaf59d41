#include "core/LevelFlow.h"

#include "engine/SceneManager.h"

namespace zorbel {

namespace {
FixedLevelFlow& StandIn() {
    static FixedLevelFlow flow;
    return flow;
}
LevelFlow* s_installed = nullptr;
} // namespace

void LevelFlow::Install(LevelFlow* flow) {
    // Not owned, so the caller must install null or another flow before destroying this one.
    s_installed = flow;
}

LevelFlow& LevelFlow::Current() {
    return s_installed ? *s_installed : StandIn();
}

void FixedLevelFlow::LoadCountDownTime() {
    ++countDownRequests;
    // The request above is counted even when the scene is not registered.
    if (SceneManager::IsRegistered("Count Down 10"))
        SceneManager::LoadScene("Count Down 10", LoadSceneMode::Additive);
}

} // namespace zorbel
