/*
 * Stores and finds material properties by integer id with a linear search. Set overwrites the
 * value under a known id, even with one of another kind, so an id occurs at most once. The typed
 * getters go through Find and then check which kind is held.
 */
#include "engine/render/Material.h"

namespace zorbel {

void Material::Set(int id, Value value) {
    for (auto& p : m_properties)
        if (p.id == id) {
            p.value = std::move(value);
            return;
        }
    m_properties.push_back({id, std::move(value)});
}

const Material::Value* Material::Find(int id) const {
    for (const auto& p : m_properties)
        if (p.id == id) return &p.value;
    return nullptr;
}

Color Material::GetColor(int id, const Color& fallback) const {
    const Value* v = Find(id);
    // A float stored under this id makes get_if return null, so the caller gets the fallback, not
    // an exception.
    const Color* c = v ? std::get_if<Color>(v) : nullptr;
    return c ? *c : fallback;
}

float Material::GetFloat(int id, float fallback) const {
    const Value* v = Find(id);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

Vector4 Material::GetVector(int id, const Vector4& fallback) const {
    const Value* v = Find(id);
    const Vector4* f = v ? std::get_if<Vector4>(v) : nullptr;
    return f ? *f : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const Value* v = Find(id);
    const auto* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr;
    return t ? *t : nullptr;
}

bool Material::HasProperty(int id) const {
    return Find(id) != nullptr;
}

} // namespace zorbel
