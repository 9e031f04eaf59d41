/*
 * Checks what a pickup does on contact: the change to the rider's health or speed, the event it
 * sends, the effect it plays, and whether it is then hidden, left in place or destroyed. Most
 * cases set fields on a template, Place an item from it and call Touch, which delivers the trigger
 * callback to both sides; the last case rides through the box and leaves that to the physics.
 * PickupEvents gathers the announcements, and TakeActions hands over the effects recorded since it
 * was last called.
 */
#include "ItemFixture.h"
#include "items/HealthItem.h"
#include "items/JumpItem.h"
#include "items/MineItem.h"
#include "items/NitroItem.h"
#include "items/ShieldItem.h"

namespace zorbel::itemtest {
namespace {

using Action = PlayerParticlesActions;

class PickupTest : public ItemWorldTest {
protected:
    void SetUp() override {
        MakeRoad();
        MakePlayer();
        // Drops the effects recorded while the scene was built, so that later exact comparisons
        // see only those of the pickup.
        TakeActions();
    }
    /// The rider's parts touch the pickup's trigger, as the physics would tell them.
    void Touch(GameObject* pickup) {
        Collider* trigger = pickup->GetComponent<Collider>();
        Collider* rider = RiderBox();
        // Each component on both objects is told, rider first, so the case need not know which
        // side handles which pickup.
        for (Component* c : player->gameObject()->GetComponents<Component>())
            c->OnTriggerEnter(*trigger);
        for (Component* c : pickup->GetComponents<Component>())
            c->OnTriggerEnter(*rider);
    }
};

TEST_F(PickupTest, EveryPickupIsATriggerOnTheItemLayerWithAFloatingBody) {
    HealthItem* item = MakeTemplate<HealthItem>("health");
    item->gameObject()->AddComponent<Rigidbody>();
    // Reset comes after the Rigidbody is added, so that the body is there when gravity is checked.
    item->Reset();
    EXPECT_TRUE(item->GetComponent<Collider>()->isTrigger);
    EXPECT_FALSE(item->GetComponent<Rigidbody>()->useGravity());
    EXPECT_EQ(item->gameObject()->tag(), GameItem::TAG);
    EXPECT_EQ(item->gameObject()->layer(), LayerMask::NameToLayer("Item"));
}

TEST_F(PickupTest, HealthFillsUpToAFullBarAndIsUsedUp) {
    struct Case {
        float before, gift, after;
    };
    // The sum is capped at 1: 0.9 + 0.2 gives 1.0, not 1.1. The last row shows that a rider with a
    // full bar still uses the pickup up.
    const Case cases[] = {{0.5f, 0.2f, 0.7f}, {0.9f, 0.2f, 1.0f}, {1.0f, 0.2f, 1.0f}};
    HealthItem* original = MakeTemplate<HealthItem>("health");
    for (const Case& c : cases) {
        // A new bus on each pass, so the exact comparison below sees one event and not those of
        // earlier passes.
        PickupEvents bus;
        // The gift is set on the template before Place, which passes it on to the placed item.
        original->Health = c.gift;
        HealthItem* item = Place(*original, {0, 0, 25});
        shield->Health = c.before;
        Touch(item->gameObject());
        EXPECT_FLOAT_EQ(shield->Health, c.after) << "from " << c.before;
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(bus.events, std::vector<std::string>{"HealthPickUp"});
        EXPECT_EQ(TakeActions().front(), std::make_pair(Action::PickLife, PLAYED));
    }
}

TEST_F(PickupTest, AShieldPickupIsAnnouncedAndUsedUp) {
    PickupEvents bus;
    ShieldItem* item = Place(*MakeTemplate<ShieldItem>("shield"), {0, 0, 25});
    Touch(item->gameObject());
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(bus.events, std::vector<std::string>{"ShieldPickUp"});
    EXPECT_EQ(TakeActions(), (Effects{{Action::PickShield, PLAYED}}));
}

TEST_F(PickupTest, AMineHurtsSlowsAndStaysWhereItIs) {
    PickupEvents bus;
    MineItem* original = MakeTemplate<MineItem>("mine");
    original->damage = 0.25f;
    original->particle = Action::ObstacleIce;
    MineItem* item = Place(*original, {0, 0, 25});
    engine->SetSpeed(30.0f);
    Touch(item->gameObject());
    // A full bar of 1 less the damage of 0.25.
    EXPECT_FLOAT_EQ(shield->Health, 0.75f);
    EXPECT_LT(engine->Speed(), 30.0f);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(bus.events, std::vector<std::string>{"MinePickUp 0.25"});
    const Effects effects = TakeActions();
    // Searched for rather than compared whole, so other effects of the hit may be recorded beside
    // it.
    EXPECT_NE(std::find(effects.begin(), effects.end(), std::make_pair(Action::ObstacleIce, PLAYED)),
              effects.end());
}

TEST_F(PickupTest, NitroAndJumpPickupsTakeThemselves) {
    struct Case {
        // A function rather than a ready object, so each pickup is built only when its own pass
        // begins.
        std::function<GameObject*()> make;
        Action effect;
        std::string event;
    };
    const Case cases[] = {
        {[this] {
             NitroItem* t = MakeTemplate<NitroItem>("nitro");
             t->value = 0.3f;
             return Place(*t, {0, 0, 25})->gameObject();
         },
         Action::PickNitro, "NitroPickUp 0.30"},
        {[this] {
             // No value is set on this template, so the 0.10 in the event is the pickup's own
             // default.
             return Place(*MakeTemplate<JumpItem>("jump"), {0, 0, 25})->gameObject();
         },
         Action::PickJump, "JumpPickUp 0.10"},
    };
    for (const Case& c : cases) {
        PickupEvents bus;
        GameObject* item = c.make();
        // Reads null once the object is destroyed, where the raw pointer could not tell.
        Ref<GameObject> ref(item);
        // Something that is not the rider leaves it alone.
        GameObject* stone = GameObject::Create("stone");
        auto* box = stone->AddComponent<BoxCollider>();
        for (Component* comp : item->GetComponents<Component>())
            comp->OnTriggerEnter(*box);
        EXPECT_TRUE(bus.events.empty());

        Touch(item);
        EXPECT_EQ(bus.events, std::vector<std::string>{c.event});
        EXPECT_EQ(TakeActions(), (Effects{{c.effect, PLAYED}}));
        // The pickup is gone only after a frame has run, so the reference is checked after this
        // and not straight after Touch.
        Frame();
        EXPECT_EQ(ref.Get(), nullptr) << c.event;
    }
}

TEST_F(PickupTest, RidingThroughAHealthBoxTakesItThroughThePhysics) {
    PickupEvents bus;
    HealthItem* original = MakeTemplate<HealthItem>("health");
    original->GetComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
    // With a size of 2 the box spans z 21 to 23.
    HealthItem* item = Place(*original, {0, 0.5f, 22});
    shield->Health = 0.5f;
    engine->SetSpeed(20.0f);
    Frames(8);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    // The template's gift is left at its default of 0.2, which takes 0.5 to 0.7.
    EXPECT_FLOAT_EQ(shield->Health, 0.7f);
    EXPECT_EQ(bus.events, std::vector<std::string>{"HealthPickUp"});
}

} // namespace
} // namespace zorbel::itemtest
