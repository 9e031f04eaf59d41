/*
 * Turns JSON text into an AnimatorController, or into an empty one carrying just a name when
 * anything in the text is wrong. LoadFile reads the file and hands its text to LoadText, which
 * walks the parsed root with one Reader. The Reader's passes must run as parameters, clips,
 * states, transitions, because states and transitions look up names that earlier passes have put
 * into the controller. A problem does not end the walk: it goes into the Reader's error list, and
 * an empty list at the end is the sole test of success.
 */
#include "engine/animation/AnimatorControllerLoader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClipBinding.h"

namespace zorbel {
namespace {
using nlohmann::json;
using Type = AnimatorControllerParameterType;

// Reads one file, collecting every problem with the field it was found in.
class Reader {
public:
    explicit Reader(std::string source) : m_source(std::move(source)) {}

    // Filled in the order problems are met. LoadText discards the whole graph if this holds even
    // one entry, so recording an error is enough to reject the content.
    std::vector<std::string> errors;

    // Builds one line from source, field path and reason, such as "bike.json:
    // clips[0].curves[1].keys: needs at least one key".
    void Error(const std::string& field, const std::string& reason) {
        errors.push_back(m_source + ": " + field + ": " + reason);
    }

    // Makes a misspelt field an error instead of silently ignoring it, so "exittime" is refused
    // rather than leaving an edge without its exit time. The argument must already be known to be
    // a JSON object, since key() throws when iterating anything else.
    void CheckKeys(const json& object, const std::string& field, std::initializer_list<const char*> allowed) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* a : allowed)
                known |= it.key() == a;
            if (!known) Error(Join(field, it.key()), "unknown field");
        }
    }

    // At the root the field is empty, so the key stands alone without a leading dot.
    static std::string Join(const std::string& field, const std::string& key) {
        return field.empty() ? key : field + "." + key;
    }
    static std::string At(const std::string& field, std::size_t index) {
        return field + "[" + std::to_string(index) + "]";
    }

    // A required or optional string; false when it is present but not a string, or required and missing.
    bool String(const json& object, const std::string& field, const char* key, std::string& out,
                bool required) {
        // On every failing path, and when an optional key is absent, out keeps the caller's value,
        // which is how callers supply defaults.
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Error(Join(field, key), "missing");
            return !required;
        }
        // An empty text is refused even for optional fields. Callers can therefore read an empty
        // result as "not given or already reported", and fields where "" is legal must be read
        // without this helper.
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            Error(Join(field, key), "must be a non-empty text");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    // Reads a finite number of at least min, with min itself allowed. As with String, out changes
    // only on success, so an absent optional key returns true and leaves the default in place.
    bool Number(const json& object, const std::string& field, const char* key, float& out, bool required,
                float min = -std::numeric_limits<float>::infinity()) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Error(Join(field, key), "missing");
            return !required;
        }
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            Error(Join(field, key), "must be a number");
            return false;
        }
        float v = it->get<float>();
        if (v < min) {
            Error(Join(field, key), "must be at least " + Format(min));
            return false;
        }
        out = v;
        return true;
    }

    // Always optional: a missing key is a success that leaves out at its default. Numbers such as
    // 0 and 1 are not accepted as booleans.
    bool Bool(const json& object, const std::string& field, const char* key, bool& out) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_boolean()) {
            Error(Join(field, key), "must be true or false");
            return false;
        }
        out = it->get<bool>();
        return true;
    }

    // The array under key (empty when missing); null and an error when present but not an array.
    const json* Array(const json& object, const std::string& field, const char* key) {
        // Static so that its address stays valid after the return. Handing out an empty list for a
        // missing key lets callers loop without a special case, and keeps null for the wrong type
        // alone.
        static const json EMPTY = json::array();
        auto it = object.find(key);
        if (it == object.end()) return &EMPTY;
        if (!it->is_array()) {
            Error(Join(field, key), "must be a list");
            return nullptr;
        }
        // Points into the parsed document, so the result must not be used after that document is
        // gone.
        return &*it;
    }

    // Stream formatting keeps messages short: 1.5 prints as "1.5", where std::to_string would give
    // "1.500000".
    static std::string Format(float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    void Parameters(const json& root, AnimatorController& c);
    void Clips(const json& root, AnimatorController& c);
    std::shared_ptr<AnimationClip> Clip(const json& j, const std::string& field);
    bool Curve(const json& j, const std::string& field, float length, AnimationClip& clip);
    void States(const json& root, AnimatorController& c);
    void Transitions(const json& root, AnimatorController& c);
    bool Condition(const json& j, const std::string& field, const AnimatorController& c,
                   AnimatorStateTransition& t);

private:
    std::string m_source;
};

