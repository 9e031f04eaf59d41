/*
 * Builds flat-shaded, coloured meshes out of simple solids. The shapes break down into quads and
 * triangles that end in Emit, which applies the current transform, keeps the winding right and
 * appends to parallel vertex arrays. Loft, which joins two rings of points, is the base of the
 * boxes, wedges and frustums, while Extrude works from a flat outline cut up by Triangulate.
 * Shapes that need turning replace m_transform for the length of one call and then put it back.
 * Build copies the gathered arrays into a Mesh.
 */
#include "app/models/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/RandomGenerator.h"

namespace zorbel {
namespace {

constexpr float TWO_PI = 6.2831853f;

// Twice the signed area of triangle o-a-b: positive when b lies left of the line from o to a. For
// (0,0), (1,0), (0,1) it gives 1; points in a line give 0.
float Cross2(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for a counter-clockwise outline and negative for a clockwise one. The
// unit square taken counter-clockwise sums to 2 and returns 1. Callers use the sign to settle the
// winding.
float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Points on an edge count as inside, so a corner that merely touches a candidate ear in
// Triangulate still blocks it.
bool InsideOrOn(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    // The triangle is counter-clockwise here, so inside means left of (or on) every edge.
    return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

// A ring of points around the y axis, counter-clockwise in (x, z), the order Loft expects. The half-step
// start puts the flat sides of a four-sided ring square to the axes.
std::vector<Vector3> Ring(const Vector3& center, float radiusX, float radiusZ, int segments) {
    std::vector<Vector3> ring;
    ring.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        // With four segments the angles are 45, 135, 225 and 315 degrees. The radius reaches the
        // corners, so the flat sides of a radius 1 ring lie only about 0.707 from the centre.
        float angle = TWO_PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        ring.push_back(center + Vector3(std::cos(angle) * radiusX, 0.0f, std::sin(angle) * radiusZ));
    }
    return ring;
}

} // namespace

// Corners come in clockwise as seen from the front, in local space. Each triangle gets three
// vertices of its own, since a shared vertex could not carry a different normal for each face.
void MeshBuilder::Emit(const Vector3& a, const Vector3& b, const Vector3& c, const Color& ca, const Color& cb,
                       const Color& cc) {
    Vector3 pa = m_transform.MultiplyPoint3x4(a);
    Vector3 pb = m_transform.MultiplyPoint3x4(b);
    Vector3 pc = m_transform.MultiplyPoint3x4(c);
    Color colorB = cb, colorC = cc;
    // A mirroring transform turns clockwise into counter-clockwise; swap to keep the front outside.
    if (m_transform.determinant() < 0.0f) {
        // Colours move with their corners, or a gradient would flip on mirrored parts.
        std::swap(pb, pc);
        std::swap(colorB, colorC);
    }
    // Taken from the transformed points, so the normal stays right under uneven scaling without an
    // inverse-transpose matrix.
    Vector3 n = Vector3::Cross(pb - pa, pc - pa);
    // Drops triangles with almost no area before anything is appended, which keeps the arrays
    // equal in length. Wedge, pointed frustums and the sphere's poles rely on this. The limit is
    // absolute: a right triangle with legs of 0.0003 has a cross product of 9e-8, under the 1e-7
    // limit, and vanishes.
    if (n.sqrMagnitude() < 1e-14f) return;
    n = n.normalized();
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    const Vector3 points[3] = {pa, pb, pc};
    const Color colors[3] = {ca, colorB, colorC};
    for (int i = 0; i < 3; ++i) {
        m_vertices.push_back(points[i]);
        m_normals.push_back(n);
        m_colors.push_back(colors[i]);
        m_uvs.push_back(m_uv);
    }
    m_triangles.insert(m_triangles.end(), {base, base + 1, base + 2});
}

// Re-emits the mesh under the current transform. Its own normals are ignored and its shared
// vertices split, so a smooth mesh comes out flat shaded. The first corner supplies the UV and the
// colour of the triangle; a mesh without colours becomes white.
void MeshBuilder::Append(const Mesh& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a < mesh.uv.size()) SetUV(mesh.uv[a]);
        Emit(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c],
             a < mesh.colors.size() ? mesh.colors[a] : Color::white);
    }
}

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    Emit(a, b, c, color);
}

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& ca,
                           const Color& cb, const Color& cc) {
    Emit(a, b, c, ca, cb, cc);
}

void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Color& color) {
    // Split along the a-c diagonal. If the four corners are not in one plane, the halves get
    // different normals and show a crease.
    Emit(a, b, c, color);
    Emit(a, c, d, color);
}

// Both rings must run counter-clockwise in (x, z) and pair up point by point; otherwise the faces
// turn inwards or the sides twist. The caps are fans from point 0, so the rings should be convex.
// Four-point rings give 8 side and 4 cap triangles.
void MeshBuilder::Loft(const std::vector<Vector3>& bottom, const std::vector<Vector3>& top,
                       const Color& color) {
    const std::size_t n = bottom.size();
    // Rings that don't match add nothing, without an error.
    if (n < 3 || top.size() != n) return;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        Quad(bottom[i], top[i], top[j], bottom[j], color);
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        Emit(bottom[0], bottom[i], bottom[i + 1], color);
        Emit(top[0], top[i + 1], top[i], color);
    }
}

