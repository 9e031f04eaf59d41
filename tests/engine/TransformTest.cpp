/*
 * Exercises transforms in a parent-child tree, comparing world placement, local placement and the
 * matrices that link them with values worked out by hand or by a second route. Many tests start
 * from the fixture's Parent and Child, set local or world values and read the other kind back.
 * Others follow what the tree itself decides: sibling and update order, the scene a subtree
 * belongs to, and the transforms listed in the change log. The numbers rely on a positive turn
 * about up taking +z to +x.
 */
#include "EngineFixture.h"

#include "engine/EngineContext.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/math/Matrix4x4.h"

namespace zorbel::enginetest {
namespace {

// googletest builds a new fixture for each test, so Parent is already a scene root and Child its
// only child when a test body begins; the root and sibling counts below rely on that.
class TransformTest : public EngineTest {
protected:
    // A parent at (1, 2, 3), turned 90 degrees about up, scaled by 2.
    TransformTest() {
        parent = GameObject::Create("Parent")->transform();
        parent->SetPosition({1, 2, 3});
        parent->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        child = GameObject::Create("Child", parent)->transform();
    }
    Transform* parent;
    Transform* child;
};

TEST_F(TransformTest, LocalAndWorldPlacementFollowTheParentsTurnScaleAndOffset) {
    // Scaling makes this offset (2, 0, 0) and turning makes it (0, 0, -2); adding the parent's (1,
    // 2, 3) gives (1, 2, 1).
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // Turning 90 degrees about up takes +x to -z; the scale doubles the offset.
    EXPECT_TRUE(VecNear(child->position(), {1, 2, 1}));
    EXPECT_TRUE(RotNear(child->rotation(), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(VecNear(child->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(VecNear(parent->InverseTransformPoint({1, 2, 1}), {1, 0, 0}));

    // World setters have to solve for local values through the parent. Mapping those local values
    // forward again catches a setter and getter that merely agree with each other.
    child->SetPosition({0, 0, 0});
    EXPECT_TRUE(VecNear(child->position(), {0, 0, 0}));
    EXPECT_TRUE(VecNear(parent->TransformPoint(child->localPosition()), {0, 0, 0}));
    child->SetRotation(Quaternion::Euler(10, 20, 30));
    EXPECT_TRUE(RotNear(child->rotation(), Quaternion::Euler(10, 20, 30)));
    EXPECT_TRUE(RotNear(parent->rotation() * child->localRotation(), Quaternion::Euler(10, 20, 30)));
}

TEST_F(TransformTest, PointsAndVectorsRoundTripThroughANonUniformlyScaledTurnedHierarchy) {
    // Unequal scale above a turned child shears the space, so the leaf's placement can't be
    // reduced to one position, rotation and scale; an inverse has to undo the whole chain.
    parent->SetLocalScale({2, 1, 0.5f});
    child->SetLocalPosition({0.5f, -1, 4});
    child->SetLocalRotation(Quaternion::Euler(30, -20, 75));
    child->SetLocalScale({1, 3, 1});
    Transform* leaf = GameObject::Create("Leaf", child)->transform();
    leaf->SetLocalPosition({2, 0, -1});
    leaf->SetLocalRotation(Quaternion::Euler(-45, 10, 0));

    Matrix4x4 toWorld = leaf->localToWorldMatrix();
    Matrix4x4 toLocal = leaf->worldToLocalMatrix();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 7}}) {
        SCOPED_TRACE(testing::Message() << "point " << p);
        Vector3 world = leaf->TransformPoint(p);
        EXPECT_TRUE(VecNear(leaf->InverseTransformPoint(world), p));
        EXPECT_TRUE(VecNear(toWorld.MultiplyPoint3x4(p), world));
        EXPECT_TRUE(VecNear(toLocal.MultiplyPoint3x4(world), p));
        EXPECT_TRUE(VecNear(leaf->InverseTransformVector(leaf->TransformVector(p)), p));
        EXPECT_TRUE(VecNear(leaf->InverseTransformDirection(leaf->TransformDirection(p)), p));
        EXPECT_NEAR(leaf->TransformDirection(p).magnitude(), p.magnitude(), 1e-4f)
            << "directions ignore scale";
    }
    EXPECT_TRUE(VecNear(leaf->TransformPoint({0, 0, 0}), leaf->position()));
    // The leaf's local position is expressed in Child's space, so Child is the one that must map
    // it.
    EXPECT_TRUE(VecNear(child->TransformPoint(leaf->localPosition()), leaf->position()));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    Transform* loose = GameObject::Create("Loose")->transform();
    loose->SetPosition({4, 0, 0});
    loose->SetRotation(Quaternion::Euler(0, 45, 0));

    // The world placement is kept by default, so the local values absorb the parent: scale 1 / 2 =
    // 0.5, rotation 45 - 90 = -45 degrees, position (1.5, -1, 1.5).
    loose->SetParent(parent);
    EXPECT_EQ(loose->parent(), parent);
    EXPECT_TRUE(VecNear(loose->position(), {4, 0, 0}));
    EXPECT_TRUE(RotNear(loose->rotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(VecNear(loose->lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(VecNear(loose->localScale(), {0.5f, 0.5f, 0.5f}));

    // With false the local values stay and the world ones change: with no parent left, the local
    // -45 degrees becomes the world rotation.
    loose->SetParent(nullptr, false);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_TRUE(VecNear(loose->localScale(), {0.5f, 0.5f, 0.5f})) << "the local values are kept as they were";
    EXPECT_TRUE(VecNear(loose->position(), loose->localPosition()));
    EXPECT_TRUE(RotNear(loose->rotation(), Quaternion::Euler(0, -45, 0)));

    Vector3 local = loose->localPosition();
    loose->SetParent(parent, false);
    EXPECT_TRUE(VecNear(loose->localPosition(), local));
    EXPECT_TRUE(VecNear(loose->position(), parent->TransformPoint(local)));
}

TEST_F(TransformTest, ParentingUnderItselfOrItsOwnChildIsRefused) {
    Transform* grandchild = GameObject::Create("Grandchild", child)->transform();
    LogCapture log;
    // Either call would close a loop, in which climbing towards the root never ends. Each logs one
    // error and leaves the tree as it was.
    parent->SetParent(grandchild);
    parent->SetParent(parent);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own child"));
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(grandchild->root(), parent);
    EXPECT_TRUE(grandchild->IsChildOf(*parent));
    EXPECT_FALSE(parent->IsChildOf(*grandchild));
}

// `set` holds the angles handed to the setter, `read` the ones expected back.
struct EulerCase {
    Vector3 set;
    Vector3 read;
};
// googletest finds this overload by argument-dependent lookup and prints the case with it;
// otherwise the struct would show up as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* out) {
    *out << c.set;
}

class TransformEulerTest : public EngineTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(TransformEulerTest, AnglesTurnAboutZThenXThenYAndReadBackInZeroTo360) {
    const EulerCase& c = GetParam();
    Transform* t = GameObject::Create("T")->transform();
    t->SetEulerAngles(c.set);
    // Built from single-axis turns, so the order is checked without relying on the Euler
    // conversion; the rightmost factor acts first.
    Quaternion expected = Quaternion::AngleAxis(c.set.y, Vector3::up) *
                          Quaternion::AngleAxis(c.set.x, Vector3::right) *
                          Quaternion::AngleAxis(c.set.z, Vector3::forward);
    EXPECT_TRUE(RotNear(t->rotation(), expected));
    EXPECT_TRUE(VecNear(t->eulerAngles(), c.read, 1e-3f));
    // T has no parent, so local and world angles must agree.
    t->SetLocalEulerAngles(c.set);
    EXPECT_TRUE(VecNear(t->localEulerAngles(), c.read, 1e-3f));
}

// Each x lies between -90 and 90, where the triple read back matches the one set apart from whole
// turns: -30 + 360 = 330 and 450 - 360 = 90.
INSTANTIATE_TEST_SUITE_P(Angles, TransformEulerTest,
                         ::testing::Values(EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-30, -45, -60}, {330, 315, 300}},
                                           EulerCase{{0, 450, 0}, {0, 90, 0}},
                                           EulerCase{{0, 0, 0}, {0, 0, 0}}));

TEST_F(TransformTest, AxesFollowTheWorldRotation) {
    child->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // Pitched down 90 under a parent turned 90 to the right.
    EXPECT_TRUE(VecNear(child->forward(), {0, -1, 0}));
    // Child's pitch takes up to +z, then the parent's turn takes +z to +x. The pitch leaves right
    // alone, so only the parent moves it, to -z.
    EXPECT_TRUE(VecNear(child->up(), {1, 0, 0}));
    EXPECT_TRUE(VecNear(child->right(), {0, 0, -1}));
    EXPECT_TRUE(VecNear(parent->forward(), {1, 0, 0}));
    EXPECT_TRUE(VecNear(parent->right(), {0, 0, -1}));

    Transform* t = GameObject::Create("T")->transform();
    // The vector given has length 3, yet forward must read back as a unit vector.
    t->SetForward({0, 0, -3});
    EXPECT_TRUE(VecNear(t->forward(), {0, 0, -1}));
    t->SetPosition({1, 1, 1});
    // LookAt aims from the current position, so the position has to be set first: from (1, 1, 1)
    // this target lies straight along +z.
    t->LookAt(Vector3{1, 1, 5});
    EXPECT_TRUE(VecNear(t->forward(), {0, 0, 1}));
    EXPECT_TRUE(VecNear(t->up(), {0, 1, 0}));
    t->LookAt(*parent);
    EXPECT_TRUE(VecNear(t->forward(), (parent->position() - t->position()).normalized()));
}

TEST_F(TransformTest, TranslateRotateAndRotateAroundWorkInTheirSpace) {
    Transform* t = GameObject::Create("T")->transform();
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 1});
    EXPECT_TRUE(VecNear(t->position(), {1, 0, 0})) << "along its own forward";
    t->Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(VecNear(t->position(), {1, 0, 1}));

    t->Rotate({90, 0, 0});
    EXPECT_TRUE(VecNear(t->forward(), {0, -1, 0})) << "pitched about its own right";
    // Undoing the pitch puts forward back on +x; a quarter turn about the world's z then takes it
    // to +y.
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Rotate({0, 0, 90}, Space::World);
    EXPECT_TRUE(VecNear(t->forward(), {0, 1, 0})) << "rolled about the world forward";

    t->SetPosition({1, 0, 0});
    t->SetRotation(Quaternion::identity);
    // Position and facing both turn about the pivot: (1, 0, 0) swings to (0, 0, -1) while forward
    // goes from +z to +x.
    t->RotateAround({0, 0, 0}, Vector3::up, 90);
    EXPECT_TRUE(VecNear(t->position(), {0, 0, -1}));
    EXPECT_TRUE(VecNear(t->forward(), {1, 0, 0}));
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames) {
    Transform* body = GameObject::Create("Body", child)->transform();
    Transform* wheel = GameObject::Create("Wheel", body)->transform();
    wheel->gameObject()->SetActive(false);
    EXPECT_EQ(parent->Find("Child"), child);
    EXPECT_EQ(parent->Find("Child/Body/Wheel"), wheel) << "inactive children are found too";
    EXPECT_EQ(child->Find("Body/Wheel"), wheel);
    EXPECT_EQ(parent->Find("Body"), nullptr) << "only direct children match a name";
    EXPECT_EQ(parent->Find("Child/Nope"), nullptr);
    // An empty path gives null and does not stand for the object itself.
    EXPECT_EQ(parent->Find(""), nullptr);
}

TEST_F(TransformTest, SiblingIndexOrdersChildrenAndTheUpdates) {
    child->gameObject()->AddComponent<Recorder>(&m_events, "A");
    Transform* b = Make("B", parent->gameObject())->transform();
    Transform* c = Make("C", parent->gameObject())->transform();
    EXPECT_EQ(child->GetSiblingIndex(), 0);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->GetChild(1), b);

