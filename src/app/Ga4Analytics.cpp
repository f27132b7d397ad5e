// The GA4 Measurement Protocol client.
#include "Ga4Analytics.h"

#include "Ga4BuildConfig.h"
#include "platform/Ga4Event.h"

#include <QDebug>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUuid>

#include <utility>

namespace tarvel {

namespace {

QString newClientId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QUrl collectUrl(const Ga4Analytics::Config& config)
{
    QUrl url = config.baseUrl;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + QStringLiteral("/mp/collect"));
    // Encoded by hand: a query item would leave '+' and '&' in a secret ambiguous.
    url.setQuery(QStringLiteral("measurement_id=%1&api_secret=%2")
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(config.measurementId)),
                          QString::fromLatin1(QUrl::toPercentEncoding(config.apiSecret))),
                 QUrl::StrictMode);
    return url;
}

} // namespace

Ga4Analytics::Ga4Analytics(Config config, IdStore idStore, QObject* parent)
    : QObject(parent), config_(std::move(config)), idStore_(std::move(idStore)),
      collectUrl_(collectUrl(config_))
{
}

Ga4Analytics::~Ga4Analytics()
{
    // Requests still in flight are aborted with the manager; that is not a failure worth a line.
    for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>())
        disconnect(reply, nullptr, this, nullptr);
}

Ga4Analytics::Config Ga4Analytics::buildConfig()
{
    Config config;
    config.measurementId = QString::fromUtf8(ga4build::MEASUREMENT_ID);
    config.apiSecret = QString::fromUtf8(ga4build::API_SECRET);
    return config;
}

bool Ga4Analytics::isConfigured() const
{
    return !config_.measurementId.isEmpty() && !config_.apiSecret.isEmpty();
}

void Ga4Analytics::trackEvent(const QString& category, const QString& action)
{
    if (!isConfigured())
        return;
    QNetworkRequest request(collectUrl_);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(config_.transferTimeoutMs);
    // A redirect would carry the secret to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // No cookie and no system language: the event and the client id are all the service learns.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept-Language", "*");

    QNetworkReply* reply =
        network_.post(request, platform::ga4::requestBody(clientId(), {{category, action}}));
    ++pending_;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { settle(reply); });
}

void Ga4Analytics::forgetClientId()
{
    clientId_.clear();
    if (idStore_.write)
        idStore_.write(QString());
}

QString Ga4Analytics::clientId()
{
    const bool allowed = idStore_.trackingAllowed && idStore_.trackingAllowed();
    if (!allowed) {
        // An id left behind from a time the player allowed tracking is not kept.
        if (!clientId_.isEmpty() || (idStore_.read && !idStore_.read().isEmpty()))
            forgetClientId();
        if (runOnlyId_.isEmpty())
            runOnlyId_ = newClientId();
        return runOnlyId_;
    }
    // The store has the last word: an id it no longer holds (the settings erase it whenever
    // tracking is switched off) is never used again, even by this run.
    const QString stored = idStore_.read ? idStore_.read() : clientId_;
    if (QUuid::fromString(stored).isNull()) {
        clientId_ = newClientId();
        if (idStore_.write)
            idStore_.write(clientId_);
    } else {
        clientId_ = stored;
    }
    return clientId_;
}

void Ga4Analytics::settle(QNetworkReply* reply)
{
    reply->deleteLater();
    --pending_;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        ++failed_;
        // Never the reply's errorString: it quotes the whole address, secret and all.
        const char* error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        qDebug().noquote() << QStringLiteral("Usage event not delivered (%1, HTTP %2) to %3")
                                  .arg(QString::fromLatin1(error ? error : "unknown error"))
                                  .arg(status)
                                  .arg(redactedCollectUrl());
    }
    if (pending_ == 0 && waitLoop_)
        waitLoop_->quit();
}

QString Ga4Analytics::redactedCollectUrl() const
{
    return collectUrl_.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) +
           QStringLiteral("?measurement_id=%1&api_secret=<redacted>").arg(config_.measurementId);
}

bool Ga4Analytics::waitForPending(int maxMs)
{
    if (pending_ == 0)
        return true;
    if (maxMs <= 0)
        return false;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(maxMs);
    QEventLoop* outer = std::exchange(waitLoop_, &loop);
    loop.exec();
    waitLoop_ = outer;
    return pending_ == 0;
}

} // namespace tarvel
