// The real client sending real requests to a collector on 127.0.0.1.
#include "Collector.h"

#include "app/Ga4Analytics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QUrlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

namespace tarvel {
namespace {

using test::Collector;
using test::spinUntil;

// Characters that must survive the query's encoding.
const QString SECRET = QStringLiteral("Zr7+kW/q=x&Tarvel-Secret_9");
const QString MEASUREMENT_ID = QStringLiteral("G-TARVEL01");

// A Qt message handler is a plain function without state, so what it catches has to live at
// namespace scope. SetUp empties the list, which lets each test count its own messages.
QStringList capturedMessages;

// Keeps the text whatever its type, so a test that expects one captured message also states that
// Qt logged nothing else meanwhile.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages.append(message);
}

// The settings store as the client sees it, with the player's consent.
struct FakeSettings {
    QString clientId;
    // Read anew through trackingAllowed at each call, so a test can change the consent between two
    // events of the same client.
    bool track = true;
    // Calls are counted, not just their results: a test can then tell an id that was written once
    // from one that was written again with the same value.
    int reads = 0;
    int writes = 0;

    // The callbacks hold a pointer to this object, so it must outlive each client made from it and
    // must stay where it is. The fixture owns it and the clients are locals of the test bodies,
    // which end first.
    Ga4Analytics::IdStore store()
    {
        // The comma expression first counts the call and then yields the id, so both happen in one
        // return.
        return {.read = [this] { return ++reads, clientId; },
                .write = [this](const QString& id) { ++writes, clientId = id; },
                .trackingAllowed = [this] { return track; }};
    }
};

// The clients under test are made inside each test, not here, because their configuration differs
// and some tests need two runs on the same settings. The collector and the settings are members
// and so outlive them.
class Ga4AnalyticsTest : public ::testing::Test {
protected:
    // Before the fixture's collector is made: a server needs the application's event loop.
    static void SetUpTestSuite() { test::ensureApplication(); }

    void SetUp() override
    {
        capturedMessages.clear();
        // The handler is process-wide. The one it replaces is kept so that TearDown can put it
        // back, which GoogleTest also runs after a failed assertion in the body.
        previousHandler = qInstallMessageHandler(captureMessage);
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    // The default of 2000 ms lies well under the 10000 ms that spinUntil and waitForRequests
    // allow, so a transfer that hangs is counted as failed before a waiting test gives up.
    Ga4Analytics::Config config(QUrl baseUrl, int timeoutMs = 2000) const
    {
        return {.measurementId = MEASUREMENT_ID,
                .apiSecret = SECRET,
                .baseUrl = baseUrl,
                .transferTimeoutMs = timeoutMs};
    }

    // A body that is no valid JSON gives an empty object, so it shows up as missing keys in the
    // checks that follow.
    static QJsonObject bodyOf(const test::CollectedRequest& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }
    static QString clientIdOf(const test::CollectedRequest& request)
    {
        return bodyOf(request)[QStringLiteral("client_id")].toString();
    }

    // Looks for the secret both as written and percent-encoded, because a logged URL would carry
    // the encoded form, with %2B for the plus sign and %26 for the ampersand. An empty list
    // passes, so the tests that call this also check that a message was captured.
    void expectSecretNeverPrinted() const
    {
        for (const QString& message : capturedMessages) {
            EXPECT_FALSE(message.contains(SECRET)) << message.toStdString();
            EXPECT_FALSE(message.contains(QString::fromLatin1(QUrl::toPercentEncoding(SECRET))))
                << message.toStdString();
        }
    }

    QtMessageHandler previousHandler = nullptr;
    Collector collector;
    FakeSettings settings;
};

TEST_F(Ga4AnalyticsTest, PostsOneJsonEventToTheCollectPath)
{
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    analytics.trackEvent(QStringLiteral("tracking setting"), QStringLiteral("true"));
    ASSERT_TRUE(collector.waitForRequests(1));

    // This refers into the collector's vector, which may move its elements when another request
    // comes in. It stays valid here because the test sends a single event.
    const test::CollectedRequest& request = collector.requests()[0];
    EXPECT_EQ(request.method, "POST");
    const QUrl target(QString::fromLatin1(request.target));
    EXPECT_EQ(target.path(), QStringLiteral("/mp/collect"));
    const QUrlQuery query(target);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("measurement_id"), QUrl::FullyDecoded), MEASUREMENT_ID);
    // An ampersand left unescaped would end the item early and a plus or equals sign could be
    // misread, so equality after full decoding shows that the client encoded the value properly.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("api_secret"), QUrl::FullyDecoded), SECRET);
    EXPECT_EQ(request.headers.value("content-type"), "application/json");

