#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"

namespace zorbel {

class AtlasText;
class Text;

/// A number that counts to a target by whole units at `speed` units a second and lands on it exactly. It
/// writes into the bitmap text and the plain text on its object, whichever are there.
class StatsUpdateText : public Component {
public:
    /// Counting rate, units per second.
    float speed = 5.0f;
    /// When a count reaches its target.
    Event<> onCompleted;
    /// When an animated count begins.
    Event<> onStart;

    /// Without animation: stops counting and shows `number` at once. Animated: counts from the previous
    /// target to `number`, upwards or downwards.
    void SetText(std::uint64_t number, bool animated = false, bool increment = true);
    /// Shows a text instead of a number (the count, if any, stops).
    void SetText(const std::string& text);

    bool active() const { return m_active; }
    std::uint64_t number() const { return m_number; }
    std::uint64_t currentNumber() const { return m_currentNumber; }

    void Awake() override;
    void Update() override;

private:
    void Show(const std::string& text);

    Ref<AtlasText> m_atlasText;
    Ref<Text> m_text;
    bool m_active = false;
    std::uint64_t m_number = 0;
    std::uint64_t m_currentNumber = 0;
    float m_pendingDeltaTime = 0.0f;
    bool m_increment = true;
};

} // namespace zorbel
