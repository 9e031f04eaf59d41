/*
 * Checks which sound event is posted, and on which object, when the game or the interface calls
 * for one. The fixture subscribes to the audio system's onPosted and writes down name and object
 * in order of arrival. Race sounds go from a Hermes broadcast through InGameAudio to the race's
 * object; interface sounds go from a pointer handler of UIAudioEvent to the AudioManager's object.
 * Events are entered in the bank through Known before they are used.
 */
#include <functional>

#include "AudioFixture.h"
#include "audio/InGameAudio.h"
#include "audio/UIAudioEvent.h"
#include "core/Hermes.h"

namespace zorbel::audiotest {
namespace {

/// Records every event posted, with the object it was posted on.
class EventSoundsTest : public AudioGameTest {
protected:
    EventSoundsTest() {
        // One short clip serves all the events, since the tests look at names and objects and not
        // at what is heard.
        audio.clips().Add(Clip("blip", 0.1));
        // The callback writes through this into posted, so the subscription must end before posted
        // is destroyed.
        heard = audio.onPosted.Subscribe(
            [this](const std::string& name, GameObject* on) { posted.emplace_back(name, on); });
    }
    void Known(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            AudioEventBank::Event event;
            event.name = name;
            event.clips = {"blip"};
            audio.events().Add(event);
        }
    }

    std::vector<std::pair<std::string, GameObject*>> posted;
    Subscription heard; // last, so it ends first
};

TEST_F(EventSoundsTest, EachBusEventOfTheRacePostsItsSoundOnTheRaceObject) {
    Known({"coin", "mine", "nitro", "jump", "shield", "health", "boost", "wheelie", "finish"});
    GameObject* race = GameObject::Create("race");
    auto* sounds = race->AddComponent<InGameAudio>();
    // Each field gets a name of its own, so a broadcast wired to the wrong field shows up as the
    // wrong sound.
    sounds->audioItemCoin = "coin";
    sounds->audioItemMine = "mine";
    sounds->audioItemNitro = "nitro";
    sounds->audioItemJump = "jump";
    sounds->audioItemShield = "shield";
    sounds->audioItemHealth = "health";
    sounds->audioItemBoost = "boost";
    sounds->audioWheelie = "wheelie";
    sounds->audioZiummm = "finish";
    struct Case {
        std::function<void()> broadcast;
        const char* sound;
    };
    // The numbers are the payloads these broadcasts carry; no check looks at them.
    const Case cases[] = {
        {[] { Hermes::Broadcast(HermesEvent::CoinPickUp, 5); }, "coin"},
        {[] { Hermes::Broadcast(HermesEvent::MinePickUp, 0.5f); }, "mine"},
        {[] { Hermes::Broadcast(HermesEvent::NitroPickUp, 0.25f); }, "nitro"},
        {[] { Hermes::Broadcast(HermesEvent::JumpPickUp, 1.0f); }, "jump"},
        {[] { Hermes::Broadcast(HermesEvent::ShieldPickUp); }, "shield"},
        {[] { Hermes::Broadcast(HermesEvent::HealthPickUp); }, "health"},
        {[] { Hermes::Broadcast(HermesEvent::BoostPickUp); }, "boost"},
        {[] { Hermes::Broadcast(HermesEvent::OnWheele); }, "wheelie"},
        {[] { Hermes::Broadcast(HermesEvent::LevelDone); }, "finish"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a size of 1 means that this broadcast posted once, neither
        // missed nor doubled.
        posted.clear();
        c.broadcast();
        // An assertion and not an expectation: with nothing posted, posted[0] below would read
        // past the end.
        ASSERT_EQ(posted.size(), 1u) << c.sound;
        EXPECT_EQ(posted[0].first, c.sound);
        EXPECT_EQ(posted[0].second, race);
    }
    Object::Destroy(race);
    Frame();
    // Cleared after the frame, so a sound posted while the race was going away would not count
    // against the broadcast that follows.
    posted.clear();
    Hermes::Broadcast(HermesEvent::CoinPickUp, 5);
    EXPECT_TRUE(posted.empty()) << "a race that has gone hears nothing";
}

TEST_F(EventSoundsTest, InterfaceSoundsArePostedOnTheAudioManagersObject) {
    Known({"click", "enter", "down", "up"});
    // The sounds are expected on this object and not on the button that was touched.
    AudioManager* manager = MakeAudioManager();
    auto* element = GameObject::Create("button")->AddComponent<UIAudioEvent>();
    element->onPointerClick = "click";
    element->onPointerEnter = "enter";
    element->onPointerDown = "down";
    element->onPointerUp = "up";
    element->onPointerExit = ""; // nothing for leaving
    PointerEventData data;
    element->OnPointerEnter(data);
    element->OnPointerDown(data);
    element->OnPointerUp(data);
    element->OnPointerClick(data);
    element->OnPointerExit(data);
    // The list follows the order of the calls above, not that of the fields, and comparing whole
    // vectors also catches an extra or missing post.
    const std::vector<std::pair<std::string, GameObject*>> expected = {{"enter", manager->gameObject()},
                                                                       {"down", manager->gameObject()},
                                                                       {"up", manager->gameObject()},
                                                                       {"click", manager->gameObject()}};
    EXPECT_EQ(posted, expected);
}

} // namespace
} // namespace zorbel::audiotest