    const QJsonObject body = bodyOf(request);
    // QJsonObject returns its keys sorted, so the list is compared in alphabetical order, and a
    // further key in the body would fail the test.
    EXPECT_EQ(body.keys(), (QStringList{QStringLiteral("client_id"), QStringLiteral("events")}));
    // QUuid gives the null id for text it cannot parse, so this checks the form of the id without
    // knowing its value.
    EXPECT_FALSE(QUuid::fromString(body[QStringLiteral("client_id")].toString()).isNull());
    const QJsonArray events = body[QStringLiteral("events")].toArray();
    ASSERT_EQ(events.size(), 1);
    // The category appears twice: folded to tracking_setting as the event name, and with its space
    // intact as a parameter. Comparing whole objects also rules out extra fields.
    const QJsonObject expected{
        {QStringLiteral("name"), QStringLiteral("tracking_setting")},
        {QStringLiteral("params"),
         QJsonObject{{QStringLiteral("event_category"), QStringLiteral("tracking setting")},
                     {QStringLiteral("event_action"), QStringLiteral("true")}}}};
    EXPECT_EQ(events[0].toObject(), expected);

    // The collector has the request before the client has handled the answer, so the pending count
    // needs more turns of the event loop to reach zero.
    ASSERT_TRUE(spinUntil([&] { return analytics.pendingCount() == 0; }));
    EXPECT_EQ(analytics.failedCount(), 0);
}

TEST_F(Ga4AnalyticsTest, LongTextsArriveCutToTheirLimits)
{
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    // The one category of 60 characters is put to both limits: as a name it is cut to 40, as a
    // parameter it stays whole because 60 is under 100. The action shrinks from 300 to 100.
    analytics.trackEvent(QString(60, u'g'), QString(300, u'a')); // names stop at 40, texts at 100
    ASSERT_TRUE(collector.waitForRequests(1));
    const QJsonObject event =
        bodyOf(collector.requests()[0])[QStringLiteral("events")].toArray()[0].toObject();
    EXPECT_EQ(event[QStringLiteral("name")].toString(), QString(40, u'g'));
    const QJsonObject params = event[QStringLiteral("params")].toObject();
    EXPECT_EQ(params[QStringLiteral("event_category")].toString(), QString(60, u'g'));
    EXPECT_EQ(params[QStringLiteral("event_action")].toString(), QString(100, u'a'));
}

TEST_F(Ga4AnalyticsTest, TheClientIdIsMadeOnceKeptInTheSettingsAndReusedNextRun)
{
    {
        // The block destroys the first client before the next is made, so the second can know the
        // id only from the settings.
        Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
        analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application start"));
        analytics.trackEvent(QStringLiteral("game"), QStringLiteral("start new game"));
        ASSERT_TRUE(collector.waitForRequests(2));
        EXPECT_TRUE(analytics.waitForPending(10000));
    }
    Ga4Analytics nextRun(config(collector.baseUrl()), settings.store());
    nextRun.trackEvent(QStringLiteral("game"), QStringLiteral("application start"));
    ASSERT_TRUE(collector.waitForRequests(3));

    EXPECT_FALSE(settings.clientId.isEmpty());
    // Three events from two clients lead to one write: the first event makes the id, the second
    // reuses it and the next run reads it back.
    EXPECT_EQ(settings.writes, 1);
    for (const test::CollectedRequest& request : collector.requests())
        EXPECT_EQ(clientIdOf(request), settings.clientId);
}

TEST_F(Ga4AnalyticsTest, SwitchingTrackingOffThrowsTheIdAwayAndOnMakesANewOne)
{
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("start new game"));
    // The switch: its event goes first, then the setting is stored and the id forgotten.
    analytics.trackEvent(QStringLiteral("tracking setting"), QStringLiteral("false"));
    settings.track = false;
    analytics.forgetClientId();
    EXPECT_TRUE(settings.clientId.isEmpty());

    // The client does not hold events back when trackingAllowed says no. It sends them under an id
    // that never reaches the settings, and both events of this stretch share it.
    analytics.trackEvent(QStringLiteral("difficulty"), QStringLiteral("NORMAL"));
    analytics.trackEvent(QStringLiteral("tracking setting"), QStringLiteral("true"));
    EXPECT_TRUE(settings.clientId.isEmpty()) << "no id is kept while tracking is off";
    settings.track = true;
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("start new game"));
    ASSERT_TRUE(collector.waitForRequests(5));

    // Five events go out under three ids: two under the kept id, two under the temporary one, and
    // the last under a fresh id that matches neither and is stored.
    const auto& requests = collector.requests();
    const QString first = clientIdOf(requests[0]);
    EXPECT_EQ(clientIdOf(requests[1]), first);
    const QString whileOff = clientIdOf(requests[2]);
    EXPECT_EQ(clientIdOf(requests[3]), whileOff);
    EXPECT_NE(whileOff, first);
    const QString afterOn = clientIdOf(requests[4]);
    EXPECT_NE(afterOn, first);
    EXPECT_NE(afterOn, whileOff);
    EXPECT_EQ(settings.clientId, afterOn);
}

