#pragma once

#include "engine/Ref.h"
#include "menus/garage/GarageSkinButton.h"

namespace zorbel {

class GameObject;

/// A paint of the motorcycle on the stand; paint 0 comes with it. A motorcycle not owned shows its paints
/// locked: they can be previewed, not bought.
class GarageMotocycleSkinButton : public GarageSkinButton {
public:
    Ref<GameObject> lockImage;

    void Initialize() override;
    void Refresh() override;
    void Selected() override;
    void Equip() override;
    void Buy() override;

private:
    void UpdateLock();
};

} // namespace zorbel