    // Starting from A, B, C: moving C first gives C, A, B, moving A last gives C, B, A, and index
    // 99 below then puts B at the end.
    c->SetAsFirstSibling();
    child->SetAsLastSibling();
    EXPECT_EQ(parent->children(), (std::vector<Transform*>{c, b, child}));
    b->SetSiblingIndex(99);
    EXPECT_EQ(parent->children(), (std::vector<Transform*>{c, child, b})) << "a large index means last";
    Frame();
    EXPECT_EQ(Only("Update"), (Events{"C.Update", "A.Update", "B.Update"}));

    LogCapture log;
    // Three children make 0 to 2 the valid range; an index on either side of it returns null and
    // logs an error.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    // Roots are ordered in their scene the same way.
    Transform* other = GameObject::Create("Other")->transform();
    // The fixture's Parent is root 0.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().front(), other->gameObject());
}

TEST_F(TransformTest, DetachingAndReparentingAcrossScenesMoveTheWholeSubtree) {
    Transform* grandchild = GameObject::Create("Grandchild", child)->transform();
    child->SetLocalPosition({1, 0, 0});
    Vector3 before = child->position();
    // Detaching keeps the world placement and cuts only the direct link, so Grandchild stays under
    // Child.
    parent->DetachChildren();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(VecNear(child->position(), before));
    EXPECT_EQ(grandchild->parent(), child);

    SceneManager::Register("Other", [](Scene&) { GameObject::Create("Anchor"); });
    Scene* first = SceneManager::GetActiveScene();
    Scene* other = SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    // Anchor is looked up with no frame in between, so LoadScene must have run the builder before
    // returning.
    Transform* anchor = GameObject::Find("Anchor")->transform();
    child->SetParent(anchor);
    EXPECT_EQ(child->gameObject()->scene(), other);
    EXPECT_EQ(grandchild->gameObject()->scene(), other);
    EXPECT_EQ(first->rootCount(), 1) << "only the parent is left in the first scene";
    SceneManager::UnloadSceneAsync(other);
    // The unload is only requested above; the lookup waits for a frame so that it has taken
    // effect.
    Frame();
    EXPECT_EQ(GameObject::Find("Grandchild"), nullptr) << "the subtree went with its new scene";
}

TEST_F(TransformTest, TheChangeLogHoldsEachMovedTransformOnceAndForgetsDestroyedOnes) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EngineBook& book = EngineContext::Current().book;
    // Clearing the list and catching the mark up with the stamp belong together, so that the
    // entries checked below come from the three setter calls alone.
    book.touched.clear();
    book.touchMark = book.transformStamp; // the renderer has read the log
    a->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    a->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    b->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    ASSERT_EQ(book.touched, (std::vector<Transform*>{a->transform(), b->transform()}));
    Object::DestroyImmediate(a);
    // Nulling the slot avoids a dangling pointer and keeps B at index 1, so code that walks the
    // log must allow for null entries.
    EXPECT_EQ(book.touched, (std::vector<Transform*>{nullptr, b->transform()})) << "its place is emptied";
}

} // namespace
} // namespace zorbel::enginetest
