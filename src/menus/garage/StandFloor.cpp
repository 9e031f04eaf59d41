/*
 * Builds a cylinder mesh without a bottom: a fan of triangles around a centre vertex for the top,
 * then one quad per segment for the side. The two parts share no vertices, because their normals
 * and colours differ along the edge.
 */
#include "menus/garage/StandFloor.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

std::shared_ptr<Mesh> StandFloor::Disc(float radius, float height, int segments, const Color& top,
                                       const Color& rim) {
    auto mesh = std::make_shared<Mesh>("Stand Disc");
    // Fewer than three segments would enclose no area.
    const int n = std::max(segments, 3);
    constexpr float TAU = 6.2831853f;
    auto add = [&](const Vector3& p, const Vector3& normal, const Color& c) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(normal);
        mesh->colors.push_back(c);
        return static_cast<std::uint32_t>(mesh->vertices.size() - 1);
    };
    const std::uint32_t centre = add({0.0f, height, 0.0f}, Vector3::up, top);
    // Runs to n inclusive, repeating the first edge point at the end so the fan needs no
    // wrap-around. With n = 4 the edge is vertices 1 to 5 and the last triangle is 0, 5, 4.
    for (int i = 0; i <= n; ++i) {
        const float a = TAU * static_cast<float>(i) / static_cast<float>(n);
        add({radius * std::cos(a), height, radius * std::sin(a)}, Vector3::up, top);
    }
    // Clockwise seen from above, as the engine's left-handed frame wants.
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
        mesh->triangles.insert(mesh->triangles.end(), {centre, a + 1, a});
    }
    // Each quad has four vertices of its own with outward normals; n = 4 gives 1 + 5 + 16 = 22
    // vertices in all.
    for (int i = 0; i < n; ++i) {
        const float a0 = TAU * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = TAU * static_cast<float>(i + 1) / static_cast<float>(n);
        const Vector3 n0(std::cos(a0), 0.0f, std::sin(a0)), n1(std::cos(a1), 0.0f, std::sin(a1));
        const std::uint32_t b0 = add(n0 * radius, n0, rim),
                            t0 = add(n0 * radius + Vector3(0, height, 0), n0, rim);
        const std::uint32_t b1 = add(n1 * radius, n1, rim),
                            t1 = add(n1 * radius + Vector3(0, height, 0), n1, rim);
        mesh->triangles.insert(mesh->triangles.end(), {b0, t0, t1, b0, t1, b1});
    }
    return mesh;
}

} // namespace zorbel
