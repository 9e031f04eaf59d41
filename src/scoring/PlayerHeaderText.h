#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "scoring/HeaderText.h"
#include "scoring/HeaderTextType.h"

namespace zorbel {

/// The two floating texts above the rider: the money of the run and the combo gains ("+3"). Quick successive
/// gains add up in one rising text; each text fades out over its lifetime and then starts again from 0.
class PlayerHeaderText : public Component {
public:
    // The money text.
    Ref<HeaderText> meshText;
    Ref<HeaderText> meshTextOverline;
    Color color = Color::white;
    /// Bob frequency in radians per second, bob height, lifetime in seconds.
    float speed = 1.0f;
    float amplitud = 3.0f;
    float duration = 1.0f;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;

    // The combo text.
    Ref<HeaderText> comboText;
    Ref<HeaderText> comboTextOutline;
    Color comboColor = Color::white;
    float comboSpeed = 1.0f;
    float comboAmplitud = 3.0f;
    float comboDuration = 1.0f;
    float comboStartAlpha = 1.0f;
    float comboEndAlpha = 0.0f;

    /// Adds a gain to the text of that type and shows the running total.
    void Add(int value, HeaderTextType type);

    /// The running totals of the rising texts (0 once a text has faded out).
    std::int64_t MoneyTotal() const { return m_total; }
    std::int64_t ComboTotal() const { return m_comboTotal; }
    bool MoneyRising() const { return m_update; }
    bool ComboRising() const { return m_comboUpdate; }

    void Awake() override;
    void Update() override;

private:
    // One text with its outline and its animation settings, as the shared steps see it.
    struct Floating {
        HeaderText* main;
        HeaderText* outline;
        Color color;
        float speed, amplitud, duration, startAlpha, endAlpha;
        Vector3 base;
        float& time;
        bool& update;
        std::int64_t& total;
    };
    Floating Money();
    Floating Combo();
    static void Show(Floating text, const std::string& words);
    static void Animate(Floating text, float dt);
    static void SetAlpha(Floating text, float alpha);

    bool m_ready = false;
    Vector3 m_position = Vector3::zero;
    Vector3 m_comboPosition = Vector3::zero;
    float m_time = 0.0f;
    bool m_update = false;
    std::int64_t m_total = 0;
    float m_comboTime = 0.0f;
    bool m_comboUpdate = false;
    std::int64_t m_comboTotal = 0;
};

} // namespace zorbel
