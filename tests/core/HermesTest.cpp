/*
 * Exercises an enum-keyed broadcast bus: each test adds handlers, broadcasts, then compares the
 * calls written by a Recorder and the lines held by a LogCapture with what it expects. The static
 * Hermes calls act on the engine that is current, which is why the fixture only has to own an
 * Engine to give a test its bus. An event takes on the argument type of its handlers, and many
 * cases check what happens when a later add, removal or broadcast does not fit that type. The rest
 * cover order, changes made during a broadcast, subscription lifetimes, nested engines, exceptions
 * and the names used in log lines.
 */
#include "core/Hermes.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// A second key type whose values overlap HermesEvent's.
enum class OtherEvent : int32_t { Zero = 0, Three = 3 };

// Records which handler ran, in order, like a component that listens with member functions.
struct Recorder {
    // One list for all of a recorder's handlers, so a comparison checks the order across different
    // events as well as the number of calls.
    std::vector<std::string> calls;
    void A() { calls.push_back("A"); }
    void B() { calls.push_back("B"); }
    void C() { calls.push_back("C"); }
    // The cast drops the fraction: 25.0f is written as "damage 25", where std::to_string on the
    // float itself would give "damage 25.000000".
    void Damage(float value) { calls.push_back("damage " + std::to_string(static_cast<int>(value))); }
    void Coins(int value) { calls.push_back("coins " + std::to_string(value)); }
};

// The bus lives in the running engine: each test has its own, empty one.
class HermesTest : public ::testing::Test {
public: // reached from the case tables' lambdas too
    // Makes a new delegate at each call. Two results compare equal because object and method are
    // the same, so a test can add with one and remove with another without storing either.
    Hermes::Callback A() { return Hermes::Callback::From<&Recorder::A>(&rec); }
    Hermes::Callback B() { return Hermes::Callback::From<&Recorder::B>(&rec); }
    Hermes::Callback C() { return Hermes::Callback::From<&Recorder::C>(&rec); }
    Hermes::CallbackT<float> Damage() { return Hermes::CallbackT<float>::From<&Recorder::Damage>(&rec); }
    Hermes::CallbackT<int> Coins() { return Hermes::CallbackT<int>::From<&Recorder::Coins>(&rec); }

    // Declared first and so destroyed last: the handlers on the bus point at this object for as
    // long as the engine lives.
    Recorder rec;
    // Listens before the engine is built, so a test that expects no entries also covers the
    // engine's construction.
    LogCapture log;
    Engine engine;
};

using Calls = std::vector<std::string>;

TEST_F(HermesTest, HandlersRunInOrderAndDuplicatesRunTwice) {
    Hermes::AddListener(HermesEvent::LevelDone, A());
    Hermes::AddListener(HermesEvent::LevelDone, B());
    Hermes::AddListener(HermesEvent::LevelDone, A());
    Hermes::AddListener(HermesEvent::MinePickUp, Damage());
    Hermes::AddListener(HermesEvent::CoinPickUp, Coins());

    // The static type of the argument has to match the handlers: nothing for Callback, 25.0f for
    // the float handler, 5 for the int one.
    Hermes::Broadcast(HermesEvent::LevelDone);
    Hermes::Broadcast(HermesEvent::MinePickUp, 25.0f);
    Hermes::Broadcast(HermesEvent::CoinPickUp, 5);

    EXPECT_EQ(rec.calls, (Calls{"A", "B", "A", "damage 25", "coins 5"}));
    // Counts registrations, not distinct handlers: A, B, A makes 3.
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::LevelDone), 3u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HermesTest, RemoveTakesOutTheLastOccurrenceOnly) {
    Hermes::AddListener(HermesEvent::LevelDone, A());
    Hermes::AddListener(HermesEvent::LevelDone, B());
    Hermes::AddListener(HermesEvent::LevelDone, A());

    // A freshly made member delegate is the same handler: that is how components unsubscribe.
    Hermes::RemoveListener(HermesEvent::LevelDone, A());
    Hermes::Broadcast(HermesEvent::LevelDone);

    // From A, B, A the later A goes and leaves A, B. Taking the first one would have left B, A.
    EXPECT_EQ(rec.calls, (Calls{"A", "B"}));
}

