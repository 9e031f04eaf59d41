/*
 * Keeps the engine-held list of lane occupants free of duplicates and refreshes each record's
 * speed, lane and position. Initialize looks up the driver and transform once, and Update later
 * reads the position through that remembered transform.
 */
#include "traffic/GameObstacle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "traffic/EnemyAI.h"

namespace zorbel {

void GameObstacle::AddToStage(GameObstacle* obstacle) {
    if (!obstacle || IsOnStage(obstacle)) return;
    std::vector<GameObstacle*>& stage = *onStage;
    if (stage.capacity() < static_cast<std::size_t>(ON_STAGE_CAPACITY)) stage.reserve(ON_STAGE_CAPACITY);
    stage.push_back(obstacle);
}

void GameObstacle::RemoveFromStage(GameObstacle* obstacle) {
    if (!EngineContext::TryCurrent()) return; // the engine has gone, and the list with it
    std::vector<GameObstacle*>& stage = *onStage;
    auto it = std::find(stage.begin(), stage.end(), obstacle);
    // Erasing keeps the others in order but shifts them, so a loop over the list must not remove
    // records as it goes.
    if (it != stage.end()) stage.erase(it);
}

bool GameObstacle::IsOnStage(const GameObstacle* obstacle) {
    if (!EngineContext::TryCurrent()) return false;
    const std::vector<GameObstacle*>& stage = *onStage;
    return std::find(stage.begin(), stage.end(), obstacle) != stage.end();
}

void GameObstacle::Initialize() {
    enemyAI = gameObject ? gameObject->GetComponent<EnemyAI>() : nullptr;
    m_transform = gameObject ? gameObject->transform() : nullptr;
    if (m_transform) position = m_transform->position();
}

void GameObstacle::Update(float newSpeed, RailType newRail) {
    speed = newSpeed;
    rail = newRail;
    // Without a transform from Initialize, speed and lane still change but the position stays as
    // it was.
    if (m_transform) position = m_transform->position();
}

} // namespace zorbel
