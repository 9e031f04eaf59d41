/*
 * Tests how packs are placed along the road's coin curve and how a template is drawn for a slot. A
 * placement test usually lays a curve, makes a spawner whose zones are given as fractions of the
 * curve's length, calls PlaceAll directly and reads the packs it made. Where chance plays a part,
 * the checks state ranges instead of exact places. The lookup of a point on the curve and the
 * weighted pick are also tested on their own with fixed numbers.
 */
#include <algorithm>

#include "ItemFixture.h"
#include "items/CoinItem.h"
#include "items/HealthItem.h"
#include "items/ItemSpawner.h"
#include "items/MineItem.h"

namespace zorbel::itemtest {
namespace {

// SetUp makes no road: the placement tests lay their own curve, and the one about a missing road
// depends on there being none.
class ItemSpawnerTest : public ItemWorldTest {
protected:
    void SetUp() override {
        health = MakeTemplate<HealthItem>("health-pack");
        mine = MakeTemplate<MineItem>("mine-pack");
    }
    /// A spawner with one zone of health packs; the curve walk is followed so packs stand where they fall.
    ItemSpawner* MakeSpawner(float from, float to, int minAmount, int maxAmount) {
        // A further call makes another spawner and points the member at it, so checks made through
        // the member see the newest one alone.
        spawner = GameObject::Create("ItemSpawner")->AddComponent<ItemSpawner>();
        spawner->followCurve = true;
        SpawnZone zone;
        zone.minDistance = from;
        zone.maxDistance = to;
        zone.minAmount = minAmount;
        zone.maxAmount = maxAmount;
        zone.objectRates = {{health->gameObject(), 1.0f}};
        spawner->spawnZones.push_back(zone);
        return spawner;
    }
    std::vector<Vector3> PackPositions() const {
        std::vector<Vector3> positions;
        // Entries whose pack no longer exists are left out, so the result can be shorter than the
        // spawner's own list.
        for (const Ref<GameObject>& pack : spawner->Packs())
            if (pack.Get()) positions.push_back(pack->transform()->position());
        return positions;
    }

    HealthItem* health = nullptr;
    MineItem* mine = nullptr;
    ItemSpawner* spawner = nullptr;
};

TEST_F(ItemSpawnerTest, AZoneDrawsItsPackCountWithTheUpperBoundLeftOut) {
    struct Case {
        int minAmount, maxAmount;
        std::vector<std::size_t> allowed;
    };
    // The range is half open, so 2 to 4 gives 2 or 3, but equal bounds give exactly that number,
    // as 3 to 3 does. A zero at either end gives no packs at all: 0 to 5 yields 0 with each seed
    // tried.
    const Case cases[] = {{3, 3, {3}}, {2, 4, {2, 3}}, {0, 5, {0}}, {4, 0, {0}}, {1, 2, {1}}};
    MakeRoadWithCurve(StraightCurve(300.0f));
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            Random::InitState(seed);
            MakeSpawner(0.1f, 0.9f, c.minAmount, c.maxAmount)->PlaceAll();
            const std::size_t made = spawner->Packs().size();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), made), c.allowed.end())
                << c.minAmount << ".." << c.maxAmount << " seed " << seed << " made " << made;
        }
    }
}

TEST_F(ItemSpawnerTest, EachPackLandsInItsOwnSlotPastTheSlotsFirstTenth) {
    // 0.2 to 0.4 of a 400 m curve in 4 packs: slots of 20 m from 80 m, each pack at least 2 m into its slot.
    MakeRoadWithCurve(StraightCurve(400.0f));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        MakeSpawner(0.2f, 0.4f, 4, 4)->PlaceAll();
        const std::vector<Vector3> at = PackPositions();
        ASSERT_EQ(at.size(), 4u);
        for (std::size_t h = 0; h < at.size(); ++h) {
            // For pack 2 the slot starts at 80 + 40 = 120, so the pack has to stand between 122
            // and 140.
            const float slot = 80.0f + 20.0f * static_cast<float>(h);
            EXPECT_GE(at[h].z, slot + 2.0f - 1e-3f) << "pack " << h << " seed " << seed;
            EXPECT_LE(at[h].z, slot + 20.0f + 1e-3f) << "pack " << h << " seed " << seed;
            EXPECT_NEAR(at[h].y, ItemSpawner::SPAWN_HEIGHT, 1e-3f);
        }
    }
}

TEST_F(ItemSpawnerTest, AnEmptyZoneOrAnEmptyTableIsSkipped) {
    MakeRoadWithCurve(StraightCurve(300.0f));
    // From 0.5 to 0.5 the zone has no length, so nothing is placed although three packs are asked
    // for.
    MakeSpawner(0.5f, 0.5f, 3, 3)->PlaceAll();
    EXPECT_TRUE(spawner->Packs().empty());
    MakeSpawner(0.1f, 0.5f, 3, 3);
    spawner->spawnZones[0].objectRates.clear();
    spawner->PlaceAll();
    EXPECT_TRUE(spawner->Packs().empty());
}