TEST_F(HermesTest, BroadcastOfAnotherArgumentTypeReachesNobodyAndIsLoggedOnce) {
    Hermes::AddListener(HermesEvent::MinePickUp, Damage());
    Hermes::AddListener(HermesEvent::LevelDone, A());

    // The argument is not converted to suit the handlers, although int to float would be an
    // ordinary conversion in a direct call.
    Hermes::Broadcast(HermesEvent::MinePickUp, 25);   // int to float handlers
    Hermes::Broadcast(HermesEvent::MinePickUp, 25);   // the same mistake again: not logged twice
    Hermes::Broadcast(HermesEvent::MinePickUp, 25.0); // double to float handlers
    Hermes::Broadcast(HermesEvent::MinePickUp);       // no argument to float handlers
    Hermes::Broadcast(HermesEvent::LevelDone, 1.0f);  // an argument to no-argument handlers
    EXPECT_TRUE(rec.calls.empty());
    const std::string text = "The broadcast's argument type differs from the event's handler type. Evento: ";
    // Five broadcasts give four lines: int, double and no argument for MinePickUp, and float for
    // LevelDone. The repeat is recognised by event and argument type together, so a different
    // wrong type on the same event is still reported.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Has(LogLevel::Error, text + "MinePickUp"));
    EXPECT_TRUE(log.Has(LogLevel::Error, text + "LevelDone"));

    // With the template argument given, 25 becomes 25.0f before the types are compared, so the
    // float handler is found.
    Hermes::Broadcast<float>(HermesEvent::MinePickUp, 25); // forcing the type delivers
    EXPECT_EQ(rec.calls, (Calls{"damage 25"}));
}

TEST_F(HermesTest, BroadcastWithNoListenersWarnsWithTheEventName) {
    Hermes::Broadcast(HermesEvent::TimeOut);
    Hermes::Broadcast(HermesEvent::AddTimeBonus, 2.0f);
    // Count is treated as a key like the others: it can be broadcast and has a name for the log.
    Hermes::Broadcast(HermesEvent::Count);

    EXPECT_TRUE(log.Has(LogLevel::Warning, "Evento no Asignado = TimeOut"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Evento no Asignado = AddTimeBonus"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Evento no Asignado = Count"));
    // One line per broadcast and nothing more: the 2.0f sent to an event without handlers brings
    // no type error on top of the warning.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(HermesTest, RemovingTheLastHandlerRemovesTheEvent) {
    Hermes::AddListener(HermesEvent::NitroPickUp, Damage());
    Hermes::RemoveListener(HermesEvent::NitroPickUp, Damage());

    // The handler was the event's only one, so the event itself is gone, not kept with an empty
    // list.
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::NitroPickUp));
    // Even with an argument of the former type this is reported as an event without handlers.
    Hermes::Broadcast(HermesEvent::NitroPickUp, 1.0f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Evento no Asignado = NitroPickUp"));

    // Gone means its kind is forgotten too.
    EXPECT_TRUE(Hermes::AddListener(HermesEvent::NitroPickUp, A()));
    // Sent without an argument, to suit the new handler. Had the float type been kept, adding A()
    // would have been refused.
    Hermes::Broadcast(HermesEvent::NitroPickUp);
    EXPECT_EQ(rec.calls, (Calls{"A"}));
}

