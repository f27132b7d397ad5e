// Whole runs of the game through its real core and the real GA4 client, wired as the app wires
// them, received by a collector on 127.0.0.1: which usage events leave, at which moment, under
// which client id, in what form, and what a dead service costs the game.
#include "Collector.h"

#include "base/ViewConstants.h"
#include "app/AnalyticsSetup.h"
#include "platform/KeyValueStore.h"
#include "records/Game.h"
#include "records/Party.h"
#include "settings/SaveSettings.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpConfirmExit.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "ui/PopupConfirmResize.h"
#include "ui/PopupConfirmStartWithoutApplyScale.h"
#include "ui/ScreenJoin.h"
#include "ui/TabTools.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUrlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvel {
namespace {

using V = ViewConstants;
using Bid = HumanActions::Bid;

// These two values go into the client through config() and are compared with the query of each
// received request in expectAcceptedByTheService().
const QString MEASUREMENT_ID = QStringLiteral("G-TARVEL01");
const QString SECRET = QStringLiteral("tarvel-usage-test");
// A seed whose first game, with the human going along, is played to its thirteenth trick.
constexpr std::uint64_t SEED = 3;
// Virtual time and clock steps that a whole game stays well inside.
constexpr double GAME_BOUND_MS = 30 * 60 * 1000;
// Counts calls of fireNext() within one runUntil(), so a clock that keeps firing without the
// virtual time moving on still comes to an end.
constexpr int STEP_BOUND = 200000;
// How often act() may succeed before the clock has to move; a screen that kept accepting the same
// action would otherwise hold runUntil() in its inner loop.
constexpr int ACTIONS_PER_STEP = 3;
// Real time, only so that a broken test stops instead of hanging.
constexpr int NETWORK_GUARD_MS = 20000;

// Expected and received events both pass through this function, so a whole run can be compared as
// a list of plain "category/action" strings.
std::string event(const QString& category, const QString& action)
{
    return (category + u'/' + action).toStdString();
}
std::string game(const QString& action)
{
    return event(V::TRACKCODE_CAT_GAME, action);
}
const std::string DIFFICULTY_NORMAL = event(V::TRACKCODE_CAT_DIFFICULTY, V::difficulty_NORMAL);
const std::string TRACKING_OFF = event(V::TRACKCODE_CAT_TRACK_SETTING, V::FALSE);
const std::string TRACKING_ON = event(V::TRACKCODE_CAT_TRACK_SETTING, V::TRUE);
const std::string NEW_GAME = game(V::TRACKCODE_EVENT_GAME_START);
const std::string NEW_ROUND = game(V::TRACKCODE_EVENT_ROUND_START);

// Fourteen events: the game and its thirteen tricks. This holds for a game that is played to the
// last trick, which the test using it checks through isMiserieOrSolo() and the number of rounds.
std::vector<std::string> wholeGame()
{
    std::vector<std::string> events{NEW_GAME};
    events.insert(events.end(), 13, NEW_ROUND);
    return events;
}

// The left operand is taken by value and extended, so the caller's own list stays as it was.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Games in these modes can end before the thirteenth trick, and wholeGame() would then expect too
// many round events.
bool isMiserieOrSolo(const QString& mode)
{
    return mode == V::MODE_MISERIE || mode == V::MODE_OPEN_MISERIE || mode == V::MODE_SOLO ||
           mode == V::MODE_SOLOSLIM;
}

// One event as received, with the client id of the request that carried it. Requests with several
// events would give several of these with the same id.
struct Arrival {
    std::string event;
    QString clientId;
};

// What the Measurement Protocol accepts; anything else the service drops without a word.
void expectAcceptedByTheService(const test::CollectedRequest& request, std::vector<Arrival>& into)
{
    // One letter and at most 39 further characters, so a name is 1 to 40 characters long. Both
    // patterns are static and compiled once for all requests.
    static const QRegularExpression NAME(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,39}$"));
    static const QRegularExpression RESERVED(QStringLiteral("^(_|firebase_|ga_|google_|gtag\\.)"));
    EXPECT_EQ(request.method, "POST");
    const QUrl target(QString::fromLatin1(request.target));
    EXPECT_EQ(target.path(), QStringLiteral("/mp/collect"));
    const QUrlQuery query(target);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("measurement_id"), QUrl::FullyDecoded), MEASUREMENT_ID);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("api_secret"), QUrl::FullyDecoded), SECRET);
    EXPECT_EQ(request.headers.value("content-type"), "application/json");

    // Text that is not valid JSON gives an empty object here, so a broken body fails at the key
    // check below rather than stopping the run.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // keys() returns the names sorted, so comparing with the full list also refuses any additional
    // field. The expected lists must therefore stay in alphabetical order.
    EXPECT_EQ(body.keys(), (QStringList{QStringLiteral("client_id"), QStringLiteral("events")}));
    const QString clientId = body[QStringLiteral("client_id")].toString();
    // fromString() gives a null id for text that is not a UUID, so an empty or garbled client id
    // fails here.
    EXPECT_FALSE(QUuid::fromString(clientId).isNull()) << clientId.toStdString();
    const QJsonArray events = body[QStringLiteral("events")].toArray();
    EXPECT_GE(events.size(), 1);
    EXPECT_LE(events.size(), 25);
    for (const QJsonValue& value : events) {
        const QJsonObject e = value.toObject();
        EXPECT_EQ(e.keys(), (QStringList{QStringLiteral("name"), QStringLiteral("params")}));
        const QString name = e[QStringLiteral("name")].toString();
        EXPECT_TRUE(NAME.match(name).hasMatch()) << name.toStdString();
        EXPECT_FALSE(RESERVED.match(name).hasMatch()) << name.toStdString();
        const QJsonObject params = e[QStringLiteral("params")].toObject();
        EXPECT_LE(params.size(), 25);
        for (auto it = params.begin(); it != params.end(); ++it) {
            EXPECT_TRUE(NAME.match(it.key()).hasMatch()) << it.key().toStdString();
            EXPECT_FALSE(RESERVED.match(it.key()).hasMatch()) << it.key().toStdString();
            // toString() gives an empty text for a value that is no string, which would slip
            // through the length check; hence the separate check of the type.
            EXPECT_TRUE(it.value().isString()) << it.key().toStdString();
            EXPECT_LE(it.value().toString().size(), 100) << it.key().toStdString();
        }
        const QString category = params[QStringLiteral("event_category")].toString();
        // An event is named after its category, except for the tracking setting, which has a name
        // of its own. The category itself still travels in the parameters, and the comparisons in
        // the tests are made from those.
        EXPECT_EQ(name,
                  category == V::TRACKCODE_CAT_TRACK_SETTING ? QStringLiteral("tracking_setting") : category);
        into.push_back({event(category, params[QStringLiteral("event_action")].toString()), clientId});
    }
}

