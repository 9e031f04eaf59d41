/*
 * Builds and registers two scenes: the privacy prompt and the warm-up page. Register stores one
 * builder per scene with SceneManager. BuildStartup lays out the prompt, hands the hooks to a
 * GDPRUI component and routes both buttons back to it. BuildPreloading makes a separate camera
 * with a plane to draw on, then a page with a progress bar, and gives all three to a Preloading
 * component. The builders only lay out and connect objects; what happens afterwards is up to those
 * two components.
 */
#include "flow/StartupScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "flow/FlowScenes.h"
#include "flow/GDPRUI.h"
#include "flow/Preloading.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {

using namespace PageKit;

// The enumerators stand in the same order as the rows of TEXTS. Entry is given only the table and
// an enumerator, so add or move both together.
enum class Says { Title, Question, Detail, Accept, Policy, Loading, WarmingUp };
constexpr PageText TEXTS[] = {
    {"privacy_title", "YOUR PRIVACY"},
    {"privacy_question", "May Zorbel keep anonymous play statistics on this computer?"},
    {"privacy_detail", "They help us balance the roads. Nothing leaves your computer, and you can change "
                       "your mind at any time in the settings."},
    {"privacy_accept", "ACCEPT"},
    {"privacy_policy", "PRIVACY POLICY"},
    {"privacy_loading", "LOADING..."},
    {"preloading_warming_up", "WARMING UP THE ENGINES"},
};

constexpr Color NIGHT{0.04f, 0.06f, 0.2f, 1.0f};

void BuildStartup(Scene&, const StartupScene::PrivacyHooks& hooks) {
    GameObject* canvas = PageCanvas("Startup Canvas", 0);
    Backdrop(canvas->transform(), 1.0f)->SetColor(NIGHT);
    auto* page = canvas->AddComponent<GDPRUI>();
    // The hooks are assigned from a const reference, not moved, because the registered builder
    // keeps them for the next time the scene is built.
    page->hasConsented = hooks.hasConsented;
    page->accept = hooks.accept;
    page->openPolicy = hooks.openPolicy;
    Transform* root = Safe(canvas);
    Label(root, "Logo", "ZORBEL", 180, TOP, {0, -70}, {1400, 220}, TextAnchor::MiddleCenter, GOLD);

    Transform* panel = Panel(root, Entry(TEXTS, Says::Title), {0, -90}, {1240, 620});
    page->prompt = panel->gameObject();
    Text* question = Label(panel, "Question", Entry(TEXTS, Says::Question), 46, TOP, {0, -130}, {1120, 130});
    question->SetWrap(true);
    Text* detail = Label(panel, "Detail", Entry(TEXTS, Says::Detail), 34, TOP, {0, -270}, {1120, 130},
                         TextAnchor::MiddleCenter, SOFT);
    detail->SetWrap(true);
    auto* accept = First(PillButton<ActionButton>(panel, "GDPRAcceptButton", Entry(TEXTS, Says::Accept),
                                                  "green", BOTTOM, {-250, 110}, {440, 120}));
    // The lambda holds a plain pointer to the page. The button sits below the canvas that carries
    // the page, so both belong to the same object tree.
    accept->onPress = [page] { page->Confirm(); };
    auto* policy = PillButton<ActionButton>(panel, "PrivacyPolicyButton", Entry(TEXTS, Says::Policy), "blue",
                                            BOTTOM, {250, 110}, {440, 120});
    policy->onPress = [page] { page->OpenPolicy(); };

    // The loading text hangs from the root and not from the panel, so switching the prompt off
    // does not take it along.
    page->m_loading = Label(root, "Loading", Entry(TEXTS, Says::Loading), 72, CENTER, {0, -60}, {900, 120},
                            TextAnchor::MiddleCenter, GOLD)
                          ->gameObject();
}

// A unit quad facing the camera, drawn with each material in turn.
std::shared_ptr<Mesh> PlaneMesh() {
    auto mesh = std::make_shared<Mesh>("Preload Plane");
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->normals.assign(4, Vector3(0, 0, -1));
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->colors.assign(4, Color::white);
    // Both triangles share the diagonal from corner 0 to corner 2: 0, 1, 2 is the upper left half
    // and 0, 2, 3 the lower right. The vertices, normals, uv and colours each need four entries in
    // this same corner order.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

void BuildPreloading(Scene&) {
    // The warm-up draws far below the world, behind the page, where nothing else is.
    const Vector3 stage{0, -5000, 0};
    GameObject* rig = GameObject::Create("Preload Camera");
    rig->transform()->SetPosition(stage);
    Camera* camera = rig->AddComponent<Camera>();
    // The plane is 3 units from the camera, well within 50, while the world some 5000 units above
    // stays out of range.
    camera->SetFarClipPlane(50.0f);
    camera->SetBackgroundColor(NIGHT);
    GameObject* plane = GameObject::Create("Preload Plane");
    plane->transform()->SetParent(rig->transform(), false);
    plane->transform()->SetLocalPosition({0, 0, 3});
    plane->AddComponent<MeshFilter>()->mesh = PlaneMesh();
    plane->AddComponent<MeshRenderer>();

    GameObject* canvas = PageCanvas("Preloading Canvas", 0);
    Backdrop(canvas->transform(), 1.0f)->SetColor(NIGHT);
    Transform* root = Safe(canvas);
    Label(root, "Logo", "ZORBEL", 180, TOP, {0, -180}, {1400, 220}, TextAnchor::MiddleCenter, GOLD);
    Label(root, "Warming Up", Entry(TEXTS, Says::WarmingUp), 48, CENTER, {0, -80}, {1200, 80},
          TextAnchor::MiddleCenter, SOFT);
    Slider* bar = SliderBar(root, "Progress Bar", CENTER, {0, -190}, {1000, 56}, Color(0.35f, 0.85f, 1.0f));
    // The bar only shows progress, so it takes no input, is left out of navigation and has its
    // handle hidden when there is one.
    bar->SetInteractable(false);
    bar->navigation = Selectable::Navigation::None;
    if (Transform* knob = bar->transform()->Find("Handle Area")) knob->gameObject()->SetActive(false);

    auto* page = canvas->AddComponent<Preloading>();
    page->progressBar = bar;
    page->preloadCamera = camera;
    page->preloadPlane = plane;
}

} // namespace

void StartupScene::Register(PrivacyHooks hooks) {
    // The closure owns the hooks, so they outlive this call and serve each build of the scene.
    SceneManager::Register(SCENE_NAME,
                           [hooks = std::move(hooks)](Scene& scene) { BuildStartup(scene, hooks); });
    SceneManager::Register(FlowScenes::PRELOADING, &BuildPreloading);
}

} // namespace zorbel
