#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorbel {

class GameObject;

/// The two riders' handling as content (content/riders.json): the controller's, wheelie's, boost's, engine's
/// and ground follower's tunables by name, per character. What a file leaves out keeps the code's default.
class RiderTemplates {
public:
    /// One character's tunables, by field name ("Player.crashDuration", "PlayerWilly.dampUp", ...).
    struct Character {
        std::string name;
        std::map<std::string, float> tunables;
    };

    /// The file's riders; on any problem every error is logged ("<file>: <field>: <reason>") and the result
    /// is empty, so the riders keep the code's defaults.
    static RiderTemplates Load(const std::string& path);
    /// Reads the text of a file named `source` (for messages).
    static RiderTemplates Parse(const std::string& text, const std::string& source);

    /// Applies a character's tunables to a rider template built by PlayerTemplate; unknown characters change
    /// nothing.
    void ApplyTo(GameObject& rider, const std::string& character) const;

    const std::vector<Character>& characters() const { return m_characters; }
    const std::vector<std::string>& errors() const { return m_errors; }
    /// Every tunable a file may set.
    static std::vector<std::string> FieldNames();

private:
    std::vector<Character> m_characters;
    std::vector<std::string> m_errors;
};

} // namespace zorbel
