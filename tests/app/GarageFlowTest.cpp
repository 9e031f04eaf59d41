/*
 * Plays the whole game inside the test process, frame by frame, by pressing buttons found by
 * object name, and then reads the saved preferences, the garage's stand and the rider in the race.
 * StartGame wires a fresh engine to the store, and Restart does it again on that same store, so
 * whatever survives must have been saved. ToTheGarage and ToThePreRacePage bring a test to a page
 * and wait until it can be used. LookOf turns a dressed figure into a plain value, so that the
 * stand and the race can be compared after the stand's objects are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/LevelCatalog.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RacePowers.h"
#include "app/race/RiderDressing.h"
#include "app/race/RiderStandSkins.h"
#include "controls/BoostButton.h"
#include "controls/ControlScenes.h"
#include "core/GameSceneFixture.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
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
#include "rider/PlayerSkins.h"
#include "rider/RiderProgress.h"
#include "rider/SkinCatalogue.h"
#include "ui/FButton.h"
#include "ui/text/AtlasText.h"

// The garage and the power shop inside the whole game: the level map leads to the garage, whose purchases
// the pre-race page, the race and the next start of the game find where they were left.
namespace zorbel {
namespace {

// The base class supplies the first engine, and m_next holds the one made by Restart. The store,
// the folder and the level catalogue live through restarts; object pointers taken before a restart
// must not be used after it.
class GarageFlowTest : public scenetest::GameSceneTest {
protected:
    // One frame at sixty a second, so the default limit of 600 frames in FramesUntil is ten
    // seconds of game time.
    static constexpr float DT = 1.0f / 60.0f;

    // The store has to be open first, since StartGame hands its raw pointer to the progress
    // bootstrap.
    GarageFlowTest() {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        StartGame();
    }
    ~GarageFlowTest() override {
        // Empty unless Restart ran. The engines are ended by hand because a derived class's
        // members are destroyed before its base, so an engine left to the base would outlive
        // m_store.
        m_next.reset();
        EndEngine(); // the engine's objects go before the store they save to
    }

    /// What the app puts in an engine before its first frame: the race templates, the record, every scene.
    void StartGame() {
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        RacePowers::Configure(ZORBEL_CONTENT_DIR, std::nullopt);
        // The rider code reads its progress through this interface, and the implementation belongs
        // to the current engine, so each new engine needs the call again.
        RiderProgress::Install(&EngineContext::Current().Get<RecordRiderProgress>());
        m_progress = std::make_unique<ProgressBootstrap>();
        m_progress->Start(m_store.get(), m_folder.Path());
        m_catalog.RegisterScenes(true);
        HudScenes::Register(&FlowPages::DressRaceHud);
        ControlScenes::Register();
        GarageScene::Register(ZORBEL_CONTENT_DIR, &RaceAssembly::DressStore);
        RiderStandSkins::Register();
        FlowPages::Register();
        RacePowers::EnsureManager(ZORBEL_CONTENT_DIR);
        {
            // The level list is filled in while the scope is still open, and the scope closes
            // before the first frame runs.
            Engine::BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->levels = m_catalog.levels();
        }
        // A frame of zero length gets the engine past its first update without moving game time.
        Engine::Current().Frame(0.0f);
    }
    /// The game ends without its quit save (a crash, a killed process) and starts again on the same store.
    void Restart() {
        // Memory is dropped and only m_store carries over. The layers are registered here because
        // StartGame does not do it.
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
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. A timeout only returns false; the caller has to assert on
        // it.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    /// Presses the button on the object of that name, as a script presses it.
    void Press(const std::string& name) {
        // A failed assertion here leaves only this helper, and the test goes on. The press goes
        // straight to the component with no pointer input, and the two frames afterwards let its
        // effects show before the caller looks.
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
        // The garage existing is not enough: the tests use the stand's model at once, so the wait
        // includes it.
        ASSERT_TRUE(FramesUntil([] { return Garage::instace && Garage::instace->stand.Display(); }));
    }
    /// Loads a level and waits for its PLAY.
    LoadingPlayButton* ToThePreRacePage(const std::string& level) {
        LevelManager::LoadLevel(level);
        LoadingPlayButton* play = nullptr;
        // The button is looked up again at each check and has to be active, with the level loaded
        // as well. Callers check the result for null before pressing it.
        FramesUntil([&] {
            play = GameObject::FindObjectOfType<LoadingPlayButton>();
            return SceneManager::IsLoaded(level) && play && play->isActiveAndEnabled();
        });
        return play;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the store has closed
    // its file in it, and the bootstrap goes before the store it points to.
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    LevelCatalog m_catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    std::unique_ptr<ProgressBootstrap> m_progress;
    std::unique_ptr<Engine> m_next;
};

/// What a rider's dressable parts show: per part the material and the colours its mesh is drawn in, the
/// outfit and paint put on, and the helmet (its shell, where it sits, whether the figure's own shows).
struct Look {
    using Part = std::tuple<std::string, std::string, std::set<std::tuple<float, float, float>>>;
    // Kept in the order LookOf walks the lists, so equality also demands the same parts in the
    // same order.
    std::vector<Part> parts;
    int outfit = -1, paint = -1;
    std::string helmetShell; // mesh of the helmet model worn; empty for none
    std::string helmetOn;
    Vector3 helmetAt;
    Quaternion helmetTurn;
    bool ownHelmetShown = false;
    // Compares each field, floats exactly, so a field added later joins the comparison by itself.
    bool operator==(const Look&) const = default;
};

/// The colours the renderers' meshes draw in.
std::set<std::tuple<float, float, float>> Colours(const MeshRenderer& r) {
    // A set ignores how many vertices share a colour and in which order. A renderer without a mesh
    // gives an empty set.
    std::set<std::tuple<float, float, float>> out;
    const MeshFilter* filter = r.GetComponent<MeshFilter>();
    if (filter && filter->mesh)
        for (const Color& c : filter->mesh->colors)
            out.insert({c.r, c.g, c.b});
    return out;
}

// One part with an exactly equal colour is enough; empty references are skipped.
bool Wears(const std::vector<Ref<MeshRenderer>>& parts, const Color& colour) {
    for (const Ref<MeshRenderer>& r : parts)
        if (r && Colours(*r).count({colour.r, colour.g, colour.b})) return true;
    return false;
}

// Missing renderers and materials are written down under stand-out names instead of being skipped,
// so a gap on one figure shows up as a difference.
Look LookOf(const PlayerSkins& skins, const GameObject* helmet) {
    Look look;
    for (const auto* list :
         {&skins.character, &skins.vehicle, &skins.comand, &skins.frontWheel, &skins.backWheel})
        for (const Ref<MeshRenderer>& r : *list)
            look.parts.emplace_back(r ? r->gameObject()->name() : "missing",
                                    r && r->sharedMaterial() ? r->sharedMaterial()->name() : "none",
                                    r ? Colours(*r) : std::set<std::tuple<float, float, float>>{});
    look.outfit = skins.CharacterSkinIndex();
    look.paint = skins.MotocycleSkinIndex();
    // With no helmet the fields keep their defaults. A worn helmet without a mesh gets a text of
    // its own, because an empty shell means none is worn.
    if (helmet) {
        const MeshFilter* shell = helmet->GetComponentInChildren<MeshFilter>(true);
        look.helmetShell = shell && shell->mesh ? shell->mesh->name() : "no mesh";
        look.helmetOn = helmet->transform()->parent()->gameObject()->name();
        // Position and turn are relative to the parent, so figures standing in different places of
        // different scenes can still be equal.
        look.helmetAt = helmet->transform()->localPosition();
        look.helmetTurn = helmet->transform()->localRotation();
    }
    // Only direct children of the head bone are searched; if none has the name, the flag stays
    // false.
    if (const Transform* head = skins.headBone.Get())
        for (const Transform* child : head->children())
            if (child->gameObject()->name() == HelmetManager::OWN_HELMET)
                look.ownHelmetShown = child->gameObject()->activeSelf();
    return look;
}

TEST_F(GarageFlowTest, TheStandWearsTheRidersOwnSkinsAndEachChoiceInTheShopAtOnce) {
    ToTheGarage();
    MotocycleStand& stand = Garage::instace->stand;
    const PlayerSkins* skins = stand.Display()->GetComponent<PlayerSkins>();
    ASSERT_NE(skins, nullptr) << "the stand shows the template's store model";
    // The figures and the offers are the skins': what the race's rider is dressed from.
    EXPECT_EQ(std::tuple(stand.HP(), stand.Weight(), stand.Nitro(), stand.Shield()),
              std::tuple(skins->HPdetail, skins->Wdetail, skins->Ndetail, skins->Sdetail));
    int best = 0;
    for (const SkinCatalogue::Motorcycle& m : RiderDressing::Skins().motorcycles())
        best = std::max(best, m.HPdetail);
    EXPECT_EQ(stand.Best().power, best) << "the power bar is full at the strongest of the skins' motorcycles";
    const StandSkins::Offers outfits = stand.CharacterSkins();
    ASSERT_EQ(outfits.size(), skins->characterSkins.size());
    // Index 2 is read next, and index 3 of the paints below, so the sizes are asserted first.
    ASSERT_GE(outfits.size(), 3u);
    EXPECT_EQ(outfits[2].price, skins->characterSkins[2].price);
    const StandSkins::Offers paints = stand.MotocycleSkins();
    ASSERT_EQ(paints.size(), skins->motocycleSkins.size());
    ASSERT_GE(paints.size(), 4u);
    EXPECT_EQ(paints[3].price, skins->motocycleSkins[3].price);

    Press("GarageShopButton");
    const Color jacket = skins->characterSkins[2].palette.colors[SkinPalette::PAINT];
    const Color paint = skins->motocycleSkins[3].palette.colors[SkinPalette::PAINT];
    // Neither colour may be visible yet, or finding it after the press would prove nothing.
    ASSERT_FALSE(Wears(skins->character, jacket));
    ASSERT_FALSE(Wears(skins->vehicle, paint));

    // The tab is opened through its manager, and the frames let its buttons appear before Press
    // looks for them by name.
    GarageTabManager::instance->OpenCharacterSkin();
    Frames(2);
    Press("GarageCharacterSkinButton 2"); // a preview, not owned
    EXPECT_EQ(skins->CharacterSkinIndex(), 2);
    EXPECT_TRUE(Wears(skins->character, jacket));

    GarageTabManager::instance->OpenMotocycleSkin();
    Frames(2);
    Press("GarageMotocycleSkinButton 3");
    EXPECT_EQ(skins->MotocycleSkinIndex(), 3);
    EXPECT_TRUE(Wears(skins->vehicle, paint));
    EXPECT_TRUE(Wears(skins->character, jacket)) << "a paint leaves the outfit on";

    GarageTabManager::instance->OpenHelmets();
    Frames(2);
    // Helmet numbers start at one because 0 means none, so button 3 belongs to helmets[2], as
    // checked below.
    Press("GarageHelmetButton 3");
    const GameObject* worn = stand.HelmetModel();
    ASSERT_NE(worn, nullptr);
    const MeshFilter* shell = worn->GetComponentInChildren<MeshFilter>();
    ASSERT_TRUE(shell && shell->mesh && !shell->mesh->colors.empty());
    const Image* tile =
        GameObject::Find("GarageHelmetButton 3")->GetComponent<GarageHelmetButton>()->m_background.Get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->color(), shell->mesh->colors.front()) << "the tile shows the helmet the rider puts on";
    // Taken while the model is still worn; the press on button 0 takes it off, and worn is not
    // used after that.
    const Look withHelmet = LookOf(*skins, worn);
    EXPECT_FALSE(withHelmet.ownHelmetShown) << "the bought helmet takes the place of the figure's own";
    EXPECT_NE(withHelmet.helmetShell.find(HelmetManager::instance->helmets[2].model), std::string::npos)
        << withHelmet.helmetShell;
    Press("GarageHelmetButton 0");
    EXPECT_EQ(stand.HelmetModel(), nullptr);
    EXPECT_TRUE(LookOf(*skins, nullptr).ownHelmetShown);
}

TEST_F(GarageFlowTest, TheRaceStartsDressedAsTheStandShowedTheRiderEvenForSavedNumbersOutsideTheLists) {
    // The first three numbers are what is saved, the rest what must be seen. Outfits and paints
    // count from 0, so with five and four of them 5 and 4 are the first outside. Helmets count
    // from 1, so of six the first outside is 7. Outside numbers show outfit 0, paint 0 and no
    // helmet.
    struct Case {
        const char* what;
        int outfit, paint, helmet;
        int shownOutfit, shownPaint;
        bool helmetWorn;
    };
    // Max ridden by Otto: five outfits, four paints, six helmets.
    for (const Case& c :
         {Case{"chosen", 3, 2, 4, 3, 2, true}, Case{"just past the lists", 5, 4, 7, 0, 0, false},
          Case{"far outside", -2, 1000, -1, 0, 0, false}}) {
        SCOPED_TRACE(c.what);
        // Each case gets a new engine, so no rider or garage of the previous race is left for the
        // waits below to find.
        Restart();
        GamePrefs::SetCharacterSkin(PlayerCharacter::Otto, c.outfit);
        GamePrefs::SetMotocycleSkin(PlayerMotocycle::Max, c.paint);
        GamePrefs::SetCharacterSkinHelmet(PlayerCharacter::Otto, c.helmet);
        // Saving does not clamp the number, so the fallback to 0 has to happen where the figure is
        // dressed.
        ASSERT_EQ(GamePrefs::GetCharacterSkin(PlayerCharacter::Otto), c.outfit)
            << "the record keeps the number";
        ToTheGarage();
        const MotocycleStand& stand = Garage::instace->stand;
        ASSERT_EQ(stand.Type(), PlayerMotocycle::Max);
        const PlayerSkins* shown = stand.Display()->GetComponent<PlayerSkins>();
        ASSERT_NE(shown, nullptr);
        // A copy, because pressing play leaves the garage and the race is compared with it later.
        const Look onStand = LookOf(*shown, stand.HelmetModel());
        EXPECT_EQ(onStand.outfit, c.shownOutfit);
        EXPECT_EQ(onStand.paint, c.shownPaint);
        EXPECT_EQ(!onStand.helmetShell.empty(), c.helmetWorn);
        // Exactly one helmet is visible: the worn model or the figure's own.
        EXPECT_EQ(onStand.ownHelmetShown, !c.helmetWorn);

        GamePrefs::SetSelectedLevel("Desert01");
        Press("GaragePlayButton");
        LoadingPlayButton* play = ToThePreRacePage("Desert01");
        ASSERT_NE(play, nullptr);
        play->Press();
        ASSERT_TRUE(FramesUntil([] { return Player::instance.Get() != nullptr; }));
        Frames(2);
        const PlayerSkins* riding = Player::instance->gameObject()->GetComponent<PlayerSkins>();
        ASSERT_NE(riding, nullptr);
        // Covers parts, materials, colours, outfit, paint and helmet in one comparison. With no
        // helmet the model is null, which gives the same default fields as on the stand.
        EXPECT_EQ(LookOf(*riding, HelmetManager::instance->CurrentModel()), onStand);
    }
}

TEST_F(GarageFlowTest, AMotorcycleIsBoughtFromTheLevelMapsGarageWithEnoughCoinsAndNotWithTooFew) {
    // Enough skulls from the start, so only the coins decide: first one short of the price, then
    // exactly the price.
    GamePrefs::SetSkulls(3);
    GamePrefs::SetMoney(1499); // Ice Cream costs 1.500 and three skulls
    ToTheGarage();
    Press("GarageArrowButton Right");
    ASSERT_EQ(Garage::instace->stand.Type(), PlayerMotocycle::IceCream);
    Press("GarageBuyButton");
    ASSERT_TRUE(FramesUntil([] { return SceneManager::IsLoaded(FlowScenes::PROMPT); }));
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
    EXPECT_EQ(GamePrefs::Money(), 1499u);
    // The prompt is closed before the second attempt.
    Press("GarageCoinsOkButton");
    EXPECT_TRUE(FramesUntil([] { return !SceneManager::IsLoaded(FlowScenes::PROMPT); }));

    GamePrefs::SetMoney(1500);
    Press("GarageBuyButton");
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::IceCream));
    EXPECT_EQ(GamePrefs::SelectedShip(), PlayerMotocycle::IceCream);
    // Having exactly the price is enough: 1500 minus 1500 leaves 0.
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
    // The player object carries the motorcycle's model in its name, which tells what is being
    // ridden.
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
    // Two uses at 300 coins: 2000 minus 600 leaves 1400, taken only once play is pressed.
    EXPECT_EQ(GamePrefs::Money(), 1400u);
    EXPECT_TRUE(GamePrefs::IsBoostActive(GamePrefs::PRIMARY_BOOST));
    EXPECT_EQ(GamePrefs::GetBoostCount(GamePrefs::PRIMARY_BOOST), 2);

    BoostButton* button = nullptr;
    // The lambda leaves the button it found in the outer variable for the checks that follow.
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
    // Helmet 4 is bought last, so wearing 2 after the restart shows that the later choice was kept
    // and not the last purchase.
    for (int helmet : {2, 4}) {
        Press("GarageHelmetButton " + std::to_string(helmet)); // a preview with its buy control
        GameObject* tile = GameObject::Find("GarageHelmetButton " + std::to_string(helmet));
        ASSERT_NE(tile, nullptr);
        // The buy control is a child of the tile, so it is reached through the tile and not by a
        // name of its own.
        tile->GetComponentInChildren<GarageBuyItemButton>()->Press();
        Frames(2);
    }
    Press("GarageHelmetButton 2"); // owned: back on
    EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character()), 2);

    // No quit save happens here, so the purchases and the choice must already be in the store.
    Restart();
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(2));
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(4));
    EXPECT_EQ(GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character()), 2);
    // Goes to the race without opening the garage, so the helmet can come only from the record.
    LoadingPlayButton* play = ToThePreRacePage("Desert01");
    ASSERT_NE(play, nullptr);
    play->Press();
    ASSERT_TRUE(FramesUntil([] { return Player::instance.Get() != nullptr; }));
    Frames(2);
    ASSERT_NE(HelmetManager::instance.Get(), nullptr);
    const Helmet* worn = HelmetManager::instance->CurrentHelmet();
    ASSERT_NE(worn, nullptr);
    // The saved number 2 is the second entry, index 1.
    EXPECT_EQ(worn, &HelmetManager::instance->helmets[1]);
    // The bonus is listed in percent and the shield takes a fraction: 20 would become 0.2.
    EXPECT_FLOAT_EQ(Player::instance->GetPlayerShield()->HelmetBonus, worn->bonus / 100.0f);
}

} // namespace
} // namespace zorbel