// Declares the graph's inputs. An entry that fails here is usually not added, so states and
// conditions naming it later report it as unknown too; the first message is the cause.
void Reader::Parameters(const json& root, AnimatorController& c) {
    const json* list = Array(root, "", "parameters");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& p = (*list)[i];
        std::string field = At("parameters", i);
        if (!p.is_object()) {
            Error(field, "must be an object");
            continue;
        }
        CheckKeys(p, field, {"name", "type", "default"});
        std::string name, type;
        if (!String(p, field, "name", name, true) || !String(p, field, "type", type, true)) continue;
        // Tested before adding because AddParameter would replace the earlier entry without a
        // word. The lookup is by hash, so two different names with the same hash are refused as
        // well.
        if (c.FindParameter(AnimatorController::StringToHash(name)) >= 0) {
            Error(Join(field, "name"), "'" + name + "' is listed twice");
            continue;
        }
        auto def = p.find("default");
        bool hasDefault = def != p.end();
        if (type == "float") {
            float v = 0.0f;
            if (Number(p, field, "default", v, false)) c.AddFloat(name, v);
        } else if (type == "int") {
            if (hasDefault && !def->is_number_integer()) {
                Error(Join(field, "default"), "must be a whole number");
                continue;
            }
            c.AddInt(name, hasDefault ? def->get<int>() : 0);
        } else if (type == "bool") {
            bool v = false;
            if (Bool(p, field, "default", v)) c.AddBool(name, v);
        } else if (type == "trigger") {
            // The trigger is still added after this error, so that conditions using it do not
            // produce further messages about a missing parameter.
            if (hasDefault) Error(Join(field, "default"), "a trigger has no default");
            c.AddTrigger(name);
        } else {
            Error(Join(field, "type"), "must be float, int, bool or trigger, not '" + type + "'");
        }
    }
}

