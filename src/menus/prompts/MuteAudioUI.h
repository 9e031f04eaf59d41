#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/FButton.h"

namespace zorbel {

/// A music mute button for the menus' pages: a press mutes or unmutes the music (the setting itself) and
/// re-applies the mutes. Its picture is `on` while the music is muted, `off` while it plays (the button
/// shows what a press would do: switch it back on, or off).
class MuteAudioUI : public FButton {
public:
    Ref<Image> muteImage;
    std::shared_ptr<Sprite> on;
    std::shared_ptr<Sprite> off;

    void Awake() override;
    void Press() override;

private:
    void Show();
};

} // namespace zorbel
