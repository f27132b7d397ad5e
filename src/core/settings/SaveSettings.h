// The user's settings, one typed property per setting, each write stored on disk at once.
// The only way the game reads or writes them.
#pragma once

#include "settings/SaveWrapper.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class KeyValueStore;
}

namespace tarvel {

struct ViewConstants;

class SaveSettings {
public:
    static inline const QString SAVE_NAME = QStringLiteral("be.kwadrol.tarvel");

    // Record keys: each setting is stored under its property's own name.
    static inline const QString KEY_PLAYER_NAME = QStringLiteral("playerName");
    static inline const QString KEY_DIFFICULTY = QStringLiteral("difficulty");
    static inline const QString KEY_SCALE = QStringLiteral("scale");
    static inline const QString KEY_SNELHEID = QStringLiteral("snelheid");
    static inline const QString KEY_BEVESTIGING = QStringLiteral("bevestiging");
    static inline const QString KEY_TRACK = QStringLiteral("track");
    static inline const QString KEY_GOOGLE_ANALYTICS_QUESTION_ASKED =
        QStringLiteral("googleAnalyticsQuestionAsked");
    static inline const QString KEY_ANALYTICS_CLIENT_ID = QStringLiteral("analyticsClientId");

    static inline const QString DEFAULT_PLAYER_NAME = QStringLiteral("Speler");
    static constexpr double DEFAULT_SNELHEID = 1;

    // Opens the store; a new one gets the defaults at once. vc supplies the screen size for the
    // default zoom and receives TRACK.
    SaveSettings(platform::KeyValueStore& store, ViewConstants& vc);
    SaveSettings(const SaveSettings&) = delete;
    SaveSettings& operator=(const SaveSettings&) = delete;

    // Writes every default but googleAnalyticsQuestionAsked, each through its setter.
    void defaults();

    QString playerName() const;
    void setPlayerName(const QString& value);
    QString difficulty() const;
    void setDifficulty(const QString& value);
    double scale() const;
    void setScale(double value);
    // Absent, 0 or not-a-number reads 1, and that 1 is put into the record (not flushed).
    // Every delay of the game reads it, so it is kept until the next write.
    double snelheid() { return snelheid_ ? *snelheid_ : readSnelheid(); }
    void setSnelheid(double value);
    // Told the speed as it reads after every write of it.
    void setSnelheidHook(std::function<void(double)> hook) { snelheidHook_ = std::move(hook); }
    bool bevestiging() const;
    void setBevestiging(bool value);
    bool track() const;
    // Sets TRACK first, so usage events are allowed (or stopped) before the value is stored.
    // Switching it off also erases the analytics client id.
    void setTrack(bool value);
    bool googleAnalyticsQuestionAsked() const;
    void setGoogleAnalyticsQuestionAsked(bool value);
    // The analytics service's identifier of this installation; empty until one is made, and
    // again from the moment tracking is switched off.
    QString analyticsClientId() const;
    void setAnalyticsClientId(const QString& value);

    const SaveWrapper& saveWrapper() const { return wrapper_; }

private:
    void store(const QString& key, const QVariant& value);
    // Reads the record and keeps what it read.
    double readSnelheid();

    ViewConstants& vc_;
    SaveWrapper wrapper_;
    std::optional<double> snelheid_;
    std::function<void(double)> snelheidHook_;
};

} // namespace tarvel