// Checks one curve and, only if all of it is good, stores it in the clip. Key times are checked
// against length, which is the caller's default of 1 when the clip's own length could not be read.
bool Reader::Curve(const json& j, const std::string& field, float length, AnimationClip& clip) {
    if (!j.is_object()) {
        Error(field, "must be an object");
        return false;
    }
    CheckKeys(j, field, {"path", "property", "keys", "interpolation"});
    std::string path, property, interpolation = "linear";
    // The single & is deliberate: && would skip the second read after a failure, and its problem
    // would be reported only on the next load.
    bool ok = String(j, field, "property", property, true) &
              String(j, field, "interpolation", interpolation, false);
    // "" is a fine path: the animator's own object.
    if (auto p = j.find("path"); p != j.end()) {
        if (p->is_string()) {
            path = p->get<std::string>();
        } else {
            Error(Join(field, "path"), "must be a text");
            ok = false;
        }
    }
    // An empty property has already been reported by String, so it is passed over here to avoid a
    // second message for the same field.
    if (!property.empty() && !AnimationClipBinding::IsKnownProperty(property)) {
        Error(Join(field, "property"), "unknown property '" + property + "'");
        ok = false;
    }
    if (interpolation != "linear" && interpolation != "flat" && interpolation != "step") {
        Error(Join(field, "interpolation"), "must be linear, flat or step");
        ok = false;
    }
    const json* keys = Array(j, field, "keys");
    if (!keys) return false;
    if (keys->empty()) {
        Error(Join(field, "keys"), "needs at least one key");
        return false;
    }
    // The two vectors grow together, so explicitTangents[k] always speaks for frames[k]. Refused
    // keys enter neither.
    std::vector<Keyframe> frames;
    std::vector<bool> explicitTangents;
    for (std::size_t k = 0; k < keys->size(); ++k) {
        const json& key = (*keys)[k];
        std::string kf = At(Join(field, "keys"), k);
        bool shape = key.is_array() && (key.size() == 2 || key.size() == 4);
        // Stops at the first element that is not a finite number. A key of the wrong size starts
        // with shape false and is never indexed.
        for (std::size_t n = 0; shape && n < key.size(); ++n)
            shape = key[n].is_number() && std::isfinite(key[n].get<double>());
        if (!shape) {
            Error(kf, "must be [time, value] or [time, value, inTangent, outTangent]");
            ok = false;
            continue;
        }
        Keyframe f(key[0].get<float>(), key[1].get<float>());
        if (f.time < 0.0f || f.time > length) {
            Error(kf, "time " + Format(f.time) + " is outside the clip (0 to " + Format(length) + ")");
            ok = false;
            continue;
        }
        // Compares with the last accepted key. Equal times are refused too: the slope computation
        // below divides by the time difference, which must not be zero.
        if (!frames.empty() && f.time <= frames.back().time) {
            Error(kf, "keys must be in increasing time order");
            ok = false;
            continue;
        }
        if (key.size() == 4) {
            f.inTangent = key[2].get<float>();
            f.outTangent = key[3].get<float>();
        }
        frames.push_back(f);
        explicitTangents.push_back(key.size() == 4);
    }
    // Nothing is stored from a faulty curve. Past this point every key in the file has a frame, so
    // neighbours in frames are also neighbours in the file.
    if (!ok) return false;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // Tangents written in the file win over the interpolation setting, key by key, so one
        // curve can mix both.
        if (explicitTangents[k]) continue;
        Keyframe& f = frames[k];
        // Infinite tangents on both sides are how a stepped key is handed to the curve. "flat"
        // matches neither branch and keeps the tangents the Keyframe was constructed with.
        if (interpolation == "step") {
            f.inTangent = f.outTangent = std::numeric_limits<float>::infinity();
        } else if (interpolation == "linear") {
            // Each side takes the slope of its own segment, so the curve runs straight from key to key.
            if (k > 0) {
                // For keys (0, 0), (2, 4) and (3, 1) the middle key gets an in tangent of (4 - 0)
                // / (2 - 0) = 2 and an out tangent of (1 - 4) / (3 - 2) = -3. The first key's in
                // tangent and the last key's out tangent have no segment and stay as constructed.
                const Keyframe& p = frames[k - 1];
                f.inTangent = (f.value - p.value) / (f.time - p.time);
            }
            if (k + 1 < frames.size()) {
                const Keyframe& n = frames[k + 1];
                f.outTangent = (n.value - f.value) / (n.time - f.time);
            }
        }
    }
    clip.SetCurve(path, property, AnimationCurve(std::move(frames)));
    return true;
}

