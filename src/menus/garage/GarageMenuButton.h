#pragma once

#include <string>
#include <vector>

#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "ui/FButton.h"

namespace zorbel {

class Image;

/// A tab of the shop: pressing it opens its tab and makes it the one current tab button, drawn in the
/// selected pill; the helmets tab is the current one whenever the shop opens.
class GarageMenuButton : public FButton {
    struct ButtonsTag;

public:
    /// The tab buttons enabled now.
    static constexpr ContextValue<std::vector<GarageMenuButton*>, ButtonsTag> s_buttons{};

    /// The tab it opens (GarageTabManager::Tab).
    int tab = 0;
    std::string selectedSprite = "button_pill_green";
    std::string unselectedSprite = "button_pill_blue";
    /// The label's colours, current and not.
    Color selected = Color::FromBytes(145, 210, 0);
    Color unselected = Color::FromBytes(0, 172, 228);
    Ref<Image> image;

    bool IsCurrent = false;

    /// Makes the button of `tab` the current one (the tab opened some other way than by its button).
    static void MarkCurrent(int tab);

    void Press() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Retint();
};

} // namespace zorbel
