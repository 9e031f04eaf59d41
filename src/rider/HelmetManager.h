#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "rider/Helmet.h"

namespace zorbel {

class GameObject;

/// Puts the selected helmet on the rider's head and turns it into extra health. One per race scene.
class HelmetManager : public Component {
public:
    /// The scene's helmet manager; a second one destroys its own object.
    static constexpr InstanceSlot<HelmetManager> instance{};

    /// The helmets by helmet number minus one (number 0 means no helmet).
    std::vector<Helmet> helmets;
    /// The helmets' model templates; a helmet's `model` names one of them.
    std::vector<Ref<GameObject>> models;
    /// Name of the rider's bone that carries the helmet.
    std::string headBoneName = "Head";
    /// The plain helmet the rider's figure wears of its own, under the head bone: it makes way for a bought
    /// one.
    static constexpr const char* OWN_HELMET = "Helmet";

    /// The helmet the rider wears; null for none.
    const Helmet* CurrentHelmet() const;
    /// The helmet model put on the rider; null for none.
    GameObject* CurrentModel() const { return m_model.Get(); }

    /// Dresses the rider in helmet `number` (0: none) and gives its shield the helmet's bonus. Call it after
    /// the rider is made and before its shield starts, so the start health includes the bonus. A number
    /// past the list (damaged save data) is logged and the rider rides without a helmet.
    void Dress(GameObject* rider, int32_t number);

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t m_current = 0; // helmet number, 0 for none
    Ref<GameObject> m_model;
};

} // namespace zorbel
