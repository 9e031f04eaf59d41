#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class AnimationClip;
class Renderer;
class Transform;

/// A clip's curves resolved against one animated object tree: which transform, renderer and property each
/// curve drives. Made once per animator and clip; applying it samples the curves and writes the values.
class AnimationClipBinding {
public:
    /// Resolves every curve of `clip` under `root`; curves whose object or property is missing are dropped
    /// with a warning that names `owner` (the animator's object).
    void Bind(const AnimationClip& clip, Transform& root, const std::string& owner);

    /// Writes the curves' values at `clipTime` seconds, blended over what the properties hold now by
    /// `weight` (1 = the clip's values exactly).
    void Apply(float clipTime, float weight);

    /// Whether `property` names something a curve can drive (see AnimationCurveBinding).
    static bool IsKnownProperty(const std::string& property);

    const AnimationClip* clip() const { return m_clip; }
    int channelCount() const;

private:
    enum class Property : std::uint8_t {
        PositionX,
        PositionY,
        PositionZ,
        EulerX,
        EulerY,
        EulerZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        Active,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
        Float
    };
    struct Channel {
        Property property;
        int curve;          // index into the clip's curves
        int materialId = 0; // for material properties
    };
    struct Target {
        Ref<Transform> transform;
        Ref<Renderer> renderer;
        std::vector<Channel> channels;
        bool position = false, euler = false, scale = false;
        // The rotation last written and the angles it came from: reading angles back from a quaternion loses
        // the winding (370 degrees reads as 10), so the written angles are reused while nobody else rotated.
        bool wroteRotation = false;
        Quaternion writtenRotation;
        Vector3 writtenEuler;
    };

    static bool ParseProperty(const std::string& text, Property& property, std::string& materialProperty);

    const AnimationClip* m_clip = nullptr;
    std::vector<Target> m_targets;
};

} // namespace zorbel