void MeshBuilder::Box(const Vector3& center, const Vector3& size, const Color& color) {
    TaperedBox(center, size, Vector2(size.x, size.z), Vector2(0.0f, 0.0f), color);
}

// `center` is the middle of the height, and bottomSize.y is that height. In topSize and topShift,
// y means the z direction.
void MeshBuilder::TaperedBox(const Vector3& center, const Vector3& bottomSize, const Vector2& topSize,
                             const Vector2& topShift, const Color& color) {
    const float h = bottomSize.y * 0.5f;
    auto rect = [](const Vector3& c, float hx, float hz) {
        return std::vector<Vector3>{c + Vector3(-hx, 0, -hz), c + Vector3(hx, 0, -hz), c + Vector3(hx, 0, hz),
                                    c + Vector3(-hx, 0, hz)};
    };
    Loft(rect(center + Vector3(0, -h, 0), bottomSize.x * 0.5f, bottomSize.z * 0.5f),
         rect(center + Vector3(topShift.x, h, topShift.y), topSize.x * 0.5f, topSize.y * 0.5f), color);
}

void MeshBuilder::Wedge(const Vector3& center, const Vector3& size, const Color& color) {
    // The top shrinks to a line above the -z edge, leaving an upright face there and a slope down
    // towards +z. For size (2, 1, 4) that line sits at z = -2 from the centre.
    TaperedBox(center, size, Vector2(size.x, 0.0f), Vector2(0.0f, -size.z * 0.5f), color);
}

void MeshBuilder::Frustum(const Vector3& baseCenter, float bottomRadius, float topRadius, float height,
                          int segments, const Color& color) {
    // Fewer than three segments would make Loft return without adding anything. A top radius of 0
    // gives a cone, whose collapsed top triangles Emit drops.
    segments = std::max(segments, 3);
    Loft(Ring(baseCenter, bottomRadius, bottomRadius, segments),
         Ring(baseCenter + Vector3(0, height, 0), topRadius, topRadius, segments), color);
}

void MeshBuilder::CylinderX(const Vector3& center, float radius, float width, int segments,
                            const Color& color) {
    const Matrix4x4 saved = m_transform;
    // The turn is applied before the caller's transform, so `center` stays in the caller's local
    // space.
    m_transform =
        saved * Matrix4x4::TRS(center, Quaternion::FromToRotation(Vector3::up, Vector3::right), Vector3::one);
    Cylinder(Vector3(0, -width * 0.5f, 0), radius, width, segments, color);
    m_transform = saved;
}

void MeshBuilder::CylinderZ(const Vector3& center, float radius, float length, int segments,
                            const Color& color) {
    const Matrix4x4 saved = m_transform;
    m_transform = saved * Matrix4x4::TRS(center, Quaternion::FromToRotation(Vector3::up, Vector3::forward),
                                         Vector3::one);
    // Starting half a length down the local axis centres the cylinder on `center`.
    Cylinder(Vector3(0, -length * 0.5f, 0), radius, length, segments, color);
    m_transform = saved;
}

void MeshBuilder::Strut(const Vector3& from, const Vector3& to, const Vector2& thickness,
                        const Color& color) {
    Vector3 along = to - from;
    const Matrix4x4 saved = m_transform;
    // Only the direction is fixed, not the roll about it. For a strut pointing straight up,
    // thickness.x lies along x and thickness.y along z.
    m_transform = saved * Matrix4x4::TRS((from + to) * 0.5f, Quaternion::FromToRotation(Vector3::up, along),
                                         Vector3::one);
    Box(Vector3::zero, Vector3(thickness.x, along.magnitude(), thickness.y), color);
    m_transform = saved;
}

void MeshBuilder::Pipe(const Vector3& from, const Vector3& to, float radius, int segments, const Color& color,
                       float endRadius) {
    Vector3 along = to - from;
    const Matrix4x4 saved = m_transform;
    m_transform = saved * Matrix4x4::TRS(from, Quaternion::FromToRotation(Vector3::up, along), Vector3::one);
    // Frustum grows from its base, so the origin is `from` and not the midpoint as in Strut. A
    // negative endRadius means an even pipe; 0 gives a pointed end.
    Frustum(Vector3::zero, radius, endRadius < 0.0f ? radius : endRadius, along.magnitude(), segments, color);
    m_transform = saved;
}

