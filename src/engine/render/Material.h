/*
 * Keeps a material's name, its shader name and a short list of values keyed by integer id, each
 * holding one of four kinds. The overloads that take a property name turn it into an id with
 * Shader::PropertyToID and forward to the id versions, so both routes reach the same entry.
 * Property setters end in the private Set, and lookups go through Find. Copying a material copies
 * the list, but the copies share their textures through shared_ptr.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace zorbel {

/// How a surface is drawn: a shader name and named properties (colours, floats, textures).
/// Well-known names: "_Color" (main colour), "_MainTex", "_SpecColor", "_Shininess", "_Illum"
/// (self-illumination map).
class Material {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = "Lit")
        : m_name(std::move(name)), m_shader(std::move(shader)) {}

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& shader() const { return m_shader; }

    void SetColor(int id, const Color& value) { Set(id, value); }
    void SetColor(std::string_view name, const Color& value) { Set(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { Set(id, value); }
    void SetFloat(std::string_view name, float value) { Set(Shader::PropertyToID(name), value); }
    void SetTexture(int id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Set(Shader::PropertyToID(name), std::move(value));
    }

    /// The property's value, or the fallback when it is unset or of another kind.
    Color GetColor(int id, const Color& fallback = Color::white) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::white) const {
        return GetColor(Shader::PropertyToID(name), fallback);
    }
    float GetFloat(int id, float fallback = 0.0f) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return GetFloat(Shader::PropertyToID(name), fallback);
    }
    /// A four-component shader parameter (positions, radii).
    void SetVector(int id, const Vector4& value) { Set(id, value); }
    void SetVector(std::string_view name, const Vector4& value) { Set(Shader::PropertyToID(name), value); }
    Vector4 GetVector(int id, const Vector4& fallback = Vector4::zero) const;
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4::zero) const {
        return GetVector(Shader::PropertyToID(name), fallback);
    }
    // Null when the property is unset or holds another kind.
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    // True for a value of any kind, so a typed getter can still return its fallback for the same
    // id.
    bool HasProperty(int id) const;

    Color color() const { return GetColor(COLOR_ID()); }
    void SetMainColor(const Color& value) { SetColor(COLOR_ID(), value); }

    // The id is looked up on the first call and then kept, so reading the main colour does not
    // repeat the name lookup.
    static int COLOR_ID() {
        static const int id = Shader::PropertyToID("_Color");
        return id;
    }

private:
    using Value = std::variant<float, Color, std::shared_ptr<Texture>, Vector4>;
    struct Property {
        int id;
        Value value;
    };
    void Set(int id, Value value);
    // The result points into m_properties, so use it before the next Set: adding an entry can move
    // the list and leave the pointer dangling.
    const Value* Find(int id) const;

    std::string m_name;
    std::string m_shader = "Lit";
    std::vector<Property> m_properties; // few per material: a flat list beats a map
};

} // namespace zorbel