TEST_F(HermesTest, RemovingAHandlerThatWasNeverAddedChangesNothing) {
    // Same type and same method as rec but another address, so its delegate must not match the one
    // bound to rec.
    Recorder other;
    Hermes::AddListener(HermesEvent::LevelDone, A());
    Hermes::AddListener(HermesEvent::MinePickUp, Damage());

    Hermes::RemoveListener(HermesEvent::LevelDone, B());
    Hermes::RemoveListener(HermesEvent::LevelDone, Hermes::Callback::From<&Recorder::A>(&other));
    // The type fits the event, but a delegate made from a lambda equals only its own copies, so it
    // matches nothing registered.
    Hermes::RemoveListener(HermesEvent::MinePickUp, Hermes::CallbackT<float>([](float) {}));

    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::LevelDone), 1u);
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::MinePickUp), 1u);
    // A handler of the right type that is not found is passed over in silence. Only a wrong type
    // or an event without handlers gets a line, as FailedRemovalsLogTheirTextsAndChangeNothing
    // shows.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HermesTest, AddingAnotherKindIsRefusedInTheLogAndLeavesTheEventAlone) {
    Hermes::AddListener(HermesEvent::LevelDone, A());
    Hermes::AddListener(HermesEvent::MinePickUp, Damage());

    // The first handler fixed each event's type. The refusals cover an argument where none is
    // taken, none where a float is taken, and int in place of float; the empty handler is refused
    // although its event has no type yet.
    EXPECT_FALSE(Hermes::AddListener(HermesEvent::LevelDone, Damage()));
    EXPECT_FALSE(Hermes::AddListener(HermesEvent::MinePickUp, B()));
    EXPECT_FALSE(Hermes::AddListener(HermesEvent::MinePickUp, Coins()));
    EXPECT_FALSE(Hermes::AddListener(HermesEvent::TimeOut, Hermes::Callback()));
    // Subscribe reports the refusal through a Subscription that tests false, where AddListener
    // returns false.
    EXPECT_FALSE(Hermes::Subscribe(HermesEvent::MinePickUp, B())) << "a refused handler has nothing to end";
    EXPECT_TRUE(log.Has(LogLevel::Error, "Handler refused: The handler type differs from the event's handler "
                                         "type. Evento: MinePickUp"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Handler refused: Empty handler. Evento: TimeOut"));

    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::LevelDone), 1u);
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::MinePickUp), 1u);
    // A refused first handler must not leave an empty event behind.
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::TimeOut));
    // Broadcasting with the original types proves that the refusals changed neither the handlers
    // nor the type of either event.
    Hermes::Broadcast(HermesEvent::LevelDone);
    Hermes::Broadcast(HermesEvent::MinePickUp, 3.0f);
    EXPECT_EQ(rec.calls, (Calls{"A", "damage 3"}));
}

TEST_F(HermesTest, FailedRemovalsLogTheirTextsAndChangeNothing) {
    Hermes::AddListener(HermesEvent::LevelDone, A());
    Hermes::AddListener(HermesEvent::MinePickUp, Damage());

    struct Case {
        // A plain function pointer, so the lambdas in the table capture nothing and get the
        // fixture as a parameter to reach its delegate factories.
        void (*remove)(HermesTest&);
        // Differs by the handler given, not by the event: removals with a no-argument handler fail
        // at Info, those with an argument type at Error. MinePickUp appears in the table both
        // ways.
        LogLevel level;
        const char* text;
    };
    const Case cases[] = {
        {[](HermesTest& t) { Hermes::RemoveListener(HermesEvent::TimeOut, t.A()); }, LogLevel::Info,
         "Error Event not assigned : TimeOut"},
        {[](HermesTest& t) { Hermes::RemoveListener(HermesEvent::MinePickUp, t.A()); }, LogLevel::Info,
         "Error Event not assigned : MinePickUp"},
        {[](HermesTest& t) { Hermes::RemoveListener(HermesEvent::JumpPickUp, t.Damage()); }, LogLevel::Error,
         "The event has no listeners. Evento: JumpPickUp"},
        {[](HermesTest& t) { Hermes::RemoveListener(HermesEvent::LevelDone, t.Damage()); }, LogLevel::Error,
         "The handler type differs from the event's handler type. Evento: LevelDone"},
        {[](HermesTest& t) { Hermes::RemoveListener(HermesEvent::MinePickUp, t.Coins()); }, LogLevel::Error,
         "The handler type differs from the event's handler type. Evento: MinePickUp"},
    };
    for (const Case& c : cases) {
        // Drops the previous case's line, so that the count of one below belongs to this case
        // alone.
        log.Clear();
        EXPECT_NO_THROW(c.remove(*this));
        // Asserted, not merely expected, because the next check reads entry 0 for its failure
        // message.
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_TRUE(log.Has(c.level, c.text)) << log.Entries()[0].message;
    }
    // Both events still hold their one handler after all five failures, and the two unused events
    // were not created by trying to remove from them.
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::LevelDone), 1u);
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::MinePickUp), 1u);
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::TimeOut));
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::JumpPickUp));
}

