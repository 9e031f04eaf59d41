/*
 * Builds the whole level map in code: terrain, road and scenery as generated meshes, a camera rig
 * on a path, and a canvas that scrolls it. The road's sine curve is the shared reference: markers,
 * gates, scenery and the camera path all take their sideways position from it. Build makes the
 * scroll surface before the rig and the rig before the badges, because the later pieces hold
 * references to the earlier ones. Each level then gets a world marker, a badge and a gate, all
 * placed by its index, and the panel and buttons go on top.
 */
#include "menus/levelmap/LevelMapScene.h"
#include "menus/PageLabels.h"

#include <algorithm>
#include <cmath>

#include "core/GameLayers.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "flow/LevelManager.h"
#include "menus/MenuContent.h"
#include "menus/buttons/OpenConfigurationButton.h"
#include "menus/levelmap/Bezier.h"
#include "menus/levelmap/CameraLevelSelected.h"
#include "menus/levelmap/CustomDrag.h"
#include "menus/levelmap/LevelButton.h"
#include "menus/levelmap/LevelButtonFocus.h"
#include "menus/levelmap/LevelEventManager.h"
#include "menus/levelmap/LevelSelectorTrigger.h"
#include "menus/levelmap/LevelUI.h"
#include "menus/levelmap/MapMeshBuilder.h"
#include "menus/levelmap/MarkerBase.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using namespace PageKit;

// Keep this in the same order as TEXTS, since the enumerator is what picks the entry there.
enum class Says { Goal, Best, Time, Coins, Combo, Play, Back, Settings };
constexpr PageText TEXTS[] = {
    {"levelmap_goal", "GOAL"},   {"levelmap_best", "BEST"},         {"levelmap_time", "TIME"},
    {"levelmap_coins", "COINS"}, {"levelmap_combo", "COMBO"},       {"levelmap_play", "PLAY"},
    {"levelmap_back", "HOME"},   {"levelmap_settings", "SETTINGS"},
};
const char* T(Says id) {
    return Say(TEXTS, id);
}

// Each world's ground, its accent (the markers' flags) and what grows there.
enum class Growth { Cactus, Palm, Pine, Tower };
struct WorldLook {
    Color ground, groundAlt, accent;
    Growth growth;
};
// The world is recognised by a word in the level's name, tested in this order, so the first match
// wins. A name with none of the words gets the desert look. Only City has a separate night
// palette.
WorldLook LookOf(const Level& level) {
    const std::string& n = level.levelName;
    if (n.find("Ocean") != std::string::npos)
        return {{0.55f, 0.78f, 0.42f}, {0.92f, 0.85f, 0.62f}, {0.1f, 0.55f, 0.95f}, Growth::Palm};
    if (n.find("Snow") != std::string::npos)
        return {{0.93f, 0.95f, 0.98f}, {0.82f, 0.88f, 0.95f}, {0.2f, 0.75f, 0.9f}, Growth::Pine};
    if (n.find("City") != std::string::npos)
        return level.isNight
                   ? WorldLook{{0.18f, 0.2f, 0.3f},
                               {0.24f, 0.26f, 0.36f},
                               {0.85f, 0.3f, 0.95f},
                               Growth::Tower}
                   : WorldLook{
                         {0.55f, 0.57f, 0.6f}, {0.62f, 0.64f, 0.66f}, {0.95f, 0.35f, 0.2f}, Growth::Tower};
    return {{0.9f, 0.72f, 0.45f}, {0.84f, 0.62f, 0.38f}, {0.95f, 0.5f, 0.1f}, Growth::Cactus};
}

