/*
 * Connects the curves of a clip to the objects they animate and writes the sampled values into
 * them. Bind parses property names, finds the objects below a root and groups the usable curves as
 * channels by object; Apply then samples those channels and blends the results into transforms,
 * active flags and materials. The clip is held by address and its curves by index, so it must
 * outlive the binding's use, and a change to its curve list calls for a new Bind.
 */
#include "engine/animation/AnimationClipBinding.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace zorbel {
namespace {
// Returns a reference so that a blend writes straight into the vector; an index other than 0 or 1
// means z.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
float& ColorChannel(Color& c, int channel) {
    switch (channel) {
    case 0:
        return c.r;
    case 1:
        return c.g;
    case 2:
        return c.b;
    default:
        return c.a;
    }
}
} // namespace

// Returns false for text it cannot place. `materialProperty` is set for material properties and
// left as it was for the fixed names.
bool AnimationClipBinding::ParseProperty(const std::string& text, Property& property,
                                         std::string& materialProperty) {
    struct Name {
        const char* text;
        Property property;
    };
    static const Name NAMES[] = {
        {"localPosition.x", Property::PositionX}, {"localPosition.y", Property::PositionY},
        {"localPosition.z", Property::PositionZ}, {"localEulerAngles.x", Property::EulerX},
        {"localEulerAngles.y", Property::EulerY}, {"localEulerAngles.z", Property::EulerZ},
        {"localScale.x", Property::ScaleX},       {"localScale.y", Property::ScaleY},
        {"localScale.z", Property::ScaleZ},       {"active", Property::Active},
    };
    for (const Name& n : NAMES) {
        if (text == n.text) {
            property = n.property;
            return true;
        }
    }
    static const std::string MATERIAL = "material.";
    // The `<=` also refuses a bare "material." with no name after it.
    if (text.size() <= MATERIAL.size() || text.compare(0, MATERIAL.size(), MATERIAL) != 0) return false;
    std::string rest = text.substr(MATERIAL.size());
    // "<colour>.r|g|b|a" drives one channel of a colour; anything else is a float property.
    if (rest.size() > 2 && rest[rest.size() - 2] == '.') {
        static const char CHANNELS[] = {'r', 'g', 'b', 'a'};
        static const Property COLORS[] = {Property::ColorR, Property::ColorG, Property::ColorB,
                                          Property::ColorA};
        for (int i = 0; i < 4; ++i) {
            // "material._Color.a" leaves "_Color.a" here: the last letter selects ColorA and the
            // name becomes "_Color".
            if (rest.back() == CHANNELS[i]) {
                property = COLORS[i];
                materialProperty = rest.substr(0, rest.size() - 2);
                return true;
            }
        }
    }
    // A dot left over means an unknown channel, so "material._Color.x" is refused rather than
    // taken as a float named "_Color.x".
    if (rest.find('.') != std::string::npos) return false;
    property = Property::Float;
    materialProperty = rest;
    return true;
}

// Checks the text alone: whether an object has a renderer is found out in Bind.
bool AnimationClipBinding::IsKnownProperty(const std::string& property) {
    Property p{};
    std::string material;
    return ParseProperty(property, p, material);
}

// Replaces an earlier binding. A curve that cannot be bound is logged and skipped, and the others
// still work.
void AnimationClipBinding::Bind(const AnimationClip& clip, Transform& root, const std::string& owner) {
    m_clip = &clip;
    m_targets.clear();
    const auto& curves = clip.curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const AnimationCurveBinding& c = curves[i];
        Property property{};
        std::string materialProperty;
        if (!ParseProperty(c.property, property, materialProperty)) {
            Log::Warning(Log::Cat("Animator '", owner, "': clip '", clip.name(), "': unknown property '",
                                  c.property, "'"));
            continue;
        }
        // The empty path is handled here because Transform::Find returns null for it.
        Transform* target = c.path.empty() ? &root : root.Find(c.path);
        if (!target) {
            Log::Warning(
                Log::Cat("Animator '", owner, "': clip '", clip.name(), "': no child '", c.path, "'"));
            continue;
        }
        // This and the range tests below rest on the order of the Property values: positions
        // first, then the other transform kinds, with the colours and Float from ColorR on. A new
        // value must be placed to fit.
        bool material = property >= Property::ColorR;
        Renderer* renderer = material ? target->gameObject()->GetComponent<Renderer>() : nullptr;
        if (material && !renderer) {
            Log::Warning(Log::Cat("Animator '", owner, "': clip '", clip.name(), "': '",
                                  c.path.empty() ? root.gameObject()->name() : c.path,
                                  "' has no renderer for '", c.property, "'"));
            continue;
        }
        // Curves on one object share a target, so Apply reads and writes its placement once for
        // all of them and its x, y and z curves work on the same vector.
        Target* slot = nullptr;
        for (auto& t : m_targets)
            if (t.transform.Get() == target) slot = &t;
        if (!slot) {
            m_targets.push_back({});
            slot = &m_targets.back();
            slot->transform = target;
        }
        if (renderer) slot->renderer = renderer;
        slot->position |= property <= Property::PositionZ;
        slot->euler |= property >= Property::EulerX && property <= Property::EulerZ;
        slot->scale |= property >= Property::ScaleX && property <= Property::ScaleZ;
        // Stores the curve's index in the clip, not its place among the channels: if curve 0 was
        // skipped, curve 1 still samples curve 1.
        slot->channels.push_back(
            {property, static_cast<int>(i), material ? Shader::PropertyToID(materialProperty) : 0});
    }
}

