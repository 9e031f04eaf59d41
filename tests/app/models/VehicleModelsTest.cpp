/*
 * Holds the motorcycles, riders, helmets and traffic vehicles to their sizes, part trees, triangle
 * budgets and colours. The helpers at the top give readable results for relative sizes, ground
 * contact and parentage, and the tests build each model afresh and measure it. Part names matter
 * throughout, because a part is looked up by its name. Plain models are compared with the player's
 * paintable ones, which take their colours through the skin palette, and day looks with night
 * looks.
 */
#include <set>
#include <tuple>

#include "MeshChecks.h"
#include "app/models/ModelPalette.h"
#include "app/models/MotorcycleModels.h"
#include "app/models/RiderModels.h"
#include "app/models/TrafficModels.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "rider/SkinPalette.h"

namespace zorbel::modeltest {
namespace {

using enginetest::VecNear;

::testing::AssertionResult Near(float actual, float expected, float fraction) {
    // The tolerance is a share of the expected value, which therefore has to be positive. For 2.1
    // and 0.16 it is 0.336, so anything from about 1.764 to 2.436 passes.
    if (std::abs(actual - expected) <= expected * fraction) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << fraction * 100 << "% of " << expected;
}

/// The bottom of the lowest wheel touches the ground.
::testing::AssertionResult OnTheGround(const Model& model) {
    // The lowest point of the whole model is taken, so a part that hangs below the wheels fails as
    // well.
    float bottom = model.bounds().min().y;
    if (std::abs(bottom) < 0.02f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << model.name() << " bottom at " << bottom;
}

// Only the direct parent counts, not a grandparent. Both names must be found first: a missing
// parent gives -1, which is also the parent number of every root part, and would otherwise match
// them.
bool IsUnder(const Model& model, const char* child, const char* parent) {
    int c = model.Find(child), p = model.Find(parent);
    return c >= 0 && p >= 0 && model.parts()[c].parent == p;
}

class MotorcycleTest : public ::testing::TestWithParam<int> {};

TEST_P(MotorcycleTest, IsWellFormedAndMotorcycleSized) {
    Model bike = MotorcycleModels::Motorcycle(GetParam());
    EXPECT_TRUE(WellFormed(bike));
    Vector3 size = bike.bounds().size();
    // A length between about 1.76 and 2.44 passes, which leaves room for the different styles.
    EXPECT_TRUE(Near(size.z, 2.1f, 0.16f)) << bike.name();
    EXPECT_LT(size.x, 0.9f) << bike.name();
    EXPECT_GT(size.y, 0.9f) << bike.name();
    EXPECT_LT(size.y, 1.4f) << bike.name();
    EXPECT_TRUE(OnTheGround(bike));
    EXPECT_LE(bike.triangleCount(), 640) << bike.name(); // the rims and hub caps included
}

TEST_P(MotorcycleTest, HasTheAnimatedPartsInPlace) {
    Model bike = MotorcycleModels::Motorcycle(GetParam());
    for (const char* name :
         {"Vehicle", "Comand", "FrontWheel", "BackWheel", "Headlight", "TailLight", "Seat"})
        EXPECT_GE(bike.Find(name), 0) << name;
    EXPECT_TRUE(IsUnder(bike, "FrontWheel", "Comand")); // steers with the bars
    // The seat marks where the rider is attached and has nothing to draw.
    EXPECT_EQ(bike.Part("Seat")->mesh, nullptr);
    // Wheels spin about their own origin: the axle, one radius above the ground, front ahead of back.
    for (const char* wheel : {"FrontWheel", "BackWheel"}) {
        const Bounds local = bike.Part(wheel)->mesh->bounds();
        // A mesh centred on its origin turns without wobbling.
        EXPECT_NEAR(local.center().y, 0.0f, 1e-4f) << wheel;
        // The extents are half the size, so this is the wheel's radius; an axle at that height
        // puts the tyre on the ground.
        EXPECT_NEAR(bike.PartPosition(bike.Find(wheel)).y, local.extents().y, 0.02f) << wheel;
    }
    // Forward is +z, so the front wheel lies on the positive side of the origin and the back wheel
    // on the negative side.
    EXPECT_GT(bike.PartPosition(bike.Find("FrontWheel")).z, 0.5f);
    EXPECT_LT(bike.PartPosition(bike.Find("BackWheel")).z, -0.5f);
    EXPECT_GT(bike.PartPosition(bike.Find("Headlight")).z, bike.PartPosition(bike.Find("TailLight")).z);
}

INSTANTIATE_TEST_SUITE_P(AllTen, MotorcycleTest, ::testing::Range(0, MotorcycleModels::MOTORCYCLE_COUNT));

TEST(MotorcycleModelsTest, TheTenLookDifferent) {
    // Two motorcycles alike in height, length, paint and triangle count fall together in the set
    // and leave it short.
    std::set<std::tuple<int, int, int, int, int, int>> looks;
    std::set<std::string> names;
    for (int i = 0; i < MotorcycleModels::MOTORCYCLE_COUNT; ++i) {
        Model bike = MotorcycleModels::Motorcycle(i);
        names.insert(bike.name());
        Vector3 size = bike.bounds().size();
        Color paint = MeanColor(*bike.Part("Vehicle")->mesh);
        // Rounding to hundredths stops tiny float differences from passing for a different look:
        // 0.456 becomes 46, and so does 0.459.
        auto q = [](float v) { return static_cast<int>(std::lround(v * 100.0f)); };
        looks.insert({q(size.y), q(size.z), q(paint.r), q(paint.g), q(paint.b), bike.triangleCount()});
    }
    // The ten is written out here, so a change of MOTORCYCLE_COUNT has to be made in these two
    // lines as well.
    EXPECT_EQ(looks.size(), 10u);
    EXPECT_EQ(names.size(), 10u);
}

TEST(MotorcycleModelsTest, SameNumberSameMeshes) {
    Model a = MotorcycleModels::Motorcycle(3), b = MotorcycleModels::Motorcycle(3);
    ASSERT_EQ(a.parts().size(), b.parts().size());
    // Parts without a mesh, such as the seat, have no vertices to compare.
    for (std::size_t i = 0; i < a.parts().size(); ++i)
        if (a.parts()[i].mesh) {
            EXPECT_EQ(a.parts()[i].mesh->vertices, b.parts()[i].mesh->vertices);
        }
}

TEST(MotorcycleModelsTest, AnUnknownNumberIsLoggedAndBuildsTheFirst) {
    LogCapture log;
    // A number out of range gives a usable model and an error in the log, not an empty model.
    Model bike = MotorcycleModels::Motorcycle(42);
    EXPECT_EQ(bike.name(), MotorcycleModels::Motorcycle(0).name());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "42"));
}

TEST(MotorcycleModelsTest, NightLightsGlowBrighterThanByDay) {
    Model day = MotorcycleModels::Motorcycle(0, ModelLook::For(World::City)),
          night = MotorcycleModels::Motorcycle(0, ModelLook::For(World::CityNight));
    for (const char* lamp : {"Headlight", "TailLight"}) {
        EXPECT_FALSE(day.Part(lamp)->emissive);
        EXPECT_TRUE(night.Part(lamp)->emissive);
        // The mean over all vertices is compared, so the lamp as a whole has to be brighter, not
        // just one corner.
        EXPECT_GT(MeanColor(*night.Part(lamp)->mesh).grayscale(),
                  MeanColor(*day.Part(lamp)->mesh).grayscale());
    }
}

TEST(RiderModelsTest, BothRidersAreSeatedFiguresWithAHelmetOnTheHead) {
    for (int character = 0; character < RiderModels::CHARACTER_COUNT; ++character) {
        Model rider = RiderModels::Rider(character);
        EXPECT_TRUE(WellFormed(rider));
        EXPECT_TRUE(IsUnder(rider, "Head", "Body"));
        EXPECT_TRUE(IsUnder(rider, "Helmet", "Head"));
        EXPECT_GE(rider.Find("Legs"), 0);
        // The rider's origin is at the hips, so the helmet's top is measured up from there and the
        // feet come out negative. The top may lie between 0.81 and 0.99.
        Bounds box = rider.bounds();
        EXPECT_TRUE(Near(box.max().y, 0.9f, 0.1f)) << "helmet top above the hips";
        EXPECT_LT(box.min().y, -0.4f) << "feet down to the pegs";
        EXPECT_NEAR(box.max().z, RiderModels::HAND_OFFSET.z + 0.06f, 0.05f) << "hands reach the grips";
    }
    // The back of the head is its smallest z, and the second rider's has to reach at least 0.1
    // further back than the first's.
    EXPECT_LT(RiderModels::Rider(1).Part("Head")->mesh->bounds().min().z,
              RiderModels::Rider(0).Part("Head")->mesh->bounds().min().z - 0.1f)
        << "Lola's ponytail";
}

TEST(RiderModelsTest, OutfitAndHelmetColoursAreWorn) {
    // Two colours far apart, so that an outfit and a helmet passed the wrong way round would show.
    const Color outfit = Color::FromBytes(10, 200, 10), helmet = Color::FromBytes(200, 10, 200);
    Model rider = RiderModels::Rider(1, outfit, helmet);
    // The match is exact, so at least one vertex has to carry the colour as given, without shading
    // worked into it.
    auto wears = [](const Mesh& mesh, const Color& c) {
        return std::find(mesh.colors.begin(), mesh.colors.end(), c) != mesh.colors.end();
    };
    EXPECT_TRUE(wears(*rider.Part("Body")->mesh, outfit));
    EXPECT_TRUE(wears(*rider.Part("Helmet")->mesh, helmet));
    EXPECT_FALSE(wears(*rider.Part("Helmet")->mesh, outfit));
}

TEST(RiderModelsTest, SitsOnTheSeatOfEveryMotorcycle) {
    for (int i = 0; i < MotorcycleModels::MOTORCYCLE_COUNT; ++i) {
        Model both = MotorcycleModels::MotorcycleWithRider(i, 0, RiderModels::DefaultOutfit(0),
                                                           RiderModels::DefaultHelmet(0));
        // The rider's root parts become children of the seat, so the rider moves with the
        // motorcycle.
        EXPECT_TRUE(IsUnder(both, "Legs", "Seat"));
        EXPECT_TRUE(IsUnder(both, "Body", "Seat"));
        // Motorcycle and rider together may be about 1.5 to 1.9 high.
        EXPECT_TRUE(Near(both.bounds().size().y, 1.7f, 0.12f)) << both.name();
        EXPECT_TRUE(OnTheGround(both));
    }
}

/// Every vertex reads the palette at a slot's centre, and the dyed ones are white (the palette colours them).
::testing::AssertionResult PaintsThroughThePalette(const Model& model) {
    // Counts the dyed vertices over all parts, for the check at the end.
    int dyed = 0;
    for (const ModelPart& part : model.parts()) {
        // The lamps keep their own lit or glowing material: no skin paints them.
        if (!part.mesh || part.name == "Headlight" || part.name == "TailLight") continue;
        const Mesh& mesh = *part.mesh;
        if (mesh.uv.size() != mesh.vertices.size())
            return ::testing::AssertionFailure() << part.name << " has no palette coordinates";
        for (std::size_t i = 0; i < mesh.uv.size(); ++i) {
            // The slot stays at -1 unless the coordinate lies on the centre of one, so a point
            // anywhere between two centres is reported.
            int slot = -1;
            for (int s = 0; s < SkinPalette::SLOTS; ++s)
                if ((mesh.uv[i] - SkinPalette::SlotUV(s)).magnitude() < 1e-5f) slot = s;
            if (slot < 0) return ::testing::AssertionFailure() << part.name << " reads between slots";
            // Vertices on the WHITE slot may keep a colour of their own, so they are left out of
            // the count and of the check below.
            if (slot == SkinPalette::WHITE) continue;
            ++dyed;
            if (mesh.colors[i] != Color::white)
                return ::testing::AssertionFailure()
                       << part.name << ": a dyed face keeps a colour of its own";
        }
    }
    // Without this a model whose vertices all read the WHITE slot would pass, although no skin
    // could change it.
    if (dyed == 0) return ::testing::AssertionFailure() << model.name() << " has nothing to dye";
    return ::testing::AssertionSuccess();
}

TEST(MotorcycleModelsTest, ThePlayersMotorcyclesAreTheSameShapesInMoreDetailDyedThroughThePalette) {
    for (int i = 0; i < MotorcycleModels::MOTORCYCLE_COUNT; ++i) {
        const Model plain = MotorcycleModels::Motorcycle(i),
                    paintable = MotorcycleModels::PaintableMotorcycle(i);
        // Adds the motorcycle's name to every failure below, including those whose own message
        // does not say which one it was.
        SCOPED_TRACE(paintable.name());
        EXPECT_TRUE(WellFormed(paintable));
        EXPECT_TRUE(PaintsThroughThePalette(paintable));
        // The paintable version replaces the plain one on screen, so its size has to stay within
        // 0.12 of it.
        EXPECT_TRUE(VecNear(paintable.bounds().size(), plain.bounds().size(), 0.12f))
            << "the mirrors stand a little higher";
        EXPECT_GT(paintable.triangleCount(), plain.triangleCount()) << "spoked wheels, pegs, mirrors, plate";
        EXPECT_LE(paintable.triangleCount(), 1600) << "it fills a good part of the screen, but only once";
        // Like the seat, the exhaust is a place without a mesh; it has to lie behind the seat, at
        // a smaller z.
        EXPECT_EQ(paintable.Part("Exhaust")->mesh, nullptr);
        EXPECT_LT(paintable.PartPosition(paintable.Find("Exhaust")).z,
                  paintable.PartPosition(paintable.Find("Seat")).z);
        EXPECT_TRUE(OnTheGround(paintable));
    }
}

TEST(RiderModelsTest, ThePlayersRiderHasArmsAsBonesOfTheirOwnAndIsDyedThroughThePalette) {
    for (int character = 0; character < RiderModels::CHARACTER_COUNT; ++character) {
        const Model rider = RiderModels::PaintableRider(character);
        EXPECT_TRUE(WellFormed(rider));
        EXPECT_TRUE(PaintsThroughThePalette(rider));
        // The arms hang under the body as parts of their own, so they can be posed apart from it
        // and still follow its lean.
        EXPECT_TRUE(IsUnder(rider, "ArmLeft", "Body"));
        EXPECT_TRUE(IsUnder(rider, "ArmRight", "Body"));
        EXPECT_TRUE(IsUnder(rider, "Helmet", "Head"));
        EXPECT_NEAR(rider.bounds().max().z, RiderModels::HAND_OFFSET.z + 0.06f, 0.05f)
            << "hands on the grips";
        EXPECT_EQ(RiderModels::Rider(character).Find("ArmLeft"), -1) << "traffic's riders keep one body mesh";
    }
}

TEST(RiderModelsTest, EveryHelmetOfTheGarageHasItsModel) {
    for (const char* name : {"helmet-open-face", "helmet-classic", "helmet-racer", "helmet-skull",
                             "helmet-carbon", "helmet-gold"}) {
        // A new capture for each helmet, so that an error logged for one is not found while
        // checking another.
        LogCapture log;
        const Model helmet = RiderModels::Helmet(name);
        EXPECT_EQ(helmet.name(), name);
        EXPECT_TRUE(WellFormed(helmet));
        // An error with this name would mean that the helmet was not known and another model was
        // built in its place.
        EXPECT_FALSE(log.Contains(LogLevel::Error, name));
        // Worn turned a quarter about z, it must stand upright on the head: built turned back.
        const Bounds box = helmet.bounds();
        // A quarter turn about z swaps width and height, so the longer side has to lie along x
        // here to be the height when worn.
        EXPECT_GT(box.size().x, box.size().y) << name;
    }
    LogCapture log;
    // The model returned carries the name of the helmet really built, not the one that was asked
    // for.
    EXPECT_EQ(RiderModels::Helmet("helmet-tin-foil").name(), "helmet-open-face");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "helmet-tin-foil"));
}

