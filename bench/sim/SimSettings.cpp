/*
 * Writes one settings record into an in-memory store, under the save name and keys that the
 * settings classes define, so it has to run before a table reads that store.
 */
#include "SimSettings.h"

#include "platform/KeyValueStore.h"
#include "settings/SaveSettings.h"
#include "settings/SaveWrapper.h"

namespace tarvel::sim {

void prefillSettings(platform::MemoryKeyValueStore& store, const SimSettings& s)
{
    store.open(SaveSettings::SAVE_NAME);
    // The analytics question is recorded as asked whatever the settings hold, since SimSettings
    // has no field for it.
    store.putRecord(SaveWrapper::RECORD_KEY, {
                                                 {SaveSettings::KEY_PLAYER_NAME, s.playerName},
                                                 {SaveSettings::KEY_DIFFICULTY, s.difficulty},
                                                 {SaveSettings::KEY_SCALE, s.scale},
                                                 {SaveSettings::KEY_SNELHEID, s.snelheid},
                                                 {SaveSettings::KEY_BEVESTIGING, s.bevestiging},
                                                 {SaveSettings::KEY_TRACK, s.track},
                                                 {SaveSettings::KEY_GOOGLE_ANALYTICS_QUESTION_ASKED, true},
                                             });
    store.flush();
}

} // namespace tarvel::sim