// A cheap, repeatable scatter: the same map every time.
float Hash(int a, int b) {
    // The work is done unsigned, so overflow wraps instead of being undefined and negative
    // coordinates are fine. The low 16 bits divided by 65535 give a value from 0 to 1, both ends
    // included. Swapping or scaling the arguments gives a different number, which callers use to
    // draw several values for one item.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

const std::vector<Level>& Levels() {
    // The static empty list gives the returned reference something lasting to point to when there
    // is no manager.
    static const std::vector<Level> none;
    const LevelManager* manager = LevelManager::instance;
    return manager ? manager->levels : none;
}

int BandOf(float z, int count) {
    // Rounding puts the border between two worlds halfway between their markers: 1.4 spacings past
    // the first marker is band 1, 1.6 is band 2. Ground before the first marker or past the last
    // takes the nearest world. The inner max keeps the upper limit at 0 for an empty list, as
    // clamp needs its limits in order.
    const int band =
        static_cast<int>(std::round((z - LevelMapScene::FIRST_MARKER) / LevelMapScene::MARKER_SPACING));
    return std::clamp(band, 0, std::max(count - 1, 0));
}

// Makes an object from a finished mesh, with its own material. A null parent leaves it at the top
// of the scene.
GameObject* Solid(const std::string& name, Transform* parent, const MapMeshBuilder& mesh) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->mesh = mesh.Build(name);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(name));
    return go;
}

