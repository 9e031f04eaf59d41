/*
 * Filters entries by layer, aims the meteorite at the end point and launches it with this
 * trigger's settings.
 */
#include "items/MeteoriteTrigger.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "items/Meteorite.h"

namespace zorbel {

void MeteoriteTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->layer() != LayerMask::NameToLayer("Player")) return;
    Meteorite* rock = meteorite.Get();
    Transform* end = endPosition.Get();
    // Leaving here keeps the box enabled, so the trigger is not spent while a reference is empty.
    if (!rock || !end) return;
    rock->transform()->LookAt(end->position());
    rock->Init(end->position(), spawnMines, meteoriteSpeed, minesItems, radioMinesSwapn, maxCountCreateMines);
    // It fires once.
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

} // namespace zorbel
