/*
 * Sets up a bare race scene: an object carrying Game, and a straight road sized from the level's
 * length.
 */
#include "app/RaceScene.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/GameObject.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

namespace zorbel {

void RaceScene::Build(Scene&, const Level& level) {
    GameObject::Create("Game")->AddComponent<Game>();

    // Long enough for the level's road, plus run-out past the finish.
    float length = level.roadLength > 0.0f ? level.roadLength : 4000.0f;
    // The cast drops any fraction. If the spacing were 10, a length of 4000 would give 400 + 25 =
    // 425 points.
    int points = static_cast<int>(length / Road::DISTANCE_BETWEEN_POINT) + 25;
    Road* road = GameObject::Create("Road")->AddComponent<Road>();
    road->rails = RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, 3.5f, points);
    // Needs the rails set just above.
    road->coinsCurve = (*road->rails)[Road::CENTER_RAIL_INDEX].points;
}

} // namespace zorbel
