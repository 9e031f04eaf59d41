#pragma once

#include <vector>

#include "engine/ContextValue.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "progress/ControlModeType.h"
#include "ui/FButton.h"

namespace zorbel {

/// One control scheme's card on the chooser: the chooser's scheme is the one Selected card (framed and
/// tinted), a press selects this one.
class ChangeControlModeButton : public FButton {
    struct ButtonsTag;

public:
    enum class State { Unselected = 0, Selected = 1 };

    static constexpr ContextValue<std::vector<ChangeControlModeButton*>, ButtonsTag> s_buttons{};

    ControlModeType controlMode = ControlModeType::Arrows;
    Ref<Image> frame;
    Ref<GameObject> selectedFrame;
    Color selected = Color::white;
    Color unselected = Color::white;

    State state() const { return m_state; }
    void SetState(State state);

    void Press() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    State m_state = State::Unselected;
};

} // namespace zorbel
