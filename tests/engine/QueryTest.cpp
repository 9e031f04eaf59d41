/*
 * Checks the lookups by type and by name against one small tree. The fixture gives each Other
 * component a number, so that a result list can be compared as plain integers that show both which
 * components were found and in what order. Object-based lookups start from a node and go down or
 * up, while the static Find calls cover the loaded scenes. The tests contrast how each lookup
 * treats inactive objects, disabled components, templates and objects being destroyed.
 */
#include "EngineFixture.h"

namespace zorbel::enginetest {
namespace {

// Root (Plain)
//  +- A, inactive (Other 1)
//  |   +- A1 (Other 2)
//  +- B (Plain)
//  |   +- B1 (Other 3, Other 4 disabled)
//  +- C (Other 5)
class QueryTest : public EngineTest {
protected:
    QueryTest() {
        root = GameObject::Create("Root");
        root->AddComponent<Plain>();
        a = GameObject::Create("A", root->transform());
        Tag(a, 1);
        a1 = GameObject::Create("A1", a->transform());
        Tag(a1, 2);
        // Done after A1 is attached, so A1 keeps its own active flag and is inactive through its
        // parent alone.
        a->SetActive(false);
        b = GameObject::Create("B", root->transform());
        b->AddComponent<Plain>();
        b1 = GameObject::Create("B1", b->transform());
        Tag(b1, 3);
        Tag(b1, 4)->SetEnabled(false);
        c = GameObject::Create("C", root->transform());
        Tag(c, 5);
    }

    // Returns the component so that a caller can go on to change it, as is done for number 4.
    static Other* Tag(GameObject* go, int value) {
        auto* other = go->AddComponent<Other>();
        other->value = value;
        return other;
    }
    // A null entry becomes -1, which no fixture component uses, so a bad result fails the
    // comparison instead of crashing.
    static std::vector<int> Values(const std::vector<Other*>& found) {
        std::vector<int> values;
        for (const Other* o : found)
            values.push_back(o ? o->value : -1);
        return values;
    }
    static int ValueOf(const Other* o) { return o ? o->value : -1; }

    GameObject* root;
    GameObject* a;
    GameObject* a1;
    GameObject* b;
    GameObject* b1;
    GameObject* c;
};

TEST_F(QueryTest, GetComponentLooksAtTheObjectOnlyInTheOrderTheComponentsWereAdded) {
    EXPECT_EQ(ValueOf(b1->GetComponent<Other>()), 3);
    EXPECT_EQ(Values(b1->GetComponents<Other>()), (std::vector<int>{3, 4}));
    // Every component matches the base type, so this returns whichever comes first on the object.
    EXPECT_EQ(b1->GetComponent<Component>(), b1->transform())
        << "the transform is always the first component";
    EXPECT_EQ(b1->GetComponent<Transform>(), b1->transform());
    EXPECT_EQ(b->GetComponent<Other>(), nullptr) << "children are not searched";
    EXPECT_EQ(ValueOf(b1->GetComponent<Other>()->GetComponents<Other>().back()), 4)
        << "the component forwards";
}

TEST_F(QueryTest, GetComponentInChildrenIsSelfFirstThenDepthFirstAndSkipsInactiveUnlessAsked) {
    // Depth-first order reaches B1, a grandchild, before C, a direct child, so the answer is 3 and
    // not 5.
    EXPECT_EQ(ValueOf(root->GetComponentInChildren<Other>()), 3) << "A is inactive; B1 comes before C";
    EXPECT_EQ(ValueOf(root->GetComponentInChildren<Other>(true)), 1);
    EXPECT_EQ(ValueOf(c->GetComponentInChildren<Other>()), 5) << "self first";
    EXPECT_EQ(a->GetComponentInChildren<Other>(), nullptr) << "an inactive object finds nothing";
    EXPECT_EQ(ValueOf(a->GetComponentInChildren<Other>(true)), 1);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), root->GetComponent<Plain>());

    EXPECT_EQ(Values(root->GetComponentsInChildren<Other>()), (std::vector<int>{3, 4, 5}))
        << "disabled components are still found";
    EXPECT_EQ(Values(root->GetComponentsInChildren<Other>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(root->GetComponent<Plain>()->GetComponentsInChildren<Other>(true)),
              (std::vector<int>{1, 2, 3, 4, 5}));

    // Sibling order decides, not creation order.
    c->transform()->SetAsFirstSibling();
    // C now precedes B, so 5 moves to the front. A also comes after C but is skipped as inactive.
    EXPECT_EQ(Values(root->GetComponentsInChildren<Other>()), (std::vector<int>{5, 3, 4}));
}

TEST_F(QueryTest, GetComponentInParentIsSelfFirstThenUpToTheRoot) {
    EXPECT_EQ(b1->GetComponentInParent<Plain>(), b->GetComponent<Plain>());
    EXPECT_EQ(b->GetComponentInParent<Plain>(), b->GetComponent<Plain>());
    EXPECT_EQ(c->GetComponentInParent<Plain>(), root->GetComponent<Plain>());
    // B1 carries an Other itself, so the search ends there without climbing.
    EXPECT_EQ(ValueOf(b1->GetComponentInParent<Other>()), 3);
    EXPECT_EQ(root->GetComponentInParent<Other>(), nullptr);
}

TEST_F(QueryTest, FindSeesActiveObjectsOfLoadedScenesOnly) {
    GameObject::CreateTemplate("Mould");
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("B1"), b1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("A1"), nullptr) << "active itself, but under an inactive parent";
    EXPECT_EQ(GameObject::Find("Mould"), nullptr) << "templates are never found";
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);

    // A second root with the same name, placed after Root's tree in run order, so the older C
    // still wins.
    GameObject* second = GameObject::Create("C");
    EXPECT_EQ(GameObject::Find("C"), c) << "the first in run order wins";
    // No frame runs before the next lookup, so the object must be hidden as soon as its
    // destruction is requested.
    Object::Destroy(c);
    EXPECT_EQ(GameObject::Find("C"), second) << "an object on its way out is not found";
}

TEST_F(QueryTest, FindObjectsOfTypeSkipsInactiveDisabledAndTemplatesUnlessAsked) {
    GameObject* mould = GameObject::CreateTemplate("Mould");
    // Nine would show up in the lists below if templates were searched.
    Tag(mould, 9);
    EXPECT_EQ(ValueOf(GameObject::FindObjectOfType<Other>()), 3);
    EXPECT_EQ(ValueOf(GameObject::FindObjectOfType<Other>(true)), 1);
    // Number 4 is missing because it is disabled. GetComponentsInChildren does return it, so the
    // two lookups differ on this point.
    EXPECT_EQ(Values(GameObject::FindObjectsOfType<Other>()), (std::vector<int>{3, 5}));
    EXPECT_EQ(Values(GameObject::FindObjectsOfType<Other>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);

    // GetComponent gives the first match, number 3. Number 4 on the same object is disabled, so 5
    // alone is left.
    Object::Destroy(b1->GetComponent<Other>());
    EXPECT_EQ(Values(GameObject::FindObjectsOfType<Other>()), (std::vector<int>{5}))
        << "a component on its way out is not found";
}

} // namespace
} // namespace zorbel::enginetest
