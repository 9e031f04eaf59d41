#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "ui/FButton.h"

namespace zorbel {

class Image;

/// The buy control of a shop item: tinted green while the coins reach its price (red while they don't, as
/// it is shown), and a press buys the item through its own button.
class GarageBuyItemButton : public FButton {
public:
    Color red = Color::red;
    Color green = Color::FromBytes(255, 211, 0);
    int price = 0;
    /// The item's purchase (its button's OnBuy).
    std::function<void()> onBuyItem;
    Ref<Image> image;

    void OnEnable() override;
    void Press() override;
};

} // namespace zorbel
