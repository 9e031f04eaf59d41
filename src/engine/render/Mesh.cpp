/*
 * Computes bounds and normals from the mesh arrays and checks that the arrays fit together. Bounds
 * are worked out anew on each call, so they follow edits to the vertices. RecalculateNormals is
 * the one function here that changes the mesh, and it bumps the version itself.
 */
#include "engine/render/Mesh.h"

namespace zorbel {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds(Vector3::zero, Vector3::zero);
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    // Bounds takes a centre and a full size: vertices from -1 to 3 on one axis give centre 1 and
    // size 4.
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A bad index would read past the vertices, so that triangle adds nothing.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out of the front.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is as long as twice the triangle's area, so summing before normalizing
        // gives larger triangles more weight.
        normals[a] = normals[a] + n;
        normals[b] = normals[b] + n;
        normals[c] = normals[c] + n;
    }
    for (Vector3& n : normals) n = n.normalized();
    ++version;
}

bool Mesh::Validate(std::string* reason) const {
    auto fail = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (triangles.size() % 3 != 0) return fail("triangle indices are not a multiple of three");
    for (std::uint32_t index : triangles)
        if (index >= vertices.size()) return fail("a triangle index points past the vertices");
    if (!normals.empty() && normals.size() != vertices.size()) return fail("normals and vertices differ in count");
    if (!uv.empty() && uv.size() != vertices.size()) return fail("uv and vertices differ in count");
    if (!colors.empty() && colors.size() != vertices.size()) return fail("colors and vertices differ in count");
    return true;
}

} // namespace zorbel
