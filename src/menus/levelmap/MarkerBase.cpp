/*
 * Polls the LevelButton on its own object and switches the bases only when they differ from its
 * state; without a button, plain shows.
 */
#include "menus/levelmap/MarkerBase.h"

#include "menus/levelmap/LevelButton.h"

namespace zorbel {

void MarkerBase::LateUpdate() {
    const LevelButton* marker = GetComponent<LevelButton>();
    const bool selected = marker && HasFlag(marker->status(), LevelStatus::Selected);
    if (GameObject* g = gold.Get(); g && g->activeSelf() != selected) g->SetActive(selected);
    if (GameObject* p = plain.Get(); p && p->activeSelf() == selected) p->SetActive(!selected);
}

} // namespace zorbel
