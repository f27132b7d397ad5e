// The entry object as the table sees it: whoever owns the window's stage. The table asks it to
// recompute the logical stage after a change of zoom.
#pragma once

namespace tarvel {

class StageHost {
public:
    virtual ~StageHost() = default;
    // Recomputes the logical stage from the window size and the zoom, then lays the table out.
    virtual void onStageResize() = 0;
};

} // namespace tarvel
