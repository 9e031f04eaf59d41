#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

class Image;

/// Shows the picture of the player's language on the image on its object (a picture with words in it).
class TraductionImage : public TraductionBehaviour {
public:
    /// A picture and the language it is for (the platform's language values).
    struct Element {
        std::int32_t language = 10;
        std::shared_ptr<Sprite> sprite;
    };
    /// The pictures; the first is shown for a language none is for.
    std::vector<Element> elements;

    void Awake() override;

protected:
    void Translate() override;

private:
    Ref<Image> m_image;
    bool m_reported = false;
};

} // namespace zorbel
