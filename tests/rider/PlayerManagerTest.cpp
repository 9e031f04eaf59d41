/*
 * Checks how the manager picks a rider template by motorcycle and character, and what it creates
 * when it starts. The lookups need no frame, while the creation cases set the selection first and
 * then run one zero-length frame in which the manager starts. The full case goes on to ride the
 * created rider along the road, which shows that the template's parts work together.
 */
#include "rider/PlayerManager.h"
#include "PlayerFixture.h"
#include "rider/PlayerTemplate.h"

namespace zorbel::ridertest {
namespace {

class PlayerManagerTest : public PlayerWorldTest {
protected:
    /// A manager with two models (numbers 4 and 7), whose templates are named after model and character.
    PlayerManager* MakeManager(bool isStore = false) {
        MotorcycleTables tables = MotorcycleTables::Defaults();
        tables.motorcycles = {tables.Motorcycle(4), tables.Motorcycle(7)};
        // Lasts until the return, so the manager wakes with its models, camera and store flag
        // already set.
        Engine::BuildScope scope;
        auto* manager = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        manager->motocycles = PlayerTemplate::MakeMotocycles(tables);
        manager->gameCamera = GameObject::CreateTemplate("camera");
        manager->isStore = isStore;
        return manager;
    }
};

TEST_F(PlayerManagerTest, TemplatesAreFoundByModelAndCharacter) {
    PlayerManager* manager = MakeManager();
    // No frame has run yet, so the instance is registered on waking and not at the start.
    EXPECT_EQ(PlayerManager::instance, manager);
    EXPECT_EQ(manager->GetIndex(7), 1);
    EXPECT_EQ(manager->GetIndex(5), 0) << "a model without a record falls back to the first";
    EXPECT_EQ(manager->GetPlayer(PlayerManager::CHARACTER_OTTO, 7), manager->motocycles[1].male.Get());
    EXPECT_EQ(manager->GetPlayer(PlayerManager::CHARACTER_LOLA, 7), manager->motocycles[1].famele.Get());
    EXPECT_EQ(manager->GetPlayer(5, 4), manager->motocycles[0].male.Get())
        << "an unknown character rides Otto's";
    // With no models, the fallback to index 0 has no record to point at, and the lookup must give
    // null.
    manager->motocycles.clear();
    EXPECT_EQ(manager->GetPlayer(PlayerManager::CHARACTER_OTTO, 4), nullptr);
}

TEST_F(PlayerManagerTest, AtStartTheSelectedRiderAndTheCameraAreCreatedAndTheRiderRides) {
    MakeRoad();
    PlayerManager* manager = MakeManager();
    // The selection is made after waking but before the first frame, which is when the manager
    // reads it to create the rider.
    manager->character = PlayerManager::CHARACTER_LOLA;
    manager->motocycle = 7;
    Frame(0.0f);
    ASSERT_NE(manager->InstancePlayer(), nullptr);
    ASSERT_NE(manager->InstanceCamera(), nullptr);
    EXPECT_FALSE(manager->InstancePlayer()->isTemplate());
    Player* rider = manager->InstancePlayer()->GetComponent<Player>();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(Player::instance, rider);
    const MotorcycleTables defaults = MotorcycleTables::Defaults();
    EXPECT_EQ(rider->GetPlayerEngine()->upgrades, defaults.Motorcycle(7).engine);

    // Every part is there and talks to the others: accelerating on the road moves the rider along it.
    rider->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    // Runs before the status becomes Playing, so the moved rider settles at its new place without
    // riding.
    Frame(0.0f);
    Game::SetStatus(GameStatus::Playing);
    rider->SetAccelerate(true);
    Frames(20, 0.05f);
    EXPECT_GT(rider->transform()->position().z, 25.0f);
    EXPECT_NEAR(rider->transform()->position().y, 0.0f, 0.01f);
    // Rail points lie 8 m apart (50 of them reach 392 m), so a rider beyond z = 25 has passed
    // point 3 at 24 m.
    EXPECT_GT(rider->GetPlayerRoadIndex()->Index(), 2);
    EXPECT_FLOAT_EQ(rider->GetPlayerShield()->Health, 1.0f);
}

TEST_F(PlayerManagerTest, TheGarageCreatesNothing) {
    PlayerManager* manager = MakeManager(true);
    Frame(0.0f);
    EXPECT_EQ(manager->InstancePlayer(), nullptr);
    EXPECT_EQ(manager->InstanceCamera(), nullptr);
    EXPECT_EQ(Player::instance, nullptr);
}

} // namespace
} // namespace zorbel::ridertest
