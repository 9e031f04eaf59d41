#pragma once

#include <cstdint>
#include <functional>

#include "controls/ControlBindings.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FButton.h"

namespace zorbel {

/// One cell of the settings page's key table: a press waits for the next key (or pad button) and binds it
/// to the cell's action and slot; Escape gives up, Backspace or Delete clears the cell. While it waits the
/// keys do not move the page's focus.
class BindingButton : public FButton {
    struct ListeningTag;
    struct EndedTag;

public:
    ControlBindings::Action action = ControlBindings::Action::Left;
    int slot = 0;
    /// A pad button cell (else a key cell).
    bool pad = false;
    Ref<Text> label;
    /// Told after the table changed.
    std::function<void()> onChanged;

    /// A cell is waiting for a key, or stopped waiting in this frame (its key must not act again).
    static bool Busy();
    bool listening() const { return m_listening; }
    /// Shows the binding the table holds now.
    void Refresh();

    void Press() override;
    void Update() override;
    void OnDisable() override;

private:
    void Stop();

    static constexpr ContextValue<bool, ListeningTag> s_listening{false};
    static constexpr ContextValue<std::uint64_t, EndedTag> s_endedFrame{0};
    bool m_listening = false;
};

} // namespace zorbel
