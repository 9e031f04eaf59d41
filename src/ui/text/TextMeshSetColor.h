#pragma once

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace zorbel {

/// Keeps the text on the same object in one colour, every frame, whatever else tints it.
class TextMeshSetColor : public Component {
public:
    void Update() override;

    Color color = Color::white;
};

} // namespace zorbel
