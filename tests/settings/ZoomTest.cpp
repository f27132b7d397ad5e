/*
 * Checks the zoom limits, the default zoom and the slider range worked out from the screen size,
 * and the rounding to two decimals. The fixture sets the screen size and calculates the minimum
 * zoom before each test body, as the slider takes its lower end from it. The tests at the end
 * stand alone and build their own view constants if they need them.
 */
#include "base/Utils.h"
#include "base/ViewConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvel {
namespace {

struct Screen {
    double width;
    double height;
    double minZoom;
    double idealZoom;
    double largestZoom;
    bool sliderOffered;
};

class ZoomForScreen : public ::testing::TestWithParam<Screen> {
protected:
    ZoomForScreen()
    {
        vc.fullScreenWidth = GetParam().width;
        vc.fullScreenHeight = GetParam().height;
        Utils::calculateViewConstantsMinZoomScale(vc);
    }
    ViewConstants vc;
};

TEST_P(ZoomForScreen, GivesTheMinimumIdealAndLargestZoom)
{
    EXPECT_DOUBLE_EQ(vc.MIN_ZOOM_SCALE, GetParam().minZoom);
    EXPECT_DOUBLE_EQ(
        Utils::calculateZoom(vc, ViewConstants::IDEAL_WIDTH_FOR_ZOOM, ViewConstants::IDEAL_HEIGHT_For_ZOOM),
        GetParam().idealZoom);
    EXPECT_DOUBLE_EQ(
        Utils::calculateZoom(vc, ViewConstants::MIN_WIDTH_For_ZOOM, ViewConstants::MIN_HEIGHT_For_ZOOM),
        GetParam().largestZoom);
}

TEST_P(ZoomForScreen, OffersASliderOnlyWhenItsRangeIsNotEmpty)
{
    const ZoomSliderValues slider = Utils::setResizeSliderValues(vc, 1);
    // The scale of 1 lies within the range on every screen listed, so only the two ends are at
    // stake here.
    EXPECT_DOUBLE_EQ(slider.minimum, GetParam().minZoom);
    EXPECT_DOUBLE_EQ(slider.maximum, GetParam().largestZoom);
    EXPECT_EQ(slider.offered, GetParam().sliderOffered);
}

TEST_P(ZoomForScreen, AStoredScaleOutsideTheSliderShowsAsTheNearerEnd)
{
    EXPECT_DOUBLE_EQ(Utils::setResizeSliderValues(vc, 0.1).value, GetParam().minZoom);
    EXPECT_DOUBLE_EQ(Utils::setResizeSliderValues(vc, 9).value, GetParam().largestZoom);
}

// The third to fifth screens sit at the edge of the minimum: 551 x 881 gives 1, while a width of
// 550 or a height of 880 gives 0.5, however large the other side is. With minimum and maximum both
// 1, the slider of 551 x 881 has no range and is not offered.
INSTANTIATE_TEST_SUITE_P(Screens, ZoomForScreen,
                         ::testing::Values(Screen{1080, 1920, 1, 1.5, 1.96, true},
                                           Screen{480, 800, 0.5, 1, 1, true},
                                           Screen{551, 881, 1, 1, 1, false},
                                           Screen{550, 1920, 0.5, 1, 1, true},
                                           Screen{1080, 880, 0.5, 1, 1, true}));

TEST(Zoom, Round2CommaKeepsTwoDecimalsWithAnExactHalfGoingUp)
{
    struct Case {
        double in;
        double out;
    };
    // 1.125 is exact in binary, so it is a true half and must go up to 1.13.
    for (const Case& c : {Case{1.236, 1.24}, Case{1.234, 1.23}, Case{1.125, 1.13}, Case{1.9636, 1.96},
                          Case{1.0011, 1}, Case{2, 2}})
        EXPECT_DOUBLE_EQ(Utils::round2comma(c.in), c.out) << c.in;
}

TEST(Zoom, EveryAssignmentOfTheZoomFactorKeepsTwoDecimals)
{
    ViewConstants vc;
    EXPECT_FALSE(vc.zoomFactorSet());
    vc.setZoomFactor(1.236);
    EXPECT_DOUBLE_EQ(vc.zoomFactor(), 1.24);
    EXPECT_TRUE(vc.zoomFactorSet());
}

TEST(Zoom, TheDefaultZoomIsNeverBelowOneWhileTheMinimumIsStillUnknown)
{
    // The minimum is not calculated here on purpose, and the screen is smaller than any in the
    // list above.
    ViewConstants vc;
    vc.fullScreenWidth = 320;
    vc.fullScreenHeight = 480;
    EXPECT_DOUBLE_EQ(
        Utils::calculateZoom(vc, ViewConstants::IDEAL_WIDTH_FOR_ZOOM, ViewConstants::IDEAL_HEIGHT_For_ZOOM),
        1);
}

} // namespace
} // namespace tarvel
