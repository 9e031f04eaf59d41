#include <gtest/gtest.h>

#include "app/LevelCatalog.h"
#include "app/race/RaceTraffic.h"
#include "app/race/TrafficDressing.h"
#include "core/GameLayers.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TempFolder.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyDie.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {
namespace {

// A wreck slides to the roadside before it blows up: the slide has to be seen (it lasts a while and moves
// no faster than traffic hit at speed would), never a jump down the road.
TEST(RaceTrafficTest, EveryKindOfEveryWorldSlidesWhereItCanBeSeen) {
    constexpr float SHORTEST_SLIDE_SECONDS = 0.6f;
    constexpr float FASTEST_SLIDE = 30.0f; // metres per second
    const LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    for (const char* name : {"Desert01", "Ocean01", "Snow01", "City01", "CityNight01"}) {
        {
            Engine engine;
            GameLayers::Register();
            LevelFlow::StandIn().level = *catalog.Find(name);
            RaceTraffic traffic;
            traffic.Load(ZORBEL_CONTENT_DIR);
            const auto definition = catalog.FindDefinition(name);
            EnemySpawner* spawner = traffic.Start(GameObject::Create("Race"), definition->Look());
            ASSERT_NE(spawner, nullptr);
            ASSERT_FALSE(spawner->enemies.empty()) << name;
            for (const EnemySpawner::Rate& rate : spawner->enemies) {
                const EnemyDie* die = rate.enemy->GetComponent<EnemyDie>();
                ASSERT_NE(die, nullptr) << name;
                const std::string kind = rate.enemy->gameObject()->name();
                EXPECT_GE(1.0f / die->crashSpeed, SHORTEST_SLIDE_SECONDS) << name << " " << kind;
                EXPECT_LE(die->maxDistance * die->crashSpeed, FASTEST_SLIDE) << name << " " << kind;
                EXPECT_GT(die->maxDistance, 5.0f) << name << " " << kind << " still leaves its lane";
            }
        }
    }
}

// The traffic's look comes from the content folder the game was given, like its tables, not from the source
// tree an installed game doesn't have.
TEST(RaceTrafficTest, TheLookIsReadFromTheContentFolderTheTablesCameFrom) {
    TempFolder content;
    const std::filesystem::path shipped = ZORBEL_CONTENT_DIR;
    std::filesystem::copy_file(shipped / "traffic.json", content.Path() / "traffic.json");
    std::string effects = ReadBytes(shipped / "traffic-effects.json");
    const std::string brake = "\"brake\": \"#FF2828\"";
    ASSERT_NE(effects.find(brake), std::string::npos);
    effects.replace(effects.find(brake), brake.size(), "\"brake\": \"#00FF00\"");
    WriteBytes(content.Path() / "traffic-effects.json", effects);

    Engine engine;
    RaceTraffic traffic;
    traffic.Load(content.Path());
    EXPECT_EQ(TrafficDressing::Effects().brakeLight, Color::FromBytes(0, 255, 0));
}

} // namespace
} // namespace zorbel
