/*
 * Drives EnemyShadow through a day and night level and reads back the plane's material and the
 * lamps' active state. MakeVehicle assembles the car inside a BuildScope, so the component is
 * first enabled with its materials and optional parts already in place. Each test sets
 * flow.level.isNight beforehand, because enabling is the moment the flag takes effect.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/EnemyShadow.h"

namespace zorbel::traffictest {
namespace {

class Shadow : public scenetest::GameSceneTest {
protected:
    /// A vehicle whose EnemyShadow has a plane and lamps when asked for; enabled once built.
    EnemyShadow* MakeVehicle(bool plane, bool lights) {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("car");
        auto* shadow = go->AddComponent<EnemyShadow>();
        shadow->day = day;
        shadow->night = night;
        if (plane)
            shadow->shadowPlane = GameObject::Create("Shadow", go->transform())->AddComponent<MeshRenderer>();
        if (lights) shadow->nightLights = GameObject::Create("NightLights", go->transform());
        return shadow;
    }

    FixedLevelFlow& flow = LevelFlow::StandIn();
    std::shared_ptr<Material> day = std::make_shared<Material>("day");
    std::shared_ptr<Material> night = std::make_shared<Material>("night");
};

TEST_F(Shadow, ThePlaneAndTheLampsFollowTheLevelsTimeOfDayOnEveryEnable) {
    EnemyShadow* shadow = MakeVehicle(true, true);
    // Day, night, then day again: the third pass shows that the night look is undone as well as
    // applied. The off/on pair has to follow the change of the flag.
    for (bool isNight : {false, true, false}) {
        flow.level.isNight = isNight;
        shadow->gameObject()->SetActive(false);
        shadow->gameObject()->SetActive(true);
        EXPECT_EQ(shadow->shadowPlane->sharedMaterial(), isNight ? night : day) << isNight;
        EXPECT_EQ(shadow->nightLights->activeSelf(), isNight) << isNight;
    }
}

TEST_F(Shadow, MissingPartsAreFine) {
    // Set ahead of both builds, since no re-enable follows here and the first enable must already
    // see night.
    flow.level.isNight = true;
    EnemyShadow* lampsOnly = MakeVehicle(false, true);
    EXPECT_TRUE(lampsOnly->nightLights->activeSelf());
    EnemyShadow* planeOnly = MakeVehicle(true, false);
    EXPECT_EQ(planeOnly->shadowPlane->sharedMaterial(), night);
}

} // namespace
} // namespace zorbel::traffictest