// The collector, the store, seen_ and moments_ last for the whole test, while setup_, table_ and
// human_ are replaced at each startRun(). A test with two runs therefore sees the events of both
// in one list, and the second run finds the settings the first one left.
class UsageEventsTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, because the fixture's collector is a network server
    // and needs the application object.
    static void SetUpTestSuite() { test::ensureApplication(); }

    // Goes through endRun() instead of leaving it to the members, so requests of the last moment
    // are still collected and checked.
    ~UsageEventsTest() override { endRun(); }

    // The default timeout is 20000 ms against a quit wait of 1000 ms, so with a silent service it
    // is the quit wait that runs out first.
    Ga4Analytics::Config config(QUrl baseUrl, int transferTimeoutMs = NETWORK_GUARD_MS) const
    {
        return {.measurementId = MEASUREMENT_ID,
                .apiSecret = SECRET,
                .baseUrl = baseUrl,
                .transferTimeoutMs = transferTimeoutMs};
    }

    // One run of the game on the store every run of the test shares, wired as the app wires it.
    void startRun(double windowWidth = 720, double windowHeight = 900)
    {
        startRun(config(collector.baseUrl()), windowWidth, windowHeight);
    }
    // The previous run is taken down before anything new is made, so two runs are not at work on
    // the shared store at once. useFor() has to come before the TableContext, which is built from
    // the options, and attach() after it, because it needs the finished table. The closing
    // settle() makes whatever the start itself sent a moment of its own, ahead of anything the
    // test does next.
    void startRun(Ga4Analytics::Config analyticsConfig, double windowWidth = 720, double windowHeight = 900)
    {
        endRun();
        setup_ = std::make_unique<AnalyticsSetup>(std::move(analyticsConfig), [this] { onQuit(); });
        TableOptions options;
        options.seed = SEED;
        options.store = &store;
        options.windowWidth = windowWidth;
        options.windowHeight = windowHeight;
        options.wallClockMs = 1234;
        setup_->useFor(options);
        table_ = std::make_unique<TableContext>(options);
        setup_->attach(*table_);
        human_ = std::make_unique<HumanActions>(*table_);
        settle();
    }

    // Before the first run there is no client to settle, hence the check. The objects go in the
    // reverse order of their making: human_ works on the table, and the table is attached to
    // setup_. A second call finds empty pointers and does nothing.
    void endRun()
    {
        if (setup_)
            settle();
        human_.reset();
        table_.reset();
        setup_.reset();
    }

    // The join screen (and the analytics question on a first start); cards are played without
    // asking, as a player who switched the confirmation off.
    void startTable(bool ja)
    {
        ASSERT_TRUE(human().startTable(QStringLiteral("Speler"), V::difficulty_NORMAL, ja));
        settle();
        settings().setBevestiging(false);
    }

    // Everything that was posted has been answered, and what arrived is one moment of the run.
    void settle()
    {
        // Waiting for the pending count to reach zero is what separates one moment from the next:
        // requests sent after this call cannot mix with those sent before it. With settling off
        // there is no wait, and the call takes just what has arrived so far.
        if (settling && client().pendingCount() > 0) {
            ASSERT_TRUE(test::spinUntil([&] { return client().pendingCount() == 0; }, NETWORK_GUARD_MS));
        }
        std::vector<Arrival> moment;
        // seen_ runs on across calls and runs, as the collector keeps its list, so each request is
        // checked and stored once.
        for (; seen_ < collector.requests().size(); ++seen_)
            expectAcceptedByTheService(collector.requests()[seen_], moment);
        if (!moment.empty())
            moments_.push_back(std::move(moment));
        // This turn of the event loop comes after the reading, so requests that arrive during it
        // are picked up by the next settle().
        if (!settling)
            QCoreApplication::processEvents();
    }

    // The human does what the screen asks: deal, go along in the bidding, play the lowest card.
    bool act()
    {
        // One action per call, the first that the table accepts. False means that nothing was
        // asked of the human, or that the action was refused, and tells runUntil() to let the
        // clock go on.
        if (human().pressDeal())
            return true;
        if (human().biddingPopupShown())
            return human().answer(human().troelRoundShown() ? Bid::Troel : Bid::Ja);
        if (human().myTurn())
            if (C_card* card = human().kiesKaart())
                return human().dragCardToTable(card);
        return false;
    }

    // Alternates between the human and the virtual clock until the condition holds. The human acts
    // first, so the condition is tested on the state after those actions. Settling after each
    // action and each clock step keeps the moments small, which lets arrived() check the order
    // between steps. With humanPlays false just the clock moves.
    bool runUntil(const std::function<bool()>& done, bool humanPlays = true)
    {
        // The bound is counted from the present virtual time, so each call gets a full 1800000 ms.
        const double end = clock().now() + GAME_BOUND_MS;
        for (int step = 0; step < STEP_BOUND; ++step) {
            for (int i = 0; humanPlays && i < ACTIONS_PER_STEP && act(); ++i)
                settle();
            if (done())
                return true;
            // False means that nothing is left to fire before the bound; the result is then
            // whatever the condition says now.
            if (!clock().fireNext(end))
                return done();
            settle();
        }
        return false;
    }

    // Until the current or next game has ended and its row is on the score sheet.
    bool playGame()
    {
        // The number of rows is taken at the call, so games booked earlier do not satisfy the
        // condition.
        const std::size_t rows = table().score().size();
        return runUntil([&] { return table().score().size() > rows; });
    }
    bool runUntilNextGame()
    {
        // Needs a party, so the table must have been started. Called in the middle of a game, it
        // plays that game out until the party holds one more.
        const std::size_t games = table().party()->games.size();
        return runUntil([&] { return table().party()->games.size() > games; });
    }
    bool runUntilTrickWon()
    {
        // The old trick is compared by address and not read, so it does not matter whether it
        // still exists. The pointer turning null is no won trick, hence the first half of the
        // condition.
        const Round* before = table().party()->laatsteSlag;
        return runUntil([&] {
            return table().party()->laatsteSlag != nullptr && table().party()->laatsteSlag != before;
        });
    }

    // Null when no pop-up is shown and also when the one shown is of another type, so a test that
    // gets a pointer knows which dialog is up.
    template <typename P> P* shown() const
    {
        return qobject_cast<P*>(table_->table().popupManager()->shownPopup());
    }
    // For dialogs that appear after some clock steps. The human stands still meanwhile. The result
    // can be null after a failure, so callers check it before use.
    template <typename P> P* runUntilShown()
    {
        EXPECT_TRUE(runUntil([&] { return shown<P>() != nullptr; }, false));
        return shown<P>();
    }

    // The events in the order they arrived. Requests of one moment travel side by side and may
    // overtake each other, so within a moment they are put in the order `expected` names them.
    std::vector<std::string> arrived(const std::vector<std::string>& expected) const
    {
        // Example: expected is A, B, C, the first moment brought A and the second C, B. The second
        // starts at position 1, its two events are a permutation of B, C, and they are put in that
        // order. A moment that does not match its slice stays as it arrived, so the failure shows
        // what really came.
        std::vector<std::string> events;
        for (const std::vector<Arrival>& moment : moments_) {
            std::vector<std::string> these;
            for (const Arrival& a : moment)
                these.push_back(a.event);
            const std::size_t at = events.size();
            // Without this check a surplus event would make the slice run past the end of the
            // expected list.
            if (at + these.size() <= expected.size()) {
                const auto slice = expected.begin() + static_cast<std::ptrdiff_t>(at);
                if (std::is_permutation(these.begin(), these.end(), slice))
                    these.assign(slice, slice + static_cast<std::ptrdiff_t>(these.size()));
            }
            events.insert(events.end(), these.begin(), these.end());
        }
        return events;
    }
    // The expected list serves twice, as the order within a moment and as the value to compare
    // with. Missing, surplus and repeated events still fail, since reordering neither adds nor
    // removes any.
    void expectArrived(const std::vector<std::string>& expected) const
    {
        EXPECT_EQ(arrived(expected), expected);
    }

    // One id per event in order of arrival, not rearranged as in arrived(). An index into this
    // list matches the expected list just as far as the moments before it are complete.
    std::vector<QString> clientIds() const
    {
        std::vector<QString> ids;
        for (const auto& moment : moments_)
            for (const Arrival& a : moment)
                ids.push_back(a.clientId);
        return ids;
    }
    QString storedClientId() { return settings().analyticsClientId(); }

    // Takes its figures at the moment of quitting, because more requests may arrive before the
    // test looks at them.
    void onQuit()
    {
        ++quitCount;
        requestsAtQuit = collector.requests().size();
        pendingAtQuit = client().pendingCount();
    }

    // These accessors follow the run's pointers without a check, so they may be used between
    // startRun() and endRun() only.
    HumanActions& human() { return *human_; }
    SaveSettings& settings() { return table_->settings(); }
    platform::Scheduler& clock() { return table_->scheduler(); }
    TableMain& table() { return table_->table(); }
    TabTools& tools() { return *table().toolsTab(); }
    Ga4Analytics& client() { return setup_->client(); }

    test::Collector collector;
    // Outlives the single runs. Assigning an empty store makes the next run a first start again.
    platform::MemoryKeyValueStore store;
    int quitCount = 0;
    std::size_t requestsAtQuit = 0;
    // Minus one cannot be a real count, so a quit that did not happen differs from one with
    // nothing pending.
    int pendingAtQuit = -1;
    // Off for a service that never answers: the run then only turns the event loop over.
    bool settling = true;