// One row of the traffic table: a kind and the size its model should come close to.
struct Expected {
    TrafficKind kind;
    Vector3 size; // width, height, length
};

class TrafficTest : public ::testing::TestWithParam<Expected> {};

TEST_P(TrafficTest, IsWellFormedAndToScale) {
    Model vehicle = TrafficModels::Vehicle(GetParam().kind, 2);
    EXPECT_TRUE(WellFormed(vehicle));
    Vector3 size = vehicle.bounds().size();
    // Width and height may be off by 12% but length by only 6%: for the bus that means 2.2 to 2.8
    // wide and 10.34 to 11.66 long.
    EXPECT_TRUE(Near(size.x, GetParam().size.x, 0.12f)) << vehicle.name() << " width";
    EXPECT_TRUE(Near(size.y, GetParam().size.y, 0.12f)) << vehicle.name() << " height";
    EXPECT_TRUE(Near(size.z, GetParam().size.z, 0.06f)) << vehicle.name() << " length";
    EXPECT_TRUE(OnTheGround(vehicle));
    // The motorcycle gets the larger budget although it is the smallest vehicle. Its expected
    // height of 1.7 is the one used above for a motorcycle with its rider.
    const bool fourWheels = GetParam().kind != TrafficKind::Motorcycle;
    EXPECT_LE(vehicle.triangleCount(), fourWheels ? 600 : 900) << vehicle.name();
}

