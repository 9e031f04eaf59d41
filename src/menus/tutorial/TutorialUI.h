#pragma once

#include <functional>

#include "core/GameStatus.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

namespace zorbel {

/// The tutorial over the page ("Tutorial-Arrows", "Tutorial-Arrows-Auto", "Tutorial-Tilt",
/// "Tutorial-Tilt-Auto"): animated pages that move on by themselves or with Next; Skip, or the end of the
/// last page, closes it and runs onFinish once (on the first run, the first race).
class TutorialUI : public Component {
public:
    static int ID_NEXT() { return Animator::StringToHash("next"); }
    /// The name of the last page's state.
    static constexpr const char* LAST_PAGE = "Page4";

    /// Run once when a tutorial ends or is skipped, then cleared; empty when the tutorial was opened from
    /// the settings.
    static std::function<void()>& onFinish();

    Ref<Animator> m_animator;

    void Next();
    void Skip() { End(); }
    void End();
    bool ended() const { return m_ended; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    GameStatus m_status = GameStatus::Home;
    bool m_ended = false;
};

} // namespace zorbel
