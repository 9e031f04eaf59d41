#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/GameProcess.h"
#include "core/GameSceneFixture.h"
#include "engine/Engine.h"
#include "platform/KeyValueStore.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"

// The garage's scripts in tests/scripts, each run by the game's --ui-script driver on a data folder whose
// record holds what the script says it needs.
namespace zorbel::apptest {
namespace {

const std::filesystem::path SCRIPTS = std::filesystem::path(ZORBEL_CONTENT_DIR) / ".." / "tests" / "scripts";

class GarageScriptsTest : public scenetest::GameSceneTest {
protected:
    /// The game's own first start on the folder (the privacy prompt accepted), then `change` made to its
    /// record as the game keeps it, with the tutorial done.
    void Prepare(const std::function<void()>& change) {
        const auto accept =
            m_data.path().parent_path() / ("zorbel-accept-" + std::to_string(::getpid()) + ".ui");
        std::ofstream(accept) << "press GDPRAcceptButton\nexpect scene Home\n";
        const GameRun run = Script(accept);
        std::filesystem::remove(accept);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        WithRecord([&] {
            GamePrefs::SetTutorial(false);
            change();
        });
    }
    /// Opens the folder's record in an engine of its own, lets `use` read or change it, and saves it.
    void WithRecord(const std::function<void()>& use) {
        EndEngine();
        std::unique_ptr<KeyValueStore> store = KeyValueStore::Open(m_data.path() / "prefs.sqlite3");
        ASSERT_NE(store, nullptr);
        auto progress = std::make_unique<ProgressBootstrap>();
        auto engine = std::make_unique<Engine>();
        GameLayers::Register();
        progress->Start(store.get(), m_data.path());
        engine->Frame(0.0f); // the record loads
        use();
        GamePrefs::ForceSave();
        engine.reset(); // the engine's objects go before the store they save to
    }
    GameRun Script(const std::filesystem::path& script) {
        return RunGameBinary("--headless " + m_data.option() + " --ui-script '" + script.string() + "'");
    }

    FreshDataDir m_data{"garage-script"};
};

TEST_F(GarageScriptsTest, AMotorcycleIsRefusedWithOneCoinTooFewAndBoughtWithEnough) {
    Prepare([] {
        GamePrefs::SetSkulls(3);
        GamePrefs::SetMoney(1499); // Ice Cream costs 1.500 and three skulls
    });
    GameRun run = Script(SCRIPTS / "garage-buy-motorcycle.ui");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    WithRecord([] {
        EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
        EXPECT_EQ(GamePrefs::Money(), 1499u);
        GamePrefs::SetMoney(1500);
    });
    run = Script(SCRIPTS / "garage-buy-motorcycle-enough.ui");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    WithRecord([] {
        EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
        EXPECT_EQ(GamePrefs::Money(), 0u);
    });
}

TEST_F(GarageScriptsTest, PowerUsesBoughtBeforeTheRaceAreChargedAndShownOnTheHud) {
    Prepare([] { GamePrefs::SetMoney(2000); });
    const GameRun run = Script(SCRIPTS / "garage-power-uses.ui");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GarageScriptsTest, AHelmetBoughtIsStillWornAfterARestart) {
    Prepare([] { GamePrefs::SetMoney(5000); });
    GameRun run = Script(SCRIPTS / "garage-helmet-restart.ui");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Script(SCRIPTS / "garage-helmet-restart-again.ui");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    WithRecord([] {
        EXPECT_TRUE(GamePrefs::IsHelmetAvailable(2));
        EXPECT_TRUE(GamePrefs::IsHelmetAvailable(4));
        EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character()), 2);
    });
}

} // namespace
} // namespace zorbel::apptest
