#pragma once

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "progress/BoostType.h"
#include "ui/FButton.h"

namespace zorbel {

class Image;
class Text;
namespace UI {
class MaskableGraphicControler;
}

/// One power of the power list with its price: pressed, it buys a use for the primary slot. It is usable
/// while the slot is empty, or carries this power and is not full; otherwise it is faded out. Its price
/// reads red while the coins are short of it.
class LoadingBoostButton : public FButton {
public:
    BoostType type = BoostType::GodHand;
    Ref<Text> price;
    Color buyColor = Color::green;
    Color cantBuyColor = Color::red;
    Ref<Image> m_image;
    Ref<UI::MaskableGraphicControler> m_controler;

    /// The slot can take a use of this power now.
    bool Usable() const;

    void Update() override;
    void Press() override;

private:
    int m_shownPrice = -1;
    int m_shownState = -1;
};

} // namespace zorbel
