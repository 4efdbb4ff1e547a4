#pragma once

#include <cstddef>
#include <string>

namespace quorvane {

// The characters of a password while a screen needs them. They live in one buffer that is reserved
// once, never moved or copied, and wiped when the text is cleared or dropped, so no stray copy of a
// password stays behind in memory.
class SecretText {
public:
    static constexpr std::size_t kCapacity = 64;

    SecretText();
    ~SecretText();
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    // Up to kCapacity characters; further ones are dropped.
    void push_back(char c);
    void pop_back();
    // Wipes the characters.
    void clear();

    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }
    // The text, for a check that needs it at once; never copy it.
    const std::string& text() const { return text_; }

    bool sameAs(const SecretText& other) const;

private:
    void wipe();
    std::string text_;
};

}  // namespace quorvane