// Builds ground, road and scenery as three meshes running to endZ. The ground and the scenery
// share the height function, so plants and towers stand on the surface.
void Landscape(float endZ) {
    const std::vector<Level>& levels = Levels();
    const int count = static_cast<int>(levels.size());
    MapMeshBuilder ground;
    constexpr float CELL = 10.0f, HALF_WIDTH = 160.0f;
    auto height = [](float x, float z) {
        // The ground is flat within 14 units of the road's centre and rises from there. At 34
        // units out, away is 20, which gives 1.4 times a wave factor between 0.2 and 2.2, so the
        // height never drops below zero.
        const float away = std::max(0.0f, std::fabs(x - LevelMapScene::RoadX(z)) - 14.0f);
        return away * 0.07f * (1.2f + std::sin(x * 0.05f) * std::cos(z * 0.04f));
    };
    for (float z = -60.0f; z < endZ; z += CELL)
        for (float x = -HALF_WIDTH; x < HALF_WIDTH; x += CELL) {
            // Without levels there is no band to look up, so a default look stands in.
            const WorldLook look =
                count ? LookOf(levels[static_cast<std::size_t>(BandOf(z, count))]) : WorldLook{};
            const Color c =
                Hash(static_cast<int>(x), static_cast<int>(z)) > 0.5f ? look.ground : look.groundAlt;
            // Neighbouring cells compute their shared corners from the same function, so the
            // surface has no steps or gaps between them.
            ground.Quad({x, height(x, z), z}, {x, height(x, z + CELL), z + CELL},
                        {x + CELL, height(x + CELL, z + CELL), z + CELL}, {x + CELL, height(x + CELL, z), z},
                        c);
        }
    Solid("Ground", nullptr, ground);

    MapMeshBuilder road;
    constexpr float STEP = 4.0f, WIDTH = 7.0f;
    for (float z = -60.0f; z < endZ; z += STEP) {
        // A strip ends at the x where the next one begins, which keeps the bends joined. The strip
        // lies 0.06 above the ground, which is flat here, so the two surfaces don't flicker
        // through each other.
        const float x0 = LevelMapScene::RoadX(z), x1 = LevelMapScene::RoadX(z + STEP);
        road.Quad({x0 - WIDTH / 2, 0.06f, z}, {x1 - WIDTH / 2, 0.06f, z + STEP},
                  {x1 + WIDTH / 2, 0.06f, z + STEP}, {x0 + WIDTH / 2, 0.06f, z}, Color(0.2f, 0.2f, 0.25f));
        // A dash goes on every third strip: z of -60, -48, -36 and so on. It is 2.4 long, so 9.6
        // of bare road follow it.
        if (static_cast<int>(z / STEP) % 3 == 0)
            road.Box({(x0 + x1) / 2, 0.1f, z + STEP / 2}, {0.35f, 0.06f, STEP * 0.6f},
                     Color(0.95f, 0.9f, 0.7f));
    }
    Solid("Road", nullptr, road);

    MapMeshBuilder scenery;
    for (int i = 0; i < count; ++i) {
        const WorldLook look = LookOf(levels[static_cast<std::size_t>(i)]);
        const float zBand = LevelMapScene::MarkerPosition(i).z;
        for (int k = 0; k < 36; ++k) {
            // Spreads the items from half a spacing before the marker to half a spacing after it,
            // the same stretch BandOf colours for this world.
            const float z =
                zBand - LevelMapScene::MARKER_SPACING / 2 + Hash(i, k) * LevelMapScene::MARKER_SPACING;
            const float side = Hash(k, i) > 0.5f ? 1.0f : -1.0f;
            // The distance from the road's centre runs from 16 to 106, clear of the road's half
            // width of 3.5. With the road swinging at most 16 sideways, the farthest item stands
            // at 122, still on ground that reaches 160.
            const float x = LevelMapScene::RoadX(z) + side * (16.0f + Hash(i * 7, k * 3) * 90.0f);
            const float y = height(x, z);
            // Sizes run from 0.7 to 1.5 of the measures below.
            const float size = 0.7f + Hash(k * 5, i * 11) * 0.8f;
            switch (look.growth) {
            case Growth::Cactus:
                scenery.Frustum({x, y, z}, 0.7f * size, 0.6f * size, 5.0f * size, 6,
                                Color(0.25f, 0.6f, 0.3f));
                scenery.Box({x + 1.2f * size, y + 3.0f * size, z}, {1.8f * size, 0.9f * size, 0.9f * size},
                            Color(0.25f, 0.6f, 0.3f));
                break;
            case Growth::Palm:
                scenery.Frustum({x, y, z}, 0.5f * size, 0.35f * size, 7.0f * size, 5,
                                Color(0.55f, 0.4f, 0.25f));
                scenery.Ball({x, y + 7.2f * size, z}, Vector3(3.2f, 1.0f, 3.2f) * size, 6,
                             Color(0.2f, 0.65f, 0.3f));
                break;
            case Growth::Pine:
                scenery.Frustum({x, y, z}, 0.4f * size, 0.4f * size, 1.5f * size, 5,
                                Color(0.4f, 0.28f, 0.2f));
                // At size 1 the crown spans heights 1.5 to 8. The white cap starts at 5.5, where
                // it is wider than the crown (1.4 against about 1.1), and ends at 8.5, so it
                // covers the tip.
                scenery.Frustum({x, y + 1.5f * size, z}, 2.8f * size, 0.0f, 6.5f * size, 7,
                                Color(0.12f, 0.4f, 0.3f));
                scenery.Frustum({x, y + 5.5f * size, z}, 1.4f * size, 0.0f, 3.0f * size, 7,
                                Color(0.95f, 0.97f, 1.0f));
                break;
            case Growth::Tower: {
                // From 8 to 32 high, independent of size, which scales the footprint alone.
                const float h = 8.0f + Hash(i * 13, k) * 24.0f;
                // A box is placed by its centre, so half the height is added to rest the tower on
                // the ground.
                scenery.Box({x, y + h / 2, z}, {6.0f * size, h, 6.0f * size},
                            levels[static_cast<std::size_t>(i)].isNight ? Color(0.12f, 0.13f, 0.22f)
                                                                        : Color(0.7f, 0.72f, 0.78f));
                // The window panel lies against the face towards the start of the map, the side
                // the camera comes from. That face is 3 * size from the centre, and the extra 0.05
                // is half the panel's thickness, so it isn't buried in the wall.
                scenery.Box({x, y + h * 0.7f, z - 3.0f * size - 0.05f}, {4.0f * size, h * 0.3f, 0.1f},
                            levels[static_cast<std::size_t>(i)].isNight ? Color(1.0f, 0.85f, 0.35f)
                                                                        : Color(0.45f, 0.7f, 0.9f));
                break;
            }
            }
        }
    }
    Solid("Scenery", nullptr, scenery);
}

