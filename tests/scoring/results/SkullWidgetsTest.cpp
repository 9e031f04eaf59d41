/*
 * Drives the skull and check widgets on bare game objects, without the results page, and reads
 * back what their images show. The widget tests assign sprites by hand, change the look and
 * compare sprite names; the pop test also steps frames, since the scale moves over time. The state
 * tests store the last race's skulls in GamePrefs, load a small animation graph from JSON text and
 * step its animator to see which state it reaches. The flags are stored before the graph is built,
 * so the behaviour finds them whenever it reads them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/ui/Image.h"
#include "progress/GamePrefs.h"
#include "scoring/results/ScoringBehaviours.h"
#include "scoring/results/SkullControler.h"
#include "scoring/results/StatsCheck.h"
#include "scoring/results/StatsSkull.h"

namespace zorbel::resultstest {
namespace {

class SkullWidgetsTest : public scenetest::GameSceneTest {
protected:
    SkullWidgetsTest() {
        sheet = std::make_shared<Texture>("Sheet", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
        // All the sprites share one texture and one rectangle, so a test can tell them apart by
        // name alone.
        for (const char* name : {"glow", "bone", "dark", "gold glow", "gold", "on", "off"})
            sprites[name] = Sprite::Create(name, sheet, Rect(0, 0, 4, 4));
    }
    Image* Slot(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent->transform())->AddComponent<Image>();
    }
    // A disabled image reads "(empty)" even if it still holds a sprite, and an enabled one without
    // a sprite reads "(none)". Expecting "(empty)" therefore requires the slot to be switched off,
    // not just left without a picture.
    std::string Shown(const Image* image) const {
        if (!image->enabled()) return "(empty)";
        return image->sprite() ? image->sprite()->name() : "(none)";
    }

    std::shared_ptr<Texture> sheet;
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};

TEST_F(SkullWidgetsTest, ASkullTakesEachSlotFromTheSetOfItsLookAndLeavesMissingOnesEmpty) {
    GameObject* go = GameObject::Create("Skull");
    Image* glow = Slot(go, "Glow");
    Image* body = Slot(go, "Body");
    auto* skull = go->AddComponent<StatsSkull>();
    skull->slots = {glow, body};
    skull->onMaterials = {sprites["glow"], sprites["bone"]};
    skull->offMaterials = {nullptr, sprites["dark"]}; // no glow when dark
    skull->goldMaterials = {sprites["gold glow"]};    // a set shorter than the slots
    struct Case {
        const char* step;
        const char* glow;
        const char* body;
        StatsSkull::Look look;
    };
    // The second "on" follows gold, which has emptied the body slot: the slot must be switched on
    // again and get "bone" back. In the same way the first "on" must bring back the glow that
    // "off" had emptied.
    const Case cases[] = {
        {"off", "(empty)", "dark", StatsSkull::Look::Off},
        {"on", "glow", "bone", StatsSkull::Look::On},
        {"gold", "gold glow", "(empty)", StatsSkull::Look::Gold},
        {"on", "glow", "bone", StatsSkull::Look::On},
    };
    for (const Case& c : cases) {
        if (std::string(c.step) == "gold")
            skull->SetGold();
        else
            skull->SetStatus(std::string(c.step) == "on");
        EXPECT_EQ(Shown(glow), c.glow) << c.step;
        EXPECT_EQ(Shown(body), c.body) << c.step;
        EXPECT_EQ(skull->look(), c.look) << c.step;
    }
}

// Thirty frames of 1/60 s give the pop half a second to rise above 1.15 and end. The scale must
// then be exactly 1, so an animation that stops merely close to its rest size fails here.
TEST_F(SkullWidgetsTest, LightingASkullPopsItAndItSettlesBack) {
    GameObject* go = GameObject::Create("Skull");
    auto* skull = go->AddComponent<StatsSkull>();
    skull->SetStatus(true);
    float largest = 1.0f;
    for (int i = 0; i < 30; ++i) {
        Frame(1.0f / 60.0f);
        largest = std::max(largest, go->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.15f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    skull->SetStatus(true); // already lit: no second pop
    Frame(0.1f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(SkullWidgetsTest, ChecksAndSkullIconsShowOnOrOff) {
    GameObject* checkGo = GameObject::Create("Check");
    Image* checkImage = checkGo->AddComponent<Image>();
    auto* check = checkGo->AddComponent<StatsCheck>();
    check->on = sprites["on"];
    check->off = sprites["off"];
    check->SetSprite(true);
    EXPECT_EQ(Shown(checkImage), "on");
    check->SetSprite(false);
    EXPECT_EQ(Shown(checkImage), "off");

    // The icon shows its off picture from the start; set up as a template and copied, as menus place it.
    GameObject* iconTemplate = GameObject::CreateTemplate("Skull Icon");
    iconTemplate->AddComponent<Image>();
    auto* icon = iconTemplate->AddComponent<SkullControler>();
    icon->on = sprites["on"];
    icon->off = sprites["off"];
    // The pictures were set on the template, so the copy must carry them over and show "off"
    // before anyone calls SetStatus on it.
    GameObject* placed = GameObject::Instantiate(*iconTemplate);
    Image* iconImage = placed->GetComponent<Image>();
    EXPECT_EQ(Shown(iconImage), "off");
    placed->GetComponent<SkullControler>()->SetStatus(true);
    EXPECT_EQ(Shown(iconImage), "on");
}

// A skull's animation state: its graph goes on to "Lit" or "Dark" once the state has nearly played out,
// by the flag the behaviour hands it.
class SkullStateTest : public SkullWidgetsTest {
protected:
    // The graph names its behaviour by type in the JSON, so the type is registered before Graph
    // loads the text. The fixture is built anew for each test, so Register has to bear being
    // called again in the same process.
    SkullStateTest() { ScoringBehaviours::Register(); }

    // Builds an animator playing a one-second "Turn" state that carries the behaviour. The
    // argument is pasted into the JSON as it stands: a skull's name must bring its own quotes,
    // while a number goes in bare. Both ways out have exit time 1.0, the end of the clip, so
    // "change" must be set before then to decide between "Lit" and "Dark".
    Animator* Graph(const std::string& skull) {
        const std::string text = R"({"parameters": [{"name": "change", "type": "bool"}],
            "clips": [{"name": "Turn", "length": 1.0}],
            "states": [{"name": "Turn", "clip": "Turn", "behaviours": [{"type": "SkullStateBehaviour", "skull": )" +
                                 skull + R"(}]}, {"name": "Lit"}, {"name": "Dark"}],
            "transitions": [{"from": "Turn", "to": "Lit", "exitTime": 1.0, "conditions": [{"parameter": "change"}]},
                            {"from": "Turn", "to": "Dark", "exitTime": 1.0,
                             "conditions": [{"parameter": "change", "mode": "false"}]}]})";
        std::vector<std::string> errors;
        auto controller = AnimatorControllerLoader::LoadText(text, "skull.json", &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        auto* animator = GameObject::Create("Skull")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }
};

TEST_F(SkullStateTest, HandsOnTheLastRacesSkullOfItsKindNearTheEndOfTheState) {
    struct Case {
        const char* skull;
        bool combo, time, coin;
        bool expected;
    };
    // Skulls are given by name or by number, where 1 reads the time flag and 2 the coin flag. The
    // flags are mixed so that reading the wrong one shows: for "2" combo and time are true and
    // only coin is false, so the state must end in "Dark".
    const Case cases[] = {
        {"\"Combo\"", true, false, false, true}, {"\"Combo\"", false, true, true, false},
        {"\"Time\"", false, true, false, true},  {"1", false, true, false, true},
        {"\"Coin\"", false, false, true, true},  {"2", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skull);
        GamePrefs::SetLastSkullCombo(c.combo);
        GamePrefs::SetLastSkullTime(c.time);
        GamePrefs::SetLastSkullCoin(c.coin);
        Animator* animator = Graph(c.skull);
        // The steps add up to 0.85 s, 0.95 s and 1.15 s. The flag must arrive between the first
        // two, and the third passes the exit time at 1 s, when the graph picks its next state.
        animator->Step(0.85f);
        EXPECT_FALSE(animator->GetBool("change")); // not yet
        animator->Step(0.1f);
        EXPECT_EQ(animator->GetBool("change"), c.expected);
        animator->Step(0.2f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(c.expected ? "Lit" : "Dark"));
    }
}

TEST_F(SkullStateTest, ASkullThatIsNoneOfTheThreeDoesNothingAndSaysSo) {
    // With all three flags true, reading any of them would set "change", so a false value after
    // the state is nearly over shows that nothing was handed on.
    GamePrefs::SetLastSkullCombo(true);
    GamePrefs::SetLastSkullTime(true);
    GamePrefs::SetLastSkullCoin(true);
    LogCapture log;
    // Graph expects no load errors, so 7 has to pass the loader; the complaint comes as a warning
    // from the behaviour instead.
    Animator* animator = Graph("7");
    animator->Step(0.95f);
    EXPECT_FALSE(animator->GetBool("change"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SkullStateBehaviour: skull 7 is not a skull"));
}

} // namespace
} // namespace zorbel::resultstest
