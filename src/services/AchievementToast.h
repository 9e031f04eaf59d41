#pragma once

#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class CanvasGroup;
class GameObject;
class Text;

/// The banner the games service shows when an achievement unlocks, over whatever scene is on screen: the
/// achievement's name slides in at the top for a few seconds, one after another when several unlock at once.
class AchievementToast : public Component {
public:
    static constexpr float SHOW_SECONDS = 3.5f;
    static constexpr float FADE_SECONDS = 0.35f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The name now shown (empty when none).
    const std::string& showing() const { return m_showing; }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    void OnUnlocked(std::string_view key);

    Ref<GameObject> m_canvas;
    Ref<CanvasGroup> m_group;
    Ref<Text> m_title;
    Ref<Text> m_name;
    std::deque<std::string> m_waiting;
    std::string m_showing;
    float m_time = 0.0f;
};

} // namespace zorbel
