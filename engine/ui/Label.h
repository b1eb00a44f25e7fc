// A line (or lines) of text.
#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label : public Widget {
public:
    std::string text;
    int fontSize = 24;

    // Size of the text as printed, in canvas units; exact and synchronous.
    Vec2 printedSize() const;
};

}  // namespace engine
