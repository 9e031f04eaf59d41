#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace zorbel::UI {

/// A filled bar (health, helmet, wheelie, nitro): writes its image's fill amount only when the value
/// changes, so a bar that holds still costs nothing.
class BarControl : public Component {
public:
    void Awake() override;

    void SetValue(float value);
    void SetColor(const Color& color);
    /// Keeps the colour, sets its alpha.
    void SetAlpha(float alpha);

    Image* image() const { return m_image.Get(); }

private:
    Ref<Image> m_image;
    std::optional<float> m_value; // the last value written
};

} // namespace zorbel::UI
