#include "app/race/RaceAssembly.h"

#include <vector>

#include "app/level/LevelDefinition.h"
#include "app/level/LevelScene.h"
#include "app/models/MotorcycleModels.h"
#include "app/models/RiderModels.h"
#include "app/race/RaceItems.h"
#include "app/race/RacePowers.h"
#include "app/race/RaceResult.h"
#include "app/race/RaceScoring.h"
#include "app/race/RaceTraffic.h"
#include "app/race/WorldCameraLook.h"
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

// What every race of an engine is built from, made at the first race.
struct RaceTemplates {
    std::filesystem::path contentDir = ZORBEL_CONTENT_DIR;
    bool made = false;
    bool night = false; // the look the rider models were made for
    std::vector<Motocycle> motocycles;
    std::vector<Helmet> helmets;
    Ref<GameObject> camera;
    RaceTraffic traffic;
};

RaceTemplates& Templates() {
    return EngineContext::Current().Get<RaceTemplates>();
}

// Dresses a rider template in its motorcycle and rider model.
void AddModel(GameObject* rider, int type, int character, bool night) {
    if (!rider) return;
    Model model = MotorcycleModels::MotorcycleWithRider(
        type, character, RiderModels::DefaultOutfit(character), RiderModels::DefaultHelmet(character), night);
    GameObject* visual = model.CreateTemplate();
    visual->transform()->SetParent(rider->transform(), false);
}

void MakeTemplates(RaceTemplates& t, bool night) {
    if (t.made && t.night == night) return;
    const std::filesystem::path& dir = t.contentDir;
    MotorcycleTables tables = MotorcycleTables::LoadOrDefaults((dir / "motorcycles.json").string());
    t.helmets = tables.helmets;
    t.motocycles = PlayerTemplate::MakeMotocycles(tables);
    const RiderTemplates riders = RiderTemplates::Load((dir / "riders.json").string());
    const AudioContent& sound = AudioContent::Current();
    for (std::size_t i = 0; i < t.motocycles.size(); ++i) {
        Motocycle& m = t.motocycles[i];
        if (m.male) riders.ApplyTo(*m.male, "Otto");
        if (m.famele) riders.ApplyTo(*m.famele, "Lola");
        AddModel(m.male.Get(), m.type, PlayerManager::CHARACTER_OTTO, night);
        AddModel(m.famele.Get(), m.type, PlayerManager::CHARACTER_LOLA, night);
        // Each motorcycle sounds like its own engine family.
        const std::string& name = i < tables.motorcycles.size() ? tables.motorcycles[i].name : std::string();
        if (m.male) sound.DressRider(*m.male, name);
        if (m.famele) sound.DressRider(*m.famele, name);
    }
    if (!t.made) {
        t.camera = RaceCameraTemplate::Create();
        t.traffic.Load(dir);
    }
    t.made = true;
    t.night = night;
}

} // namespace

void RaceAssembly::Configure(const std::filesystem::path& contentDir) {
    Templates().contentDir = contentDir;
}

void RaceAssembly::AddTo(Scene&, const LevelDefinition& definition) {
    RaceTemplates& t = Templates();
    MakeTemplates(t, definition.level.isNight);

    GameObject* race = GameObject::Create("Race");
    auto* manager = race->AddComponent<PlayerManager>();
    manager->motocycles = t.motocycles;
    manager->gameCamera = t.camera;
    manager->motocycle = static_cast<int>(GamePrefs::SelectedShip());
    manager->character = static_cast<int>(GamePrefs::Character());
    manager->helmet = GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character());
    race->AddComponent<HelmetManager>()->helmets = t.helmets;
    race->AddComponent<RaceResult>();
    race->AddComponent<AmbientManager>();
    const WorldLook& look = WorldLook::For(WorldName(definition.world));
    look.Apply(nullptr);
    race->AddComponent<WorldCameraLook>()->sky = look.sky;
    // The race's music and effects; the pre-race page's PLAY starts the music.
    AudioContent::Current().AttachRace(*race, std::string(WorldName(definition.world)), false);
    t.traffic.Start(race);
    RaceItems::Start(race, t.contentDir);
    RacePowers::AddTo(race);
    RaceScoring::Attach(race, t.motocycles);
    // The results page paints its pictures now, under the pre-race page, not in the frame the race ends.
    ResultsScene::Prepare();
    if (GameObject* finish = GameObject::Find(LevelScene::FINISH_NAME))
        finish->AddComponent<LevelDoneTriger>();
    else
        Log::Warning("This level has no finish line: the race can't be won");
}

void RaceAssembly::DressStore(PlayerManager& manager, HelmetManager& helmets) {
    RaceTemplates& t = Templates();
    if (!t.made) MakeTemplates(t, false); // the stand shows whichever look the last race had
    manager.motocycles = t.motocycles;
    helmets.helmets = t.helmets;
}

RaceResult* RaceAssembly::Result() {
    return GameObject::FindObjectOfType<RaceResult>();
}

bool RaceAssembly::AttachDriver(Player* rider, RaceDriver driver, std::uint64_t seed) {
    if (!rider) {
        Log::Error("No rider to drive");
        return false;
    }
    if (driver == RaceDriver::Autopilot) {
        auto* bot = rider->gameObject()->AddComponent<RaceBot>();
        bot->seed = seed;
        bot->traffic = Templates().traffic.LaneView();
    }
    // Otherwise the race's control layout drives the rider, whatever presses its buttons.
    return true;
}

} // namespace zorbel
