/*
 * An abstract text clipboard: implementations read and replace its whole text as one string.
 */
#pragma once

#include <string>

namespace quorvane {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace quorvane