// Counts the curves that Bind accepted, including those whose object has gone since.
int AnimationClipBinding::channelCount() const {
    int n = 0;
    for (const auto& t : m_targets)
        n += static_cast<int>(t.channels.size());
    return n;
}

// Blends from what the object holds now, so several clips can be layered by successive calls, and
// the order of those calls matters. Axes without a curve get back the value just read.
void AnimationClipBinding::Apply(float clipTime, float weight) {
    if (!m_clip) return;
    const auto& curves = m_clip->curves();
    for (Target& t : m_targets) {
        Transform* transform = t.transform.Get();
        // The object may have been destroyed since Bind.
        if (!transform) continue;
        Vector3 position = t.position ? transform->localPosition() : Vector3{};
        Vector3 scale = t.scale ? transform->localScale() : Vector3{};
        Vector3 euler;
        if (t.euler) {
            // Angles read back from a rotation lie in 0..360 and may differ from those written, as
            // -10 comes back as 350. While the rotation is still the one written last time, the
            // blend goes on from the written angles; if something else has turned the object, its
            // present angles are used.
            bool untouched = t.wroteRotation && transform->localRotation() == t.writtenRotation;
            euler = untouched ? t.writtenEuler : transform->localEulerAngles();
        }
        Renderer* renderer = t.renderer.Get();
        for (const Channel& ch : t.channels) {
            float value = curves[static_cast<std::size_t>(ch.curve)].curve.Evaluate(clipTime);
            // With a current value of 2, a sample of 6 and a weight of 0.25, the result is 3. The
            // weight is not clamped, so one above 1 overshoots.
            auto blend = [&](float& current) { current = Mathf::LerpUnclamped(current, value, weight); };
            switch (ch.property) {
            case Property::PositionX:
            case Property::PositionY:
            case Property::PositionZ:
                // The subtraction gives 0, 1 or 2 for x, y or z, which needs the three values to
                // stay consecutive in the enum.
                blend(Axis(position, static_cast<int>(ch.property) - static_cast<int>(Property::PositionX)));
                break;
            case Property::EulerX:
            case Property::EulerY:
            case Property::EulerZ: {
                // Angles blend the short way round: -10 and the 350 it reads back as are one pose, and a
                // fade between them must not swing through 170. At full weight the clip's own value is
                // written, winding and all.
                float& angle = Axis(euler, static_cast<int>(ch.property) - static_cast<int>(Property::EulerX));
                // From 350 towards 10 at weight 0.5, the difference is +20 and the result 360,
                // where a plain blend would give 180.
                angle = weight >= 1.0f ? value : angle + Mathf::DeltaAngle(angle, value) * weight;
                break;
            }
            case Property::ScaleX:
            case Property::ScaleY:
            case Property::ScaleZ:
                blend(Axis(scale, static_cast<int>(ch.property) - static_cast<int>(Property::ScaleX)));
                break;
            case Property::Active: {
                // A flag cannot be half on: it follows the clip once the clip has most of the weight.
                if (weight < 0.5f) break;
                bool on = value > 0.5f;
                // Compared first, so SetActive is called when the flag changes and not on every
                // frame.
                if (transform->gameObject()->activeSelf() != on) transform->gameObject()->SetActive(on);
                break;
            }
            case Property::ColorR:
            case Property::ColorG:
            case Property::ColorB:
            case Property::ColorA: {
                if (!renderer) break;
                Material& material = renderer->material();
                // The whole colour is read and written back for each channel, so r, g, b and a
                // curves on one colour build on each other's results.
                Color c = material.GetColor(ch.materialId);
                blend(ColorChannel(c, static_cast<int>(ch.property) - static_cast<int>(Property::ColorR)));
                material.SetColor(ch.materialId, c);
                break;
            }
            case Property::Float: {
                if (!renderer) break;
                Material& material = renderer->material();
                float f = material.GetFloat(ch.materialId);
                blend(f);
                material.SetFloat(ch.materialId, f);
                break;
            }
            }
        }
        // The active flag may have switched this very object off; its placement is still written.
        if (t.position) transform->SetLocalPosition(position);
        if (t.scale) transform->SetLocalScale(scale);
        if (t.euler) {
            transform->SetLocalEulerAngles(euler);
            t.wroteRotation = true;
            // Read back rather than computed from `euler`, so the equality test in the next call
            // compares with exactly what the transform stored.
            t.writtenRotation = transform->localRotation();
            t.writtenEuler = euler;
        }
    }
}

} // namespace zorbel
