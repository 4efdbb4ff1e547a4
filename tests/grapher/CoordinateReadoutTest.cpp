// The mouse and zoom-centre read-outs show their whole text however long a deep zoom makes the
// numbers, in both layouts' pictures.
#include <gtest/gtest.h>

#include "QtTestApplication.h"
#include "grapher/CoordinateText.h"
#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {
namespace {

struct ReadoutCase {
    const char* name;
    int width;
    int height;
    bool twoLines;
    CoordinatePair pair;
};

class CoordinateReadout : public ::testing::TestWithParam<ReadoutCase> {
protected:
    static void SetUpTestSuite() { quorvane::testing::qtTestApplication(); }
};

TEST_P(CoordinateReadout, TheWholeTextFitsThePicture) {
    const ReadoutCase& c = GetParam();
    ImagePlotSurface picture(c.width, c.height);
    const int end = PrintCoordinates(picture, c.pair, c.twoLines);
    EXPECT_GT(end, 0);
    EXPECT_LE(end, c.width);
}

// The plain layout's read-out is 232 pixels wide, the small-display layout's 130.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CoordinateReadout,
    ::testing::Values(ReadoutCase{"PlainShortNumbers", 232, 44, false, {"2.500", false, "-5.000", false}},
                      ReadoutCase{"PlainDeepZoom", 232, 44, false, {"-2.0000012", false, "-5.0000012", false}},
                      ReadoutCase{"PlainDeepZoomInPi", 232, 44, false, {"-1.9999876", true, "-5.0000012", false}},
                      ReadoutCase{"TwinShortNumbers", 130, 42, true, {"2.5", false, "-5", false}},
                      ReadoutCase{"TwinDeepZoom", 130, 42, true, {"-2.0000012", false, "-5.0000012", false}},
                      ReadoutCase{"TwinFarOut", 130, 42, true, {"-99998.125", false, "-99998.125", false}}),
    [](const ::testing::TestParamInfo<ReadoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane
