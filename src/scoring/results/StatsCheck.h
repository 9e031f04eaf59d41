#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Image;
class Sprite;

/// The check mark of one goal on the results page: `on` when the goal was met, `off` until then.
class StatsCheck : public Component {
public:
    std::shared_ptr<Sprite> on, off;
    /// The picture it sets (the Image on its object unless given).
    Ref<Image> image;

    void SetSprite(bool value);
    bool shown() const { return m_shown; }

    void Awake() override;

private:
    bool m_shown = false;
};

} // namespace zorbel