// Builds one clip with its curves and events, or returns null if any part is wrong. It keeps
// checking after a failure, so a single load lists the problems of the curves and events as well.
std::shared_ptr<AnimationClip> Reader::Clip(const json& j, const std::string& field) {
    if (!j.is_object()) {
        Error(field, "must be an object");
        return nullptr;
    }
    CheckKeys(j, field, {"name", "length", "wrap", "curves", "events"});
    std::string name, wrap = "once";
    float length = 1.0f;
    bool ok = String(j, field, "name", name, true) & Number(j, field, "length", length, true, 0.0f) &
              String(j, field, "wrap", wrap, false);
    // Number's lower bound is inclusive and lets 0 through, hence this separate test for a length
    // that must be strictly positive.
    if (ok && length <= 0.0f) {
        Error(Join(field, "length"), "must be above 0");
        ok = false;
    }
    if (wrap != "once" && wrap != "loop") {
        Error(Join(field, "wrap"), "must be once or loop, not '" + wrap + "'");
        ok = false;
    }
    // Created even when ok is already false, because Curve needs a clip to write into while the
    // remaining content is checked. The last line of the method then drops it.
    auto clip = std::make_shared<AnimationClip>(
        name, length, wrap == "loop" ? AnimationClip::WrapMode::Loop : AnimationClip::WrapMode::Once);
    if (const json* curves = Array(j, field, "curves")) {
        for (std::size_t i = 0; i < curves->size(); ++i)
            ok &= Curve((*curves)[i], At(Join(field, "curves"), i), length, *clip);
    } else {
        ok = false;
    }
    if (const json* events = Array(j, field, "events")) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            const json& e = (*events)[i];
            std::string ef = At(Join(field, "events"), i);
            if (!e.is_object()) {
                Error(ef, "must be an object");
                ok = false;
                continue;
            }
            CheckKeys(e, ef, {"time", "function", "string", "float", "int"});
            AnimationEvent event;
            // Each event has its own flag, so a bad one is left out without hiding problems in the
            // next. The result is folded into ok at the end of the loop body.
            bool good = Number(e, ef, "time", event.time, true, 0.0f) &
                        String(e, ef, "function", event.functionName, true) &
                        Number(e, ef, "float", event.floatParameter, false);
            // Read by hand because an event may carry an empty text, which String would refuse.
            if (auto s = e.find("string"); s != e.end()) {
                if (s->is_string()) {
                    event.stringParameter = s->get<std::string>();
                } else {
                    Error(Join(ef, "string"), "must be a text");
                    good = false;
                }
            }
            if (auto n = e.find("int"); n != e.end()) {
                if (n->is_number_integer()) {
                    event.intParameter = n->get<int>();
                } else {
                    Error(Join(ef, "int"), "must be a whole number");
                    good = false;
                }
            }
            // Tested only when the other fields are good, since otherwise event.time may not come
            // from the file. An event exactly at the clip's length is accepted.
            if (good && event.time > length) {
                Error(Join(ef, "time"), "is past the clip's length " + Format(length));
                good = false;
            }
            if (good) clip->AddEvent(std::move(event));
            ok &= good;
        }
    } else {
        ok = false;
    }
    return ok ? clip : nullptr;
}

void Reader::Clips(const json& root, AnimatorController& c) {
    const json* list = Array(root, "", "clips");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string field = At("clips", i);
        auto clip = Clip((*list)[i], field);
        if (!clip) continue;
        // The first clip of a name is kept and the later one reported, so a state's clip name can
        // only mean one clip.
        if (c.FindClip(clip->name())) {
            Error(Join(field, "name"), "'" + clip->name() + "' is listed twice");
            continue;
        }
        c.AddClip(clip);
    }
}

