#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;

/// The first level's teaching set-up: it makes its tutorial rider template when the level is made.
class TutorialLevel : public Component {
public:
    Ref<GameObject> tutorialPlayer;

    void Awake() override;
};

} // namespace zorbel
