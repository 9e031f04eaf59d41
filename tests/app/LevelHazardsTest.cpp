/*
 * Follows the hazards of a level from its file to the objects in the scene. The first two tests
 * stay with the text: hazards survive writing and reading, and a bad one refuses the level with
 * its index and field. ShippedHazardsTest then loads one real level of each world as a scene and
 * compares its Obstacle, MeteoriteTrigger, DisableKillZone and Hole objects with the definition
 * they were laid from. The definition is what the counts and places are measured against, so the
 * tests hold when a level is changed.
 */
#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"

#include "app/LevelCatalog.h"
#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"
#include "app/level/LevelHazards.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "items/DisableKillZone.h"
#include "items/Hole.h"
#include "items/KillZone.h"
#include "items/MeteoriteTrigger.h"
#include "items/Obstacle.h"
#include "road/Road.h"

namespace zorbel {
namespace {

TEST(LevelHazardsFormatTest, HazardsRoundTripAndOlderFilesLoadWithout) {
    LevelGeneratorOptions o;
    o.name = "Hazards";
    o.seed = 12;
    LevelDefinition def = LevelGenerator::Generate(o);
    // With no hazards the comparison below would pass without showing anything.
    ASSERT_FALSE(def.hazards.empty());
    const LevelLoadResult back = LevelFormat::Parse(LevelFormat::Write(def), "Hazards.json");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.definition->hazards, def.hazards);

    // The same level without hazards is the same level otherwise, and writes no hazards key at all.
    o.hazards = false;
    LevelDefinition plain = LevelGenerator::Generate(o);
    EXPECT_TRUE(plain.hazards.empty());
    // A level without hazards leaves the key out instead of writing an empty list.
    EXPECT_EQ(LevelFormat::Write(plain).find("hazards"), std::string::npos);
    // Once the hazards are put back, the two levels have to be equal in full. A generator that let
    // the hazards option disturb its road or scenery would fail here.
    plain.hazards = def.hazards;
    EXPECT_EQ(plain, def);
}

TEST(LevelHazardsFormatTest, ABadHazardRefusesTheLevelWithItsField) {
    LevelGeneratorOptions o;
    o.name = "Bad";
    const std::string text = LevelFormat::Write(LevelGenerator::Generate(o));
    // Relies on how Write lays out a hazard, with kind first and one space after the colon. The
    // errors below name hazards[0], so the first obstacle in the text also has to be the first
    // hazard.
    const std::string from = R"({"kind": "Obstacle")";
    struct Case {
        std::string replacement, error;
    };
    const Case cases[] = {
        {R"({"kind": "Volcano")",
         "Bad.json: 'hazards[0].kind' must be one of Obstacle, KillZone, Hole, Meteorite"},
        {R"({"kind": 3)", "Bad.json: 'hazards[0].kind' must be text"},
    };
    for (const Case& c : cases) {
        std::string broken = text;
        broken.replace(broken.find(from), from.size(), c.replacement);
        EXPECT_EQ(LevelFormat::Parse(broken, "Bad.json").error, c.error);
    }
    std::string far = text;
    const std::string distance = R"("distance": )";
    // Searches from the obstacle's kind onward, because checkpoints have a distance key too and
    // may come earlier in the text.
    const std::size_t at = far.find(distance, far.find(from));
    // Replaces everything from the key up to the next comma, so the distance must not be the
    // hazard's last field. For example "distance": 120.0 becomes "distance": 99999 and the comma
    // stays.
    far.replace(at, far.find(',', at) - at, R"("distance": 99999)");
    EXPECT_NE(LevelFormat::Parse(far, "Bad.json").error.find("'hazards[0].distance' must be between 0 and"),
              std::string::npos);
}

// Runs each test once per level named at the end of the file. The definition is kept beside the
// loaded scene, so a test can go through both.
class ShippedHazardsTest : public scenetest::GameSceneTest,
                           public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
        definition = catalog.FindDefinition(GetParam());
        ASSERT_TRUE(definition);
        // The flow is given its level before the scene is loaded, so whatever asks for it while
        // the scene is built gets this level.
        LevelFlow::StandIn().level = definition->level;
        catalog.RegisterScenes();
        ASSERT_TRUE(SceneManager::LoadScene(GetParam()));
        // A frame of no length lets the new objects start without moving the game's clock on.
        Frame(0.0f); // the hazards start
    }

    int Count(HazardKind kind) const {
        return static_cast<int>(std::count_if(definition->hazards.begin(), definition->hazards.end(),
                                              [kind](const HazardDefinition& h) { return h.kind == kind; }));
    }

    LevelCatalog catalog;
    std::shared_ptr<const LevelDefinition> definition;
};