// Adds the states, resolving clip and parameter names against what the earlier passes stored, then
// picks the default state.
void Reader::States(const json& root, AnimatorController& c) {
    const json* list = Array(root, "", "states");
    if (!list) return;
    // Array returns an empty list for a missing key as well. The contains test limits this message
    // to a list that is really there, as LoadText reports the missing one.
    if (list->empty() && root.contains("states")) Error("states", "needs at least one state");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& s = (*list)[i];
        std::string field = At("states", i);
        if (!s.is_object()) {
            Error(field, "must be an object");
            continue;
        }
        CheckKeys(s, field, {"name", "clip", "speed", "speedParameter", "timeParameter", "behaviours"});
        std::string name, clipName, speedParameter, timeParameter;
        float speed = 1.0f;
        if (!String(s, field, "name", name, true)) continue;
        if (c.FindState(name) >= 0) {
            Error(Join(field, "name"), "'" + name + "' is listed twice");
            continue;
        }
        // The results of these reads are ignored on purpose: a failure is already in the error
        // list, and the local keeps its default. Going on lets the state be added, so edges naming
        // it do not fail in turn.
        String(s, field, "clip", clipName, false);
        Number(s, field, "speed", speed, false, 0.0f);
        String(s, field, "speedParameter", speedParameter, false);
        String(s, field, "timeParameter", timeParameter, false);
        std::shared_ptr<const AnimationClip> clip;
        if (!clipName.empty()) {
            clip = c.FindClip(clipName);
            if (!clip) Error(Join(field, "clip"), "no clip named '" + clipName + "'");
        }
        if (!speedParameter.empty()) {
            int p = c.FindParameter(AnimatorController::StringToHash(speedParameter));
            if (p < 0 || c.parameters()[static_cast<std::size_t>(p)].type != Type::Float)
                Error(Join(field, "speedParameter"), "no float parameter named '" + speedParameter + "'");
        }
        if (!timeParameter.empty()) {
            int p = c.FindParameter(AnimatorController::StringToHash(timeParameter));
            if (p < 0 || c.parameters()[static_cast<std::size_t>(p)].type != Type::Float)
                Error(Join(field, "timeParameter"), "no float parameter named '" + timeParameter + "'");
        }
        // The reference is valid only until the next AddState, so it must not be kept beyond this
        // turn of the loop.
        AnimatorState& state = c.AddState(name, clip);
        state.speed = speed;
        state.speedParameter = speedParameter;
        state.timeParameter = timeParameter;
        const json* behaviours = Array(s, field, "behaviours");
        for (std::size_t b = 0; behaviours && b < behaviours->size(); ++b) {
            const json& spec = (*behaviours)[b];
            std::string bf = At(Join(field, "behaviours"), b);
            std::string type;
            if (!spec.is_object()) {
                Error(bf, "must be an object");
                continue;
            }
            // There is no CheckKeys for behaviours: apart from "type", each key is a setting
            // passed on to the behaviour. The type name itself is not looked up here.
            if (!String(spec, bf, "type", type, true)) continue;
            StateBehaviourParams params;
            for (auto it = spec.begin(); it != spec.end(); ++it) {
                if (it.key() == "type") continue;
                // Whole numbers and fractions both take the double branch, so 3 is stored as 3.0.
                // Null, lists and nested objects have no matching setting type and are reported.
                if (it->is_boolean())
                    params.Set(it.key(), it->get<bool>());
                else if (it->is_number())
                    params.Set(it.key(), it->get<double>());
                else if (it->is_string())
                    params.Set(it.key(), it->get<std::string>());
                else
                    Error(Join(bf, it.key()), "must be a number, true/false or a text");
            }
            c.state(c.stateCount() - 1)->AddBehaviour(type, std::move(params));
        }
    }
    // Must come after the loop, as the default may name any state in the list. When it is absent,
    // def stays empty and the first state added remains the default.
    std::string def;
    if (String(root, "", "defaultState", def, false) && !def.empty() && !c.SetDefaultState(def))
        Error("defaultState", "no state named '" + def + "'");
}

