#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Image;
class Sprite;

/// A skull icon of the menus: `off` from the start, `on` or `off` as its status is set.
class SkullControler : public Component {
public:
    std::shared_ptr<Sprite> on, off;

    void SetStatus(bool value);
    bool status() const { return m_status; }

    void Awake() override;

private:
    Ref<Image> m_image;
    bool m_status = false;
};

} // namespace zorbel
