#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/FButton.h"

namespace zorbel {
class Image;
class Sprite;
} // namespace zorbel

namespace zorbel::UI {

/// The home page's music button: a press mutes or unmutes the music (the setting itself) and shows `off`
/// while muted, `on` while not.
class MuteButton : public FButton {
public:
    MuteButton() = default;
    MuteButton(const MuteButton& other);

    std::shared_ptr<Sprite> on;
    std::shared_ptr<Sprite> off;

    void Awake() override;
    void Press() override;

private:
    void Show();

    Ref<Image> m_image;
};

} // namespace zorbel::UI
