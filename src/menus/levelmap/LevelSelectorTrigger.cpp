/*
 * Gates the animator's replays on a single flag, so an entry during a run is dropped, not queued;
 * without an animator nothing happens.
 */
#include "menus/levelmap/LevelSelectorTrigger.h"

namespace zorbel {

void LevelSelectorTrigger::Start() {
    if (Animator* a = animator.Get()) {
        a->SetEnabled(false);
        a->SetBool(FINISH_ID(), true);
    }
}

void LevelSelectorTrigger::OnTriggerEnter(Collider&) {
    Animator* a = animator.Get();
    if (!a || !a->GetBool(FINISH_ID())) return; // still playing the last entry's
    a->SetEnabled(true);
    a->Rebind();
    a->SetBool(FINISH_ID(), false);
}

} // namespace zorbel
