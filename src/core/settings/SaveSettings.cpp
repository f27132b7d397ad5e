/*
 * Keeps the player's settings in a key-value store through a wrapper, one key per setting. Setters
 * go through store(), which writes the value and then calls the wrapper's updateLocalCopy();
 * getters read the wrapper by type. The speed is also cached in snelheid_, which has to be emptied
 * whenever its key is written.
 */
#include "settings/SaveSettings.h"

#include "base/Utils.h"
#include "base/ViewConstants.h"

#include <cmath>

namespace tarvel {

SaveSettings::SaveSettings(platform::KeyValueStore& store, ViewConstants& vc) : vc_(vc), wrapper_(store)
{
    // The callback writes through the setters, so it needs both wrapper_ and vc_ ready.
    wrapper_.init(SAVE_NAME, [this] { defaults(); });
}

// The question-asked flag is not reset here, while setTrack(false) also empties a stored analytics
// id.
void SaveSettings::defaults()
{
    setPlayerName(DEFAULT_PLAYER_NAME);
    setDifficulty(ViewConstants::difficulty_NORMAL);
    setScale(
        Utils::calculateZoom(vc_, ViewConstants::IDEAL_WIDTH_FOR_ZOOM, ViewConstants::IDEAL_HEIGHT_For_ZOOM));
    setSnelheid(DEFAULT_SNELHEID);
    setBevestiging(true);
    setTrack(false);
}

void SaveSettings::store(const QString& key, const QVariant& value)
{
    // Dropped before the write, so that the next readSnelheid() caches the new value instead of
    // the old one staying in use.
    if (key == KEY_SNELHEID)
        snelheid_.reset();
    wrapper_.put(key, value);
    wrapper_.updateLocalCopy();
}

QString SaveSettings::playerName() const
{
    return wrapper_.text(KEY_PLAYER_NAME);
}
void SaveSettings::setPlayerName(const QString& value)
{
    store(KEY_PLAYER_NAME, value);
}

QString SaveSettings::difficulty() const
{
    return wrapper_.text(KEY_DIFFICULTY);
}
void SaveSettings::setDifficulty(const QString& value)
{
    store(KEY_DIFFICULTY, value);
}

double SaveSettings::scale() const
{
    return wrapper_.real(KEY_SCALE);
}
void SaveSettings::setScale(double value)
{
    store(KEY_SCALE, value);
}

// Fills the cache from the store: a stored 1.5 comes back as 1.5, while 0 or NaN is replaced by
// DEFAULT_SNELHEID in both store and cache. Negative values pass unchanged.
double SaveSettings::readSnelheid()
{
    const double value = wrapper_.real(KEY_SNELHEID);
    if (std::isnan(value) || value == 0) {
        // Every delay is divided by the speed, so a missing speed must never read as 0.
        wrapper_.put(KEY_SNELHEID, DEFAULT_SNELHEID);
        snelheid_ = DEFAULT_SNELHEID;
    } else {
        snelheid_ = value;
    }
    // Both branches have set the optional, so it holds a value here.
    return *snelheid_;
}
void SaveSettings::setSnelheid(double value)
{
    store(KEY_SNELHEID, value);
    // Runs after the write, and an unset hook is skipped.
    if (snelheidHook_)
        snelheidHook_(snelheid());
}

bool SaveSettings::bevestiging() const
{
    return wrapper_.flag(KEY_BEVESTIGING);
}
void SaveSettings::setBevestiging(bool value)
{
    store(KEY_BEVESTIGING, value);
}

bool SaveSettings::track() const
{
    return wrapper_.flag(KEY_TRACK);
}
void SaveSettings::setTrack(bool value)
{
    // Mirrors the choice into the shared constants at once; track() reads the stored flag instead.
    vc_.TRACK = value;
    // Without consent no identifier of this installation is kept; the same flush carries both.
    if (!value && !analyticsClientId().isEmpty())
        wrapper_.put(KEY_ANALYTICS_CLIENT_ID, QString());
    store(KEY_TRACK, value);
}

bool SaveSettings::googleAnalyticsQuestionAsked() const
{
    return wrapper_.flag(KEY_GOOGLE_ANALYTICS_QUESTION_ASKED);
}
void SaveSettings::setGoogleAnalyticsQuestionAsked(bool value)
{
    store(KEY_GOOGLE_ANALYTICS_QUESTION_ASKED, value);
}

QString SaveSettings::analyticsClientId() const
{
    return wrapper_.text(KEY_ANALYTICS_CLIENT_ID);
}
void SaveSettings::setAnalyticsClientId(const QString& value)
{
    store(KEY_ANALYTICS_CLIENT_ID, value);
}

} // namespace tarvel
