#pragma once

#include "core/GameStatus.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "progress/ControlModeType.h"

namespace zorbel {

/// The control-scheme chooser ("Controls", and "Controls-Start" on the first run): the scheme, automatic
/// acceleration and the steering sensitivity are edited in its statics and stored only on confirming. The
/// first-run confirm also chooses the tutorial to show, at whose end (or skip) the selected level loads.
class SelectControl : public Component {
    struct ModeTag;
    struct AccelerateTag;
    struct SensitivityTag;

public:
    static constexpr ContextValue<ControlModeType, ModeTag> controlMode{ControlModeType::Arrows};
    static constexpr ContextValue<bool, AccelerateTag> accelerateIsEnable{false};
    static constexpr ContextValue<float, SensitivityTag> sensivility{3.0f};

    /// This is the first run's chooser ("Controls-Start").
    bool firstRun = false;

    /// Stores the choices; from a pause, swaps the race's control overlay and reopens the pause page.
    void Confirm();
    void Cancel();
    /// The first run's confirm: stores the choices and shows the tutorial (and for tilt, the help page); the
    /// tutorial's end marks it done and loads the selected level.
    void ConfirmFirstRun();

    GameStatus previousStatus() const { return m_status; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Store();

    GameStatus m_status = GameStatus::Home;
    bool m_done = false;
};

} // namespace zorbel
