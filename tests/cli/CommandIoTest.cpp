/*
 * Tests the JSON printing used by the command-line tool, which prints to an output stream and an
 * error stream held in a CommandIo. Floats print with nine significant digits and doubles with
 * enough digits to read back. Negative zero prints as 0, and values that are not finite print as
 * null. Object keys keep the order they were added in, bytes that are not valid UTF-8 become
 * escaped text, and a usage error sets the exit code.
 */
#include "cli/support/CommandIo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace quorvane {
namespace {

// Returns only what reached the output stream, with its trailing newline; the error stream is
// dropped.
std::string Printed(const nlohmann::ordered_json& value) {
    std::ostringstream out, err;
    CommandIo io{out, err};
    PrintJson(io, value);
    return out.str();
}

struct RealCase {
    float value;
    const char* printed;  // as the tool has always printed it (%.9g, -0 as 0, not finite as null)
};

// 0.1f is not exactly 0.1, so nine digits show its stored value, and 123456789 rounds to the
// nearest float, which is 123456792.
TEST(CommandIo, RealsPrintNineSignificantDigits) {
    const RealCase cases[] = {
        {0.1f, "0.100000001"},
        {-0.0f, "0"},
        {0.0f, "0"},
        {5.0f, "5"},
        {-10.0f, "-10"},
        {2800.0f, "2800"},
        {1e9f, "1e+09"},
        {1.5e-5f, "1.49999996e-05"},
        {3.14159274f, "3.14159274"},
        {-1e-39f, "-1.00000022e-39"},
        {std::numeric_limits<float>::infinity(), "null"},
        {std::nanf(""), "null"},
        {123456789.0f, "123456792"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Printed(JsonReal(c.value)), std::string(c.printed) + "\n") << c.printed;
    }
}

// A third must read back through strtod to the identical double. 0.1 still prints in its short
// form, and 1e300 * 1e300 overflows to infinity, which prints as null.
TEST(CommandIo, DoublesGetTheDigitsTheyNeedToReadBack) {
    const double third = 1.0 / 3.0;
    const std::string printed = Printed(third);
    EXPECT_EQ(std::strtod(printed.c_str(), nullptr), third);
    EXPECT_EQ(Printed(0.1), "0.1\n");
    EXPECT_EQ(Printed(-0.0), "0\n");
    EXPECT_EQ(Printed(1e300 * 1e300), "null\n");
}

TEST(CommandIo, ObjectsKeepTheirKeyOrderAndPrintCompactly) {
    nlohmann::ordered_json value;
    value["zeta"] = 1;
    value["alpha"] = JsonReal(2.5f);
    value["list"] = nlohmann::ordered_json::array({true, nullptr, "a\"b\\c\nd\te\x01"});
    value["empty"] = nlohmann::ordered_json::object();
    EXPECT_EQ(
        Printed(value),
        "{\"zeta\":1,\"alpha\":2.5,\"list\":[true,null,\"a\\\"b\\\\c\\nd\\te\\u0001\"],\"empty\":{}}\n");
}

// JsonText turns each invalid byte into the four characters backslash, x and two hex digits, and
// leaves valid multi-byte sequences as they are.
TEST(CommandIo, TextThatIsNotUtf8IsEscapedNeverThrown) {
    EXPECT_EQ(JsonText("plain/\xc3\xa9t\xc3\xa9.zog"), "plain/\xc3\xa9t\xc3\xa9.zog");  // valid stays
    EXPECT_EQ(JsonText("bad\xff"
                       "name"),
              "bad\\xffname");
    EXPECT_EQ(JsonText("cut\xc3"), "cut\\xc3");                       // sequence cut off at the end
    EXPECT_EQ(JsonText("\xc0\xaf"), "\\xc0\\xaf");                    // overlong '/'
    EXPECT_EQ(JsonText("\xed\xa0\x80"), "\\xed\\xa0\\x80");           // a surrogate
    EXPECT_EQ(JsonText("\xf4\x90\x80\x80"), "\\xf4\\x90\\x80\\x80");  // over U+10FFFF
    // Raw bytes handed straight to PrintJson come out escaped too, as valid JSON.
    const std::string printed = Printed({{"path", "/tmp/\xfe.zog"}});
    // The backslash that the escaping adds is itself JSON-escaped, so parsing the output gives
    // back the escaped text, not the raw byte.
    EXPECT_EQ(printed, "{\"path\":\"/tmp/\\\\xfe.zog\"}\n");
    EXPECT_EQ(nlohmann::ordered_json::parse(printed)["path"], "/tmp/\\xfe.zog");
}

// A usage error writes to the error stream only and sets exit code 2.
TEST(CommandIo, UsageErrorWritesTheMessageAndExitsTwo) {
    std::ostringstream out, err;
    CommandIo io{out, err};
    UsageError(io, "bad --bounds");
    EXPECT_EQ(io.exitCode, 2);
    EXPECT_EQ(err.str(), "bad --bounds\n");
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace quorvane
