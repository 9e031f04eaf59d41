#pragma once

#include "engine/Ref.h"
#include "progress/BoostType.h"
#include "ui/UI/GameButton.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

/// A power's button in the race: shown with its uses left while its pre-race slot carries that power and
/// has uses, or while any power runs; a press fires the power unless one is already running.
class BoostButton : public UI::GameButton {
public:
    Ref<AtlasText> counter;
    /// The pre-race slot whose uses it shows (0 the primary, 1 the secondary).
    int slot = 0;

    BoostType boostType() const { return m_boostType; }
    /// The slot's uses when it is filled with this power, else -1.
    int GetCount() const;
    /// Shown (and pressable) now.
    bool shown() const { return m_shown; }

    void Awake() override;
    void Update() override;
    void Press() override;

protected:
    explicit BoostButton(BoostType type) : m_boostType(type) {}
    /// The power was fired from this button.
    virtual void Fired() {}

    BoostType m_boostType;
    int m_count = -1;

private:
    void Show(bool on);
    bool m_shown = true;
};

} // namespace zorbel
