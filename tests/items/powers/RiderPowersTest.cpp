#include <algorithm>

#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "rider/PlayerEngine.h"

namespace zorbel::powerstest {
namespace {

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class RiderPowers : public PowersTest {
protected:
    /// A drawn model under the rider, so hiding and showing it can be seen.
    MeshRenderer* GiveModel() {
        GameObject* model = GameObject::Create("model", player->transform());
        return model->AddComponent<MeshRenderer>();
    }
    /// The rider leaves with its scene and the next scene's rider takes its place.
    Player* ReplaceRider() {
        Object::DestroyImmediate(player->gameObject());
        EXPECT_EQ(Player::instance, nullptr);
        MakePlayer({0.0f, 0.0f, 100.0f});
        return player;
    }
};

TEST_F(RiderPowers, NitroPushesTheRiderForItsDurationWithTheFlameOnIt) {
    MakeWorld();
    nitro->SetAcceleration(20.0f);
    nitro->SetMaxSpeed(15.0f);
    manager->Active(BoostType::Nitro);
    EXPECT_TRUE(player->NitroBoost());
    GameObject* flame = nitro->instanceParticle();
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->transform()->parent(), player->transform());
    EXPECT_TRUE(flame->GetComponent<PowerEffect>()->isPlaying());

    Run(1.0f);
    EXPECT_FLOAT_EQ(engine->NitroBoostSpeed(), 15.0f); // grew at 20 per second up to the cap
    Run(nitro->duration - 1.0f + STEP);
    EXPECT_FALSE(player->NitroBoost());
    EXPECT_FALSE(nitro->enabled());
    EXPECT_EQ(flame->transform()->parent(), nullptr);
    EXPECT_FALSE(flame->GetComponent<PowerEffect>()->isPlaying());
    // The engine still reads the power's numbers while its speed runs down.
    Run(0.5f);
    EXPECT_NEAR(engine->NitroBoostSpeed(), 15.0f - 0.5f * nitro->deAcceleration(), 0.5f);
}

TEST_F(RiderPowers, NitroEndedEarlyStopsPushingAtOnce) {
    MakeWorld();
    manager->Active(BoostType::Nitro);
    Run(0.5f);
    manager->EndAll();
    EXPECT_FALSE(player->NitroBoost());
    EXPECT_FALSE(nitro->instanceParticle()->GetComponent<PowerEffect>()->isPlaying());
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(RiderPowers, NitroOutlivingItsRiderLeavesTheNextRiderAlone) {
    MakeWorld();
    manager->Active(BoostType::Nitro);
    Run(0.5f);
    Player* next = ReplaceRider();
    next->SetNitroBoost(true); // whatever the new race does with it is its own business
    Run(nitro->duration);
    EXPECT_FALSE(nitro->enabled());
    EXPECT_TRUE(next->NitroBoost());
    // The flame went with the old rider and comes back on the next firing.
    manager->Active(BoostType::Nitro);
    ASSERT_NE(nitro->instanceParticle(), nullptr);
    EXPECT_EQ(nitro->instanceParticle()->transform()->parent(), next->transform());
}

TEST_F(RiderPowers, TeleportHidesMovesAndProtectsTheRider) {
    MakeWorld();
    Game::SetStatus(GameStatus::CountDown); // the rider holds still; the jump runs in any state
    MeshRenderer* model = GiveModel();
    TakeCalls();

    manager->Active(BoostType::Teleport);
    EXPECT_TRUE(shield->ShieldEnable);
    EXPECT_TRUE(shield->DisableDamage());
    EXPECT_EQ(teleport->teleportEffect()->transform()->parent(), player->transform());
    Run(0.25f);
    EXPECT_FALSE(model->enabled());
    EXPECT_TRUE(Has(TakeCalls(), "Audio teleport-start"));
    const int index = roadIndex->Index(); // where the rider is just before it jumps
    const Vector3 target = (*road->rails)[1].points[static_cast<std::size_t>(index + 12)];
    Run(0.125f);
    EXPECT_TRUE(VecNearXZ(player->transform()->position(), target));
    EXPECT_TRUE(Has(TakeCalls(), "Audio teleport-end"));
    Run(0.25f);
    EXPECT_TRUE(model->enabled());
    EXPECT_TRUE(shield->ShieldEnable); // still protected for the rest of the jump
    Run(1.75f);
    EXPECT_FALSE(teleport->enabled());
    EXPECT_FALSE(shield->ShieldEnable);
    EXPECT_FALSE(shield->DisableDamage());
    EXPECT_EQ(teleport->teleportEffect()->transform()->parent(), nullptr);
}

TEST_F(RiderPowers, TeleportLandsTwelvePointsAheadClampedToTheRoadsEnd) {
    MakeWorld();
    struct Case {
        float distance;
        int index;
        int points;
        int landing;
    };
    for (const Case& c : {Case{100.0f, 3, 50, 15}, Case{100.0f, 45, 50, 49}, Case{100.0f, 0, 1, 0},
                          Case{7.0f, 10, 50, 10}, Case{200.0f, 0, 50, 25}}) {
        teleport->distance = c.distance;
        EXPECT_EQ(teleport->TargetIndex(c.index, c.points), c.landing) << c.distance << " from " << c.index;
    }
}

TEST_F(RiderPowers, TeleportNearTheEndLandsOnTheLastCentrePoint) {
    MakeWorld();
    Game::SetStatus(GameStatus::CountDown);
    player->transform()->SetPosition({0.0f, 0.0f, 380.0f});
    Run(0.25f); // the road index catches up
    manager->Active(BoostType::Teleport);
    Run(0.5f);
    EXPECT_TRUE(VecNearXZ(player->transform()->position(), (*road->rails)[1].points.back()));
}

TEST_F(RiderPowers, TeleportOutlivingItsRiderLeavesTheNextRiderAlone) {
    MakeWorld();
    manager->Active(BoostType::Teleport);
    Run(0.25f); // the old rider is hidden
    Player* next = ReplaceRider();
    Game::SetStatus(GameStatus::CountDown);
    const Vector3 start = next->transform()->position();
    Run(2.5f);
    EXPECT_FALSE(teleport->enabled());
    EXPECT_TRUE(VecNearXZ(next->transform()->position(), start));
    EXPECT_FALSE(next->GetPlayerShield()->ShieldEnable);
    // And the next jump works for the new rider.
    manager->Active(BoostType::Teleport);
    EXPECT_TRUE(next->GetPlayerShield()->ShieldEnable);
}

} // namespace
} // namespace zorbel::powerstest
