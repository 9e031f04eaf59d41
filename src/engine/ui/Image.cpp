/*
 * Builds the mesh for a sprite or a plain rectangle in the shape its type asks for. The setters
 * only store a value and mark the mesh dirty when it differs; the base class later calls
 * OnPopulateMesh, which picks Simple, Sliced or Filled, and Filled hands circular fills to Radial.
 * Positions and texture coordinates are cut together, so a partial fill crops the picture instead
 * of squashing it. Aspect preservation applies to Simple alone.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zorbel {

namespace {

// A vertex at `p` whose texture coordinate maps `r` onto `uv` linearly.
UIVertex Mapped(const Vector2& p, const Rect& r, const Rect& uv, const Color& c) {
    // A flat rectangle maps to the start of uv instead of dividing by zero.
    const float fx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    const float fy = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {p, {uv.x + fx * uv.width, uv.y + fy * uv.height}, c};
}

void Quad(UIMesh& mesh, const Rect& r, const Rect& uv, const Color& c) {
    mesh.AddQuad({{r.x, r.y}, {uv.x, uv.y}, c}, {{r.x, r.yMax()}, {uv.x, uv.yMax()}, c},
                 {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c}, {{r.xMax(), r.y}, {uv.xMax(), uv.y}, c});
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Compares pointers, so editing the same sprite in place does not trigger a rebuild.
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(Type type) {
    Change(m_type, type);
}
void Image::SetFillMethod(FillMethod method) {
    Change(m_fillMethod, method);
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image costs no rebuild.
    Change(m_fillAmount, Mathf::Clamp01(amount));
}
void Image::SetFillOrigin(int origin) {
    Change(m_fillOrigin, origin);
}
void Image::SetFillClockwise(bool clockwise) {
    Change(m_fillClockwise, clockwise);
}
void Image::SetFillCenter(bool fill) {
    Change(m_fillCenter, fill);
}
void Image::SetPreserveAspect(bool preserve) {
    Change(m_preserveAspect, preserve);
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // Zero and negative values become 1, because Sliced divides by this.
    Change(m_ppuMultiplier, m > 0.0f ? m : 1.0f);
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    // A sprite with twice the reference pixels per unit gets half its pixel size in canvas units.
    const float units = Canvas::REFERENCE_PIXELS_PER_UNIT / m_sprite->pixelsPerUnit();
    rectTransform()->SetSizeDelta(Vector2(m_sprite->rect().width * units, m_sprite->rect().height * units));
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return m_sprite ? m_sprite->texture() : nullptr;
}

void Image::OnPopulateMesh(UIMesh& mesh, const Rect& rect) {
    // Simple and Sliced read m_sprite unchecked, so the case without a sprite must be settled
    // here.
    if (!m_sprite) {
        if (m_type == Type::Filled)
            Filled(mesh, rect);
        else
            Quad(mesh, rect, Rect(0, 0, 1, 1), color());
        return;
    }
    switch (m_type) {
    case Type::Simple:
        Simple(mesh, rect);
        break;
    case Type::Sliced:
        Sliced(mesh, rect);
        break;
    case Type::Filled:
        Filled(mesh, rect);
        break;
    }
}

// The rectangle is taken by value so it can be shrunk and centred: a square sprite in 200 x 100
// becomes 100 wide, moved right by 50.
void Image::Simple(UIMesh& mesh, Rect r) const {
    if (m_preserveAspect && m_sprite->rect().height > 0.0f && r.height > 0.0f) {
        const float spriteAspect = m_sprite->rect().width / m_sprite->rect().height;
        if (r.width / r.height > spriteAspect) {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    Quad(mesh, r, m_sprite->uv(), color());
}

void Image::Sliced(UIMesh& mesh, const Rect& r) const {
    const Vector4& b = m_sprite->border();
    const Rect uv = m_sprite->uv();
    const Rect& px = m_sprite->rect();
    // Without borders the nine cells reduce to one quad.
    if (b.x + b.z <= 0.0f && b.y + b.w <= 0.0f) {
        Quad(mesh, r, uv, color());
        return;
    }
    const float units = Canvas::REFERENCE_PIXELS_PER_UNIT / m_sprite->pixelsPerUnit() / m_ppuMultiplier;
    float l = b.x * units, bo = b.y * units, ri = b.z * units, t = b.w * units;
    // Borders wider than the element shrink together, so the corners never overlap.
    if (l + ri > r.width && l + ri > 0.0f) {
        // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving the middle column
        // empty.
        const float k = r.width / (l + ri);
        l *= k, ri *= k;
    }
    if (bo + t > r.height && bo + t > 0.0f) {
        const float k = r.height / (bo + t);
        bo *= k, t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - ri, r.xMax()};
    const float ys[4] = {r.y, r.y + bo, r.yMax() - t, r.yMax()};
    // Texture cuts use the border in sprite pixels, not the scaled one: 32 of 128 pixels is always
    // a quarter of the uv width, however small the corner is drawn.
    const float us[4] = {uv.x, uv.x + b.x / px.width * uv.width, uv.xMax() - b.z / px.width * uv.width,
                         uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.y / px.height * uv.height, uv.yMax() - b.w / px.height * uv.height,
                         uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !m_fillCenter) continue;
            // Drops cells with no area, such as a side without a border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Quad(mesh, Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]),
                 Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), color());
        }
}

void Image::Filled(UIMesh& mesh, const Rect& r) const {
    // An empty fill leaves the mesh without vertices.
    if (m_fillAmount <= 0.0f) return;
    const Rect uv = m_sprite ? m_sprite->uv() : Rect(0, 0, 1, 1);
    if (m_fillMethod == FillMethod::Radial360) {
        Radial(mesh, r, uv);
        return;
    }
    Rect part = r, partUv = uv;
    const float f = m_fillAmount;
    if (m_fillMethod == FillMethod::Horizontal) {
        part.width = r.width * f;
        partUv.width = uv.width * f;
        // Filling from the right keeps the right edge fixed: at 0.25 of width 200 the part is 50
        // wide and starts 150 in. Other origin values fill from the left.
        if (m_fillOrigin == OriginRight) {
            part.x = r.xMax() - part.width;
            partUv.x = uv.xMax() - partUv.width;
        }
    } else {
        part.height = r.height * f;
        partUv.height = uv.height * f;
        if (m_fillOrigin == OriginTop) {
            part.y = r.yMax() - part.height;
            partUv.y = uv.yMax() - partUv.height;
        }
    }
    Quad(mesh, part, partUv, color());
}

// A fan from the centre: from the origin's edge, around by fillAmount of a turn, through every corner passed.
void Image::Radial(UIMesh& mesh, const Rect& r, const Rect& uv) const {
    const Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // Both halves must be positive, or the fan would have no area.
    if (hw <= 0.0f || hh <= 0.0f) return;
    static constexpr float START[4] = {270.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    const float start = START[std::clamp(m_fillOrigin, 0, 3)];
    const float dir = m_fillClockwise ? -1.0f : 1.0f;
    const float sweep = m_fillAmount * 360.0f;
    // Finds where a ray from the centre leaves the rectangle, by taking the nearer of the vertical
    // and horizontal sides. With half sizes 100 and 50, 45 degrees stops at the top side, at (50,
    // 50) from the centre. The 1e30 stands in for a side the ray runs parallel to.
    auto edge = [&](float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        const float dx = std::cos(a), dy = std::sin(a);
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        return Vector2(c.x + dx * t, c.y + dy * t);
    };
    // Corners by how far along the sweep they lie.
    std::vector<std::pair<float, Vector2>> points;
    const Vector2 corners[4] = {{r.xMax(), r.yMax()}, {r.x, r.yMax()}, {r.x, r.y}, {r.xMax(), r.y}};
    for (const Vector2& k : corners) {
        const float angle = std::atan2(k.y - c.y, k.x - c.x) * Mathf::Rad2Deg;
        // Adding 720 keeps the fmod argument positive, since the difference is never below -450.
        // For a square filled clockwise from the bottom, the upper-right corner gives 225 + 720,
        // so it lies 225 degrees along.
        float along = std::fmod((angle - start) * dir + 720.0f, 360.0f);
        // Strict at both ends, as the start and end points are added separately below.
        if (along > 0.0f && along < sweep) points.emplace_back(along, k);
    }
    // The corners are listed counter-clockwise from the upper right, which is rarely the order in
    // which the sweep meets them.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    points.insert(points.begin(), {0.0f, edge(start)});
    // At a full turn this falls back on the start point and closes the fan.
    points.emplace_back(sweep, edge(start + dir * sweep));
    // Read before adding vertices, so the indices stay right if the mesh already holds some.
    const int centre = mesh.vertexCount();
    mesh.AddVert(Mapped(c, r, uv, color()));
    for (const auto& p : points)
        mesh.AddVert(Mapped(p.second, r, uv, color()));
    // Neighbouring points share a triangle with the centre: a half fill of a square from the
    // bottom has 4 points and 3 triangles. Their winding follows the fill direction.
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i)
        mesh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

} // namespace zorbel
