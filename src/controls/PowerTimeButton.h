#pragma once

#include "controls/BoostButton.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace zorbel {

/// A power button with a time bar that runs down while its power lasts (the giant hand, the nitro power).
class PowerTimeButton : public BoostButton {
public:
    Ref<Image> bar;

    float time() const { return m_time; }

    void Awake() override;
    void Update() override;

protected:
    explicit PowerTimeButton(BoostType type) : BoostButton(type) {}
    void Fired() override;

private:
    void ShowBar(bool on);

    float m_time = 0.0f;
    float m_duration = 0.0f;
};

/// The giant hand's button.
class GodHandButton : public PowerTimeButton {
public:
    GodHandButton() : PowerTimeButton(BoostType::GodHand) {}
};

/// The nitro power's button.
class NitroBoostButton : public PowerTimeButton {
public:
    NitroBoostButton() : PowerTimeButton(BoostType::Nitro) {}
};

/// The jump ahead's button.
class TeleportButton : public BoostButton {
public:
    TeleportButton() : BoostButton(BoostType::Teleport) {}
};

/// The flying saucer's button.
class UFOButton : public BoostButton {
public:
    UFOButton() : BoostButton(BoostType::UFO) {}
};

} // namespace zorbel