// The flag at each marker's approach that spins once as the camera passes it.
void Gate(int index, const WorldLook& look) {
    // The gate stands 14 before its marker, so the camera rig passes it on the way there.
    const Vector3 at = LevelMapScene::MarkerPosition(index) - Vector3(0, 0, 14);
    GameObject* gate = GameObject::Create("Gate " + std::to_string(index + 1));
    gate->transform()->SetPosition(at);
    gate->SetLayer(Physics::IGNORE_RAYCAST_LAYER);
    // Deep enough to hold the camera where it stops at the marker: a scroll may carry it past in one frame.
    auto* trigger = gate->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    // With a depth of 24 centred at 10, the trigger reaches from 2 before the gate to 22 past it,
    // which is 8 beyond the marker.
    trigger->SetCenter({0, 0, 10});
    trigger->SetSize({40, 30, 24});
    MapMeshBuilder posts;
    posts.Frustum({-6, 0, 0}, 0.25f, 0.25f, 7.0f, 6, Color(0.9f, 0.9f, 0.92f));
    posts.Frustum({6, 0, 0}, 0.25f, 0.25f, 7.0f, 6, Color(0.9f, 0.9f, 0.92f));
    posts.Box({0, 7, 0}, {12.5f, 0.5f, 0.5f}, Color(0.9f, 0.9f, 0.92f));
    Solid("Arch", gate->transform(), posts);
    MapMeshBuilder flag;
    flag.Box({0, 0, 0}, {3.0f, 1.6f, 0.2f}, look.accent);
    // The banner is an object of its own, so the animator can turn it while the arch stands still.
    GameObject* banner = Solid("Banner", gate->transform(), flag);
    banner->transform()->SetLocalPosition({0, 8.4f, 0});
    auto* animator = banner->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(MenuContent::Graph(MenuContent::LEVEL_GATE));
    gate->AddComponent<LevelSelectorTrigger>()->animator = animator;
}

// The world half of a marker: its base (plain or gold while selected), its flag, its lock.
LevelButton* Marker(int index, const WorldLook& look, GameObject*& plainBase, GameObject*& goldBase) {
    GameObject* root = GameObject::Create("LevelButton " + std::to_string(index + 1));
    root->transform()->SetPosition(LevelMapScene::MarkerPosition(index));
    auto* hit = root->AddComponent<BoxCollider>();
    // The box covers heights from -1 to 7, so a click on the flag counts as well as one on the
    // base.
    hit->SetCenter({0, 3, 0});
    hit->SetSize({9, 8, 9});
    MapMeshBuilder plain, gold, item, lock;
    plain.Frustum({0, 0, 0}, 3.4f, 3.0f, 0.6f, 12, Color(0.92f, 0.95f, 1.0f));
    gold.Frustum({0, 0, 0}, 4.0f, 3.5f, 0.8f, 12, Color(1.0f, 0.8f, 0.2f));
    // A paler disc lies on top of the gold base, whose upper face is at 0.8.
    gold.Frustum({0, 0.8f, 0}, 2.2f, 2.2f, 0.1f, 12, Color(1.0f, 0.95f, 0.6f));
    item.Frustum({0, 0.6f, 0}, 0.22f, 0.18f, 6.5f, 6, Color(0.95f, 0.95f, 0.95f));
    item.Box({1.3f, 6.2f, 0}, {2.4f, 1.4f, 0.15f}, look.accent);
    // The body spans heights 0.5 to 3.1, and the piece above it starts right at 3.1.
    lock.Box({0, 1.8f, 0}, {3.0f, 2.6f, 2.2f}, Color(0.45f, 0.45f, 0.52f));
    lock.Frustum({0, 3.1f, 0}, 1.0f, 1.0f, 1.2f, 8, Color(0.6f, 0.6f, 0.68f));
    plainBase = Solid("UnSelected Base", root->transform(), plain);
    goldBase = Solid("Selected Base", root->transform(), gold);
    auto* marker = root->AddComponent<LevelButton>();
    // Ids count from 1 while level indices count from 0; LevelButton subtracts the 1 again.
    marker->id = index + 1;
    marker->hit = hit;
    marker->item = Solid("Item", root->transform(), item);
    marker->blocked = Solid("Blocked", root->transform(), lock);
    return marker;
}

