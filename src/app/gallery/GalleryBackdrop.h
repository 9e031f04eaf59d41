#pragma once

#include "engine/math/Color.h"
#include "engine/ui/MaskableGraphic.h"

namespace zorbel {

/// The gallery's full-screen backdrop: a vertical gradient drawn from the UI atlas's white square, so it
/// batches with the sprites (and shows a graphic with a mesh of its own).
class GalleryBackdrop : public MaskableGraphic {
public:
    Color top{0.2f, 0.28f, 0.7f, 1.0f};
    Color bottom{0.05f, 0.05f, 0.2f, 1.0f};

    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;
};

} // namespace zorbel
