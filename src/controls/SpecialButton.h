#pragma once

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UI/GameButton.h"

namespace zorbel {

/// The special move: on while held and for `duration` seconds after, its bar running down meanwhile.
class SpecialButton : public UI::GameButton {
public:
    float duration = 5.0f;
    Ref<Image> bar;

    bool isBarActive() const { return m_isBarActive; }

    void Awake() override;
    void Update() override;
    void Press() override;
    void Release() override;
    /// The special ends with its page, whatever is left of its time.
    void OnDisable() override;

private:
    Routine UpdateSpecial();
    void ShowBar(bool on);

    float m_time = 0.0f;
    bool m_isBarActive = false;
    RoutineHandle m_routine;
};

} // namespace zorbel
