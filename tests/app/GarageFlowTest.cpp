#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "controls/BoostButton.h"
#include "controls/ControlScenes.h"
#include "core/GameSceneFixture.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"
#include "flow/FlowPages.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/LoadingPlayButton.h"
#include "flow/RecordRiderProgress.h"
#include "hud/HudScenes.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageBuyItemButton.h"
#include "menus/garage/GarageHelmetButton.h"
#include "menus/garage/GarageScene.h"
#include "menus/garage/GarageTabManager.h"
#include "platform/KeyValueStore.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "rider/HelmetManager.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"
#include "rider/RiderProgress.h"
#include "ui/FButton.h"
#include "ui/text/AtlasText.h"

// The garage and the power shop inside the whole game: the level map leads to the garage, whose purchases
// the pre-race page, the race and the next start of the game find where they were left.
namespace zorbel {
namespace {

class GarageFlowTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    GarageFlowTest() {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        StartGame();
    }
    ~GarageFlowTest() override {
        m_next.reset();
        EndEngine(); // the engine's objects go before the store they save to
    }

    /// What the app puts in an engine before its first frame: the race templates, the record, every scene.
    void StartGame() {
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        m_progress = std::make_unique<ProgressBootstrap>();
        m_progress->Start(m_store.get(), m_folder.Path());
        m_catalog.RegisterScenes(true);
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        GarageScene::Register(ZORBEL_CONTENT_DIR, &RaceAssembly::DressStore);
        FlowPages::Register();
        RacePowers::EnsureManager(ZORBEL_CONTENT_DIR);
        {
            Engine::BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->levels = m_catalog.levels();
        }
        Engine::Current().Frame(0.0f);
    }
    /// The game ends without its quit save (a crash, a killed process) and starts again on the same store.
    void Restart() {
        EndEngine();
        m_next = std::make_unique<Engine>();
        GameLayers::Register();
        StartGame();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Current().Frame(DT);
    }
    template <typename Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    /// Presses the button on the object of that name, as a script presses it.
    void Press(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        FButton* button = go->GetComponent<FButton>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        Frames(2);
    }
    /// From the level map to the garage, as the player goes.
    void ToTheGarage() {
        LevelManager::LoadLevelSelected();
        ASSERT_TRUE(FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::LEVEL_MENU); }));
        Frames(2);
        Press("GarageButton");
        ASSERT_TRUE(FramesUntil([] { return Garage::instace && Garage::instace->stand.Display(); }));
    }
    /// Loads a level and waits for its PLAY.
    LoadingPlayButton* ToThePreRacePage(const std::string& level) {
        LevelManager::LoadLevel(level);
        LoadingPlayButton* play = nullptr;
        FramesUntil([&] {
            play = GameObject::FindObjectOfType<LoadingPlayButton>();
            return SceneManager::IsLoaded(level) && play && play->isActiveAndEnabled();
        });
        return play;
    }

    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    LevelCatalog m_catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    std::unique_ptr<ProgressBootstrap> m_progress;
    std::unique_ptr<Engine> m_next;
};

TEST_F(GarageFlowTest, AMotorcycleIsBoughtFromTheLevelMapsGarageWithEnoughCoinsAndNotWithTooFew) {
    GamePrefs::SetSkulls(3);
    GamePrefs::SetMoney(1499); // Ice Cream costs 1.500 and three skulls
    ToTheGarage();
    Press("GarageArrowButton Right");
    ASSERT_EQ(Garage::instace->stand.Type(), PlayerMotocycle::IceCream);
    Press("GarageBuyButton");
    ASSERT_TRUE(FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::PROMPT); }));
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
    EXPECT_EQ(GamePrefs::Money(), 1499u);
    Press("GarageCoinsOkButton");
    EXPECT_TRUE(FramesUntil([] { return !SceneManager::IsLoaded(FlowScenes::PROMPT); }));

    GamePrefs::SetMoney(1500);
    Press("GarageBuyButton");
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
    EXPECT_EQ(GamePrefs::SelectedShip(), PlayerMotocycle::IceCream);
    EXPECT_EQ(GamePrefs::Money(), 0u);
    ASSERT_TRUE(GameObject::Find("GaragePlayButton")) << "bought and selected: play";

    // The race is ridden on it.
    GamePrefs::SetSelectedLevel("Desert01");
    Press("GaragePlayButton");
    ASSERT_TRUE(FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::LOADING_POWERS); }));
    LoadingPlayButton* play = ToThePreRacePage("Desert01");
    ASSERT_NE(play, nullptr);
    play->Press();
    ASSERT_TRUE(FramesUntil([] { return Player::instance.Get() != nullptr; }));
    EXPECT_NE(Player::instance->name().find("IceCream"), std::string::npos) << Player::instance->name();
}

TEST_F(GarageFlowTest, PowerUsesBoughtBeforeARaceAreChargedAtItsStartAndShownOnTheHud) {
    GamePrefs::SetMoney(2000);
    LoadingPlayButton* play = ToThePreRacePage("Desert01");
    ASSERT_NE(play, nullptr);
    Press("LoadingBoostButton Nitro"); // 300 coins a use
    Press("LoadingBoostButton Nitro");
    EXPECT_EQ(GamePrefs::Money(), 2000u) << "reserved, not charged";
    play->Press();
    Frames(3);
    EXPECT_EQ(GamePrefs::Money(), 1400u);
    EXPECT_TRUE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));
    EXPECT_EQ(GamePrefs::GetBoostCount(GamePrefs::PRIMARY_BOOST), 2);

    BoostButton* button = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        button = GameObject::FindObjectOfType<BoostButton>();
        return button && button->shown();
    })) << "the race's HUD has the carried power's button";
    EXPECT_EQ(button->boostType(), BoostType::Nitro);
    EXPECT_EQ(button->GetCount(), 2);
    ASSERT_NE(button->counter.Get(), nullptr);
    EXPECT_EQ(button->counter->text, "2");
}

TEST_F(GarageFlowTest, AHelmetBoughtIsStillWornAfterARestartAndRidesTheRace) {
    GamePrefs::SetMoney(5000);
    ToTheGarage();
    Press("GarageShopButton");
    ASSERT_TRUE(GarageTabManager::instance->IsOpen());
    Frames(2);
    for (int helmet : {2, 4}) {
        Press("GarageHelmetButton " + std::to_string(helmet)); // a preview with its buy control
        GameObject* tile = GameObject::Find("GarageHelmetButton " + std::to_string(helmet));
        ASSERT_NE(tile, nullptr);
        tile->GetComponentInChildren<GarageBuyItemButton>()->Press();
        Frames(2);
    }
    Press("GarageHelmetButton 2"); // owned: back on
    EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character()), 2);

    Restart();
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(2));
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(4));
    EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character()), 2);
    LoadingPlayButton* play = ToThePreRacePage("Desert01");
    ASSERT_NE(play, nullptr);
    play->Press();
    ASSERT_TRUE(FramesUntil([] { return Player::instance.Get() != nullptr; }));
    Frames(2);
    ASSERT_NE(HelmetManager::instance.Get(), nullptr);
    const Helmet* worn = HelmetManager::instance->CurrentHelmet();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn, &HelmetManager::instance->helmets[1]);
    EXPECT_FLOAT_EQ(Player::instance->GetPlayerShield()->HelmetBonus, worn->bonus / 100.0f);
}

} // namespace
} // namespace zorbel
