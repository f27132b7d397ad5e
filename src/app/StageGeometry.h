// The logical stage and its viewport: the window in device pixels divided by the zoom, shown
// fitted and centred in the window.
#pragma once

#include <QRectF>
#include <QSizeF>

namespace tarvel {

struct StageGeometry {
    int width = 1; // logical stage, the layout size of the whole game
    int height = 1;
    QRectF viewport;   // where the stage shows, in device pixels of the window
    double factor = 1; // device pixels per logical pixel
};

// windowDevice: the window's size in device pixels; fitInto: the rectangle (device pixels) that
// the stage must fit in whole.
StageGeometry computeStageGeometry(QSizeF windowDevice, double zoomFactor, QSizeF fitInto);

} // namespace tarvel