private:
    // Declared after the collector and the store, so these three are destroyed before the things
    // they use.
    std::unique_ptr<AnalyticsSetup> setup_;
    std::unique_ptr<TableContext> table_;
    std::unique_ptr<HumanActions> human_;
    std::size_t seen_ = 0;
    std::vector<std::vector<Arrival>> moments_;
};

// Goes through the actions that would be counted after "Ja": a game, the last trick, redealing and
// the exit. The quit itself must still work without consent, hence the count of one.
TEST_F(UsageEventsTest, AfterNeeNotOneRequestLeavesInThisRunOrTheNext)
{
    startRun();
    startTable(false);
    ASSERT_TRUE(playGame());
    ASSERT_TRUE(runUntilTrickWon());
    ASSERT_TRUE(human().pressLaatsteSlag());
    ASSERT_TRUE(human().pressGaTerug());
    ASSERT_TRUE(human().pressHerverdeel(false));
    ASSERT_TRUE(human().pressHerverdeel(true));
    for (const bool ja : {false, true}) {
        tools().exit();
        auto* exit = shown<PopUpConfirmExit>();
        ASSERT_NE(exit, nullptr);
        ja ? exit->ja() : exit->nee();
        settle();
    }
    EXPECT_EQ(quitCount, 1);

    // The question was answered: this start goes from the join screen straight to the table.
    startRun();
    startTable(false);
    ASSERT_TRUE(runUntilNextGame());

    expectArrived({});
    // Looks at the raw requests as well, because a request that carried no event would not show in
    // the list of events.
    EXPECT_TRUE(collector.requests().empty());
    EXPECT_TRUE(storedClientId().isEmpty());
}

