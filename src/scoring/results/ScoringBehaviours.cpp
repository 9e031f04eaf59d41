/*
 * Makes the skull behaviour available to animation content by name. The registered factory turns
 * the content's parameters into a skull type and builds a new behaviour for each request.
 */
#include "scoring/results/ScoringBehaviours.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/animation/AnimationBehaviours.h"
#include "scoring/results/SkullStateBehaviour.h"

namespace zorbel {

namespace {

// "skull" is the skull's number (0 Combo, 1 Time, 2 Coin) or its name ("type" names the behaviour itself).
SkullType SkullTypeOf(const StateBehaviourParams& params) {
    const std::string name = params.GetString("skull");
    if (name == "Combo") return SkullType::Combo;
    if (name == "Time") return SkullType::Time;
    if (name == "Coin") return SkullType::Coin;
    // The default of -1 makes a missing number fail the range check below.
    const int number = params.GetInt("skull", -1);
    if (number < 0 || number > 2 || !name.empty())
        Log::Warning(Log::Cat(SkullStateBehaviour::NAME, ": skull ",
                              name.empty() ? std::to_string(number) : name,
                              " is not a skull (0 Combo, 1 Time, 2 Coin): the behaviour does nothing"));
    // The number is cast even when out of range; -1 then matches no case in the behaviour's
    // switch, so the animator is left untouched.
    return SkullType(number);
}

} // namespace

void ScoringBehaviours::Register() {
    AnimationBehaviours::Register(SkullStateBehaviour::NAME, [](const StateBehaviourParams& params) {
        return std::make_unique<SkullStateBehaviour>(SkullTypeOf(params));
    });
}

} // namespace zorbel