// The screen half of a marker: its badge, which follows it and carries what it says.
void Badge(Transform* layer, LevelButton* marker, Camera* camera, LevelEventManager* events,
           CameraLevelSelected* rig) {
    const UiAtlas& atlas = UiAtlas::Get();
    // The bottom left anchor matters: LevelButtonFocus writes a position measured from the
    // screen's lower left corner. The centred pivot then puts the middle of the badge on that
    // point.
    Image* bubble = UiFactory::CreateImage("Marker " + std::to_string(marker->id), layer, "button_round_blue",
                                           BOTTOM_LEFT, {0, 0}, {96, 96});
    bubble->rectTransform()->SetPivot(CENTER);
    // Badges lie above the touch surface, so they must let clicks through for the ray to find the
    // marker in the world.
    bubble->SetRaycastTarget(false);
    Transform* b = bubble->transform();
    auto* focus = bubble->gameObject()->AddComponent<LevelButtonFocus>();
    focus->marker = marker;
    focus->mapCamera = camera;
    focus->events = events;
    focus->rig = rig;
    focus->group = bubble->gameObject()->AddComponent<CanvasGroup>();
    FocusRing(focus, {96, 96});
    Label(b, "Number", std::to_string(marker->id), 50, CENTER, {0, 2}, {96, 70}, TextAnchor::MiddleCenter);

    // An empty holder lets the marker switch the glow and the record together with one object.
    GameObject* selected = UiFactory::CreateElement("Selected", b, CENTER, {0, 0}, {0, 0});
    UiFactory::CreateImage("Glow", selected->transform(), "glow", CENTER, {0, 0}, {190, 190}, PageKit::GOLD)
        ->SetRaycastTarget(false);
    // The number was made earlier, so the holder is moved to the front of the order to draw the
    // glow behind it.
    selected->transform()->SetAsFirstSibling();
    // As a child of the selected holder, the record is seen only on a selected marker, even when
    // its own object is switched on.
    GameObject* record = UiFactory::CreateElement("Record", selected->transform(), CENTER, {0, -78}, {0, 0});
    UiFactory::CreateImage("Clock", record->transform(), "icon_clock", CENTER, {-70, 0}, {40, 40})
        ->SetRaycastTarget(false);
    marker->newRecord = Label(record->transform(), "Record Time", "", 32, CENTER, {20, 0}, {160, 44},
                              TextAnchor::MiddleCenter, Color::white);
    marker->rectodTime = record;
    marker->selected = selected;
    marker->unSelected = UiFactory::CreateElement("UnSelected", b, CENTER, {0, 0}, {0, 0});

    marker->skullPlain = atlas.sprite("icon_skull");
    marker->skullLeftGold = marker->skullCenterGold = marker->skullRightGold =
        atlas.sprite("icon_skull_gold");
    const float xs[] = {-40, 0, 40};
    // The order has to match the positions in xs: LevelButton lights the first place for one
    // skull, so the row fills from the left.
    Ref<GameObject>* places[] = {&marker->timeSkullOn, &marker->coinSkullOn, &marker->comboSkullOn};
    for (int i = 0; i < 3; ++i) {
        // The dark slot stays visible, and only the bright skull inside it is switched, so missing
        // skulls still show as empty places.
        Image* slot = UiFactory::CreateImage("Skull Slot", b, "icon_skull", CENTER, {xs[i], 70}, {40, 40},
                                             Color(0.2f, 0.2f, 0.3f, 0.7f));
        slot->SetRaycastTarget(false);
        Image* skull =
            UiFactory::CreateImage("Skull", slot->transform(), "icon_skull", CENTER, {0, 0}, {40, 40});
        skull->SetRaycastTarget(false);
        *places[i] = skull->gameObject();
    }
    GameObject* needs = UiFactory::CreateElement("Skulls Needed", b, CENTER, {0, 70}, {0, 0});
    UiFactory::CreateImage("Skull", needs->transform(), "icon_skull", CENTER, {-34, 40}, {50, 50})
        ->SetRaycastTarget(false);
    // Made before the gold number and set 3 right and 3 down from it, so it shows behind as a dark
    // edge.
    marker->blockSkullNumberOutline = Label(needs->transform(), "Needed Outline", "", 40, CENTER, {27, 37},
                                            {90, 50}, TextAnchor::MiddleLeft, Color(0.02f, 0.03f, 0.1f));
    marker->blockSkullNumber =
        Label(needs->transform(), "Needed", "", 40, CENTER, {24, 40}, {90, 50}, TextAnchor::MiddleLeft, GOLD);
    marker->skullBlocked = needs;
    Image* goldLock = UiFactory::CreateImage("Gold Lock", b, "icon_lock", CENTER, {46, -40}, {54, 54}, GOLD);
    goldLock->SetRaycastTarget(false);
    marker->blockGold = goldLock->gameObject();
    GameObject* attempts = UiFactory::CreateElement("Attempts", b, CENTER, {70, 30}, {0, 0});
    marker->attempsText = Label(attempts->transform(), "Attempts Left", "", 30, CENTER, {0, 0}, {80, 40},
                                TextAnchor::MiddleCenter, SOFT);
    marker->attemsObject = attempts;
}

