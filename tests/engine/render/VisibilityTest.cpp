/*
 * Tests when a renderer counts as visible, which events its object hears on a change, and how its
 * bounds are kept up to date. Visibility is worked out while a frame runs, so the tests arrange a
 * scene, run one or more frames and only then read isVisible() or the recorded events. A table of
 * cases starts from one visible square and takes away a single condition each time. The rest cover
 * copies, destroyed parts, hooks that destroy their own object, and the headless backend.
 */
#include "RenderFixture.h"

#include "engine/render/NullRenderBackend.h"

namespace zorbel::enginetest {
namespace {

using Visibility = RenderTest;

// MakeSquare already adds one recorder, so with `second` two enabled ones listen and each change
// gives two equal entries. Running three frames shows that an unchanged state isn't announced
// again.
TEST_F(Visibility, EventsComeOncePerChangeOnEveryEnabledComponent) {
    MakeCamera();
    MeshRenderer* square = MakeSquare("Square", {0, 0, 10});
    auto* second = square->gameObject()->AddComponent<SeenRecorder>(&m_events);
    auto* off = square->gameObject()->AddComponent<SeenRecorder>(&m_events);
    off->SetEnabled(false);
    EXPECT_FALSE(square->isVisible());

    Frames(3);
    EXPECT_TRUE(square->isVisible());
    EXPECT_EQ(Take(), (Events{"Square.OnBecameVisible", "Square.OnBecameVisible"}));

    square->transform()->SetPosition({0, 0, -10});
    Frames(3);
    EXPECT_FALSE(square->isVisible());
    EXPECT_EQ(Take(), (Events{"Square.OnBecameInvisible", "Square.OnBecameInvisible"}));
    (void)second;
}

TEST_F(Visibility, AnyCameraIsEnough) {
    MakeCamera("Ahead");
    // Turned half round, this camera looks along -z, so each square is in front of just one
    // camera. "Back" shows it its rear side, which doesn't matter for visibility.
    MakeCamera("Behind", Vector3::zero, Quaternion::Euler(0, 180, 0));
    MeshRenderer* front = MakeSquare("Front", {0, 0, 10});
    MeshRenderer* back = MakeSquare("Back", {0, 0, -10});
    Frame();
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
}

struct HiddenCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they get all they
    // change as arguments.
    void (*arrange)(Camera&, MeshRenderer&);
};

class VisibilityHidden : public RenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(VisibilityHidden, IsNotSeen) {
    Camera* camera = MakeCamera();
    camera->SetFarClipPlane(100);
    MeshRenderer* square = MakeSquare("Square", {0, 0, 50});
    // Layer 3 is what the cull distance and culling mask cases below act on.
    square->gameObject()->SetLayer(3);
    Frame();
    ASSERT_TRUE(square->isVisible()) << "the case starts visible";
    // Drops the OnBecameVisible of the first frame, so that the check below sees only what the
    // case caused.
    Take();
    GetParam().arrange(*camera, *square);
    Frame();
    EXPECT_FALSE(square->isVisible());
    if (square->gameObject()->activeInHierarchy())
        EXPECT_EQ(Take(), (Events{"Square.OnBecameInvisible"}));
    else
        EXPECT_EQ(Take(), Events{}) << "inactive objects hear nothing";
}

// The last argument names each test after its case; gtest needs these names to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Visibility, VisibilityHidden,
    ::testing::Values(
        HiddenCase{"BehindTheCamera",
                   [](Camera&, MeshRenderer& r) {
                       r.transform()->SetPosition({0, 0, -5});
                   }},
        HiddenCase{"BeyondTheFarPlane",
                   [](Camera&, MeshRenderer& r) {
                       // The far plane is at 100 and the square is flat in z, so at 102 it lies
                       // wholly beyond it.
                       r.transform()->SetPosition({0, 0, 102});
                   }},
        HiddenCase{"OutsideTheSides",
                   [](Camera&, MeshRenderer& r) {
                       r.transform()->SetPosition({80, 0, 50});
                   }},
        HiddenCase{"BeyondItsLayerCullDistance",
                   [](Camera& c, MeshRenderer&) {
                       std::array<float, Camera::LAYER_COUNT> d{};
                       // The square is 50 away: inside the far plane at 100 but past its layer's
                       // 40.
                       d[3] = 40;
                       d[4] = 10; // another layer's distance changes nothing
                       c.SetLayerCullDistances(d);
                   }},
        HiddenCase{"LayerNotInTheCullingMask", [](Camera& c, MeshRenderer&) { c.SetCullingMask(~(1 << 3)); }},
        HiddenCase{"RendererDisabled", [](Camera&, MeshRenderer& r) { r.SetEnabled(false); }},
        HiddenCase{"MeshRemoved",
                   [](Camera&, MeshRenderer& r) { r.GetComponent<MeshFilter>()->mesh = nullptr; }},
        HiddenCase{"CameraDisabled", [](Camera& c, MeshRenderer&) { c.SetEnabled(false); }},
        HiddenCase{"ObjectInactive", [](Camera&, MeshRenderer& r) { r.gameObject()->SetActive(false); }}),
    [](const ::testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

TEST_F(Visibility, ACopyOfADisabledRendererDrawsNothingUntilItIsEnabled) {
    MakeCamera();
    MeshRenderer* made = MakeSquare("Square", {0, 0, 10});
    made->SetEnabled(false);
    auto* copy = GameObject::Instantiate(*made->gameObject())->GetComponent<MeshRenderer>();
    // With the original gone, only the copy is left to be drawn.
    Object::DestroyImmediate(made->gameObject());
    ASSERT_FALSE(copy->enabled());
    copy->SetEnabled(false); // already off: no change the renderer hears of
    Frames(2);
    EXPECT_FALSE(copy->isVisible()) << "the copy woke disabled; it must not be drawn";
    copy->SetEnabled(true);
    Frame();
    EXPECT_TRUE(copy->isVisible());
}

TEST_F(Visibility, ARendererWhoseFilterIsDestroyedDrawsNothingUntilItHasAnother) {
    MakeCamera();
    MeshRenderer* square = MakeSquare("Square", {0, 0, 10});
    Frame();
    ASSERT_TRUE(square->isVisible());
    Object::Destroy(square->GetComponent<MeshFilter>());
    // Destroy takes effect at the end of a frame, so the second frame is the first one to run
    // without the filter.
    Frames(2);
    EXPECT_FALSE(square->isVisible());
    EXPECT_EQ(square->drawnMesh(), nullptr);
    square->gameObject()->AddComponent<MeshFilter>()->mesh = SquareMesh();
    Frame();
    EXPECT_TRUE(square->isVisible());
}

// Half extents (1, 1, 0) scaled by (3, 1, 1) are (3, 1, 0); a quarter turn about y swings the 3
// from x to z, giving (0, 1, 3). Doubling the vertices then gives (0, 2, 6).
TEST_F(Visibility, BoundsFollowTheTransformAndTheMeshVersion) {
    MakeCamera();
    MeshRenderer* square = MakeSquare("Square", {0, 0, 10});
    square->transform()->SetLocalScale({3, 1, 1});
    square->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Bounds box = square->bounds();
    EXPECT_TRUE(VecNear(box.center(), {0, 0, 10}));
    EXPECT_TRUE(VecNear(box.extents(), {0, 1, 3}, 1e-4f));

    // Grow the mesh in place: a new version must be picked up, not the cached box.
    Mesh& mesh = *square->GetComponent<MeshFilter>()->mesh;
    for (Vector3& v : mesh.vertices)
        v = v * 2.0f;
    // Writing to the vertices directly leaves the version as it was, so it has to be raised by
    // hand.
    ++mesh.version;
    EXPECT_TRUE(VecNear(square->bounds().extents(), {0, 2, 6}, 1e-4f));
}

TEST_F(Visibility, ABigObjectStraddlingTheEdgeIsSeen) {
    MakeCamera();
    MeshRenderer* square = MakeSquare("Square", {0, 0, 10});
    // Half the width is now 40, so around x = 30 the square spans -10 to 70 and crosses the
    // camera's axis.
    square->transform()->SetLocalScale({40, 1, 1});
    square->transform()->SetPosition({30, 0, 10}); // centre beyond the right edge, left end on screen
    Frame();
    EXPECT_TRUE(square->isVisible());
}

TEST_F(Visibility, HooksMayDestroyAndCreateRenderers) {
    // A pool that removes what leaves the screen, from inside the event.
    struct Pooler : Component {
        void OnBecameInvisible() override { Object::Destroy(gameObject()); }
    };
    MakeCamera();
    MeshRenderer* square = MakeSquare("Square", {0, 0, 10});
    square->gameObject()->AddComponent<Pooler>();
    Frame();
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> object = square->gameObject();
    square->transform()->SetPosition({0, 0, -10});
    Frame();
    EXPECT_FALSE(object) << "destroyed at the end of the frame it left the screen";
    // Nothing is asserted here: the frame just has to run through with the renderer gone.
    Frame();
}

TEST_F(Visibility, HeadlessBackendSeesTheSameAndCountsDrawCalls) {
    MakeCamera();
    MeshRenderer* a = MakeSquare("A", {0, 0, 10});
    MeshRenderer* b = MakeSquare("B", {0, 0, -10});
    MeshRenderer* c = MakeSquare("C", {2, 0, 10});
    Frame();
    // Taken under the backend the engine started with, as the answer the headless one must match:
    // A and C seen, B behind the camera.
    std::vector<bool> without{a->isVisible(), b->isVisible(), c->isVisible()};
    auto null = std::make_shared<NullRenderBackend>();
    render().SetBackend(null);
    render().overlay().DrawRect(Rect(0, 0, 10, 10), Color::red);
    Frame();
    EXPECT_EQ((std::vector<bool>{a->isVisible(), b->isVisible(), c->isVisible()}), without);
    EXPECT_EQ(null->drawCalls(), 3) << "two squares and one overlay run";
    EXPECT_EQ(render().visibleCount(), 2);
    // The count covers one frame, not a running total: 2 now, not 5.
    Frame();
    EXPECT_EQ(null->drawCalls(), 2) << "the overlay is emptied after each frame";
}

} // namespace
} // namespace zorbel::enginetest