TEST_F(HermesTest, ChangesDuringABroadcastCountFromTheNextOne) {
    // Declared before it is assigned because the lambda refers to the variable itself. The bus
    // holds a copy, which equals this delegate, whereas wrapping the lambda again would make an
    // unequal one and the removal would find nothing.
    Hermes::Callback removesItself;
    removesItself = [this, &removesItself] {
        rec.calls.push_back("self");
        Hermes::RemoveListener(HermesEvent::GameLost, removesItself);
    };
    Hermes::Callback addsC = [this] {
        rec.calls.push_back("add");
        Hermes::AddListener(HermesEvent::GameLost, C());
    };
    Hermes::AddListener(HermesEvent::GameLost, removesItself);
    Hermes::AddListener(HermesEvent::GameLost, addsC);
    Hermes::AddListener(HermesEvent::GameLost, B());

    Hermes::Broadcast(HermesEvent::GameLost);
    // B still runs although the handler two places before it was removed, and C, added on the way,
    // does not run yet.
    EXPECT_EQ(rec.calls, (Calls{"self", "add", "B"}));

    rec.calls.clear();
    Hermes::Broadcast(HermesEvent::GameLost);
    // The handler that adds C runs again here and registers a second C, which again has to wait:
    // one C in this round, not two.
    EXPECT_EQ(rec.calls, (Calls{"add", "B", "C"}));
}

TEST_F(HermesTest, AHandlerMayDropItsOwnEventMidBroadcast) {
    // Clears the whole bus while its own event is being delivered, a harder case than removing one
    // handler.
    Hermes::Callback last = [this] {
        rec.calls.push_back("clear");
        Hermes::Clear();
    };
    Hermes::AddListener(HermesEvent::PlayerResurrect, last);
    Hermes::AddListener(HermesEvent::PlayerResurrect, A());

    Hermes::Broadcast(HermesEvent::PlayerResurrect);
    // A comes after the clearing handler and still runs: the round under way keeps the handlers it
    // started with.
    EXPECT_EQ(rec.calls, (Calls{"clear", "A"}));
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::PlayerResurrect));
}

TEST_F(HermesTest, ASubscriptionTakesItsHandlerOffWhenItEnds) {
    {
        Subscription a = Hermes::Subscribe(HermesEvent::LevelDone, A());
        // Owns its handler in the same way as the one above; both leave the bus at the closing
        // brace, with no call to RemoveListener.
        Subscription damage = Hermes::Subscribe<float>(HermesEvent::MinePickUp, Damage());
        Hermes::AddListener(HermesEvent::LevelDone, B()); // an old-style handler stays
        Hermes::Broadcast(HermesEvent::LevelDone);
        Hermes::Broadcast(HermesEvent::MinePickUp, 2.0f);
    }
    Hermes::Broadcast(HermesEvent::LevelDone);
    // Inside the block LevelDone reaches A and B and MinePickUp gives "damage 2". After it only B
    // is left to answer.
    EXPECT_EQ(rec.calls, (Calls{"A", "B", "damage 2", "B"}));
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::MinePickUp));
}

TEST_F(HermesTest, ASecondEngineHasABusOfItsOwnAndOldSubscriptionsLeaveItAlone) {
    Hermes::AddListener(HermesEvent::LevelDone, A());
    // Belongs to the fixture's engine, and is kept to be ended later while another engine is
    // current.
    Subscription first = Hermes::Subscribe(HermesEvent::GameWin, C());
    Subscription outliving;
    {
        Engine second; // current while it lives
        EXPECT_FALSE(Hermes::HasListeners(HermesEvent::LevelDone));
        // Bound to the same rec as the handlers on the first bus, so the final list shows which
        // bus delivered what.
        outliving = Hermes::Subscribe(HermesEvent::LevelDone, B());
        first.Reset(); // ends on the first engine's bus, not this one's
        // A Reset that went to the current engine's bus could have disturbed this handler.
        EXPECT_TRUE(Hermes::HasListeners(HermesEvent::LevelDone));
        Hermes::Broadcast(HermesEvent::LevelDone);
    }
    outliving.Reset(); // its engine has gone: nothing to do, nothing to touch
    // With the inner engine gone the fixture's engine is current again, so this reaches A.
    Hermes::Broadcast(HermesEvent::LevelDone);
    // Shows that the Reset made while the second engine was current did take C off the first bus.
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::GameWin));
    EXPECT_EQ(rec.calls, (Calls{"B", "A"}));
}