// The rig object carries the path, the trigger body and the control, and the camera hangs below it
// as a child, so moving the rig moves the view.
CameraLevelSelected* CameraRig(float endZ, ScrollRect* scroll, GameObject* fog) {
    GameObject* rig = GameObject::Create("Map Camera Rig");
    rig->SetLayer(Physics::IGNORE_RAYCAST_LAYER);
    auto* path = rig->AddComponent<Bezier>();
    for (float z = 0.0f; z < endZ; z += LevelMapScene::PATH_SEGMENT) {
        const float step = LevelMapScene::PATH_SEGMENT / 3.0f;
        // A segment gets four points at its start, thirds and end. Its last point falls where the
        // next segment's first one does, so the path is joined, and two segments make 8 points,
        // not 7.
        for (int k = 0; k < 4; ++k) {
            const float pz = z + step * static_cast<float>(k);
            // The camera follows the bends at 60 percent, swinging at most 9.6 sideways where the
            // road swings 16.
            path->points.emplace_back(LevelMapScene::RoadX(pz) * 0.6f, 0.0f, pz);
        }
    }
    auto* body = rig->AddComponent<Rigidbody>();
    // Kinematic, so collisions and gravity don't move the rig and its position is left to
    // CameraLevelSelected.
    body->SetIsKinematic(true);
    // A solid (kinematic) ball the gates' triggers feel passing; on "Ignore Raycast", so clicks go through.
    rig->AddComponent<SphereCollider>()->SetRadius(2.0f);
    GameObject* eye = GameObject::Create("Map Camera", rig->transform());
    eye->SetTag("MainCamera");
    eye->transform()->SetLocalPosition({0, 18, -24});
    // From 18 up and 24 back, a 34 degree tilt meets flat ground about 26.7 ahead of the camera,
    // or nearly 3 past the rig's own point. That keeps the marker the rig has stopped at close to
    // the centre of the view.
    eye->transform()->SetLocalRotation(Quaternion::Euler(34, 0, 0));
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetFarClipPlane(700.0f);
    // The same colour as the scene's fog, so distant ground fades into the sky without an edge.
    camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f));
    auto* rigControl = rig->AddComponent<CameraLevelSelected>();
    rigControl->bezier = path;
    rigControl->scrollRect = scroll;
    rigControl->fog = fog;
    return rigControl;
}

// The clouds sit 16 to 76 beyond the fog object's origin and up to 70 to either side of it, so
// placing that origin at the last reachable level leaves the level itself in front of the bank.
// The hash keeps the shape the same on each visit.
GameObject* FogBank() {
    GameObject* fog = GameObject::Create("Fog");
    MapMeshBuilder clouds;
    for (int i = 0; i < 46; ++i) {
        const float x = -70.0f + Hash(i, 3) * 140.0f, z = 16.0f + Hash(i, 5) * 60.0f;
        const float r = 9.0f + Hash(i, 7) * 8.0f;
        const float shade = 0.86f + Hash(i, 9) * 0.1f;
        clouds.Ball({x, Hash(i, 11) * 14.0f, z}, {r, r * 0.8f, r}, 8,
                    Color(shade, shade + 0.02f, shade + 0.06f));
    }
    Solid("Clouds", fog->transform(), clouds);
    return fog;
}

// Writes the two value texts into the caller's references, so the panel's columns end up directly
// in LevelUI's fields.
Text* Row(Transform* panel, const char* label, float y, Ref<Text>& goal, Ref<Text>& best) {
    Label(panel, std::string(label) + " Label", label, 40, TOP, {-170, y}, {220, 60}, TextAnchor::MiddleLeft);
    goal = Label(panel, std::string(label) + " Goal", "", 44, TOP, {40, y}, {180, 60},
                 TextAnchor::MiddleCenter, GOLD);
    best = Label(panel, std::string(label) + " Best", "", 44, TOP, {200, y}, {180, 60},
                 TextAnchor::MiddleCenter);
    return goal.Get();
}