TEST_F(UsageEventsTest, JaOnTheFirstStartCountsTheDifficultyTheGameAndItsThirteenTricks)
{
    startRun();
    startTable(true);
    ASSERT_TRUE(playGame());
    // The first game is looked up after the fact to make sure that it really had thirteen tricks;
    // otherwise a wrong count of events could be the fault of the seed.
    const Game* played = table().party()->games.front().get();
    ASSERT_FALSE(isMiserieOrSolo(played->mode)) << "the seed must give a game without an early end";
    ASSERT_EQ(played->rounds.size(), 13u);

    expectArrived(std::vector<std::string>{DIFFICULTY_NORMAL} + wholeGame());
    const QString id = storedClientId();
    EXPECT_FALSE(QUuid::fromString(id).isNull());
    for (const QString& sentUnder : clientIds())
        EXPECT_EQ(sentUnder, id);
}

// The first run has no application start, as consent comes with the answer on the join screen. The
// second finds the consent in the store and sends it before the table is started. Three events in
// all, under one id.
TEST_F(UsageEventsTest, TheNextRunStartsWithApplicationStartUnderTheKeptClientId)
{
    startRun();
    startTable(true);
    const QString id = storedClientId();

    startRun();
    startTable(true);

    expectArrived({DIFFICULTY_NORMAL, game(V::TRACKCODE_EVENT_APPLICATION_START), DIFFICULTY_NORMAL});
    EXPECT_EQ(clientIds(), std::vector<QString>(3, id));
}

