/*
 * The typed add overloads and the two range templates all reduce to addRaw with ready-made JSON
 * text, and str renders the object once every key is in. Narrower integers widen to int64, and
 * reals go through real, so a value that is not finite becomes null.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {

// Builds one JSON object, key by key, in the order written.
class JsonWriter {
public:
    void add(const std::string& key, const std::string& value);
    // Without this overload a string literal would convert to bool rather than to std::string and
    // be written as true.
    void add(const std::string& key, const char* value) { add(key, std::string(value)); }
    void add(const std::string& key, std::int64_t value);
    void add(const std::string& key, int value) { add(key, static_cast<std::int64_t>(value)); }
    void add(const std::string& key, std::int16_t value) { add(key, static_cast<std::int64_t>(value)); }
    void add(const std::string& key, float value);
    void add(const std::string& key, bool value);
    template <typename Range>
    void addReals(const std::string& key, const Range& values) {
        std::string s = "[";
        bool first = true;
        for (auto v : values) {
            if (!first) s += ", ";
            s += real(static_cast<float>(v));
            first = false;
        }
        addRaw(key, s + "]");
    }
    template <typename Range>
    void addIntegers(const std::string& key, const Range& values) {
        std::string s = "[";
        bool first = true;
        for (auto v : values) {
            if (!first) s += ", ";
            // Widening to long long lets elements of any integer type, signed or unsigned char
            // included, print as numbers.
            s += std::to_string(static_cast<long long>(v));
            first = false;
        }
        addRaw(key, s + "]");
    }
    void addRaw(const std::string& key, const std::string& json);
    std::string str() const;

    static std::string quote(const std::string& text);
    static std::string real(float value);  // 9 significant digits; null when not finite

private:
    // Pairs of key and ready JSON text, in the order each key was first added.
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace quorvane
