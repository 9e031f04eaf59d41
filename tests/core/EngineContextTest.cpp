#include <gtest/gtest.h>

#include "core/CheckTime.h"
#include "core/Game.h"
#include "core/GameSceneFixture.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "core/RaceState.h"
#include "engine/ContextValue.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Screen.h"

namespace zorbel {
namespace {

// A manager of the kind the game has: one live instance, reached through a static name.
class Manager : public Component {
public:
    static constexpr InstanceSlot<Manager> instance{};
    void Awake() override { instance = this; }
};

struct HeardTag;
constexpr ContextValue<int, HeardTag> heard{0};

// Everything a run leaves behind in its engine: the status and clock, a handler on the bus, a manager, a
// drawn random number, a moved transform, a stand-in's level, a named layer, a screen size.
void Dirty() {
    Game::SetStatus(GameStatus::Playing);
    Game::SetTimeElapsed(42.0f);
    Game::transcurrentTime = 7.0f;
    Hermes::AddListener(HermesEvent::LevelDone, Hermes::Callback([] { heard += 1; }));
    GameObject::Create("Manager")->AddComponent<Manager>();
    Random::InitState(99);
    GameObject* mover = GameObject::Create("Mover");
    EngineBook& book = EngineContext::Current().book;
    book.touchMark = book.transformStamp; // as the renderer does once it has read the log
    mover->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    LevelFlow::StandIn().level.maxTime = 5;
    LayerMask::SetLayerName(20, "Scratch");
    Screen::SetResolution(2400, 1080);
}

TEST(EngineContextTest, TwoEnginesOneAfterTheOtherShareNothing) {
    std::uint32_t firstDraw = 0;
    {
        Engine engine;
        firstDraw = Random::NextUInt();
        Dirty();
        Hermes::Broadcast(HermesEvent::LevelDone);
        EXPECT_EQ(heard, 1);
        EXPECT_NE(Manager::instance.Get(), nullptr);
        EXPECT_FALSE(EngineContext::Current().book.touched.empty());
    }
    EXPECT_EQ(Manager::instance.Get(), nullptr) << "no engine, no manager";
    Engine engine;
    EXPECT_EQ(Game::Status(), GameStatus::StartGame);
    EXPECT_EQ(Game::BackStatus(), GameStatus::StartGame);
    EXPECT_EQ(Game::TimeElapsed(), 0.0f);
    EXPECT_EQ(Game::transcurrentTime, 0.0f);
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::LevelDone));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Manager::instance.Get(), nullptr);
    EXPECT_EQ(Random::NextUInt(), firstDraw) << "the generator starts from its default seed again";
    EXPECT_TRUE(EngineContext::Current().book.touched.empty());
    EXPECT_EQ(LevelFlow::StandIn().level.maxTime, Level{}.maxTime);
    EXPECT_EQ(LayerMask::NameToLayer("Scratch"), -1);
    EXPECT_EQ(Screen::width(), Screen::DEFAULT_WIDTH);
}

TEST(EngineContextTest, WithNoEngineReadsGiveTheStartingValuesAndWritesAreDropped) {
    LogCapture log;
    Game::SetStatus(GameStatus::Playing);
    heard = 3;
    EXPECT_EQ(Game::Status(), GameStatus::StartGame);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(Hermes::AddListener(HermesEvent::LevelDone, Hermes::Callback([] {})));
    Hermes::Broadcast(HermesEvent::LevelDone); // nobody to tell, nothing to crash
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No engine is running"));
}

// The race scene holds what lasts one race: a restart loads a new one and starts clean.
class RaceStateTest : public scenetest::GameSceneTest {
protected:
    struct FlagTag;
    static constexpr RaceValue<bool, FlagTag> flag{false};

    RaceStateTest() {
        SceneManager::Register("Race", [](Scene&) {
            GameObject::Create("Game")->AddComponent<Game>();
            GameObject::Create("Check")->AddComponent<CheckTime>()->index = 0;
        });
        SceneManager::Register("Pause", [](Scene&) { GameObject::Create("PausePage"); });
    }
};

TEST_F(RaceStateTest, ARestartedRaceStartsWithCleanPerRaceState) {
    ASSERT_TRUE(SceneManager::LoadScene("Race"));
    Scene* race = SceneManager::GetActiveScene();
    flag = true;
    ASSERT_TRUE(SceneManager::LoadScene("Pause", LoadSceneMode::Additive));
    EXPECT_EQ(RaceScene::Current(), race) << "a page over the race is not the race";
    EXPECT_TRUE(flag);

    ASSERT_TRUE(SceneManager::LoadScene("Race")); // the restart: the same race, a new scene
    Frame();
    EXPECT_NE(RaceScene::Current(), race);
    EXPECT_FALSE(flag);
    EXPECT_EQ(CheckTime::indexInstance(), 0);
}

} // namespace
} // namespace zorbel
