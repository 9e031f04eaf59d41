#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace zorbel {

class Image;

/// A slot's row of pips: as many shown as the slot holds at most, as many lit in the power's colour as it
/// holds now.
class LoadingSlottBar : public Component {
public:
    /// The sprites of a lit and of an unlit pip.
    std::string on = "bar_fill";
    std::string off = "bar_frame";
    /// Distance between the centres of two pips; the pips shown are centred on the bar.
    float spacing = 30.0f;

    int Max() const { return m_max; }
    void SetMax(int max);
    int Amount() const { return m_amount; }
    void SetAmount(int amount);
    const zorbel::Color& Color() const { return m_color; }
    void SetColor(const zorbel::Color& color) { m_color = color; }
    /// The pips there are (the child images).
    int PipCount() const { return static_cast<int>(m_images.size()); }
    /// Pips lit now.
    int LitPips() const;

    /// Draws the pips for the current maximum, amount and colour.
    void UpdateBar();

    void Awake() override;

private:
    bool Fits(int count) const;

    int m_max = 5;
    int m_amount = 0;
    zorbel::Color m_color = zorbel::Color::white;
    std::vector<Ref<Image>> m_images;
};

} // namespace zorbel