TEST_F(ItemSpawnerTest, PacksOffTheRoadAreProjectedOntoTheWalkableArea) {
    // The curve runs 20 m to the right of the road; the walkable area ends at x = 5.
    MakeRoadWithCurve(StraightCurve(300.0f, 20.0f));
    MakeSpawner(0.1f, 0.9f, 5, 5)->PlaceAll();
    const std::vector<Vector3> at = PackPositions();
    ASSERT_EQ(at.size(), 5u);
    // All five packs are pulled in from x = 20 to the edge; none is dropped, and they still get
    // the usual spawn height.
    for (const Vector3& p : at) {
        EXPECT_NEAR(p.x, ROAD_HALF_WIDTH, 1e-3f);
        EXPECT_NEAR(p.y, ItemSpawner::SPAWN_HEIGHT, 1e-3f);
    }
}

TEST_F(ItemSpawnerTest, AZonePastTheCurvesEndGoesOnAlongTheLastSegment) {
    // A 200 m curve on a 400 m road: the zone 0.5 to 1.5 reaches 300 m, beyond the last curve point.
    MakeRoadWithCurve(StraightCurve(200.0f));
    MakeSpawner(0.5f, 1.5f, 4, 4)->PlaceAll();
    const std::vector<Vector3> at = PackPositions();
    ASSERT_EQ(at.size(), 4u);
    // Four packs over 100 to 300 m get slots of 50 m. The last slot starts at 250 and keeps its
    // first tenth free, so its pack stands at about 255 or beyond.
    EXPECT_GT(at.back().z, 250.0f);
    for (const Vector3& p : at)
        EXPECT_NEAR(p.x, 0.0f, 1e-3f);
}

TEST_F(ItemSpawnerTest, WithoutFollowingTheCurveAPackStandsOverTheRoadPiecesOrigin) {
    // The test road is one box centred at z = 200: every pack lands there, as the road piece's origin.
    MakeRoadWithCurve(StraightCurve(300.0f));
    MakeSpawner(0.1f, 0.9f, 3, 3);
    spawner->followCurve = false;
    spawner->PlaceAll();
    for (const Vector3& p : PackPositions()) {
        EXPECT_NEAR(p.z, ROAD_LENGTH * 0.5f, 1e-3f);
        EXPECT_NEAR(p.y, ItemSpawner::SPAWN_HEIGHT, 1e-3f);
    }
}

TEST_F(ItemSpawnerTest, OnlyLevelRoadTakesPacksWhenAskedFor) {
    MakeRoadWithCurve(StraightCurve(300.0f));
    GameObject* ground = GameObject::Find("RoadSurface");
    // Half a degree of tilt is already enough for the road not to count as level.
    ground->transform()->SetRotation(Quaternion::Euler(0.5f, 0.0f, 0.0f));
    // Hands the new rotation to the physics side now, so that queries made during the placement
    // meet the tilted surface without a frame in between.
    Physics::SyncTransforms();
    MakeSpawner(0.1f, 0.9f, 3, 3);
    spawner->apperOnlyInPlanes = true;
    spawner->PlaceAll();
    EXPECT_TRUE(spawner->Packs().empty());
    // The same spawner fills the same tilted road once the flag is off, so it was the tilt that
    // kept it empty before.
    spawner->apperOnlyInPlanes = false;
    spawner->PlaceAll();
    EXPECT_EQ(spawner->Packs().size(), 3u);
}

TEST_F(ItemSpawnerTest, ThePackDrawWalksTheWeightsAndAnEmptyDrawPicksNothing) {
    GameObject* a = health->gameObject();
    GameObject* b = mine->gameObject();
    const std::vector<ItemSpawner::Rate> rates = {{a, 1.0f}, {nullptr, 2.0f}, {b, 3.0f}};
    struct Case {
        float x;
        GameObject* expected;
    };
    // The weights lie end to end: a owns 0 to 1, the empty entry 1 to 3 and b 3 to 6, and an upper
    // end belongs to the next entry. So 2.99 still picks nothing and 3.0 picks b. A draw of 6, the
    // total, is past the last entry, while one below zero falls to the first.
    const Case cases[] = {{0.0f, a}, {0.99f, a}, {1.0f, nullptr}, {2.99f, nullptr},
                          {3.0f, b}, {5.99f, b}, {6.0f, nullptr}, {-1.0f, a}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemSpawner::PickPack(rates, c.x), c.expected) << "x = " << c.x;
    EXPECT_EQ(ItemSpawner::PickPack({}, 0.0f), nullptr);
}

