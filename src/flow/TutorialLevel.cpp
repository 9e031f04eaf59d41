/*
 * Instantiates the tutorialPlayer template in Awake, if one is set.
 */
#include "flow/TutorialLevel.h"

#include "engine/GameObject.h"

namespace zorbel {

void TutorialLevel::Awake() {
    if (GameObject* player = tutorialPlayer.Get()) GameObject::Instantiate(*player);
}

} // namespace zorbel
