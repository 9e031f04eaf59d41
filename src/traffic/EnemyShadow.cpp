/*
 * Reads the level's night flag on every enable, so a vehicle reused from a pool takes on the
 * current level's look.
 */
#include "traffic/EnemyShadow.h"

#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

void EnemyShadow::OnEnable() {
    const bool isNight = LevelFlow::Current().CurrentLevel().isNight;
    if (MeshRenderer* plane = shadowPlane.Get()) plane->SetSharedMaterial(isNight ? night : day);
    if (GameObject* lights = nightLights.Get()) lights->SetActive(isNight);
}

} // namespace zorbel
