/*
 * Builds a race's "Race" object from templates that are kept in the engine context and shared by
 * later races and the store. AddTo makes or reuses the templates for the level's look, fills the
 * player and helmet managers from them and the saved choices, then starts traffic, items, powers
 * and scoring on the same object. AttachDriver can afterwards put a bot on the rider, which sees
 * the road through the hazard sight held with the templates. Configure has to run before the
 * templates are first made if they are to come from its folder.
 */
#include "app/race/RaceAssembly.h"

#include <vector>

#include "app/InstallLayout.h"
#include "app/level/AmbientEffects.h"
#include "app/level/LevelDefinition.h"
#include "app/level/LevelScene.h"
#include "app/models/RiderModels.h"
#include "app/race/HazardSight.h"
#include "app/race/RaceItems.h"
#include "app/race/RacePowers.h"
#include "app/race/RaceResult.h"
#include "app/race/RaceScoring.h"
#include "app/race/RaceTraffic.h"
#include "app/race/RiderDressing.h"
#include "app/race/WorldCameraLook.h"
#include "app/view/GraphicsQuality.h"
#include "app/view/WorldLook.h"
#include "audio/AudioContent.h"
#include "camera/RaceCameraTemplate.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/AmbientManager.h"
#include "flow/LevelDoneTriger.h"
#include "progress/GamePrefs.h"
#include "rider/HelmetManager.h"
#include "rider/MotorcycleTables.h"
#include "rider/Player.h"
#include "rider/PlayerManager.h"
#include "rider/PlayerTemplate.h"
#include "rider/RaceBot.h"
#include "rider/RiderTemplates.h"
#include "scoring/results/ResultsScene.h"

namespace zorbel {

namespace {

// What every race of an engine is built from, made at the first race and again for another look.
struct RaceTemplates {
    // The install's content folder serves until Configure names another. Setting a new one does
    // not by itself remake templates already made.
    std::filesystem::path contentDir = InstallLayout::ContentDir();
    bool made = false;
    ModelLook look; // the look the rider and helmet models were made for
    std::vector<Motocycle> motocycles;
    std::vector<Helmet> helmets;
    std::vector<Ref<GameObject>> helmetModels;
    Ref<GameObject> camera;
    RaceTraffic traffic;
    HazardSight sight; // the traffic and what stands on the road, as the autopilot sees them
};

RaceTemplates& Templates() {
    return EngineContext::Current().Get<RaceTemplates>();
}

// Fills t for the given look and does nothing when it already holds that look. A change of look,
// such as day to night, reads the tables again and replaces helmets, helmet models and motorcycles
// together, so their lists stay in step.
void MakeTemplates(RaceTemplates& t, const ModelLook& look) {
    if (t.made && t.look == look) return;
    const std::filesystem::path& dir = t.contentDir;
    MotorcycleTables tables = MotorcycleTables::LoadOrDefaults((dir / "motorcycles.json").string());
    RiderDressing::Load(dir);
    t.helmets = tables.helmets;
    t.helmetModels.clear();
    for (const Helmet& helmet : t.helmets)
        t.helmetModels.emplace_back(RiderModels::Helmet(helmet.model, look).CreateTemplate());
    t.motocycles = PlayerTemplate::MakeMotocycles(tables);
    const RiderTemplates riders = RiderTemplates::Load((dir / "riders.json").string());
    const AudioContent& sound = AudioContent::Current();
    // Either rider of a motorcycle may be absent, so each step tests for it. The engine sound is
    // matched by index to the table's rows; an entry beyond them gets an empty name instead of
    // reading past the end.
    for (std::size_t i = 0; i < t.motocycles.size(); ++i) {
        Motocycle& m = t.motocycles[i];
        if (m.male) riders.ApplyTo(*m.male, "Otto");
        if (m.famele) riders.ApplyTo(*m.famele, "Lola");
        if (m.male) RiderDressing::Dress(*m.male, m.type, PlayerManager::CHARACTER_OTTO, look);
        if (m.famele) RiderDressing::Dress(*m.famele, m.type, PlayerManager::CHARACTER_LOLA, look);
        // Each motorcycle sounds like its own engine family.
        const std::string& name = i < tables.motorcycles.size() ? tables.motorcycles[i].name : std::string();
        if (m.male) sound.DressRider(*m.male, name);
        if (m.famele) sound.DressRider(*m.famele, name);
    }
    // The camera and the traffic data are made once and survive a change of look. Traffic is
    // handed the look at each race's start instead.
    if (!t.made) {
        t.camera = RaceCameraTemplate::Create();
        t.traffic.Load(dir);
    }
    t.made = true;
    t.look = look;
}

} // namespace

void RaceAssembly::Configure(const std::filesystem::path& contentDir) {
    Templates().contentDir = contentDir;
}

void RaceAssembly::AddTo(Scene&, const LevelDefinition& definition) {
    RaceTemplates& t = Templates();
    const ModelLook look = definition.Look(GraphicsQuality::Current());
    // Must come before the managers are filled and the traffic is started, since both draw on what
    // it loads.
    MakeTemplates(t, look);

    GameObject* race = GameObject::Create("Race");
    auto* manager = race->AddComponent<PlayerManager>();
    manager->motocycles = t.motocycles;
    manager->gameCamera = t.camera;
    manager->motocycle = static_cast<int>(GamePrefs::SelectedShip());
    manager->character = static_cast<int>(GamePrefs::Character());
    // The helmet is saved per character, so it is looked up with the character chosen above.
    manager->helmet = GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character());
    auto* helmets = race->AddComponent<HelmetManager>();
    helmets->helmets = t.helmets;
    helmets->models = t.helmetModels;
    race->AddComponent<RaceResult>();
    race->AddComponent<AmbientManager>()->particles = AmbientEffects::Make(definition.ambient);
    const WorldLook& world = WorldLook::For(WorldName(definition.world));
    world.Apply(nullptr);
    race->AddComponent<WorldCameraLook>()->sky = world.sky;
    // The race's music and effects; the pre-race page's PLAY starts the music.
    AudioContent::Current().AttachRace(*race, std::string(WorldName(definition.world)), false);
    t.traffic.Start(race, look, definition.traffic);
    RaceItems::Start(race, t.contentDir);
    RacePowers::AddTo(race);
    RaceScoring::Attach(race, t.motocycles);
    // The results page paints its pictures now, under the pre-race page, not in the frame the race ends.
    ResultsScene::Prepare();
    // The finish is found by name, so the level's objects must exist before AddTo runs. Without
    // one the race is still set up, and only a warning is logged.
    if (GameObject* finish = GameObject::Find(LevelScene::FINISH_NAME))
        finish->AddComponent<LevelDoneTriger>();
    else
        Log::Warning("This level has no finish line: the race can't be won");
}

