// Small computations shared by the table side: the zoom rules and list helpers.
#pragma once

#include <algorithm>
#include <vector>

namespace tarvel {

struct ViewConstants;

// The range and value a zoom slider takes, and whether the slider is worth offering.
struct ZoomSliderValues {
    double minimum = 1;
    double maximum = 1;
    double value = 1;
    bool offered = false;
};

struct Utils {
    // Sets MIN_ZOOM_SCALE from the full-screen size: 0.5 on small screens, else 1.
    static void calculateViewConstantsMinZoomScale(ViewConstants& vc);
    // The zoom at which the logical area fills the full screen; never below 1, two decimals.
    static double calculateZoom(const ViewConstants& vc, double logicalWidth, double logicalHeight);
    // A real number kept to two decimals; an exact half goes upward.
    static double round2comma(double value);
    // Range [MIN_ZOOM_SCALE, largest zoom], value the stored scale kept inside the range.
    static ZoomSliderValues setResizeSliderValues(const ViewConstants& vc, double storedScale);

    // The index of the last element equal to the given one, or -1.
    template <typename T, typename U> static int getArrayIndex(const U& element, const std::vector<T>& list)
    {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (list[static_cast<std::size_t>(i)] == element)
                return i;
        return -1;
    }
};

} // namespace tarvel
