/*
 * Builds every pickup and every roadside prop and holds them to limits on shape, size, ground
 * contact and triangle count. The parameterised suites run the same checks for each kind, and the
 * props for several seeds as well. The single tests cover what lies between models: distinct
 * names, variety between seeds, the props of each world, and what changes at night.
 */
#include <set>

#include "MeshChecks.h"
#include "app/models/PickupModels.h"
#include "app/models/SceneryModels.h"

namespace zorbel::modeltest {
namespace {

class PickupTest : public ::testing::TestWithParam<int> {};

TEST_P(PickupTest, IsAChunkyWellFormedItemAboveTheRoad) {
    Model pickup = PickupModels::Pickup(static_cast<PickupKind>(GetParam()));
    EXPECT_TRUE(WellFormed(pickup));
    ASSERT_NE(pickup.Part("Item"), nullptr);
    // The item turns about its own origin, so a mesh off centre would swing around instead.
    EXPECT_NEAR(pickup.Part("Item")->mesh->bounds().center().x, 0.0f, 0.05f) << "spins in place";
    Bounds box = pickup.bounds();
    EXPECT_GE(box.min().y, -0.01f) << pickup.name();
    EXPECT_GT(box.size().y, 0.3f) << pickup.name();
    // This is the diagonal of the whole box, so it limits all three dimensions at once.
    EXPECT_LT(box.size().magnitude(), 2.0f) << pickup.name();
    // Opaque parts alone are counted here, so the shadow does not use up the budget.
    EXPECT_LE(SolidTriangleCount(pickup), 300) << pickup.name();
    // Whatever floats or lies on the road casts a soft shadow onto it, just above it.
    if (const ModelPart* shadow = pickup.Part("Shadow")) {
        EXPECT_EQ(shadow->blend, PartBlend::Shadow);
        // The shadow may lie anywhere from 0 to 0.06 above the road.
        EXPECT_NEAR(shadow->position.y, 0.03f, 0.03f);
    } else {
        // Boost is the one kind allowed to come without a shadow; a new kind without one fails
        // here.
        EXPECT_EQ(static_cast<PickupKind>(GetParam()), PickupKind::Boost)
            << pickup.name() << " has no shadow";
    }
}

// Range leaves out its end, so the kinds run from 0 to KIND_COUNT - 1.
INSTANTIATE_TEST_SUITE_P(AllKinds, PickupTest, ::testing::Range(0, PickupModels::KIND_COUNT));

TEST(PickupModelsTest, KindsAreDistinctAndTheMineBlinksOnItsOwn) {
    std::set<std::string> names;
    // The set drops repeated names, so two kinds sharing one would leave it smaller than
    // KIND_COUNT.
    for (int i = 0; i < PickupModels::KIND_COUNT; ++i)
        names.insert(PickupModels::Pickup(static_cast<PickupKind>(i)).name());
    EXPECT_EQ(names.size(), static_cast<std::size_t>(PickupModels::KIND_COUNT));
    Model mine = PickupModels::Pickup(PickupKind::Mine);
    ASSERT_NE(mine.Part("Light"), nullptr);
    EXPECT_TRUE(mine.Part("Light")->emissive);
    // As a child of the item, the light follows wherever the item moves or turns.
    EXPECT_EQ(mine.parts()[mine.Find("Light")].parent, mine.Find("Item"));
}

struct PropCase {
    PropKind kind;
    std::uint32_t seed;
};

// Every kind is paired with three seeds, so a new kind is covered as soon as KIND_COUNT includes
// it.
std::vector<PropCase> AllProps() {
    std::vector<PropCase> cases;
    for (int k = 0; k < SceneryModels::KIND_COUNT; ++k)
        for (std::uint32_t seed : {1u, 2u, 77u})
            cases.push_back({static_cast<PropKind>(k), seed});
    return cases;
}

class PropTest : public ::testing::TestWithParam<PropCase> {};

TEST_P(PropTest, StandsOnTheGroundWithinItsTriangleBudget) {
    // The look can change a prop's parts, so the limits are checked for the day and the night
    // city.
    for (World world : {World::City, World::CityNight}) {
        Model prop = SceneryModels::Prop(GetParam().kind, GetParam().seed, ModelLook::For(world));
        EXPECT_TRUE(WellFormed(prop));
        Bounds box = prop.bounds();
        // The base may reach below the ground but may not float more than 0.05 above it.
        EXPECT_LE(box.min().y, 0.05f) << prop.name();
        EXPECT_GT(box.max().y, 0.5f) << prop.name();
        EXPECT_LT(box.size().magnitude(), 60.0f) << prop.name();
        EXPECT_LE(SolidTriangleCount(prop), 300) << prop.name();
    }
}

// The comparison is exact, with no tolerance: a seed has to lead to the same numbers in the same
// order each time. It also reads every part's mesh directly, so a prop part without a mesh would
// need a check here first.
TEST_P(PropTest, SameSeedSameVertices) {
    Model a = SceneryModels::Prop(GetParam().kind, GetParam().seed);
    Model b = SceneryModels::Prop(GetParam().kind, GetParam().seed);
    ASSERT_EQ(a.parts().size(), b.parts().size());
    for (std::size_t i = 0; i < a.parts().size(); ++i) {
        EXPECT_EQ(a.parts()[i].mesh->vertices, b.parts()[i].mesh->vertices);
        EXPECT_EQ(a.parts()[i].mesh->colors, b.parts()[i].mesh->colors);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndSeeds, PropTest, ::testing::ValuesIn(AllProps()));

TEST(SceneryModelsTest, SeedsVaryTheNaturalPropsAndBuildings) {
    for (PropKind kind : {PropKind::Cactus, PropKind::Rock, PropKind::Mesa, PropKind::Palm, PropKind::Pine,
                          PropKind::Snowbank, PropKind::IceRock, PropKind::Building}) {
        bool differs = false;
        // Seeds 2 to 5 are compared with seed 1, and the first difference ends the search. Only
        // the bounds are compared, so a seed that changes nothing but colours does not count as
        // variety.
        Bounds first = SceneryModels::Prop(kind, 1).bounds();
        for (std::uint32_t seed = 2; seed < 6 && !differs; ++seed)
            differs = SceneryModels::Prop(kind, seed).bounds() != first;
        EXPECT_TRUE(differs) << static_cast<int>(kind);
    }
}

TEST(SceneryModelsTest, EachWorldHasItsThreeProps) {
    for (World world : {World::Desert, World::Ocean, World::Snow, World::City, World::CityNight})
        EXPECT_EQ(SceneryModels::PropsOf(world).size(), 3u);
    // By day and by night the city has the same props; the look alone tells them apart.
    EXPECT_EQ(SceneryModels::PropsOf(World::City), SceneryModels::PropsOf(World::CityNight));
    EXPECT_NE(SceneryModels::PropsOf(World::Desert), SceneryModels::PropsOf(World::Snow));
    EXPECT_TRUE(ModelLook::For(World::CityNight).night);
    EXPECT_FALSE(ModelLook::For(World::City).night);
}

TEST(SceneryModelsTest, CityNightLightsTheWindowsAndLamps) {
    Model day = SceneryModels::Prop(PropKind::Building, 4, ModelLook::For(World::City));
    Model night = SceneryModels::Prop(PropKind::Building, 4, ModelLook::For(World::CityNight));
    EXPECT_FALSE(day.Part("Windows")->emissive);
    EXPECT_TRUE(night.Part("Windows")->emissive);
    float brightest = 0.0f;
    // The brightest vertex decides, so dark windows among the lit ones do no harm.
    for (const Color& c : night.Part("Windows")->mesh->colors)
        brightest = std::max(brightest, c.grayscale());
    EXPECT_GT(brightest, 1.0f) << "lit windows are over-bright";
    // Both were built from seed 4, so the shape must depend on the seed and not on the look.
    EXPECT_EQ(day.Part("Prop")->mesh->vertices, night.Part("Prop")->mesh->vertices) << "same block by night";
    EXPECT_TRUE(
        SceneryModels::Prop(PropKind::LampPost, 0, ModelLook::For(World::CityNight)).Part("Lamp")->emissive);
    EXPECT_FALSE(
        SceneryModels::Prop(PropKind::LampPost, 0, ModelLook::For(World::City)).Part("Lamp")->emissive);
    // At night the lamp glows, drawn as added light, and the glow leaves the post's footprint as it was.
    const Model lampByNight = SceneryModels::Prop(PropKind::LampPost, 0, ModelLook::For(World::CityNight));
    const Model lampByDay = SceneryModels::Prop(PropKind::LampPost, 0, ModelLook::For(World::City));
    ASSERT_NE(lampByNight.Part("Glow"), nullptr);
    EXPECT_EQ(lampByNight.Part("Glow")->blend, PartBlend::Additive);
    EXPECT_EQ(lampByDay.Part("Glow"), nullptr);
    EXPECT_EQ(lampByNight.bounds().size(), lampByDay.bounds().size());
}

} // namespace
} // namespace zorbel::modeltest