// Checks one condition and appends it to t. The mode must suit the parameter's type, so parameters
// have to be loaded first. A missing threshold counts as 0, which makes "greater" test for above
// zero.
bool Reader::Condition(const json& j, const std::string& field, const AnimatorController& c,
                       AnimatorStateTransition& t) {
    if (!j.is_object()) {
        Error(field, "must be an object");
        return false;
    }
    CheckKeys(j, field, {"parameter", "mode", "threshold"});
    std::string parameter, mode;
    float threshold = 0.0f;
    if (!String(j, field, "parameter", parameter, true) || !String(j, field, "mode", mode, false) ||
        !Number(j, field, "threshold", threshold, false))
        return false;
    int index = c.FindParameter(AnimatorController::StringToHash(parameter));
    if (index < 0) {
        Error(Join(field, "parameter"), "no parameter named '" + parameter + "'");
        return false;
    }
    Type type = c.parameters()[static_cast<std::size_t>(index)].type;
    bool flag = type == Type::Bool || type == Type::Trigger;
    // Bools and triggers may leave the mode out and then test for true. Numbers have no natural
    // default, so their mode stays empty, matches no table row and ends in the "missing" message
    // below.
    if (mode.empty()) mode = flag ? "true" : "";
    struct Mode {
        const char* name;
        AnimatorConditionMode mode;
        bool forFlags;
        bool forFloats;
    };
    // The two flags say whether a mode fits bools and triggers, and whether it fits floats. Ints
    // take every row not meant for flags, so "equals" and "notEqual", false in both columns, are
    // for ints alone.
    static const Mode MODES[] = {
        {"true", AnimatorConditionMode::If, true, false},
        {"false", AnimatorConditionMode::IfNot, true, false},
        {"greater", AnimatorConditionMode::Greater, false, true},
        {"less", AnimatorConditionMode::Less, false, true},
        {"equals", AnimatorConditionMode::Equals, false, false},
        {"notEqual", AnimatorConditionMode::NotEqual, false, false},
    };
    for (const Mode& m : MODES) {
        if (mode != m.name) continue;
        // For example, "equals" on a float reads forFloats, which is false, and is refused; on an
        // int it passes because forFlags is false.
        bool fits = flag ? m.forFlags : (type == Type::Int ? !m.forFlags : m.forFloats);
        // The table treats bools and triggers alike, so the one difference is made here: a trigger
        // can be tested for being set, not for being unset.
        if (type == Type::Trigger && m.mode == AnimatorConditionMode::IfNot) fits = false;
        if (!fits) {
            Error(Join(field, "mode"), "'" + mode + "' does not apply to parameter '" + parameter + "'");
            return false;
        }
        t.AddCondition(m.mode, threshold, parameter);
        return true;
    }
    Error(Join(field, "mode"), mode.empty() ? "missing (a number needs greater, less, equals or notEqual)"
                                            : "unknown mode '" + mode + "'");
    return false;
}

// Adds the edges last, when every state and parameter they name is known. Each edge is assembled
// in a local and enters the controller only if all its fields are good.
void Reader::Transitions(const json& root, AnimatorController& c) {
    const json* list = Array(root, "", "transitions");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& j = (*list)[i];
        std::string field = At("transitions", i);
        if (!j.is_object()) {
            Error(field, "must be an object");
            continue;
        }
        CheckKeys(j, field,
                  {"from", "to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
        std::string from, to;
        // The single | evaluates both reads, so an edge lacking both "from" and "to" reports both
        // at once.
        if (!String(j, field, "from", from, true) | !String(j, field, "to", to, true)) continue;
        // "any" is reserved as a source: it always means Any State here, even if a state has that
        // name.
        bool any = from == "any";
        bool ok = true;
        if (!any && c.FindState(from) < 0) {
            Error(Join(field, "from"), "no state named '" + from + "' (Any State is \"any\")");
            ok = false;
        }
        if (c.FindState(to) < 0) {
            Error(Join(field, "to"), "no state named '" + to + "'");
            ok = false;
        }
        AnimatorStateTransition t;
        // A negative value marks "no exit time". The file cannot supply one because the minimum is
        // 0, so an explicit 0 still counts as having an exit time.
        float exitTime = -1.0f;
        ok &= Number(j, field, "exitTime", exitTime, false, 0.0f) &
              Number(j, field, "duration", t.duration, false, 0.0f) &
              Number(j, field, "offset", t.offset, false, 0.0f) &
              Bool(j, field, "canTransitionToSelf", t.canTransitionToSelf);
        t.hasExitTime = exitTime >= 0.0f;
        t.exitTime = t.hasExitTime ? exitTime : 1.0f;
        if (const json* conditions = Array(j, field, "conditions")) {
            for (std::size_t k = 0; k < conditions->size(); ++k)
                ok &= Condition((*conditions)[k], At(Join(field, "conditions"), k), c, t);
            if (conditions->empty() && !t.hasExitTime) {
                Error(field, "needs a condition or an exit time (it would fire every frame)");
                ok = false;
            }
        } else {
            ok = false;
        }
        if (!ok) continue;
        // Both names were resolved above, so the call finds its states and the pointer can be used
        // directly. It holds only until the next edge is added.
        AnimatorStateTransition* added = any ? c.AddAnyStateTransition(to) : c.AddTransition(from, to);
        // Assigning t overwrites the whole edge, including the state index the controller has just
        // worked out, with t's unset -1. It is saved here and put back afterwards.
        int destination = added->destination;
        *added = std::move(t);
        added->destination = destination;
    }
}

// Gives the controller a name when the content has none: "anims/bike.json" becomes "bike".
std::string Stem(const std::string& source) {
    return std::filesystem::path(source).stem().string();
}
} // namespace

