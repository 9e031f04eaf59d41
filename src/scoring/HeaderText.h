#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace zorbel {

/// One floating text above the rider (a main text or its outline). The text's place is its object's
/// transform; the words and the colour go through here, so a drawing backend can be slotted in later.
class HeaderText : public Component {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual const std::string& Text() const = 0;
    virtual Color GetColor() const = 0;
};

} // namespace zorbel
