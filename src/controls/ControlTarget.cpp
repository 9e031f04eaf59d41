/*
 * Answers who may be steered from a record kept in the engine context, which Look renews when the
 * frame or the rider changes.
 */
#include "controls/ControlTarget.h"

#include <cstdint>
#include <limits>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "rider/Player.h"
#include "rider/RaceBot.h"

namespace zorbel {

namespace {
// Worked out once a frame: every button asks.
struct Seen {
    // No real frame has this number, so the first look always fills the record.
    std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
    Ref<Player> rider;
    bool handsOff = false;
};

Seen& Look() {
    Seen& seen = EngineContext::Current().Get<Seen>();
    Player* rider = Player::instance;
    const std::uint64_t frame = Time::frameCount();
    // The rider is compared too, so one replaced in mid-frame is not answered with the old one's
    // autopilot state.
    if (seen.frame != frame || seen.rider.Get() != rider) {
        seen.frame = frame;
        seen.rider = rider;
        const RaceBot* bot = rider ? rider->GetComponent<RaceBot>() : nullptr;
        seen.handsOff = bot && bot->isActiveAndEnabled();
    }
    return seen;
}
} // namespace

Player* ControlTarget::Rider() {
    const Seen& seen = Look();
    return seen.handsOff ? nullptr : seen.rider.Get();
}

bool ControlTarget::HandsOff() {
    return Look().handsOff;
}

} // namespace zorbel
