// The logical stage without a window: the window's size divided by the zoom, fitted whole into
// the full screen, and a layout pass of the table after every change. The app computes the
// same geometry for its real window.
#pragma once

#include "base/StageHost.h"

namespace tarvel {

struct ViewConstants;

struct StageFit {
    int width = 0; // logical stage: integer parts of window / zoom
    int height = 0;
    double factor = 1; // device pixels per logical pixel in the viewport
    double viewportX = 0;
    double viewportY = 0;
    double viewportWidth = 0;
    double viewportHeight = 0;
};

StageFit fitStage(double windowWidth, double windowHeight, double zoomFactor, double fullScreenWidth,
                  double fullScreenHeight);

class HeadlessStageHost : public StageHost {
public:
    explicit HeadlessStageHost(ViewConstants& vc) : vc_(vc) {}

    // Recomputes the stage from the window size and the zoom, then lays the table out.
    void onStageResize() override;
    // The window changed size (device pixels).
    void setWindowSize(double width, double height);
    const StageFit& fit() const { return fit_; }

private:
    ViewConstants& vc_;
    StageFit fit_;
};

} // namespace tarvel
