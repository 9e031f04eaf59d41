/*
 * Builds the graph that animators play and answers lookups in it. Names are hashed, and parameters
 * and states are then found by a linear search that compares hashes alone, so two names with equal
 * hashes count as one. The search gives an index, which is what edges and the default state store;
 * entries are appended or replaced in place, so an index stays good as the graph grows. States
 * must be added before the edges that name them.
 */
#include "engine/animation/AnimatorController.h"

#include <cstdint>

#include "engine/animation/AnimatorStateInfo.h"

namespace zorbel {

int AnimatorController::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so hashes can be kept in statics.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII names from hashing differently where plain char is
    // signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so a negative hash is as valid as any other.
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = AnimatorController::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
    // Hashed first, because the next line moves the string away.
    int hash = AnimatorController::StringToHash(parameter);
    conditions.push_back({mode, std::move(parameter), threshold, hash});
    return *this;
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    int hash = StringToHash(name);
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.nameHash = hash;
    p.type = type;
    // A replaced parameter keeps its index but loses its old type and defaults: AddInt("x", 3)
    // followed by AddTrigger("x") leaves one trigger in the same slot with defaultInt 0.
    int existing = FindParameter(hash);
    if (existing >= 0)
        m_parameters[static_cast<std::size_t>(existing)] = std::move(p);
    else
        m_parameters.push_back(std::move(p));
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    int hash = StringToHash(name);
    AddParameter(std::move(name), AnimatorControllerParameterType::Float);
    // The index can't be -1 here, since AddParameter has just stored this hash.
    m_parameters[static_cast<std::size_t>(FindParameter(hash))].defaultFloat = defaultValue;
}

void AnimatorController::AddInt(std::string name, int defaultValue) {
    int hash = StringToHash(name);
    AddParameter(std::move(name), AnimatorControllerParameterType::Int);
    m_parameters[static_cast<std::size_t>(FindParameter(hash))].defaultInt = defaultValue;
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    int hash = StringToHash(name);
    AddParameter(std::move(name), AnimatorControllerParameterType::Bool);
    m_parameters[static_cast<std::size_t>(FindParameter(hash))].defaultBool = defaultValue;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    AnimatorState s;
    s.nameHash = StringToHash(name);
    // A state "Run" also answers to "Base Layer.Run". Both hashes are taken before the name is
    // moved.
    s.fullPathHash = StringToHash(std::string(LAYER_NAME) + "." + name);
    s.name = std::move(name);
    if (clip) AddClip(clip);
    s.clip = std::move(clip);
    m_states.push_back(std::move(s));
    if (m_defaultState < 0) m_defaultState = 0;
    return m_states.back();
}

// Duplicate names are not rejected by AddState; the earliest state added wins here.
int AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].nameHash == nameHash || m_states[i].fullPathHash == nameHash)
            return static_cast<int>(i);
    return -1;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) return false;
    m_defaultState = index;
    return true;
}

AnimatorStateTransition* AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    int source = FindState(from);
    int destination = FindState(to);
    // Tested before anything is appended, so a failed call leaves the graph unchanged.
    if (source < 0 || destination < 0) return nullptr;
    AnimatorStateTransition t;
    t.destination = destination;
    auto& list = m_states[static_cast<std::size_t>(source)].transitions;
    list.push_back(std::move(t));
    return &list.back();
}

AnimatorStateTransition* AnimatorController::AddAnyStateTransition(std::string_view to) {
    int destination = FindState(to);
    if (destination < 0) return nullptr;
    AnimatorStateTransition t;
    t.destination = destination;
    m_anyTransitions.push_back(std::move(t));
    return &m_anyTransitions.back();
}

void AnimatorController::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // Compares pointers, not names: different clips sharing a name are all kept, and FindClip
    // returns the first.
    for (const auto& c : m_clips)
        if (c == clip) return;
    m_clips.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    for (const auto& c : m_clips)
        if (c->name() == name) return c;
    return nullptr;
}

} // namespace zorbel
