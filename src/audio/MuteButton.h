#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

namespace zorbel {

class GameObject;

/// Shows whether a kind of sound is muted: `on` while it is heard, `off` while it is muted. The control
/// that changes the setting is another; this only follows it, at start and on each click.
class MuteButton : public Component, public IPointerClickHandler {
public:
    enum class MuteType { Music = 0, SFX = 1, MusicIngame = 2 };

    Ref<GameObject> on;
    Ref<GameObject> off;
    MuteType type = MuteType::Music;

    /// Shows the picture for the current setting.
    void Refresh();

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace zorbel