void MeshBuilder::Sphere(const Vector3& center, const Vector3& radii, int segments, int rings,
                         const Color& color, float jitter, std::uint32_t seed) {
    segments = std::max(segments, 3);
    // Two rings leave at least one row between the poles.
    rings = std::max(rings, 2);
    RandomGenerator random(seed);
    // Without jitter no random number is drawn.
    auto bump = [&]() { return jitter > 0.0f ? 1.0f + random.Range(-jitter, jitter) : 1.0f; };
    // Rows from the bottom pole to the top one; the poles are rows of one repeated point so the same quads
    // close them (their degenerate halves are dropped).
    std::vector<std::vector<Vector3>> rows(rings + 1);
    for (int r = 0; r <= rings; ++r) {
        float polar = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
        float y = -std::cos(polar);
        float s = std::sin(polar);
        if (r == 0 || r == rings) {
            // One draw for the whole row keeps the repeated pole points identical; separate draws
            // would tear the tip open.
            float k = bump();
            rows[r].assign(segments, center + Vector3(0, y * radii.y * k, 0));
            continue;
        }
        for (const Vector3& p : Ring(Vector3::zero, s, s, segments)) {
            // One factor for all three axes moves the point straight out from or in towards the
            // centre. The neighbouring quads read the same stored point, so bumps leave no gaps.
            float k = bump();
            rows[r].push_back(center + Vector3(p.x * radii.x * k, y * radii.y * k, p.z * radii.z * k));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < segments; ++i) {
            int j = (i + 1) % segments;
            Quad(rows[r][i], rows[r + 1][i], rows[r + 1][j], rows[r][j], color);
        }
}

void MeshBuilder::Extrude(const std::vector<Vector2>& profile, float depth, const Color& color) {
    std::vector<int> caps = Triangulate(profile);
    if (caps.empty()) return;
    // The walls need a counter-clockwise outline to face outwards, while the cap indices refer to
    // the caller's order, so only a copy is reversed.
    std::vector<Vector2> ring = profile;
    if (SignedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    const float h = depth * 0.5f;
    auto back = [&](const Vector2& p) { return Vector3(p.x, p.y, -h); };
    auto front = [&](const Vector2& p) { return Vector3(p.x, p.y, h); };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2& a = ring[i];
        const Vector2& b = ring[(i + 1) % ring.size()];
        Quad(back(a), back(b), front(b), front(a), color);
    }
    // Triangulate keeps indices into the caller's order and makes each triangle counter-clockwise.
    for (std::size_t i = 0; i + 2 < caps.size(); i += 3) {
        const Vector2& a = profile[caps[i]];
        const Vector2& b = profile[caps[i + 1]];
        const Vector2& c = profile[caps[i + 2]];
        Emit(front(a), front(b), front(c), color);
        // Swapping the last two corners turns this cap towards -z, opposite the front one.
        Emit(back(a), back(c), back(b), color);
    }
}

// Profile x runs along the body's z and the width spreads evenly about x = 0: point (2, 1) with
// width 0.6 lands at (-0.3, 1, 2) and (0.3, 1, 2).
void MeshBuilder::ExtrudeSide(const std::vector<Vector2>& sideProfile, float width, const Color& color) {
    // Swapping x and z turns a side view into an extrusion across the body; Emit undoes the mirror.
    const Matrix4x4 swap{Vector4{0, 0, 1, 0}, Vector4{0, 1, 0, 0}, Vector4{1, 0, 0, 0}, Vector4{0, 0, 0, 1}};
    const Matrix4x4 saved = m_transform;
    m_transform = saved * swap;
    Extrude(sideProfile, width, color);
    m_transform = saved;
}

// Returns index triples into `polygon`, or nothing for fewer than three points. A
// counter-clockwise unit square from (0,0) clips corner 0 first, as 3-0-1, then leaves 1-2-3.
std::vector<int> MeshBuilder::Triangulate(const std::vector<Vector2>& polygon) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return {};
    std::vector<int> left(n);
    std::iota(left.begin(), left.end(), 0);
    // Reversing the indices instead of the points keeps the result valid for the caller's array.
    if (SignedArea(polygon) < 0.0f) std::reverse(left.begin(), left.end());
    std::vector<int> out;
    // Ear clipping: small profiles only, so the plain quadratic search is fine.
    while (left.size() > 3) {
        const int m = static_cast<int>(left.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            const Vector2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
            if (Cross2(a, b, c) <= 1e-9f) continue; // reflex or flat corner
            bool empty = true;
            // Clipping a corner whose triangle holds another remaining corner would cut across the
            // outline.
            for (int k : left)
                if (k != ia && k != ib && k != ic && InsideOrOn(polygon[k], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // The erase shifts the later indices, so the search starts again from the first
            // corner.
            left.erase(left.begin() + i);
            clipped = true;
        }
        if (!clipped) break; // self-touching or degenerate: fan what is left rather than loop forever
    }
    // Normally three corners remain and this adds the last triangle.
    for (std::size_t i = 1; i + 1 < left.size(); ++i)
        out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

// Copies the arrays, so the builder keeps its contents and can grow further or build again.
std::shared_ptr<Mesh> MeshBuilder::Build(const std::string& name) const {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->vertices = m_vertices;
    mesh->normals = m_normals;
    mesh->colors = m_colors;
    // Emit records a UV for each vertex regardless; they are handed over only when m_hasUV is set.
    if (m_hasUV) mesh->uv = m_uvs;
    mesh->triangles = m_triangles;
    return mesh;
}

} // namespace zorbel
