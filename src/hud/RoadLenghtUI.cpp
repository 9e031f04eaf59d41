/*
 * Measures the distance to the finish in a routine that Start launches, rather than in every
 * frame. Awake makes the first search for the finish, and the routine repeats it until one is
 * found. The position is then kept, so a finish moved later is not followed.
 */
#include "hud/RoadLenghtUI.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/HudDisplay.h"
#include "rider/Player.h"
#include "ui/text/CompositeFormat.h"

namespace zorbel {

float RoadLenghtUI::Shown(float distance) {
    return distance * HudDisplay::SPEED_FACTOR / 1000.0f;
}

bool RoadLenghtUI::FindFinish() {
    if (const GameObject* finish = GameObject::Find("game_finish")) {
        m_endRoad = finish->transform()->position();
        m_hasEnd = true;
    }
    return m_hasEnd;
}

void RoadLenghtUI::Awake() {
    FindFinish();
}

void RoadLenghtUI::Start() {
    StartRoutine(Refresh());
}

Routine RoadLenghtUI::Refresh() {
    for (;;) {
        // A finish laid out after the HUD is found on a later pass; without one there is nothing to show.
        if ((m_hasEnd || FindFinish()) && Player::instance) {
            const float km = Shown(Vector3::Distance(Player::instance->transform()->position(), m_endRoad));
            const float tenths = std::round(km * 10.0f) / 10.0f;
            // Tenths are compared, so going from 1.23 to 1.19 leaves "1.2" alone. The initial -1
            // matches no distance, which makes the first reading draw.
            if (AtlasText* text = distanceToRoad.Get(); text && tenths != m_shown) {
                m_shown = tenths;
                char buffer[32];
                text->text.assign(buffer, CompositeFormat::Format(buffer, "{0:F1}", km));
                text->RefreshText();
            }
        }
        // The wait stands outside the condition: without a finish or a rider the loop must still
        // yield, or it would never return control.
        co_await WaitForSeconds(PERIOD);
    }
}

} // namespace zorbel
