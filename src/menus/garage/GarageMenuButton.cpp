/*
 * Marks the shop's tab buttons by tab number and repaints their pills to match. A press goes
 * through the tab manager when there is one and marks the button directly when there isn't.
 * Buttons join the shared list when enabled and leave it when disabled, so a repaint reaches just
 * the enabled ones.
 */
#include "menus/garage/GarageMenuButton.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "menus/garage/GarageTabManager.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

void GarageMenuButton::Retint() {
    for (GarageMenuButton* b : *s_buttons)
        if (Image* pill = b->image.Get())
            pill->SetSprite(UiAtlas::Get().sprite(b->IsCurrent ? b->selectedSprite : b->unselectedSprite));
}

void GarageMenuButton::MarkCurrent(int tab) {
    for (GarageMenuButton* b : *s_buttons)
        b->IsCurrent = b->tab == tab;
    Retint();
}

void GarageMenuButton::Press() {
    if (GarageTabManager* tabs = GarageTabManager::instance)
        tabs->Open(static_cast<GarageTabManager::Tab>(tab)); // which marks this one current
    else
        MarkCurrent(tab);
}

void GarageMenuButton::OnEnable() {
    FButton::OnEnable();
    std::vector<GarageMenuButton*>& buttons = *s_buttons;
    // The search keeps a button enabled twice from being listed twice.
    if (std::find(buttons.begin(), buttons.end(), this) == buttons.end()) buttons.push_back(this);
    const GarageTabManager* tabs = GarageTabManager::instance;
    // With no tab manager, the helmets tab counts as open.
    IsCurrent = tab == static_cast<int>(tabs ? tabs->Current() : GarageTabManager::Tab::Helmets);
    Retint();
}

void GarageMenuButton::OnDisable() {
    FButton::OnDisable();
    std::vector<GarageMenuButton*>& buttons = *s_buttons;
    buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

} // namespace zorbel