// A new kind of traffic is measured only once it has a row here.
INSTANTIATE_TEST_SUITE_P(Kinds, TrafficTest,
                         ::testing::Values(Expected{TrafficKind::Sedan, {1.8f, 1.5f, 4.2f}},
                                           Expected{TrafficKind::Hatch, {1.8f, 1.5f, 3.8f}},
                                           Expected{TrafficKind::Van, {1.95f, 2.1f, 4.9f}},
                                           Expected{TrafficKind::Truck, {2.45f, 3.3f, 7.5f}},
                                           Expected{TrafficKind::Bus, {2.5f, 3.2f, 11.0f}},
                                           Expected{TrafficKind::Motorcycle, {0.75f, 1.7f, 2.1f}}));

TEST(TrafficModelsTest, FourWheelersHaveTheirWheelsAndLampsInPlace) {
    for (TrafficKind kind :
         {TrafficKind::Sedan, TrafficKind::Hatch, TrafficKind::Van, TrafficKind::Truck, TrafficKind::Bus}) {
        Model vehicle = TrafficModels::Vehicle(kind, 0);
        SCOPED_TRACE(vehicle.name());
        const Bounds body = vehicle.bounds();
        // One mesh for the four wheels: on the ground, out to both sides, at both ends.
        ASSERT_NE(vehicle.Part("Wheels"), nullptr);
        const Bounds wheels = vehicle.Part("Wheels")->mesh->bounds();
        EXPECT_NEAR(wheels.min().y, 0.0f, 0.02f);
        EXPECT_LT(wheels.min().x, 0.0f);
        EXPECT_GT(wheels.max().x, 0.0f);
        // The extents are half the length, so for a sedan 4.2 long the wheels have to reach more
        // than 0.84 from the origin, both forward and back.
        EXPECT_GT(wheels.max().z, body.extents().z * 0.4f);
        EXPECT_LT(wheels.min().z, -body.extents().z * 0.4f);
        // The lamps' places stay named, for their effects: headlights in front, tail lights behind.
        for (const char* lamp : {"HeadlightLeft", "HeadlightRight"})
            EXPECT_NEAR(vehicle.PartPosition(vehicle.Find(lamp)).z, body.max().z, 0.15f) << lamp;
        // The tail lights may lie up to 0.15 from the rearmost point of the whole vehicle.
        for (const char* lamp : {"TailLightLeft", "TailLightRight"})
            EXPECT_NEAR(vehicle.PartPosition(vehicle.Find(lamp)).z, body.min().z, 0.15f) << lamp;
        // Left is -x and right is +x, seen in the direction of travel.
        EXPECT_LT(vehicle.PartPosition(vehicle.Find("HeadlightLeft")).x, 0.0f);
        EXPECT_GT(vehicle.PartPosition(vehicle.Find("HeadlightRight")).x, 0.0f);
    }
}

