/*
 * Checks the rider's shadow by day and by night: which material it wears, and how it moves, turns
 * and shortens as a wheelie lifts the bike. Both passes build a whole rider, compare the shadow at
 * rest, then compare it with values worked out from the lift that willy reports.
 */
#include <memory>

#include "RiderLookFixture.h"
#include "core/LevelFlow.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace zorbel::ridertest {
namespace {

using enginetest::VecNear;
using PlayerShadowTest = RiderLookTest;

TEST_F(PlayerShadowTest, TheLevelPicksTheMaterialAndAWheelieSlidesTheShadowBackAndShortensIt) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        LevelFlow::StandIn().level.isNight = night;
        auto day = std::make_shared<Material>("day", "Unlit");
        auto dark = std::make_shared<Material>("night", "Unlit");
        MakeLookRider({}, [&](GameObject&) {
            shadow->dayMaterial = day;
            shadow->nightMaterial = dark;
            shadow->rescale = 0.5f;
            shadow->positionOffsetZ = 0.8f;
            shadow->positionOffsetX = 0.1f;
            shadow->rotation = {0.0f, 10.0f, 0.0f};
            shadowRenderer->transform()->SetLocalScale({1.0f, 1.0f, 2.0f});
        });
        EXPECT_EQ(shadowRenderer->sharedMaterial(), night ? dark : day);
        Frame();
        EXPECT_TRUE(VecNear(shadowRenderer->transform()->localScale(), {1.0f, 1.0f, 2.0f}));
        EXPECT_TRUE(VecNear(shadowRenderer->transform()->localPosition(), {0.0f, 0.02f, 0.0f}));

        player->SetAccelerate(true);
        player->SetWheelie(true);
        Frames(3);
        const float lift = willy->Magnitude();
        // At no lift the formulas below give the resting values, so the test needs a real wheelie
        // to prove anything.
        ASSERT_GT(lift, 0.1f);
        const Transform* t = shadowRenderer->transform();
        // The rescale of 0.5 is the length reached at full lift, not a factor on the 2.0: a lift
        // of 0.5 gives a length of 1.25, a shift of 0.05 across and 0.4 back, and a turn of 5
        // degrees.
        EXPECT_NEAR(t->localScale().z, Mathf::Lerp(2.0f, 0.5f, lift), 1e-4f);
        EXPECT_TRUE(VecNear(t->localPosition(), {0.1f * lift, 0.02f, -0.8f * lift}));
        EXPECT_NEAR(t->localEulerAngles().y, 10.0f * lift, 1e-3f);
        // The next pass makes a rider and a road again, so the old ones must be gone at once.
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(GameObject::Find("Road"));
        Object::DestroyImmediate(GameObject::Find("RoadSurface"));
    }
}

} // namespace
} // namespace zorbel::ridertest
