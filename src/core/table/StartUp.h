// What the entry object does before the display starts: the settings (reset until the
// analytics question was answered), usage tracking, the "application start" event and the
// zoom. The app and every headless table run this same sequence.
#pragma once

#include <memory>

namespace platform {
class KeyValueStore;
}

namespace tarvel {

struct ViewConstants;
class SaveSettings;

// Needs the full-screen size and the analytics client in vc; leaves TRACK, MIN_ZOOM_SCALE and
// the zoom factor set.
std::unique_ptr<SaveSettings> startUpSettings(ViewConstants& vc, platform::KeyValueStore& store);

} // namespace tarvel
