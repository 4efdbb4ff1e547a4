#include "teacher/SecretText.h"

#include <sodium.h>

namespace quorvane {

SecretText::SecretText() {
    // Beyond the small-string buffer, so the characters stay in this one heap block however many come.
    text_.reserve(kCapacity);
}

SecretText::~SecretText() {
    wipe();
}

void SecretText::push_back(char c) {
    if (text_.size() < kCapacity) text_.push_back(c);
}

void SecretText::pop_back() {
    if (text_.empty()) return;
    text_.back() = '\0';
    text_.pop_back();
}

void SecretText::clear() {
    wipe();
}

void SecretText::wipe() {
    sodium_memzero(text_.data(), text_.capacity());
    text_.clear();
}

bool SecretText::sameAs(const SecretText& other) const {
    return text_.size() == other.text_.size() &&
           sodium_memcmp(text_.data(), other.text_.data(), text_.size()) == 0;
}

}  // namespace quorvane
