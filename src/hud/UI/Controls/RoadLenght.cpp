#include "hud/UI/Controls/RoadLenght.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Game.h"
#include "engine/Transform.h"
#include "hud/HudDisplay.h"
#include "rider/Player.h"
#include "rider/PlayerRoadIndex.h"
#include "road/Road.h"
#include "ui/text/CompositeFormat.h"

namespace zorbel::UI::Controls {

namespace {
constexpr int32_t CENTRE_RAIL = 1;
}

void RoadLenght::Start() {
    StartRoutine(FindFinish());
}

Routine RoadLenght::FindFinish() {
    co_await WaitFrames(FIND_FRAMES);
    const GameObject* finish = GameObject::Find(FINISH_NAME);
    if (!finish || !Road::instance || !Road::instance->rails ||
        Road::instance->rails->size() <= static_cast<std::size_t>(CENTRE_RAIL))
        co_return; // no target: nothing to show
    m_endIndex = Road::SearchBestIndex(finish->transform()->position(), CENTRE_RAIL, 0, Road::WHOLE_RAIL);
    // The rail holds still for the race: its lengths are summed once, so a frame's reading is one
    // subtraction.
    const std::vector<Vector3>& points = (*Road::instance->rails)[CENTRE_RAIL].points;
    m_along.assign(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i)
        m_along[i] = m_along[i - 1] + static_cast<double>(Vector3::Distance(points[i - 1], points[i]));
    // Shown at once, so the countdown's wait reads the whole road rather than nothing.
    const Player* rider = Player::instance;
    const PlayerRoadIndex* index = rider ? rider->GetPlayerRoadIndex() : nullptr;
    const float d = Remaining(index ? index->Index() : 0);
    Flush(d, "{0:F1}", d);
}

float RoadLenght::Remaining(int32_t from) const {
    if (m_endIndex < 0 || m_along.empty()) return 0.0f;
    const auto last = static_cast<int32_t>(m_along.size()) - 1;
    const int32_t a = std::clamp(from, 0, last);
    const int32_t b = std::clamp(m_endIndex, 0, last);
    const double metres =
        b > a ? m_along[static_cast<std::size_t>(b)] - m_along[static_cast<std::size_t>(a)] : 0.0;
    return static_cast<float>(metres) * HudDisplay::DISTANCE_FACTOR;
}

void RoadLenght::Update() {
    if (m_endIndex < 0 || !Game::isPlaying()) return;
    const Player* rider = Player::instance;
    const PlayerRoadIndex* index = rider ? rider->GetPlayerRoadIndex() : nullptr;
    if (!index) return;
    const float d = Remaining(index->Index());
    if (std::fabs(d - value()) <= HudDisplay::DISTANCE_REDRAW) return;
    // A step of more than 0.09 can still round to the tenth on show (4.549 and 4.459 both read 4.5).
    char shown[16];
    const std::string_view next(shown, CompositeFormat::Format(shown, "{0:F1}", d));
    if (const AtlasText* label = text(); label && label->text == next) {
        m_value = d;
        return;
    }
    Flush(d, "{0:F1}", d);
}

} // namespace zorbel::UI::Controls
