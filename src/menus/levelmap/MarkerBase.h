#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace zorbel {

/// A marker's base in the world: gold while its level is the selected one, plain otherwise.
class MarkerBase : public Component {
public:
    Ref<GameObject> plain;
    Ref<GameObject> gold;

    void LateUpdate() override;
};

} // namespace zorbel
