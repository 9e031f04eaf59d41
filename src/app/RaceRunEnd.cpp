#include "app/RaceRunEnd.h"

#include "app/level/JumpRamp.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RaceResult.h"
#include "core/Game.h"
#include "engine/GameObject.h"

namespace zorbel {

bool RaceRunEnd::NoPageComes() {
    // Looked for only once the rider is dead: a search of the scene every frame costs the simulator dearly.
    if (Game::Status() != GameStatus::Dead) return false;
    const RaceResult* result = RaceAssembly::Result();
    return result && result->cause() == "KillZoneEntered";
}

int RaceRunEnd::RampJumps() {
    int jumps = 0;
    for (const JumpRamp* ramp : GameObject::FindObjectsOfType<JumpRamp>())
        jumps += ramp->launches();
    return jumps;
}

} // namespace zorbel