// The first five events go out under the old id: difficulty, game, two rounds and the switching
// off. There are two rounds because the next one has begun by the time the first trick is won. The
// sixth, the switching on, has an id of its own, and the last two share the id that is then
// stored.
TEST_F(UsageEventsTest, SwitchingOffSaysFalseThenNothingAndSwitchingOnSaysTrueUnderNewIds)
{
    startRun();
    startTable(true);
    ASSERT_TRUE(runUntilTrickWon());
    const QString before = storedClientId();

    tools().setGoogleAnalytics(false);
    settle();
    EXPECT_TRUE(storedClientId().isEmpty()) << "the id goes with the consent";
    ASSERT_TRUE(playGame());
    ASSERT_TRUE(human().pressLaatsteSlag());
    ASSERT_TRUE(human().pressGaTerug());
    ASSERT_TRUE(human().pressHerverdeel(false));

    tools().setGoogleAnalytics(true);
    settle();
    ASSERT_TRUE(runUntilNextGame());

    expectArrived(
        {DIFFICULTY_NORMAL, NEW_GAME, NEW_ROUND, NEW_ROUND, TRACKING_OFF, TRACKING_ON, NEW_GAME, NEW_ROUND});
    const std::vector<QString> ids = clientIds();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(std::count(ids.begin(), ids.begin() + 5, before), 5) << "off is said while consent still holds";
    const QString after = storedClientId();
    EXPECT_FALSE(QUuid::fromString(after).isNull());
    EXPECT_NE(after, before);
    EXPECT_NE(ids[5], before);
    EXPECT_NE(ids[5], after) << "an id is only kept from the first event sent under the consent";
    EXPECT_EQ(ids[6], after);
    EXPECT_EQ(ids[7], after);
}

