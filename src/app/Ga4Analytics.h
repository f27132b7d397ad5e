// Sends the game's usage events to Google Analytics 4 over the Measurement Protocol: one small
// HTTPS POST per event, fire and forget, and nothing at all when no property is configured.
#pragma once

#include "platform/AnalyticsClient.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QEventLoop;
class QNetworkReply;

namespace tarvel {

class Ga4Analytics final : public QObject, public platform::AnalyticsClient {
    Q_OBJECT

public:
    static constexpr const char* DEFAULT_BASE_URL = "https://www.google-analytics.com";
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 5000;
    // How long quitting may wait for events still on their way.
    static constexpr int QUIT_WAIT_MS = 1000;

    struct Config {
        QString measurementId;
        QString apiSecret;
        QUrl baseUrl = QUrl(QString::fromLatin1(DEFAULT_BASE_URL));
        int transferTimeoutMs = DEFAULT_TRANSFER_TIMEOUT_MS;
    };

    // Where the installation's client id is kept (the settings store) and whether the player
    // allows tracking right now. A missing callback means "nothing stored" / "not allowed".
    struct IdStore {
        std::function<QString()> read;
        std::function<void(const QString&)> write; // an empty text erases the id
        std::function<bool()> trackingAllowed;
    };

    Ga4Analytics(Config config, IdStore idStore, QObject* parent = nullptr);
    ~Ga4Analytics() override;

    // The measurement id and secret this build was configured with (empty unless given to CMake).
    static Config buildConfig();

    bool isConfigured() const;

    // Returns at once; a failed send is only counted.
    void trackEvent(const QString& category, const QString& action) override;

    // The player switched tracking off: the stored id is erased. Until tracking is allowed again,
    // the events that need no consent carry an id made for this run only and never stored.
    void forgetClientId();

    int pendingCount() const { return pending_; }
    int failedCount() const { return failed_; }
    // Runs the event loop until no request is in flight or maxMs have passed; true when none is left.
    bool waitForPending(int maxMs);

private:
    QString clientId();
    void settle(QNetworkReply* reply);
    QString redactedCollectUrl() const;

    Config config_;
    IdStore idStore_;
    QUrl collectUrl_;
    QString clientId_;
    QString runOnlyId_;
    int pending_ = 0;
    int failed_ = 0;
    QEventLoop* waitLoop_ = nullptr;
    QNetworkAccessManager network_;
};

} // namespace tarvel