TEST_F(Ga4AnalyticsTest, WithoutConsentAnIdLeftInTheSettingsIsErasedAndNotSent)
{
    // A well-formed id, so the missing consent is the only reason to reject it.
    settings.clientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Copied first, because the client is expected to clear the field.
    const QString leftOver = settings.clientId;
    settings.track = false;
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    analytics.trackEvent(QStringLiteral("difficulty"), QStringLiteral("EASY"));
    ASSERT_TRUE(collector.waitForRequests(1));
    // No call to forgetClientId was made: sending an event without consent is enough to erase the
    // stored id.
    EXPECT_TRUE(settings.clientId.isEmpty());
    EXPECT_NE(clientIdOf(collector.requests()[0]), leftOver);
}

TEST_F(Ga4AnalyticsTest, WithoutMeasurementIdOrSecretNothingIsSentAndNoIdMade)
{
    Ga4Analytics::Config noId = config(collector.baseUrl());
    noId.measurementId.clear();
    Ga4Analytics::Config noSecret = config(collector.baseUrl());
    noSecret.apiSecret.clear();
    // Each configuration lacks one of the two values, which shows that either gap alone switches
    // the client off.
    for (const Ga4Analytics::Config& unconfigured : {noId, noSecret}) {
        Ga4Analytics analytics(unconfigured, settings.store());
        EXPECT_FALSE(analytics.isConfigured());
        analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application start"));
        EXPECT_EQ(analytics.pendingCount(), 0);
        // With nothing pending the wait succeeds even with a bound of 0 ms, so an unconfigured
        // client cannot delay a caller.
        EXPECT_TRUE(analytics.waitForPending(0));
    }
    // Both counters only go up, so a sum of zero means that the settings were not even read.
    EXPECT_EQ(settings.reads + settings.writes, 0);

    // A configured client's request is the first and only one the collector sees.
    Ga4Analytics configured(config(collector.baseUrl()), settings.store());
    configured.trackEvent(QStringLiteral("game"), QStringLiteral("application exit"));
    ASSERT_TRUE(collector.waitForRequests(1));
    EXPECT_TRUE(configured.waitForPending(10000));
    ASSERT_EQ(collector.requests().size(), 1u);
    EXPECT_EQ(clientIdOf(collector.requests()[0]), settings.clientId);
}

TEST_F(Ga4AnalyticsTest, TheDefaultServiceIsGoogleOverHttpsWithAFiveSecondTimeout)
{
    const Ga4Analytics::Config defaults;
    EXPECT_EQ(defaults.baseUrl, QUrl(QStringLiteral("https://www.google-analytics.com")));
    EXPECT_EQ(defaults.transferTimeoutMs, 5000);
}

TEST_F(Ga4AnalyticsTest, AClosedPortCostsTheCallerNothingAndIsCountedOnce)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port. The probe is closed at the end of the block,
        // which leaves a port number that nobody listens on.
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    Ga4Analytics analytics(config(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort))),
                           settings.store());
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application start"));
    // trackEvent returns before the connection has been tried: the event is pending, and the
    // failure can only be noticed once the event loop runs.
    EXPECT_EQ(analytics.pendingCount(), 1);
    EXPECT_EQ(analytics.failedCount(), 0);

    ASSERT_TRUE(spinUntil([&] { return analytics.failedCount() == 1; }));
    EXPECT_EQ(analytics.pendingCount(), 0);
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(capturedMessages.size(), 1);
    EXPECT_TRUE(capturedMessages[0].contains(QStringLiteral("api_secret=<redacted>")));
    expectSecretNeverPrinted();
}