void Panel(Transform* root, LevelUI* ui) {
    Transform* panel = PageKit::Panel(root, "", {0, 0}, {620, 560});
    auto* rect = panel->GetComponent<RectTransform>();
    // Both anchors sit on the left edge, so the panel keeps its size and its distance from that
    // edge on wider screens.
    rect->SetAnchors(LEFT, LEFT);
    rect->SetAnchoredPosition({360, 40});
    ui->levelTitle =
        Label(panel, "Level Title", "", 64, TOP, {0, -24}, {560, 84}, TextAnchor::MiddleCenter, GOLD);
    Label(panel, "Goal Header", T(Says::Goal), 32, TOP, {40, -120}, {180, 50}, TextAnchor::MiddleCenter,
          SOFT);
    Label(panel, "Best Header", T(Says::Best), 32, TOP, {200, -120}, {180, 50}, TextAnchor::MiddleCenter,
          SOFT);
    Row(panel, T(Says::Time), -180, ui->levelTime, ui->bestTime);
    Row(panel, T(Says::Coins), -260, ui->levelCoin, ui->bestCoin);
    Row(panel, T(Says::Combo), -340, ui->levelCombo, ui->bestCombo);
    ui->roadLength =
        Label(panel, "Road Length", "", 36, BOTTOM, {0, 50}, {560, 56}, TextAnchor::MiddleCenter, SOFT);
    auto* animator = panel->gameObject()->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(MenuContent::Graph(MenuContent::LEVEL_OBJECTIVES));
    // LevelEventManager fires the panel's in and out triggers on this animator and reads its
    // state.
    ui->animator = animator;
    panel->SetLocalScale({0, 0, 1}); // hidden until a marker is chosen
}

} // namespace

// The argument grows by 0.9 radians per marker, so the road winds gently: x is 0 at the first
// marker, then about 12.5, 15.6, 6.8 and -7.1.
float LevelMapScene::RoadX(float z) {
    return 16.0f * std::sin((z - FIRST_MARKER) / MARKER_SPACING * 0.9f);
}

Vector3 LevelMapScene::MarkerPosition(int index) {
    const float z = FIRST_MARKER + MARKER_SPACING * static_cast<float>(index);
    return {RoadX(z), 0.0f, z};
}