TEST_F(ItemSpawnerTest, DrawsFollowTheWeightsWithTheSeededGenerator) {
    const std::vector<ItemSpawner::Rate> rates = {{health->gameObject(), 1.0f}, {mine->gameObject(), 3.0f}};
    Random::InitState(42);
    int healthDraws = 0;
    for (int i = 0; i < 4000; ++i)
        healthDraws += ItemSpawner::DrawPack(rates) == health->gameObject();
    // With weights 1 and 3 a quarter of the 4000 draws, about 1000, should be health packs. Chance
    // spreads that by roughly 27, so a margin of 150 is wide, yet ignored weights (2000) or
    // swapped ones (3000) would fail.
    EXPECT_GT(healthDraws, 850);
    EXPECT_LT(healthDraws, 1150);
}

TEST_F(ItemSpawnerTest, SlotsWhoseDrawGivesNoTemplateStayEmptyAndTheRestAreFilled) {
    MakeRoadWithCurve(StraightCurve(300.0f));
    LogCapture log;
    MakeSpawner(0.1f, 0.9f, 40, 40);
    spawner->spawnZones[0].objectRates = {{health->gameObject(), 1.0f}, {nullptr, 1.0f}};
    // A copy with the same range but nothing to draw goes in front, which shows that a zone
    // without a usable template does not stop the zone after it.
    SpawnZone empty = spawner->spawnZones[0];
    empty.objectRates = {{nullptr, 1.0f}};
    spawner->spawnZones.insert(spawner->spawnZones.begin(), empty);
    spawner->PlaceAll();
    const std::size_t made = spawner->Packs().size();
    // Half the weight is on the empty entry, so about 20 of the 40 slots should be filled; the
    // bounds rule out both all and none.
    EXPECT_GT(made, 5u);
    EXPECT_LT(made, 35u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "gave no template"));
}

TEST_F(ItemSpawnerTest, MinePacksLeaveNoBoxAndThePlacementWaitsSixFrames) {
    MakeRoadWithCurve(StraightCurve(300.0f));
    MakeSpawner(0.1f, 0.5f, 2, 2);
    // Copied from the health zone, so the amounts of 2 carry over and four packs are expected in
    // all.
    SpawnZone mines = spawner->spawnZones[0];
    mines.minDistance = 0.5f;
    mines.maxDistance = 0.9f;
    mines.objectRates = {{mine->gameObject(), 1.0f}};
    spawner->spawnZones.push_back(mines);
    Frames(ItemSpawner::WAIT_FRAMES); // Start runs on the first of them
    EXPECT_TRUE(spawner->Packs().empty());
    // The waiting frames are used up, and the next one does the placement.
    Frame();
    EXPECT_EQ(spawner->Packs().size(), 4u);
    // Four packs leave two boxes, as mines add none. The second box is centred before 150 m, where
    // the mine zone begins, so it belongs to a health pack.
    ASSERT_EQ(spawner->PlacedBounds().size(), 2u);
    EXPECT_LT(spawner->PlacedBounds()[1].center().z, 0.5f * 300.0f);
}

TEST_F(ItemSpawnerTest, NoRoadIsLoggedAndPlacesNothing) {
    LogCapture log;
    MakeSpawner(0.1f, 0.9f, 3, 3)->PlaceAll();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Road is not initialized."));
    EXPECT_TRUE(spawner->Packs().empty());
}

TEST(ItemSpawnerCurveTest, PointAtFollowsTheCurveAndRunsOnPastItsEnd) {
    const std::vector<Vector3> curve = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    struct Case {
        float t;
        Vector3 expected;
    };
    // The curve turns after 10 m. At t = 15 the first segment uses up 10 and the other 5 go along
    // x; at t = 25 the last segment is carried on from x = 10 to 15.
    const Case cases[] = {
        {0.0f, {0, 0, 0}}, {5.0f, {0, 0, 5}}, {10.0f, {0, 0, 10}}, {15.0f, {5, 0, 10}}, {25.0f, {15, 0, 10}}};
    for (const Case& c : cases) {
        const std::optional<Vector3> p = ItemSpawner::PointAt(curve, c.t);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(Vector3::Distance(*p, c.expected), 0.0f, 1e-4f) << "t = " << c.t;
    }
    // An empty curve has no point to give, so there is no value. A single point has no direction
    // to run on in, so it is returned as it is even for t = 3.
    EXPECT_FALSE(ItemSpawner::PointAt({}, 3.0f).has_value());
    EXPECT_EQ(*ItemSpawner::PointAt({{1, 2, 3}}, 3.0f), Vector3(1, 2, 3));
}

} // namespace
} // namespace zorbel::itemtest
