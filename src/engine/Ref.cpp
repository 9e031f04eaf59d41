/*
 * Redirects refs inside a cloned hierarchy: while a CloneContext is current, copy-constructed refs
 * register themselves, Map pairs originals with copies, and Remap, called after both, relinks the
 * refs.
 */
#include "engine/Ref.h"

#include <algorithm>

#include "engine/EngineContext.h"

namespace zorbel {

RefBase::RefBase(const RefBase& other) : m_link(other.m_link) {
    if (!m_link) return;
    // The address is kept until Remap, so the copy must stay alive and in place until then.
    if (CloneContext* clone = CloneContext::Current()) clone->Track(this);
}

CloneContext::CloneContext() : m_context(EngineContext::TryCurrent()) {
    // Contexts nest; the destructor restores the outer one.
    m_previous = m_context ? m_context->book.clone : nullptr;
    if (m_context) m_context->book.clone = this;
}

CloneContext::~CloneContext() {
    if (m_context) m_context->book.clone = m_previous;
}

CloneContext* CloneContext::Current() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? context->book.clone : nullptr;
}

void CloneContext::Map(const Object* original, const Object* copy) {
    m_map.emplace_back(original, copy);
}

void CloneContext::Remap() {
    std::sort(m_map.begin(), m_map.end());
    for (RefBase* ref : m_copies) {
        const Object* target = ref->GetObject();
        if (!target) continue;
        // A null second member sorts first, so this finds the target's entry if it has one; refs
        // to unmapped objects keep their target.
        auto it = std::lower_bound(m_map.begin(), m_map.end(),
                                   std::make_pair(target, static_cast<const Object*>(nullptr)));
        if (it != m_map.end() && it->first == target) ref->m_link = it->second->Link();
    }
    m_copies.clear();
}

} // namespace zorbel