void RaceAssembly::DressStore(PlayerManager& manager, HelmetManager& helmets) {
    RaceTemplates& t = Templates();
    // Reuses whatever templates exist, so opening the store after a race does not rebuild them.
    // Before the first race they are made with the desert look, and a race with a different look
    // then remakes the models.
    if (!t.made)
        MakeTemplates(t,
                      ModelLook::For(World::Desert, GraphicsQuality::Current())); // else the last race's look
    manager.motocycles = t.motocycles;
    helmets.helmets = t.helmets;
}

RaceResult* RaceAssembly::Result() {
    return GameObject::FindObjectOfType<RaceResult>();
}

bool RaceAssembly::AttachDriver(Player* rider, RaceDriver driver, std::uint64_t seed) {
    return AttachDriver(rider, driver, seed, RaceBot::Goal::Finish);
}

bool RaceAssembly::AttachDriver(Player* rider, RaceDriver driver, std::uint64_t seed, RaceBot::Goal goal) {
    if (!rider) {
        Log::Error("No rider to drive");
        return false;
    }
    // Only the autopilot adds a component here. With any other driver, seed and goal go unused and
    // the call still succeeds.
    if (driver == RaceDriver::Autopilot) {
        auto* bot = rider->gameObject()->AddComponent<RaceBot>();
        bot->seed = seed;
        bot->goal = goal;
        RaceTemplates& t = Templates();
        // The lane view is fetched again at each attach and set before the bot is given the sight.
        // The bot gets a pointer into the templates, not a sight of its own, so all bots of one
        // engine share the same traffic view and hazard list.
        t.sight.traffic = t.traffic.LaneView();
        bot->traffic = &t.sight;
    }
    // Otherwise the race's control layout drives the rider, whatever presses its buttons.
    return true;
}

} // namespace zorbel
