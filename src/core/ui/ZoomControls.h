// The zoom slider and its "Herschaal" button, as the join screen and the tools tab both offer
// them: the range from the display scale rules, the number shown with the slider, and a new
// zoom applied at once with a confirmation that undoes it unless it is kept.
#pragma once

#include "base/Utils.h"
#include "platform/Scheduler.h"

#include <QString>

namespace tarvel {

struct ViewConstants;
class PopUpManager;
class SaveSettings;
class ZoomOpener;

class ZoomControls {
public:
    static inline const QString ZOOM_LABEL = QStringLiteral("Zoom:");
    static inline const QString HERSCHAAL_LABEL = QStringLiteral("Herschaal");
    // A fixed pause before the confirmation asks to keep a new zoom.
    static constexpr double RESIZE_CONFIRM_DELAY_MS = 250;

    // The confirmation tells the opener when the zoom is not kept.
    ZoomControls(ViewConstants& vc, SaveSettings& settings, PopUpManager& manager, ZoomOpener& opener);
    ~ZoomControls();
    ZoomControls(const ZoomControls&) = delete;
    ZoomControls& operator=(const ZoomControls&) = delete;

    // Whether the range holds more than one value.
    bool offered() const { return slider_.offered; }
    double minimum() const { return slider_.minimum; }
    double maximum() const { return slider_.maximum; }
    double value() const { return slider_.value; }
    // The number shown with the slider: the zoom in force until the slider moves, then the
    // slider's value to two decimals.
    double getal() const { return getal_; }

    // The slider moved, and stays inside its range; false when nothing shown changed.
    bool slide(double value);
    // Puts the slider on value with getal shown; false when neither changed.
    bool show(double value, double getal);
    // "Herschaal": the slider's zoom takes effect unless it is the zoom in force already;
    // false when nothing happened.
    bool herschaal();

private:
    ViewConstants& vc_;
    SaveSettings& settings_;
    PopUpManager& manager_;
    ZoomOpener& opener_;
    ZoomSliderValues slider_;
    double getal_ = 1;
    platform::Scheduler::TimerId confirmTimer_ = 0;
};

} // namespace tarvel
