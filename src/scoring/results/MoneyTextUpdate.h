#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class AtlasText;

/// A money figure that rolls up to each new amount over `duration` seconds (and drops to a lower one at
/// once). At start it plays a fixed demonstration: 1800, 500, 9000, 0, three seconds apart.
class MoneyTextUpdate : public Component {
public:
    /// Seconds between the demonstration's amounts.
    static constexpr float DEMO_PAUSE = 3.0f;

    /// Authored with the figure; the roll does not read them.
    bool animated = false;
    float money = 1000.0f;
    /// Seconds a roll upwards takes.
    float duration = 0.8f;

    /// Rolls from the previous amount to `value`.
    void SetMoney(float value);
    float currentValue() const { return m_currentValue; }
    float value() const { return m_value; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine Demonstration();
    void Show();

    Ref<AtlasText> m_text;
    float m_currentValue = 0.0f;
    float m_value = 0.0f;
    float m_increment = 0.0f; // per second
};

} // namespace zorbel
