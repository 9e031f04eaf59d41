/*
 * Keeps the shared list of lane occupants and the record each one shows the others. Initialize
 * finds the driver and the transform, and Update relies on that transform: without it only speed
 * and lane change. The list holds plain pointers, so a record must be taken off before it is
 * destroyed.
 */
#include "traffic/GameObstacle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "traffic/EnemyAI.h"

namespace zorbel {

std::vector<GameObstacle*> GameObstacle::onStage;

void GameObstacle::AddToStage(GameObstacle* obstacle) {
    if (!obstacle || IsOnStage(obstacle)) return;
    if (onStage.capacity() < static_cast<std::size_t>(ON_STAGE_CAPACITY)) onStage.reserve(ON_STAGE_CAPACITY);
    onStage.push_back(obstacle);
}

void GameObstacle::RemoveFromStage(GameObstacle* obstacle) {
    // Erasing in place keeps the rest in the order they were enabled.
    auto it = std::find(onStage.begin(), onStage.end(), obstacle);
    if (it != onStage.end()) onStage.erase(it);
}

bool GameObstacle::IsOnStage(const GameObstacle* obstacle) {
    return std::find(onStage.begin(), onStage.end(), obstacle) != onStage.end();
}

void GameObstacle::Initialize() {
    enemyAI = gameObject ? gameObject->GetComponent<EnemyAI>() : nullptr;
    m_transform = gameObject ? gameObject->transform() : nullptr;
    if (m_transform) position = m_transform->position();
}

void GameObstacle::Update(float newSpeed, RailType newRail) {
    speed = newSpeed;
    rail = newRail;
    if (m_transform) position = m_transform->position();
}

} // namespace zorbel
