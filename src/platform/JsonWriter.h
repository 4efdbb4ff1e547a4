#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane {

// Writes one compact JSON value to a stream, putting the commas where they belong.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(const std::string& name);
    JsonWriter& value(const std::string& text);
    JsonWriter& value(const char* text) { return value(std::string(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(std::int16_t number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(bool flag);
    // A single with 9 significant digits (enough to read back the same single); "-0" is written as
    // 0 and a value that is not finite as null.
    JsonWriter& value(float real);
    JsonWriter& null();

    template <typename T>
    JsonWriter& field(const std::string& name, const T& v) {
        key(name);
        return value(v);
    }

    static std::string quoted(const std::string& text);

private:
    void beforeValue();

    std::ostream& out_;
    std::vector<bool> first_;  // per open object or array: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace quorvane
