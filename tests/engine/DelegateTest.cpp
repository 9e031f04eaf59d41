/*
 * Tests three types that build on each other: a Delegate wraps something callable, an Event keeps
 * a list of equal-typed delegates, and a Subscription takes one of them off again when it ends.
 * Equality carries much of the weight, since an Event finds the handler to remove by comparing
 * delegates. The tests therefore settle first what counts as equal, then order and removal, then
 * changes made while the handlers run, and last who owns a subscribed handler and for how long.
 */
#include "engine/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

using Lines = std::vector<std::string>;

// A listener with two handlers of the same signature.
struct Hud {
    // Borrowed, not owned: the tests declare the list before the Huds that write to it. Several
    // Huds share one list, which makes the order between them visible.
    Lines* lines;
    std::string name;
    void OnCoins(int n) { lines->push_back(name + ".coins" + std::to_string(n)); }
    void OnLives(int n) { lines->push_back(name + ".lives" + std::to_string(n)); }
};

// A free function has no object to count in, hence the global. The check for exactly 1 relies on
// no other test calling CountFree.
int s_freeCalls = 0;
void CountFree(int) {
    ++s_freeCalls;
}
void OtherFree(int) {}

TEST(DelegateTest, MemberAndFreeFunctionDelegatesAreEqualWhenTheyCallTheSameThing) {
    Lines lines;
    Hud a{&lines, "a"};
    Hud b{&lines, "b"};
    using D = Delegate<int>;
    EXPECT_TRUE(D::From<&Hud::OnCoins>(&a) == D::From<&Hud::OnCoins>(&a));
    EXPECT_FALSE(D::From<&Hud::OnCoins>(&a) == D::From<&Hud::OnCoins>(&b)) << "another object";
    EXPECT_FALSE(D::From<&Hud::OnCoins>(&a) == D::From<&Hud::OnLives>(&a)) << "another method";
    EXPECT_TRUE(D::From<&CountFree>() == D::From<&CountFree>());
    EXPECT_FALSE(D::From<&CountFree>() == D::From<&OtherFree>());
    // A delegate that wraps nothing tests false.
    EXPECT_FALSE(static_cast<bool>(D{}));

    // The first pair of parentheses binds the object, the second makes the call with 3.
    D::From<&Hud::OnLives> (&b)(3);
    D::From<&CountFree>()(1);
    EXPECT_EQ(lines, (Lines{"b.lives3"}));
    EXPECT_EQ(s_freeCalls, 1);
}

TEST(DelegateTest, ALambdaDelegateEqualsOnlyItsCopies) {
    int calls = 0;
    auto count = [&calls](int) { ++calls; };
    // Converting the lambda gives the delegate an identity that copies share. Converting it again,
    // as for second, gives a new one even though the code and captures are the same.
    Delegate<int> first = count;
    Delegate<int> copy = first;
    Delegate<int> second = count;
    EXPECT_TRUE(first == copy);
    EXPECT_FALSE(first == second) << "the same lambda wrapped twice is two handlers";

    Event<int> event;
    event += first;
    event -= second;
    EXPECT_EQ(event.Count(), 1u) << "removing an unequal delegate does nothing";
    // Remove tells by its result whether it found something; -= does the same work without saying
    // so.
    EXPECT_FALSE(event.Remove(second));
    // The copy stands in for first, which was the one added.
    event -= copy;
    EXPECT_TRUE(event.Empty());
    // Taking a delegate off an event does not empty the delegate. The count of 1 also shows that
    // adding, comparing and removing never called it.
    first(0);
    EXPECT_EQ(calls, 1);
}

TEST(DelegateTest, HandlersRunInOrderAddedAndRemoveTakesTheLastOccurrence) {
    Lines lines;
    Hud a{&lines, "a"};
    Hud b{&lines, "b"};
    Event<int> coins;
    auto onA = Delegate<int>::From<&Hud::OnCoins>(&a);
    coins.Add(onA);
    coins += Delegate<int>::From<&Hud::OnCoins>(&b);
    coins += onA;
    coins.Invoke(1);
    EXPECT_EQ(lines, (Lines{"a.coins1", "b.coins1", "a.coins1"}));

    // Taking out the later "a" leaves a, b; taking out the first "a" would leave b, a.
    EXPECT_TRUE(coins.Remove(onA));
    lines.clear();
    coins(2);
    EXPECT_EQ(lines, (Lines{"a.coins2", "b.coins2"}));
    // One of the two registrations of onA is left, so it is still contained and can be removed
    // once more; the third attempt finds nothing.
    EXPECT_TRUE(coins.Contains(onA));
    EXPECT_TRUE(coins.Remove(onA));
    EXPECT_FALSE(coins.Remove(onA));
    EXPECT_FALSE(coins.Contains(onA));
    // The handler of b is still registered up to here.
    coins.Clear();
    EXPECT_TRUE(coins.Empty());
    coins.Invoke(3); // no handlers: nothing happens
}

TEST(DelegateTest, ChangesMadeDuringAnInvocationCountFromTheNextOne) {
    Event<int> event;
    Lines lines;
    Delegate<int> late = [&lines](int n) { lines.push_back("late" + std::to_string(n)); };
    Delegate<int> victim = [&lines](int n) { lines.push_back("victim" + std::to_string(n)); };
    // Needs to exist before the lambda that refers to it. The event holds a copy, which equals
    // self and so can be found by it.
    Delegate<int> self;
    self = [&](int n) {
        lines.push_back("self" + std::to_string(n));
        event.Remove(self); // its own removal too
        event.Remove(victim);
        event.Add(late);
    };
    event += self;
    event += victim;

    event(1);
    EXPECT_EQ(lines, (Lines{"self1", "victim1"})) << "the removed one still runs, the added one not yet";
    lines.clear();
    event(2);
    // The first call took out self and victim and added late once, so late is all that runs now.
    EXPECT_EQ(lines, (Lines{"late2"}));
}

TEST(DelegateTest, ASubscriptionRemovesItsHandlerWhenItGoes) {
    Event<int> event;
    int calls = 0;
    {
        Subscription sub = event.Subscribe([&calls](int) { ++calls; });
        event(0);
        EXPECT_EQ(event.Count(), 1u);

        Subscription moved(std::move(sub));
        EXPECT_EQ(event.Count(), 1u) << "moving keeps one handler";
        // Must not take the handler away from the subscription that now owns it.
        sub.Reset(); // the moved-from one owns nothing
        EXPECT_EQ(event.Count(), 1u);

        Subscription assigned;
        // Ownership moves a second time, so the handler leaves the event when assigned goes out of
        // scope. The moved-from objects must not remove anything then.
        assigned = std::move(moved);
        event(0);
    }
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(calls, 2);

    Subscription early = event.Subscribe([](int) {});
    early.Reset();
    EXPECT_TRUE(event.Empty());
}

TEST(DelegateTest, ASubscriptionThatOutlivesItsEventDoesNothing) {
    // Declared outside the block so that it is still alive after the event has been destroyed.
    Subscription outliving;
    {
        Event<int> event;
        outliving = event.Subscribe([](int) {});
        Event<int> copy = event; // a copy calls the handler too, but the subscription is the original's
        EXPECT_EQ(copy.Count(), 1u);
    }
    outliving.Reset(); // would write into the freed event
    // Once reset, a subscription tests false, whether or not its event was still there.
    EXPECT_FALSE(outliving);
}

} // namespace
} // namespace zorbel
