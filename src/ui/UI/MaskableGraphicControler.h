#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/MaskableGraphic.h"

namespace zorbel::UI {

/// Fades a whole group of UI graphics at once: at creation it collects the graphics on and below its
/// object (all depths), leaving out those on objects marked MaskableGraphicIgnore.
class MaskableGraphicControler : public Component {
public:
    void Awake() override;
    /// Sets the alpha of every collected graphic, keeping its colour.
    void SetAlpha(float alpha);
    const std::vector<Ref<MaskableGraphic>>& graphics() const { return m_graphics; }

private:
    std::vector<Ref<MaskableGraphic>> m_graphics;
};

} // namespace zorbel::UI
