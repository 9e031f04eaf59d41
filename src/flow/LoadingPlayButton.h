#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/FButton.h"

namespace zorbel {

class Image;

/// The pre-race page's play button: shown once the level is in, it starts the race when pressed, or by
/// itself `autoStartTime` seconds after it has been shown for 10 frames; either way the race starts once.
class LoadingPlayButton : public FButton {
public:
    static constexpr int WAIT_FRAMES = 10;
    float autoStartTime = 3.0f;
    /// Fills with the time left before the automatic start.
    Ref<Image> bar;

    /// Seconds left before the automatic start.
    float timeLeft() const { return m_time; }

    void OnEnable() override;
    void Update() override;
    void Press() override;

private:
    Routine AutoStart();

    float m_time = 0.0f;
    bool m_isEnable = false;
    bool m_pressed = false;
};

} // namespace zorbel
