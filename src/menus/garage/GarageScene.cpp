/*
 * Registers the garage scene and builds it on request: first the stage with its light, stand,
 * motorcycles and helmets, then the page, then the camera. The content folder, the dresser and the
 * catalogue live in a GarageSetup held by the engine context, so they outlast a single build.
 * Register must come before a build, or the stand has no dresser to fill it. Build finally hands
 * the stage's managers, spot and light to the page, which works the stand from then on.
 */
#include "menus/garage/GarageScene.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "flow/FlowScenes.h"
#include "flow/PreRaceShop.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageCoinsPrompt.h"
#include "menus/garage/GarageLightManager.h"
#include "menus/garage/GaragePage.h"
#include "menus/garage/PowerShop.h"
#include "menus/garage/StandFloor.h"
#include "menus/garage/StartShip.h"
#include "rider/HelmetManager.h"
#include "rider/PlayerManager.h"

namespace zorbel {

namespace {

// What the garages of one engine are built from.
struct GarageSetup {
    std::filesystem::path contentDir = "content";
    GarageScene::StageDresser dresser;
    // Empty until the first call of Catalogue() or SetCatalogue().
    std::optional<GarageCatalogue> catalogue;
};

GarageSetup& Setup() {
    return EngineContext::Current().Get<GarageSetup>();
}

constexpr Color BACKGROUND = Color::FromBytes(18, 22, 40);
constexpr Color AMBIENT = Color::FromBytes(96, 100, 128);
constexpr Color FLOOR = Color::FromBytes(36, 40, 60);
constexpr Color STAND = Color::FromBytes(120, 126, 150);
constexpr Color STAND_RIM = Color::FromBytes(255, 196, 30);

GameObject* Solid(const std::string& name, std::shared_ptr<Mesh> mesh, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto material = std::make_shared<Material>(name + " Lit", "Lit");
    // White adds no tint of its own to the colours the discs are made with.
    material->SetMainColor(Color::white);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// The camera on a rig that slides aside while the shop is open; it comes in from further out at the start.
Camera* BuildCamera(Garage* page) {
    GameObject* rig = GameObject::Create("Garage Camera Rig");
    const Vector3 look(0.0f, GarageScene::LOOK_HEIGHT, 0.0f);
    const Vector3 near(0.0f, GarageScene::CAMERA_HEIGHT, -GarageScene::CAMERA_DISTANCE);
    // The start lies 1.6 to the side, 0.9 higher and 3.2 further back than the resting point, so
    // the intro closes in on the stand.
    const Vector3 far = near + Vector3(1.6f, 0.9f, -3.2f);
    auto point = [&](const char* name, const Vector3& at) {
        GameObject* p = GameObject::Create(name, rig->transform());
        p->transform()->SetLocalPosition(at);
        // Subtracting the point from the look target gives the direction towards the stand, so
        // both ends of the path face it.
        p->transform()->SetLocalRotation(Quaternion::LookRotation(look - at));
        return p->transform();
    };
    Transform* start = point("Camera Start", far);
    Transform* end = point("Camera End", near);

    GameObject* go = GameObject::Create("Garage Camera", rig->transform());
    go->SetTag("MainCamera");
    // The camera begins exactly at the path's first point, so nothing jumps when the intro starts.
    go->transform()->SetLocalPosition(far);
    go->transform()->SetLocalRotation(start->localRotation());
    auto* camera = go->AddComponent<Camera>();
    camera->SetFieldOfView(32.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(60.0f);
    camera->SetBackgroundColor(BACKGROUND);
    camera->SetClearFlags(Camera::ClearFlags::SolidColor);
    auto* intro = go->AddComponent<StartShip>();
    intro->path = {start, end};
    intro->speed = 1.5f;
    // The page gets the rig, while StartShip sits on the camera inside it, so the shop's sideways
    // slide and the intro move different transforms and add up.
    page->cameraRig = rig->transform();
    return camera;
}

// The stand, its floor and light, and what it shows: the scene's motorcycles and helmets.
struct Stage {
    PlayerManager* manager = nullptr;
    HelmetManager* helmets = nullptr;
    Transform* spot = nullptr;
    GarageLightManager* lights = nullptr;
};

Stage BuildStage() {
    RenderSettings::SetAmbientLight(AMBIENT);
    RenderSettings::SetFog(false);
    Stage stage;

    GameObject* sun = GameObject::Create("Garage Light");
    sun->transform()->SetRotation(Quaternion::Euler({42.0f, 30.0f, 0.0f}));
    auto* light = sun->AddComponent<Light>();
    light->SetIntensity(1.1f);
    stage.lights = sun->AddComponent<GarageLightManager>();
    stage.lights->light = light;

    GameObject* floor = Solid("Garage Floor", StandFloor::Disc(14.0f, 0.02f, 48, FLOOR, FLOOR), nullptr);
    floor->transform()->SetLocalPosition({0.0f, -0.04f, 0.0f});
    GameObject* stand = Solid("Stand", StandFloor::Disc(1.75f, 0.06f, 40, STAND, STAND_RIM), nullptr);
    stand->transform()->SetLocalPosition({0.0f, -0.06f, 0.0f});
    stage.spot = GameObject::Create("Stand Spot")->transform();

    GameObject* holder = GameObject::Create("Garage Stage");
    stage.manager = holder->AddComponent<PlayerManager>();
    // Set before the dresser runs, so it works with a manager already marked as a store.
    stage.manager->isStore = true;
    stage.helmets = holder->AddComponent<HelmetManager>();
    // Without a dresser the stage is still built, just with nothing put on the stand, and the log
    // says so.
    if (const GarageScene::StageDresser& dress = Setup().dresser)
        dress(*stage.manager, *stage.helmets);
    else
        Log::Warning("Garage: nothing gives the stand its motorcycles");
    return stage;
}

} // namespace

void GarageScene::Register(const std::filesystem::path& contentDir, StageDresser dresser) {
    GarageSetup& setup = Setup();
    setup.contentDir = contentDir;
    setup.dresser = std::move(dresser);
    SceneManager::Register(FlowScenes::GARAGE, &GarageScene::Build);
    GarageCoinsPrompt::RegisterIfMissing();
    // The power shop comes from the engine context, not from the scene, so its address can be
    // handed over before a garage is built.
    PreRaceShop::Install(&EngineContext::Current().Get<PowerShop>());
}

const GarageCatalogue& GarageScene::Catalogue() {
    GarageSetup& setup = Setup();
    // Loaded once per engine: a content folder registered after the first read doesn't change the
    // stored catalogue.
    if (!setup.catalogue)
        setup.catalogue = GarageCatalogue::LoadOrDefaults((setup.contentDir / "motorcycles.json").string());
    return *setup.catalogue;
}

void GarageScene::SetCatalogue(GarageCatalogue catalogue) {
    // A catalogue set before the first read also keeps the file from being loaded.
    Setup().catalogue = std::move(catalogue);
}

void GarageScene::Build(Scene&) {
    Catalogue(); // read before the page needs it, not in its first frame
    // The stage comes first because the dresser fills the helmets there, and the page makes one
    // shop tile for each of them.
    const Stage stage = BuildStage();
    Garage* page = GaragePage::Build(*stage.helmets);
    page->stand.manager = stage.manager;
    page->stand.helmets = stage.helmets;
    page->stand.startPosition = stage.spot;
    page->lights = stage.lights;
    BuildCamera(page);
}

} // namespace zorbel
