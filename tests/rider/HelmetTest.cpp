/*
 * Checks how HelmetManager dresses a rider. The fixture gives the manager two helmets, numbered
 * from 1, and a model template for each. Riders are built through MakeMovesRider, whose callback
 * calls Dress before the rider's parts wake, and the tests then read the worn model, the figure's
 * own helmet and the shield's start health.
 */
#include "MovesFixture.h"
#include "engine/math/Quaternion.h"
#include "rider/HelmetManager.h"

namespace zorbel::ridertest {
namespace {

class HelmetTest : public MovesTest {
protected:
    HelmetTest() {
        GameObject* go = GameObject::Create("helmets");
        manager = go->AddComponent<HelmetManager>();
        Helmet plain{"helmet-plain", 10.0f, 500};
        Helmet gold{"helmet-gold", 25.0f, 1500};
        manager->helmets = {plain, gold};
        for (const char* name : {"helmet-plain", "helmet-gold"})
            manager->models.emplace_back(GameObject::CreateTemplate(name));
    }
    /// The rider with a head bone under its body, dressed before its parts start.
    void MakeDressedRider(int32_t number) {
        MakeMovesRider([this, number] {
            GameObject* body = GameObject::Create("Body", parts->gameObject()->transform());
            head = GameObject::Create("Head", body->transform());
            own = GameObject::Create(HelmetManager::OWN_HELMET, head->transform());
            manager->Dress(parts->gameObject(), number);
        });
    }
    HelmetManager* manager = nullptr;
    GameObject* head = nullptr;
    GameObject* own = nullptr; // the figure's own plain helmet
};

TEST_F(HelmetTest, AHelmetSitsOnTheHeadTurnedAboutZAndRaisesTheStartHealth) {
    MakeDressedRider(2);
    ASSERT_NE(manager->CurrentHelmet(), nullptr);
    EXPECT_EQ(manager->CurrentHelmet()->model, "helmet-gold");
    GameObject* worn = manager->CurrentModel();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->transform()->parent(), head->transform());
    // Vector3::right is (1, 0, 0), so a quarter turn about z lands it on (0, ±1, 0); the absolute
    // value accepts either direction.
    const Vector3 x = worn->transform()->localRotation() * Vector3::right;
    EXPECT_NEAR(std::abs(x.y), 1.0f, 1e-5f); // a quarter turn about z
    EXPECT_NEAR(x.z, 0.0f, 1e-5f);
    // The gold helmet's bonus of 25 is a percentage of a full bar: 1 + 25 / 100 = 1.25.
    EXPECT_FLOAT_EQ(shield->Health, 1.25f);
    EXPECT_FALSE(own->activeSelf()) << "the figure's own helmet makes way";
}

TEST_F(HelmetTest, NoHelmetOrADamagedNumberRidesBareHeadedAtAFullBar) {
    struct Case {
        int32_t number;
        bool logged;
    };
    for (const Case& c : {Case{0, false}, Case{3, true}, Case{-1, true}}) {
        // A fresh capture per case, so the error from number 3 cannot count for -1.
        LogCapture log;
        MakeDressedRider(c.number);
        EXPECT_EQ(manager->CurrentHelmet(), nullptr) << c.number;
        EXPECT_EQ(manager->CurrentModel(), nullptr) << c.number;
        // The one child is the figure's own helmet, so no model was added beside it.
        EXPECT_EQ(head->transform()->childCount(), 1) << c.number;
        EXPECT_TRUE(own->activeSelf()) << "the figure keeps its own helmet on";
        EXPECT_EQ(shield->Health, 1.0f) << c.number;
        EXPECT_EQ(log.Contains(LogLevel::Error, "HelmetManager"), c.logged) << c.number;
        Object::DestroyImmediate(parts->gameObject());
    }
}

TEST_F(HelmetTest, AMissingModelStillGivesTheBonusAndAMissingHeadWearsItOnTheRider) {
    // Templates are matched by name, not position: gold now sits at index 0, yet helmet 1 must not
    // pick it up.
    manager->models.erase(manager->models.begin()); // the plain helmet's model is gone
    MakeMovesRider([this] { manager->Dress(parts->gameObject(), 1); });
    EXPECT_FLOAT_EQ(shield->Health, 1.1f);
    EXPECT_EQ(manager->CurrentModel(), nullptr);

    manager->Dress(parts->gameObject(), 2); // this rider has no head bone
    ASSERT_NE(manager->CurrentModel(), nullptr);
    EXPECT_EQ(manager->CurrentModel()->transform()->parent(), parts->gameObject()->transform());
}

TEST_F(HelmetTest, ASecondManagerRemovesItself) {
    // The Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // removal is checked after a frame, while the instance must stay the first manager throughout.
    const Ref<GameObject> second = GameObject::Create("more helmets");
    second->AddComponent<HelmetManager>();
    EXPECT_EQ(HelmetManager::instance, manager);
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(HelmetManager::instance, manager);
}

} // namespace
} // namespace zorbel::ridertest