TEST(TrafficModelsTest, PaintNumbersWrapAndColourTheBody) {
    // With PAINT_COUNT paints, one past the end is followed by paint 1.
    EXPECT_EQ(TrafficModels::Paint(TrafficModels::PAINT_COUNT + 1), TrafficModels::Paint(1));
    // Negative numbers wrap too: -1 is the last paint. The % operator alone would leave -1 here,
    // as it keeps the sign of the left side.
    EXPECT_EQ(TrafficModels::Paint(-1), TrafficModels::Paint(TrafficModels::PAINT_COUNT - 1));
    // Kind and look are the same for both sedans, so the paint number is all that can change the
    // body's mean colour.
    Color a = MeanColor(*TrafficModels::Vehicle(TrafficKind::Sedan, 0).Part("Body")->mesh);
    Color b = MeanColor(*TrafficModels::Vehicle(TrafficKind::Sedan, 1).Part("Body")->mesh);
    EXPECT_NE(a, b);
}

TEST(TrafficModelsTest, NightLampsAndBusWindowsGlow) {
    Model day = TrafficModels::Vehicle(TrafficKind::Bus, 0, ModelLook::For(World::City));
    Model night = TrafficModels::Vehicle(TrafficKind::Bus, 0, ModelLook::For(World::CityNight));
    // Headlights is looked up here as a part with a mesh of its own, beside the named places
    // HeadlightLeft and HeadlightRight used above.
    for (const char* part : {"Headlights", "TailLightRight", "Windows"}) {
        EXPECT_FALSE(day.Part(part)->emissive) << part;
        EXPECT_TRUE(night.Part(part)->emissive) << part;
        EXPECT_GT(MeanColor(*night.Part(part)->mesh).grayscale(),
                  MeanColor(*day.Part(part)->mesh).grayscale());
    }
    // The body must stay a lit surface at night; if it glowed too, the lamps and windows would not
    // stand out.
    EXPECT_FALSE(night.Part("Body")->emissive);
}

} // namespace
} // namespace zorbel::modeltest
