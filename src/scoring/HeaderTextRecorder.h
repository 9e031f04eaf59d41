#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scoring/PlainHeaderText.h"

namespace zorbel {

/// A floating text that records what it would show: every distinct set of words in order, and the current
/// words and colour. Tests read it.
class HeaderTextRecorder : public PlainHeaderText {
public:
    /// Every text shown, in order; setting the same words twice in a row records them once.
    std::vector<std::string> shown;
    /// Keep no more than this many entries, so a long race does not grow the list without end.
    std::size_t maxEntries = 4096;

    void SetText(const std::string& text) override {
        if ((shown.empty() || shown.back() != text) && shown.size() < maxEntries) shown.push_back(text);
        PlainHeaderText::SetText(text);
    }
};

} // namespace zorbel