void LevelMapScene::Build(Scene& scene) {
    const std::vector<Level>& levels = Levels();
    // Counting at least one level keeps lastZ and the path valid for an empty list; the marker
    // loop below uses the real size and then makes nothing.
    const int count = std::max(1, static_cast<int>(levels.size()));
    const float lastZ = MarkerPosition(count - 1).z;
    // The path runs a little past the last marker, in whole segments.
    const float endZ = std::ceil((lastZ + 20.0f) / PATH_SEGMENT) * PATH_SEGMENT;

    RenderSettings::SetAmbientLight(Color(0.45f, 0.47f, 0.55f));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(0.55f, 0.75f, 0.95f));
    RenderSettings::SetFogStartDistance(120.0f);
    RenderSettings::SetFogEndDistance(420.0f);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>()->SetIntensity(1.0f);

    // The land goes on 140 past the path, so the camera still has ground ahead of it at the far
    // end.
    Landscape(endZ + 140.0f);
    GameObject* fog = FogBank();

    // The canvas: the map's touch surface and scroll at the back, the badges, then the panel and buttons.
    GameObject* canvas = PageCanvas("Level Map Canvas", 0);
    // Fully transparent, yet still there to receive clicks and drags.
    Image* touch = UiFactory::CreateImage("Map Touch", canvas->transform(), "white", CENTER, {0, 0}, {0, 0},
                                          Color(1, 1, 1, 0));
    touch->rectTransform()->Stretch();
    touch->transform()->SetAsFirstSibling();
    GameObject* content = UiFactory::CreateStretched("Scroll Content", touch->transform());
    // The content is taller than its view by exactly maxY, so the full scroll range matches the
    // length of the path at SCROLL_PER_METRE per unit.
    const float maxY = (endZ)*SCROLL_PER_METRE;
    UiFactory::Rect(content)->SetOffsetMax({0, maxY});
    UiFactory::Rect(content)->SetOffsetMin({0, 0});
    auto* scroll = touch->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(UiFactory::Rect(content));
    auto* events = touch->gameObject()->AddComponent<LevelEventManager>();
    CameraLevelSelected* rig = CameraRig(endZ, scroll, fog);
    Camera* camera = rig->GetComponentInChildren<Camera>(true);

    GameObject* badges = UiFactory::CreateStretched("Markers", canvas->transform());
    // Index 1 places the badges just above the touch surface and below the panel and buttons added
    // later.
    badges->transform()->SetSiblingIndex(1);
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const WorldLook look = LookOf(levels[static_cast<std::size_t>(i)]);
        GameObject *plain = nullptr, *gold = nullptr;
        LevelButton* marker = Marker(i, look, plain, gold);
        Badge(badges->transform(), marker, camera, events, rig);
        auto* base = marker->gameObject()->AddComponent<MarkerBase>();
        base->plain = plain;
        base->gold = gold;
        Gate(i, look);
    }

    Transform* root = Safe(canvas);
    auto* ui = root->gameObject()->AddComponent<LevelUI>();
    UiFactory::CreateImage("Skulls Icon", root, "icon_skull", TOP_LEFT, {40, -30}, {80, 80})
        ->SetRaycastTarget(false);
    ui->skulls =
        Label(root, "Skulls", "", 52, TOP_LEFT, {136, -36}, {260, 70}, TextAnchor::MiddleLeft, Color::white);
    UiFactory::CreateImage("Coins Icon", root, "icon_coin", TOP_LEFT, {40, -124}, {80, 80})
        ->SetRaycastTarget(false);
    ui->coins = Label(root, "Coins", "", 52, TOP_LEFT, {136, -130}, {340, 70}, TextAnchor::MiddleLeft, GOLD);
    Panel(root, ui);

    auto* back = RoundButton<ActionButton>(root, "LevelBackButton", "icon_home", "orange", BOTTOM_LEFT,
                                           {110, 110}, 130);
    // The captured LevelUI sits on the button's own parent object, so the two belong to the same
    // canvas.
    back->onPress = [ui] { ui->OnBack(); };
    RoundButton<OpenConfigurationButton>(root, "OpenConfigurationButton", "icon_gear", "blue", BOTTOM_LEFT,
                                         {280, 110}, 130);
    ui->selectedLine = Label(root, "Selected Level", "", 44, BOTTOM_RIGHT, {-300, 210}, {500, 60},
                             TextAnchor::MiddleCenter, GOLD);
    ui->selectedLine->rectTransform()->SetPivot(CENTER);
    auto* play = First(PillButton<ActionButton>(root, "LevelPlayButton", T(Says::Play), "green", BOTTOM_RIGHT,
                                                {-300, 110}, {480, 150}));
    play->onPress = [ui] { ui->OnPlay(); };

    Image* wheel =
        UiFactory::CreateImage("Compass", root, "dial_ring", TOP_RIGHT, {-120, -120}, {170, 170}, SOFT);
    // CustomDrag turns the object about its pivot, so the pivot has to be in the middle for the
    // wheel to spin in place. The position is then set again, as it now refers to the centre.
    wheel->rectTransform()->SetPivot(CENTER);
    wheel->rectTransform()->SetAnchoredPosition({-120, -120});
    // The needle turns along as the wheel's child, and it ignores the pointer so that drags begin
    // on the wheel.
    UiFactory::CreateImage("Needle", wheel->transform(), "icon_arrow_up", CENTER, {0, 0}, {90, 90}, GOLD)
        ->SetRaycastTarget(false);
    // Far quicker than the default 0.5: at 60 frames a second the turn closes 10 percent of the
    // gap per frame instead of under 1.
    wheel->gameObject()->AddComponent<CustomDrag>()->damp = 6.0f;
    PageLabels::Follow(scene, TEXTS);
}

} // namespace zorbel