// The window is twice the default in both directions, 1440 by 1800 instead of 720 by 900, because
// the zoom tools must be offered. The first run just answers the analytics question, so that the
// second starts with consent and can go through the join screen by hand.
TEST_F(UsageEventsTest, EveryToolAndDialogSendsItsEventOnceAtItsMoment)
{
    constexpr double WIDE = 1440;
    constexpr double TALL = 1800;
    startRun(WIDE, TALL);
    startTable(true);

    startRun(WIDE, TALL);
    ScreenJoin& join = *table().scrJoin();
    ASSERT_TRUE(join.zoomOffered());
    // The slider is moved but the scale is not applied, which is what makes go() ask for
    // confirmation. Cancelling leaves the join screen up, so the second pass can ask again and
    // then start the table.
    join.sliderZoomTriggered(1.5);
    for (const bool ok : {false, true}) {
        join.go();
        auto* confirm = shown<PopupConfirmStartWithoutApplyScale>();
        ASSERT_NE(confirm, nullptr);
        ok ? confirm->ok() : confirm->annuleer();
        settle();
    }
    ASSERT_NE(table().party(), nullptr);
    settings().setBevestiging(false);

    EXPECT_FALSE(human().pressLaatsteSlag()) << "no trick was won yet";
    ASSERT_TRUE(runUntilTrickWon());
    ASSERT_TRUE(human().pressLaatsteSlag());
    settle();
    ASSERT_TRUE(human().pressGaTerug());

    ASSERT_TRUE(tools().zoomOffered());
    enum class Answer { Ok, Annuleer, CountdownEnds };
    // Confirming counts as a resize, while cancelling and letting the countdown end both count as
    // a cancel, hence one and two of them in the expected list. The human does not play during the
    // waits, as a further trick would add a round event.
    for (const auto& [zoom, answer] : {std::pair{1.5, Answer::Ok}, std::pair{1.2, Answer::Annuleer},
                                       std::pair{1.8, Answer::CountdownEnds}}) {
        tools().sliderZoomTriggered(zoom);
        tools().herschaal();
        auto* confirm = runUntilShown<PopupConfirmResize>();
        ASSERT_NE(confirm, nullptr);
        if (answer == Answer::Ok)
            confirm->ok();
        else if (answer == Answer::Annuleer)
            confirm->annuleer();
        else
            ASSERT_TRUE(runUntil([&] { return shown<PopupConfirmResize>() == nullptr; }, false));
        settle();
    }

    for (const bool ok : {false, true}) {
        tools().herverdeelKaarten();
        // Settling here puts the button and the answer into separate moments, so their order is
        // really checked.
        settle();
        auto* confirm = shown<PopupConfirmHerverdeel>();
        ASSERT_NE(confirm, nullptr);
        ok ? confirm->ok() : confirm->annuleer();
        settle();
    }

    for (const bool ja : {false, true}) {
        tools().exit();
        auto* exit = runUntilShown<PopUpConfirmExit>();
        ASSERT_NE(exit, nullptr);
        ja ? exit->ja() : exit->nee();
        settle();
    }
    // The window is not gone yet, and the table plays on a moment: nothing of it is counted.
    ASSERT_TRUE(runUntilTrickWon());

    const std::vector<std::string> expected{
        DIFFICULTY_NORMAL,
        game(V::TRACKCODE_EVENT_APPLICATION_START),
        game(V::TRACKCODE_EVENT_START_RESIZE_CANCEL),
        game(V::TRACKCODE_EVENT_START_RESIZE_OK),
        DIFFICULTY_NORMAL,
        NEW_GAME,
        NEW_ROUND,
        NEW_ROUND,
        game(V::TRACKCODE_EVENT_LAATSTE_SLAG_BUTTON),
        game(V::TRACKCODE_EVENT_RESIZE),
        game(V::TRACKCODE_EVENT_RESIZE_CANCEL),
        game(V::TRACKCODE_EVENT_RESIZE_CANCEL),
        game(V::TRACKCODE_EVENT_HERVERDEEL_BUTTON),
        game(V::TRACKCODE_EVENT_HERVERDEEL_CANCEL),
        game(V::TRACKCODE_EVENT_HERVERDEEL_BUTTON),
        game(V::TRACKCODE_EVENT_HERVERDEEL_OK),
        game(V::TRACKCODE_EVENT_APPLICATION_EXIT_CANCEL),
        game(V::TRACKCODE_EVENT_APPLICATION_EXIT),
    };
    // Eighteen events, the first from the first run and the others from the second.
    expectArrived(expected);
    EXPECT_EQ(quitCount, 1);
    // Compares requests with events, which works because each event travels in a request of its
    // own.
    EXPECT_EQ(requestsAtQuit, expected.size()) << "the exit is delivered before the application ends";
    EXPECT_EQ(pendingAtQuit, 0);
}

