#pragma once

#include <string>

#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "ui/FButton.h"

namespace zorbel {

class Image;
class Text;

/// Buys the motorcycle on the stand: with enough coins and skulls it is paid, owned and selected at once;
/// with too few coins the not-enough-coins prompt opens; too few skulls do nothing (the badge says why).
/// The first motorcycle of the list and one coming soon are never sold. Shown while the motorcycle is not
/// owned; it hides itself at creation.
class GarageBuyButton : public FButton {
public:
    static constexpr InstanceSlot<GarageBuyButton> instance{};

    /// Affordable and not.
    Color canBuy = Color::FromBytes(134, 203, 31);
    Color canNotBuy = Color::FromBytes(201, 42, 30);
    /// Sounds of a purchase and of a refusal for coins.
    std::string buy = "ui_buy";
    std::string notMoney = "ui_no_money";
    /// The button's pill, and its label.
    Ref<Image> image;
    Ref<Text> label;

    /// A press now would buy: the motorcycle is for sale, not owned, and both coins and skulls suffice.
    bool WouldSpend() const;
    /// The coins reach the shown price.
    bool Affordable() const;

    void Press() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int m_shownTint = -1; // 1 affordable, 0 not, -1 not yet shown
    std::string m_shownLabel;
};

} // namespace zorbel
