#include "engine/Ref.h"

#include <algorithm>

namespace zorbel {

namespace {
thread_local CloneContext* s_cloneContext = nullptr;
}

RefBase::RefBase(const RefBase& other) : m_link(other.m_link) {
    if (s_cloneContext && m_link) s_cloneContext->Track(this);
}

CloneContext::CloneContext() : m_previous(s_cloneContext) { s_cloneContext = this; }

CloneContext::~CloneContext() { s_cloneContext = m_previous; }

CloneContext* CloneContext::Current() { return s_cloneContext; }

void CloneContext::Map(const Object* original, const Object* copy) { m_map.emplace_back(original, copy); }

void CloneContext::Remap() {
    std::sort(m_map.begin(), m_map.end());
    for (RefBase* ref : m_copies) {
        const Object* target = ref->GetObject();
        if (!target) continue;
        auto it = std::lower_bound(m_map.begin(), m_map.end(), std::make_pair(target, static_cast<const Object*>(nullptr)));
        if (it != m_map.end() && it->first == target) ref->m_link = it->second->Link();
    }
    m_copies.clear();
}

} // namespace zorbel
