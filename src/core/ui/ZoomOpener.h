// A screen or tab that applied a new zoom and is told to undo it on its slider when the zoom
// is not kept.
#pragma once

namespace tarvel {

class ZoomOpener {
public:
    virtual ~ZoomOpener() = default;
    // Puts the zoom slider back on the stored scale.
    virtual void resetSlider() = 0;
    // Lays the controls out again for the restored stage.
    virtual void resize() = 0;
};

} // namespace tarvel