TEST_P(ShippedHazardsTest, EveryWorldHasEachKindOfHazard) {
    for (HazardKind kind :
         {HazardKind::Obstacle, HazardKind::KillZone, HazardKind::Hole, HazardKind::Meteorite})
        EXPECT_GT(Count(kind), 0) << HazardKindName(kind);
    // The count has to match exactly, so a hazard laid twice fails as well as one left out.
    EXPECT_EQ(static_cast<int>(GameObject::FindObjectsOfType<Obstacle>().size()),
              Count(HazardKind::Obstacle));
    EXPECT_EQ(static_cast<int>(GameObject::FindObjectsOfType<MeteoriteTrigger>().size()),
              Count(HazardKind::Meteorite));
    // Each ramp lays its own drops, with their disarming zone, beside and beyond its flight.
    EXPECT_EQ(GameObject::FindObjectsOfType<DisableKillZone>().size(),
              static_cast<std::size_t>(Count(HazardKind::KillZone)) + definition->ramps.size());
}

TEST_P(ShippedHazardsTest, ObstaclesStandOnTheRoadOnTheirLanes) {
    const int road = 1 << LayerMask::NameToLayer("Road");
    for (const HazardDefinition& h : definition->hazards) {
        if (h.kind != HazardKind::Obstacle) continue;
        // Sorts the offset into a lane: -3.5 is left, 3.5 is right, and from -1 to 1 counts as the
        // centre.
        const RailType lane =
            h.offset < -1.0f ? RailType::Left : (h.offset > 1.0f ? RailType::Right : RailType::Center);
        bool found = false;
        for (Obstacle* o : GameObject::FindObjectsOfType<Obstacle>()) {
            // Pairs an obstacle with its definition by x alone, within 0.01. Should two obstacles
            // share that x, both are held to this hazard's lane.
            if (std::abs(
                    o->Record().position.x -
                    LevelHazards::At(LevelGeometry::Build(*definition), h.distance, h.offset).position.x) >
                0.01f)
                continue;
            found = true;
            EXPECT_EQ(o->railType, lane) << h.distance;
            RaycastHit hit;
            // The ray starts 2 above the obstacle and is 5 long, so it finds road down to 3 below
            // it. The mask keeps it from hitting the obstacle's own collider, unless that is on
            // the Road layer.
            ASSERT_TRUE(Physics::Raycast(o->transform()->position() + Vector3::up * 2.0f, Vector3::down, hit,
                                         5.0f, road));
            EXPECT_NEAR(hit.point.y, o->transform()->position().y, 0.3f)
                << "on the surface at " << h.distance;
        }
        EXPECT_TRUE(found) << h.distance;
    }
}

TEST_P(ShippedHazardsTest, HolesCutTheirRoadPieceThroughItsOwnMaterial) {
    const std::vector<Hole*> holes = GameObject::FindObjectsOfType<Hole>();
    ASSERT_EQ(static_cast<int>(holes.size()), Count(HazardKind::Hole));
    for (Hole* hole : holes) {
        // The next line takes entry 0, so a hole must have its one road piece to cut.
        ASSERT_EQ(hole->meshRenders.size(), 1u);
        auto* renderer = hole->meshRenders[0]->GetComponent<MeshRenderer>();
        const Material& m = *renderer->sharedMaterial();
        EXPECT_EQ(m.shader(), LevelHazards::HOLE_SHADER);
        // The material holds values for two holes, A and B, and isFirstHole tells which set
        // belongs to this one. Reading the other set would compare the position with another
        // hole's centre.
        const Vector4 center = m.GetVector(hole->isFirstHole ? Hole::CENTER_A : Hole::CENTER_B);
        EXPECT_LT(Vector3::Distance(Vector3(center), hole->transform()->position()), 0.01f);
        EXPECT_GT(m.GetVector(hole->isFirstHole ? Hole::RADIO_A : Hole::RADIO_B).x, 0.0f);
        EXPECT_NE(hole->GetComponentInChildren<KillZone>(), nullptr) << "landing in it is a fall";
    }
    // The other road pieces keep the shared plain road material.
    GameObject* first = GameObject::Find("road-0");
    // The lookup is by name and expects the first road piece to have no hole, or its shader would
    // be the hole shader.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetComponent<MeshRenderer>()->sharedMaterial()->shader(), "Lit");
}

// One level of each of the five worlds. The three tests above run for each, which makes 15 runs.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedHazardsTest,
                         ::testing::Values("Desert01", "Ocean01", "Snow01", "City01", "CityNight01"));

} // namespace
} // namespace zorbel
