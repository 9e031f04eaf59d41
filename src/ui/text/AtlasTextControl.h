#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/text/AtlasText.h"
#include "ui/text/CompositeFormat.h"

namespace zorbel::UI {

/// Shows a value of type T in the AtlasText on the same object, rebuilding the text only when the value
/// differs from the one last shown. SetText skips an unchanged value; Flush always writes. The text is
/// formatted into a fixed buffer, so showing a value allocates nothing beyond the text's own storage.
template <typename T>
class AtlasTextControl : public Component {
public:
    /// The longest text a value or a format produces; the rest is cut.
    static constexpr std::size_t TEXT_MAX = 128;

    void Awake() override {
        m_text = GetComponent<AtlasText>();
        if (!m_text)
            Log::Warning(Log::Cat("AtlasTextControl on \"", name(), "\" has no AtlasText: shows nothing"));
    }

    /// Shows the value's decimal text, unless it is the value shown.
    void SetText(const T& value) {
        if (!(value == m_value)) Flush(value);
    }
    /// Shows `funct(value)`, unless the value is the one shown.
    template <typename F>
    requires std::invocable<F&, const T&>
    void SetText(const T& value, F&& funct) {
        if (!(value == m_value)) Flush(value, std::forward<F>(funct));
    }
    /// Shows `format` composed with `args` ("{0}", "{1:D2}" ...), unless the value is the one shown.
    template <typename... Args>
    void SetText(const T& value, std::string_view format, const Args&... args) {
        if (!(value == m_value)) Flush(value, format, args...);
    }

    /// Shows the value's decimal text.
    void Flush(const T& value) {
        m_value = value;
        char buffer[TEXT_MAX];
        Show(std::string_view(buffer, CompositeFormat::WriteValue(buffer, CompositeFormat::Arg(value))));
    }
    template <typename F>
    requires std::invocable<F&, const T&>
    void Flush(const T& value, F&& funct) {
        m_value = value;
        Show(funct(value));
    }
    template <typename... Args>
    void Flush(const T& value, std::string_view format, const Args&... args) {
        m_value = value;
        char buffer[TEXT_MAX];
        Show(std::string_view(buffer, CompositeFormat::Format(buffer, format, args...)));
    }

    /// The value last shown (T's default at first).
    const T& value() const { return m_value; }
    AtlasText* text() const { return m_text.Get(); }

protected:
    Ref<AtlasText> m_text;
    T m_value{};

private:
    void Show(std::string_view shown) {
        if (!m_text) return;
        m_text->text.assign(shown.data(), shown.size());
        m_text->RefreshText();
    }
};

} // namespace zorbel::UI
