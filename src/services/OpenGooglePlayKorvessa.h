#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// A button that opens the store page of the maker's games.
class OpenGooglePlayKorvessa : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
