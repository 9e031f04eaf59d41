/*
 * Keeps the running kilometres in the race's state and mirrors them to the stored record; both
 * public calls go through Sync first, and both give 0 when there is no race state.
 */
#include "hud/Odometer.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "hud/HudDisplay.h"
#include "progress/GamePrefs.h"

namespace zorbel {

OdometerState* Odometer::Sync() {
    OdometerState* s = s_state.operator->();
    if (!s) return nullptr;
    const PlayerMotocycle ship = GamePrefs::SelectedShip();
    float stored = GamePrefs::GetShipKm(ship);
    if (!std::isfinite(stored) || stored < 0.0f) {
        if (!s->loaded)
            Log::Error(Log::Cat("Odometer: the record's ", stored, " km can't be counted on; from 0"));
        stored = 0.0f;
    }
    // Read again whenever the record holds something else than we left there (another motorcycle, a reload).
    if (!s->loaded || s->ship != static_cast<int>(ship) || stored != s->stored) {
        s->km = stored;
        s->stored = stored;
        s->ship = static_cast<int>(ship);
        s->loaded = true;
    }
    return s;
}

double Odometer::Advance(float riderSpeed, float dt) {
    OdometerState* s = Sync();
    if (!s) return 0.0;
    const std::uint64_t frame = Time::frameCount();
    // The first caller in a frame adds the distance; later ones only read the total, even with
    // another speed.
    if (s->frame == frame) return s->km;
    s->frame = frame;
    const float increment = HudDisplay::OdometerIncrement(riderSpeed, dt);
    if (std::isfinite(increment) && increment > 0.0f) {
        s->km += increment;
        // Sync compares this float with the record, so it must be exactly what is written;
        // otherwise `km` would be reloaded rounded on the next call.
        s->stored = static_cast<float>(s->km);
        GamePrefs::SetShipKm(static_cast<PlayerMotocycle>(s->ship), s->stored);
    }
    return s->km;
}

double Odometer::Km() {
    const OdometerState* s = Sync();
    return s ? s->km : 0.0;
}

} // namespace zorbel
