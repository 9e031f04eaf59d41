/*
 * Checks the hand power through taps on the screen: which vehicles a tap destroys, where taps are
 * ignored, what a miss shows and when the power ends. PixelOf turns a world point into the pixel
 * to tap, and RoadUnder goes the other way by casting a ray on to the road. The power must be
 * started with Active before a tap counts, and each hit shows in the vehicle's IsDie.
 */
#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "engine/physics/RaycastHit.h"

namespace zorbel::powerstest {
namespace {

class GodHand : public PowersTest {
protected:
    /// Where the camera's ray through a pixel meets the road.
    Vector3 RoadUnder(const Vector2& pixel) {
        RaycastHit hit;
        // The mask lets the ray meet only the road, so a vehicle in the way cannot shift the
        // point.
        EXPECT_TRUE(Physics::Raycast(camera->ScreenPointToRay({pixel.x, pixel.y, 0.0f}), hit, 1000.0f,
                                     LayerMask::GetMask({"Road"}).value));
        return hit.point;
    }
    // The effect may not exist, so it is tested for null before it is asked whether it plays.
    bool MissShown() const { return hand->particle() && hand->particle()->isPlaying(); }
};

TEST_F(GodHand, ATapOnAVehicleOrOnTheRoadBesideItDestroysIt) {
    MakeWorld();
    EnemyDie* hit = MakeVehicle(0.0f, 60.0f);
    EnemyDie* beside = MakeVehicle(-4.0f, 80.0f, false);
    EnemyDie* far = MakeVehicle(4.0f, 40.0f);
    manager->Active(BoostType::GodHand);

    Tap(PixelOf({0.0f, 1.0f, 60.0f}));
    EXPECT_TRUE(hit->IsDie);
    Tap(PixelOf({-1.0f, 0.0f, 82.0f})); // the road, 3 m from the vehicle's side and 2 m ahead of its centre
    EXPECT_TRUE(beside->IsDie);
    EXPECT_FALSE(far->IsDie);
    EXPECT_FALSE(MissShown());
    EXPECT_EQ(pool.removed.size(), 2u);
    EXPECT_EQ(manager->destroyedCount(), 2);
}

TEST_F(GodHand, TapsInTheControlsShareOfTheScreenDoNothing) {
    MakeWorld();
    // The controls take the lowest 0.4 of the 720 pixel height, up to 288; y 286 lies just inside.
    const Vector2 low{640.0f, 0.4f * 720.0f - 2.0f};
    // The vehicle stands right under the tapped pixel, so only the screen limit can spare it.
    EnemyDie* vehicle = MakeVehicle(RoadUnder(low).x, RoadUnder(low).z);
    manager->Active(BoostType::GodHand);
    Tap(low);
    EXPECT_FALSE(vehicle->IsDie);
    EXPECT_FALSE(MissShown());
    // A direct strike there returns -1, which sets an ignored tap apart from a miss.
    EXPECT_EQ(hand->Strike(low), -1);
}

TEST_F(GodHand, TwoTapsInOneFrameBothStrike) {
    MakeWorld();
    EnemyDie* a = MakeVehicle(0.0f, 62.0f);
    EnemyDie* b = MakeVehicle(0.0f, 80.0f);
    manager->Active(BoostType::GodHand);
    // Both fingers go down before the single Frame, so handling one touch per frame would leave b
    // standing.
    Input::BeginFrame(STEP);
    Input::state().Feed(FingerEvent{1, FingerAction::Down, PixelOf({0.0f, 1.0f, 62.0f})});
    Input::state().Feed(FingerEvent{2, FingerAction::Down, PixelOf({0.0f, 1.0f, 80.0f})});
    Frame(STEP);
    EXPECT_TRUE(a->IsDie);
    EXPECT_TRUE(b->IsDie);
}

TEST_F(GodHand, AMissShowsTheEffectAndSoundsForTheEffectsLength) {
    MakeWorld();
    // 30 m short of the tapped spot at z 70, too far away to be struck.
    MakeVehicle(0.0f, 40.0f);
    manager->Active(BoostType::GodHand);
    // Clears the calls made so far, so that the sound found below belongs to the tap.
    TakeCalls();
    Tap(PixelOf({6.0f, 0.0f, 70.0f}));
    ASSERT_TRUE(MissShown());
    EXPECT_TRUE(VecNearXZ(hand->particle()->transform()->position(), {6.0f, 0.0f, 70.0f}, 0.05f));
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Audio miss-event"), calls.end());
    Run(hand->particle()->duration + STEP);
    EXPECT_FALSE(MissShown());
    EXPECT_TRUE(hand->enabled()); // the power outlasts its effect
}

TEST_F(GodHand, TheHandLastsItsDurationForAnyNumberOfStrikes) {
    MakeWorld();
    manager->Active(BoostType::GodHand);
    for (int i = 0; i < 4; ++i) {
        EnemyDie* vehicle = MakeVehicle(0.0f, 60.0f + 6.0f * static_cast<float>(i));
        Tap(PixelOf(vehicle->transform()->position()));
        EXPECT_TRUE(vehicle->IsDie) << i;
    }
    // The taps have already used up some of the time, so a full duration from here runs past the
    // end.
    Run(hand->duration);
    EXPECT_FALSE(hand->enabled());
    EnemyDie* late = MakeVehicle(0.0f, 60.0f);
    Tap(PixelOf(late->transform()->position()));
    EXPECT_FALSE(late->IsDie);
}

} // namespace
} // namespace zorbel::powerstest
