/*
 * Prepares a race in two stages. The constructor reads the content folder and builds templates:
 * riders wearing their model and shield bubble, the camera and the traffic tables. Start then
 * hands those to a new "Race" object, whose PlayerManager and other race components take over from
 * there. AttachDriver works on Player::instance, so it comes last, after Start and once a rider
 * exists.
 */
#include "app/race/RaceSetup.h"

#include "app/models/MotorcycleModels.h"
#include "app/models/RiderModels.h"
#include "app/race/RaceCountdown.h"
#include "app/race/RaceFinish.h"
#include "app/race/RaceItems.h"
#include "app/race/RacePowers.h"
#include "app/race/RaceResult.h"
#include "app/race/RaceScoring.h"
#include "app/race/ShieldBubble.h"
#include "camera/RaceCameraTemplate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rider/DesktopControl.h"
#include "rider/MotorcycleTables.h"
#include "rider/Player.h"
#include "rider/PlayerTemplate.h"
#include "rider/RaceBot.h"
#include "rider/RiderTemplates.h"

namespace zorbel {

namespace {
// Dresses a rider template in its motorcycle and rider model.
void AddModel(GameObject* rider, int type, int character, const ModelLook& look) {
    // The caller passes whatever each motorcycle's two template references hold, and either may be
    // empty.
    if (!rider) return;
    Model model = MotorcycleModels::MotorcycleWithRider(
        type, character, RiderModels::DefaultOutfit(character), RiderModels::DefaultHelmet(character), look);
    GameObject* visual = model.CreateTemplate();
    visual->transform()->SetParent(rider->transform(), false);
    ShieldBubble::AddTo(rider, look);
}
} // namespace

RaceSetup::RaceSetup(const std::filesystem::path& contentDir, const ModelLook& look)
    : m_contentDir(contentDir), m_look(look) {
    MotorcycleTables tables = MotorcycleTables::LoadOrDefaults((contentDir / "motorcycles.json").string());
    m_motocycles = PlayerTemplate::MakeMotocycles(tables);
    const RiderTemplates riders = RiderTemplates::Load((contentDir / "riders.json").string());
    // Each entry can hold two templates of the same motorcycle type, one per character, so tuning
    // and model have to be applied to both.
    for (Motocycle& m : m_motocycles) {
        if (m.male) riders.ApplyTo(*m.male, "Otto");
        if (m.famele) riders.ApplyTo(*m.famele, "Lola");
        AddModel(m.male.Get(), m.type, PlayerManager::CHARACTER_OTTO, look);
        AddModel(m.famele.Get(), m.type, PlayerManager::CHARACTER_LOLA, look);
    }
    m_camera = RaceCameraTemplate::Create();
    m_traffic.Load(contentDir);
    RacePowers::Configure(contentDir, std::nullopt); // the stored slots, unless told otherwise before Start
}

void RaceSetup::Start(int motocycle, int character) {
    Engine::BuildScope build;
    GameObject* race = GameObject::Create("Race");
    auto* manager = race->AddComponent<PlayerManager>();
    // The list is copied, not moved: RaceScoring::Attach below reads m_motocycles again, and so
    // would another Start.
    manager->motocycles = m_motocycles;
    manager->gameCamera = m_camera;
    manager->motocycle = motocycle;
    manager->character = character;
    m_result = race->AddComponent<RaceResult>();
    race->AddComponent<RaceCountdown>();
    m_traffic.Start(race, m_look);
    RaceItems::Start(race, m_contentDir);
    RacePowers::AddTo(race);
    RaceScoring::Attach(race, m_motocycles);
    // The finish is looked up by name in the scene, so the level has to be loaded before Start.
    // Without one the race still runs.
    if (GameObject* finish = GameObject::Find("game_finish"))
        finish->AddComponent<RaceFinish>();
    else
        Log::Warning("This level has no 'game_finish': the race can't be won");
}

RaceResult* RaceSetup::result() const {
    return m_result.Get();
}

bool RaceSetup::AttachDriver(RaceDriver driver, std::uint64_t seed) {
    Player* rider = Player::instance;
    if (!rider) {
        Log::Error("No rider to drive");
        return false;
    }
    if (driver == RaceDriver::Autopilot) {
        auto* bot = rider->gameObject()->AddComponent<RaceBot>();
        bot->seed = seed;
        // LaneView points into m_traffic, a member of this object, so the RaceSetup must outlive
        // the bot's use of it. The seed matters to the autopilot alone.
        bot->traffic = m_traffic.LaneView();
    } else {
        rider->gameObject()->AddComponent<DesktopControl>();
    }
    return true;
}

} // namespace zorbel
