#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/models/Model.h"
#include "engine/render/Mesh.h"

namespace zorbel::modeltest {

/// Volume enclosed by the triangles, positive when their fronts face outward.
inline float SignedVolume(const Mesh& mesh) {
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[i]];
        const Vector3& b = mesh.vertices[mesh.triangles[i + 1]];
        const Vector3& c = mesh.vertices[mesh.triangles[i + 2]];
        volume += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return static_cast<float>(volume / 6.0);
}

/// Sum over triangles of area x (stored normal . offset of the triangle from the mesh centre): positive when
/// the normals point away from the middle, as they do on closed solids.
inline float OutwardScore(const Mesh& mesh) {
    Vector3 centre = mesh.bounds().center();
    double score = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[i]];
        const Vector3& b = mesh.vertices[mesh.triangles[i + 1]];
        const Vector3& c = mesh.vertices[mesh.triangles[i + 2]];
        float area = Vector3::Cross(b - a, c - a).magnitude() * 0.5f;
        score += area * Vector3::Dot(mesh.normals[mesh.triangles[i]], (a + b + c) / 3.0f - centre);
    }
    return static_cast<float>(score);
}

/// Valid arrays, unit normals that agree with the winding, colours everywhere; for a closed solid also
/// outward-facing, for a see-through decal (a shadow, a pool of light) no more than that.
inline ::testing::AssertionResult WellFormed(const Mesh& mesh, bool solid = true) {
    std::string why;
    if (!mesh.Validate(&why)) return ::testing::AssertionFailure() << mesh.name() << ": " << why;
    if (mesh.triangles.empty()) return ::testing::AssertionFailure() << mesh.name() << " has no triangles";
    if (mesh.normals.size() != mesh.vertices.size() || mesh.colors.size() != mesh.vertices.size())
        return ::testing::AssertionFailure() << mesh.name() << " lacks normals or colours";
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[i]];
        Vector3 face = Vector3::Cross(mesh.vertices[mesh.triangles[i + 1]] - a,
                                      mesh.vertices[mesh.triangles[i + 2]] - a);
        for (int k = 0; k < 3; ++k) {
            const Vector3& n = mesh.normals[mesh.triangles[i + k]];
            if (std::abs(n.magnitude() - 1.0f) > 1e-3f || Vector3::Dot(n, face.normalized()) < 0.999f)
                return ::testing::AssertionFailure() << mesh.name() << ": normal " << n << " of triangle "
                                                     << i / 3 << " disagrees with its winding";
        }
    }
    if (!solid) return ::testing::AssertionSuccess();
    if (SignedVolume(mesh) <= 0.0f)
        return ::testing::AssertionFailure()
               << mesh.name() << " is inside out (volume " << SignedVolume(mesh) << ")";
    if (OutwardScore(mesh) <= 0.0f)
        return ::testing::AssertionFailure() << mesh.name() << " has inward normals";
    return ::testing::AssertionSuccess();
}

/// Every part of the model is well formed and parents come before children.
inline ::testing::AssertionResult WellFormed(const Model& model) {
    const auto& parts = model.parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].parent >= static_cast<int>(i))
            return ::testing::AssertionFailure()
                   << model.name() << ": part " << parts[i].name << " before its parent";
        if (!parts[i].mesh) continue;
        if (auto result = WellFormed(*parts[i].mesh, parts[i].blend == PartBlend::Opaque); !result)
            return result << " (in " << model.name() << ")";
    }
    return ::testing::AssertionSuccess();
}

/// Triangles of the solid parts: what the model is, without its shadows and glows.
inline int SolidTriangleCount(const Model& model) {
    std::size_t count = 0;
    for (const ModelPart& part : model.parts())
        if (part.mesh && part.blend == PartBlend::Opaque) count += part.mesh->triangles.size() / 3;
    return static_cast<int>(count);
}

/// Mean vertex colour of a part, to tell paint jobs apart.
inline Color MeanColor(const Mesh& mesh) {
    Color sum(0, 0, 0, 0);
    for (const Color& c : mesh.colors)
        sum = sum + c;
    return mesh.colors.empty() ? sum : sum / static_cast<float>(mesh.colors.size());
}

} // namespace zorbel::modeltest