TEST_F(Ga4AnalyticsTest, ACollectorThatNeverAnswersIsGivenUpAfterTheTransferTimeout)
{
    collector.neverAnswer();
    // A timeout of 200 ms keeps the test short. The request does arrive, so the failure counted
    // later comes from the missing answer and not from the connection.
    Ga4Analytics analytics(config(collector.baseUrl(), 200), settings.store());
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("start new round"));
    EXPECT_EQ(analytics.pendingCount(), 1);
    ASSERT_TRUE(collector.waitForRequests(1));
    EXPECT_EQ(analytics.failedCount(), 0);

    ASSERT_TRUE(spinUntil([&] { return analytics.failedCount() == 1; }));
    EXPECT_EQ(analytics.pendingCount(), 0);
    EXPECT_EQ(capturedMessages.size(), 1);
    expectSecretNeverPrinted();
}

TEST_F(Ga4AnalyticsTest, WaitForPendingGivesUpAtItsBound)
{
    collector.neverAnswer();
    // With ten minutes for the transfer, only the bound given to waitForPending can end the waits
    // below.
    Ga4Analytics analytics(config(collector.baseUrl(), 600000), settings.store());
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application exit"));
    ASSERT_TRUE(collector.waitForRequests(1));

    EXPECT_FALSE(analytics.waitForPending(0));
    EXPECT_FALSE(analytics.waitForPending(50));
    // Giving up the wait does not give up the request: it is still pending and has not become a
    // failure.
    EXPECT_EQ(analytics.pendingCount(), 1);
    EXPECT_EQ(analytics.failedCount(), 0);
}

TEST_F(Ga4AnalyticsTest, WaitForPendingReturnsOnceTheAnswersAreIn)
{
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application exit"));
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application exit cancel"));
    // Both events count as pending as soon as they are tracked, before the event loop has run.
    EXPECT_EQ(analytics.pendingCount(), 2);
    EXPECT_TRUE(analytics.waitForPending(10000));
    EXPECT_EQ(analytics.pendingCount(), 0);
    EXPECT_EQ(analytics.failedCount(), 0);
    EXPECT_EQ(collector.requests().size(), 2u);
}

struct RefusalCase {
    // The status is also looked for as text in the logged message, so each case must use a number
    // that the message would not contain otherwise.
    int status;
    QByteArray headers;
};

// Adds a parameter to the fixture, so the refusals run with the same collector, settings and
// message capture as the other tests.
class Ga4AnalyticsRefusalTest : public Ga4AnalyticsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Ga4AnalyticsRefusalTest, AnAnswerOutsideTwoHundredsIsCountedWithoutTheSecret)
{
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    collector.answerWith(GetParam().status, GetParam().headers);
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("resize"));
    ASSERT_TRUE(spinUntil([&] { return analytics.failedCount() == 1; }));
    EXPECT_EQ(analytics.pendingCount(), 0);
    EXPECT_EQ(collector.requests().size(), 1u) << "a redirect is never followed";
    ASSERT_EQ(capturedMessages.size(), 1);
    EXPECT_TRUE(capturedMessages[0].contains(QString::number(GetParam().status)));
    expectSecretNeverPrinted();
}

// The redirect points back to the same collector, so following it would show up there as a second
// request.
INSTANTIATE_TEST_SUITE_P(Statuses, Ga4AnalyticsRefusalTest,
                         ::testing::Values(RefusalCase{404, {}}, RefusalCase{500, {}},
                                           RefusalCase{302, "Location: /mp/collect?again=1\r\n"}));

TEST_F(Ga4AnalyticsTest, NoCookieOrSystemLanguageTravelsWithTheEvents)
{
    collector.answerWith(204, "Set-Cookie: visitor=tarvel; Path=/\r\n");
    Ga4Analytics analytics(config(collector.baseUrl()), settings.store());
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("application start"));
    // The answer carrying the cookie must be in before the second event leaves, otherwise the
    // client would have no cookie that it could send back.
    ASSERT_TRUE(analytics.waitForPending(10000));
    analytics.trackEvent(QStringLiteral("game"), QStringLiteral("start new game"));
    ASSERT_TRUE(collector.waitForRequests(2));
    for (const test::CollectedRequest& request : collector.requests()) {
        EXPECT_FALSE(request.headers.contains("cookie"));
        // Qt fills in Accept-Language from the system locale when a request does not set it. The
        // fallback lets the test pass if the header is absent or is a bare star.
        EXPECT_EQ(request.headers.value("accept-language", "*"), "*");
    }
}

} // namespace
} // namespace tarvel