TEST_F(HermesTest, AThrowingHandlerStopsTheBroadcast) {
    Hermes::AddListener(HermesEvent::PlayerDied, A());
    Hermes::AddListener(HermesEvent::PlayerDied, Hermes::Callback([] { throw std::runtime_error("boom"); }));
    Hermes::AddListener(HermesEvent::PlayerDied, B());

    // The bus does not catch the exception: it passes through Broadcast to the caller.
    EXPECT_THROW(Hermes::Broadcast(HermesEvent::PlayerDied), std::runtime_error);
    EXPECT_EQ(rec.calls, (Calls{"A"}));
    // The thrown exception costs only the rest of that round. All three handlers stay registered,
    // the throwing one included.
    EXPECT_EQ(Hermes::ListenerCount(HermesEvent::PlayerDied), 3u);
}

TEST_F(HermesTest, EnumsWithEqualValuesAreDifferentEvents) {
    Hermes::AddListener(HermesEvent::TimeOut, A());
    Hermes::AddListener(OtherEvent::Zero, Damage());        // same value, other kind: no clash
    // The number 40 serves in both enums, once without an argument and once with int. If the key
    // were the number alone, the second add would be refused for its type.
    Hermes::AddListener(static_cast<HermesEvent>(40), B()); // beyond the race's events
    Hermes::AddListener(static_cast<OtherEvent>(40), Coins());

    Hermes::Broadcast(HermesEvent::TimeOut);
    Hermes::Broadcast(OtherEvent::Zero, 7.0f);
    Hermes::Broadcast(static_cast<HermesEvent>(40));
    Hermes::Broadcast(static_cast<OtherEvent>(40), 9);
    EXPECT_EQ(rec.calls, (Calls{"A", "damage 7", "B", "coins 9"}));

    Hermes::RemoveListener(OtherEvent::Zero, Damage());
    // TimeOut and Zero share a value, so this catches a removal that looks at the number only.
    EXPECT_TRUE(Hermes::HasListeners(HermesEvent::TimeOut));
    EXPECT_FALSE(Hermes::HasListeners(OtherEvent::Zero));

    // An enum with no names of its own is logged by number.
    Hermes::Broadcast(OtherEvent::Three);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Evento no Asignado = 3"));
}

TEST(HermesEventTest, NamesMatchTheEnumeration) {
    EXPECT_STREQ(ToString(HermesEvent::TimeOut), "TimeOut");
    EXPECT_STREQ(ToString(HermesEvent::StatsCrashEnemyShield), "StatsCrashEnemyShield");
    EXPECT_STREQ(ToString(HermesEvent::OnWheele), "OnWheele");
    EXPECT_STREQ(ToString(HermesEvent::PlayerResurrect), "PlayerResurrect");
    EXPECT_STREQ(ToString(HermesEvent::Count), "Count");
    // One past Count, the last value with a name: the result is an empty string, not a null
    // pointer.
    EXPECT_STREQ(ToString(static_cast<HermesEvent>(27)), "");
    EXPECT_EQ(static_cast<int32_t>(HermesEvent::Count), 26);

    // Runs up to and including 26, so Count is covered too. The round trip also proves the names
    // distinct: if two values shared a name, one of them would come back as the other.
    for (int32_t i = 0; i <= 26; ++i) {
        const auto event = static_cast<HermesEvent>(i);
        EXPECT_EQ(HermesEventFromName(ToString(event)), event) << i;
    }
    // The lookup is case-sensitive, and a failed one gives nullopt, not some default event.
    EXPECT_EQ(HermesEventFromName("timeout"), std::nullopt);
    // Without a name to show, EventName falls back to the number, sign included.
    EXPECT_EQ(Hermes::EventName(static_cast<HermesEvent>(-1)), "-1");
}

} // namespace
} // namespace zorbel