// Never returns null; callers tell failure from success by the errors list, not by the pointer.
// The source is used for message prefixes and the fallback name and is not opened.
std::shared_ptr<AnimatorController> AnimatorControllerLoader::LoadText(std::string_view text,
                                                                       const std::string& source,
                                                                       std::vector<std::string>* errors) {
    Reader reader(source);
    auto controller = std::make_shared<AnimatorController>(Stem(source));
    // Must outlive the passes below, because root and the lists the Reader walks all point into
    // it.
    const BoundedJson::Result parsed = BoundedJson::Parse(text);
    const json& root = parsed.json;
    if (!parsed.ok()) {
        reader.Error("(file)", parsed.Why("not valid JSON"));
    } else if (!root.is_object()) {
        reader.Error("(file)", "must hold one object");
    } else {
        reader.CheckKeys(root, "", {"name", "parameters", "clips", "states", "defaultState", "transitions"});
        std::string name;
        // Set before the other passes so that a graph rejected later still carries its own name.
        if (reader.String(root, "", "name", name, false) && !name.empty()) controller->SetName(name);
        if (root.find("states") == root.end()) reader.Error("states", "missing");
        reader.Parameters(root, *controller);
        reader.Clips(root, *controller);
        reader.States(root, *controller);
        reader.Transitions(root, *controller);
    }
    if (!reader.errors.empty()) {
        for (const auto& e : reader.errors)
            Log::Error(e);
        // A half-read graph could play wrong states forever; an empty one plays nothing.
        controller = std::make_shared<AnimatorController>(controller->name());
    }
    // Replaces whatever the caller's list held, so after a good load it is empty. The Reader's
    // list is moved from and must not be read after this.
    if (errors) *errors = std::move(reader.errors);
    return controller;
}

// Reads through BoundedJson and leaves the rest to LoadText. A file that cannot be read gives the
// same kind of result as bad content: one logged message and an empty controller named after the
// file.
std::shared_ptr<AnimatorController> AnimatorControllerLoader::LoadFile(const std::filesystem::path& path,
                                                                       std::vector<std::string>* errors) {
    std::string text;
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        std::string message =
            path.string() + ": (file): " +
            (problem == BoundedJson::Problem::Unreadable ? "cannot be read" : BoundedJson::Words(problem));
        Log::Error(message);
        if (errors) *errors = {message};
        return std::make_shared<AnimatorController>(path.stem().string());
    }
    return LoadText(text, path.string(), errors);
}

} // namespace zorbel
