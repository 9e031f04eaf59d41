/*
 * Switches the visible page and the lit tab together, both by the same index.
 */
#include "menus/settings/SettingsTabs.h"

#include "ui/art/UiAtlas.h"

namespace zorbel {

// An index outside the lists hides every page and lights no tab; empty references are skipped.
void SettingsTabs::Show(int index) {
    m_shown = index;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (GameObject* page = pages[i].Get()) page->SetActive(static_cast<int>(i) == index);
    const UiAtlas& atlas = UiAtlas::Get();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (Image* tab = tabs[i].Get())
            tab->SetSprite(
                atlas.sprite(static_cast<int>(i) == index ? "button_pill_orange" : "button_pill_blue"));
}

} // namespace zorbel
