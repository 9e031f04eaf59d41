/*
 * Draws a vertical two-colour gradient as one quad using the shared UI atlas texture.
 */
#include "app/gallery/GalleryBackdrop.h"

#include "ui/art/UiAtlas.h"

namespace zorbel {

std::shared_ptr<Texture> GalleryBackdrop::mainTexture() const {
    return UiAtlas::Get().texture();
}

void GalleryBackdrop::OnPopulateMesh(UIMesh& mesh, const Rect& r) {
    const Rect uv = UiAtlas::Get().sprite("white")->uv();
    // All four corners sample the sprite's centre, so its edges and neighbours don't show.
    const Vector2 mid{uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f};
    mesh.AddQuad({{r.x, r.y}, mid, bottom}, {{r.x, r.yMax()}, mid, top}, {{r.xMax(), r.yMax()}, mid, top},
                 {{r.xMax(), r.y}, mid, bottom});
}

} // namespace zorbel
