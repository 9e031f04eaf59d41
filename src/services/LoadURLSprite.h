#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace zorbel {

/// Shows a picture fetched from `url` in the image on the same object; when the download or the decoding
/// fails, the image keeps its authored picture.
class LoadURLSprite : public Component {
public:
    std::string url;

    void Awake() override;
    void Start() override;
    /// The fetch has been answered.
    bool done() const { return m_done; }

private:
    Ref<Image> m_image;
    bool m_done = false;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

} // namespace zorbel
