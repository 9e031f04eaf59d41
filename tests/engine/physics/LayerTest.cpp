/*
 * Checks layer names and the rules by which layer pairs collide, through the static LayerMask and
 * Physics calls. Names belong to an engine, and the static calls answer for the newest one alive.
 * The collision tests step frames and read the event log with Take(), which also empties it, so
 * each check sees only what happened since the last.
 */
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFixture.h"

namespace zorbel::enginetest {
namespace {

using LayerTest = PhysicsFixture;

TEST_F(LayerTest, TheEngineNamesItsOwnLayersAndEachEngineKeepsTheNamesGivenToIt) {
    const std::pair<const char*, int> table[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
    for (const auto& [name, layer] : table) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Road"), -1) << "the engine knows nothing of the game's layers";

    EXPECT_TRUE(LayerMask::SetLayerName(8, "Road"));
    EXPECT_TRUE(LayerMask::SetLayerName(10, "Enemy"));
    EXPECT_FALSE(LayerMask::SetLayerName(11, "Road")) << "a name is one layer's";
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Sky"));
    // Layers 8 and 10 give 256 + 1024 = 1280; the two refused calls above must leave no trace in
    // it.
    EXPECT_EQ(LayerMask::GetMask({"Road", "Enemy"}).value, (1 << 8) | (1 << 10));
    {
        Engine next;
        EXPECT_EQ(LayerMask::NameToLayer("Road"), -1) << "a new engine starts with the engine's names only";
        EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    }
    // With the inner engine gone at the end of its scope, the outer one answers again, its names
    // intact.
    EXPECT_EQ(LayerMask::NameToLayer("Road"), 8);
}

TEST_F(LayerTest, IgnoredLayerPairsMakeNoContactsUntilRestored) {
    Rigidbody* rider = KinematicSphere("Rider", {0.0f, 0.0f, 0.0f});
    Rigidbody* car = KinematicSphere("Car", {0.5f, 0.0f, 0.0f});
    rider->gameObject()->SetLayer(9);
    car->gameObject()->SetLayer(10);
    // Set as (10, 9) but read back as (9, 10): the order of a pair must not matter.
    Physics::IgnoreLayerCollision(10, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9));
    Frames(2);
    EXPECT_TRUE(Take().empty());

    Physics::IgnoreLayerCollision(9, 10, false);
    Frame();
    EXPECT_EQ(Take(), (Events{"Rider.CollisionEnter(Car)", "Car.CollisionEnter(Rider)"}));

    // Ignoring again mid-contact ends the contact.
    Physics::IgnoreLayerCollision(9, 10);
    Frame();
    EXPECT_EQ(Take(), (Events{"Rider.CollisionExit(Car)", "Car.CollisionExit(Rider)"}));
}

TEST_F(LayerTest, BadLayerNumbersAreLoggedAndIgnored) {
    LogCapture log;
    // Layer 32 is one past the last valid number, so a single bad half is enough to refuse the
    // pair.
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "0..31"));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 32));
}

} // namespace
} // namespace zorbel::enginetest