// Either the connection is made and the request gets no reply, or the connection is refused.
enum class DeadService { NeverAnswers, Unreachable };

class UsageEventsDeadServiceTest : public UsageEventsTest, public ::testing::WithParamInterface<DeadService> {
protected:
    // Each undelivered event leaves a line; here they are expected, so they stay out of the log.
    void SetUp() override
    {
        // The handler is set for the whole process and swallows all Qt messages, so TearDown() has
        // to put the old one back for the tests that follow.
        previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    // To be called after the run with the live service, because neverAnswer() silences the same
    // collector for the rest of the test.
    QUrl deadServiceUrl()
    {
        if (GetParam() == DeadService::NeverAnswers) {
            collector.neverAnswer();
            return collector.baseUrl();
        }
        // Port 0 lets the system choose a free port. The probe closes when the function returns,
        // which leaves an address on which nothing listens.
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
    }

    // The first game of a first start with "Ja", then "Exit" and "Ja"; when the row was booked.
    double playAndQuit()
    {
        startTable(true);
        EXPECT_TRUE(playGame());
        // Virtual time, read before the exit, so the wait for the network at quitting is not part
        // of it.
        const double bookedAt = clock().now();
        tools().exit();
        auto* exit = shown<PopUpConfirmExit>();
        EXPECT_NE(exit, nullptr);
        if (exit != nullptr)
            exit->ja();
        return bookedAt;
    }

    QtMessageHandler previousHandler = nullptr;
};

// Plays the same first game twice, with the live service and then with a dead one, and compares
// the virtual times at which it was booked. The seed is the same and the store is emptied, so both
// runs send the same sixteen events: one difficulty, fourteen for the game and one exit.
TEST_P(UsageEventsDeadServiceTest, AWholeGamePlaysAtFullSpeedAndQuittingWaitsOnlyItsSecond)
{
    startRun();
    const double withService = playAndQuit();
    // The difficulty, the game with its tricks, the exit.
    const int sent = 1 + static_cast<int>(wholeGame().size()) + 1;
    const std::size_t answered = collector.requests().size();
    ASSERT_EQ(answered, static_cast<std::size_t>(sent));
    quitCount = 0;

    // The order matters: the first run is settled and taken down while settling is still on, then
    // its store is emptied, and settling goes off before startRun(), which settles too.
    endRun();
    store = {};
    settling = false;
    startRun(config(deadServiceUrl()));
    const double withoutService = playAndQuit();
    EXPECT_EQ(withoutService, withService) << "the game never waits for the network";
    // The quit callback must have run by the time ja() returns, since nothing turns the event loop
    // in between.
    EXPECT_EQ(quitCount, 1);
    static_assert(Ga4Analytics::QUIT_WAIT_MS == 1000);
    if (GetParam() == DeadService::NeverAnswers) {
        // Quitting gave up at its bound, long before any of the transfers would have.
        EXPECT_EQ(pendingAtQuit, sent);
        // At least one request has to reach the silent collector; this tells a service that gives
        // no reply from one that was not called. The settle() after it checks the form of what
        // arrived.
        ASSERT_TRUE(collector.waitForRequests(answered + 1, NETWORK_GUARD_MS));
        settle();
    } else {
        EXPECT_EQ(pendingAtQuit, 0) << "refused at once, so nothing was left to wait for";
        // The client was made anew for this run, so its count holds the failures of this run
        // alone.
        EXPECT_EQ(client().failedCount(), sent);
        EXPECT_EQ(collector.requests().size(), answered);
    }
}

INSTANTIATE_TEST_SUITE_P(Services, UsageEventsDeadServiceTest,
                         ::testing::Values(DeadService::NeverAnswers, DeadService::Unreachable),
                         [](const auto& info) {
                             // Used as the ending of the test names, where Google Test allows
                             // letters, digits and underscores.
                             return info.param == DeadService::NeverAnswers ? "NeverAnswers" : "Unreachable";
                         });

} // namespace
} // namespace tarvel
