// Every view of a screen, tab and dialog loads against its real view-model without a single
// warning, and its default control answers from the keyboard through the view-model.
#include "app/AtlasImageProvider.h"
#include "app/PictureImageProvider.h"
#include "app/Atlas.h"
#include "UiFixture.h"
#include "table/Announcer.h"
#include "table/KeyboardPlay.h"
#include "table/TableContext.h"
#include "ui/GameTabs.h"
#include "ui/PopUpConfirmExit.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "ui/PopupConfirmResize.h"
#include "ui/PopupConfirmStartWithoutApplyScale.h"
#include "ui/PopupDeal.h"
#include "ui/PopupInfo.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupLaatsteSlag.h"
#include "ui/PopupMessage.h"
#include "ui/PopupOpenMiserie.h"
#include "ui/PopupQuestion.h"
#include "ui/ResultBanner.h"
#include "ui/PopupStatistieken.h"
#include "ui/PopupVerderSpelen.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

// Pulls the statically linked QML module into the test program. Without it the linker may leave
// the module's registration out, and the views could not be loaded.
Q_IMPORT_QML_PLUGIN(TarvelPlugin)

namespace tarvel {
namespace {

// A Qt message handler is a plain function without captures, so the list it fills has to be
// reachable from everywhere.
QStringList& warnings()
{
    static QStringList list;
    return list;
}

// Keeps warnings and anything more serious, and passes nothing on to the handler that was there
// before. Debug and info messages are dropped.
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
}

// Gives null when the popup is of another type.
template <typename P> P* ctx_cast(Popup* popup)
{
    return qobject_cast<P*>(popup);
}

// The resize dialog cannot be made without an opener. These tests look only at the dialog, so both
// calls do nothing.
struct NoOpener : ZoomOpener {
    void resetSlider() override {}
    void resize() override {}
};

class QmlViewsTest : public ::testing::Test {
protected:
    // The list is emptied and the handler installed last, so only messages from the test itself
    // count. If the atlas does not load, the handler is never installed; previous is then still
    // null, and TearDown leaves Qt with its default handler.
    void SetUp() override
    {
        ctx.setStage(720, 900);
        ASSERT_TRUE(atlas.load(QStringLiteral(":/assets/atlas.png"), QStringLiteral(":/assets/atlas.json")));
        warnings().clear();
        previous = qInstallMessageHandler(recordWarning);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    // Shows the view with these properties; the view must load and say nothing.
    // afterLoad runs as soon as the view is made, before the view is shown: as the table fills
    // a dialog in right after it handed it over.
    QQuickView& show(const QString& view, const QVariantMap& properties,
                     const std::function<void()>& afterLoad = {})
    {
        // A new window for each view: the one shown before is destroyed here, so a reference
        // returned earlier is no longer valid.
        window = std::make_unique<QQuickView>();
        // The engine takes ownership of the providers. They have to be there before the source is
        // set, because the view asks for its pictures while it loads.
        window->engine()->addImageProvider(QString::fromLatin1(AtlasImageProvider::ID),
                                           new AtlasImageProvider(atlas));
        window->engine()->addImageProvider(
            QString::fromLatin1(PictureImageProvider::ID),
            new PictureImageProvider({{QStringLiteral("aces"), QStringLiteral(":/assets/aces.png")}}));
        window->setResizeMode(QQuickView::SizeRootObjectToView);
        // As behind a dialog: the table dimmed by the dark layer.
        window->setColor(QColor(0x2e, 0x35, 0x30));
        QVariantMap withStage = properties;
        // Only the dialogs have a stage property. Setting it on another view would itself give a
        // warning, and a warning fails the test.
        stageItem = std::make_unique<QQuickItem>();
        if (view.startsWith(QLatin1String("Popup")))
            withStage.insert(QStringLiteral("stage"), QVariant::fromValue(stageItem.get()));
        // Has to come before setSource, which makes the view at once: a required property that is
        // missing then stops it from loading.
        window->setInitialProperties(withStage);
        window->setSource(QUrl(QStringLiteral("qrc:/Tarvel/%1.qml").arg(view)));
        // The view exists by now but has not been shown, so what is filled in here has to reach it
        // through its bindings.
        if (afterLoad)
            afterLoad();
        EXPECT_EQ(window->status(), QQuickView::Ready) << view.toStdString();
        // The window is the stage, as in the game at zoom 1.
        window->resize(static_cast<int>(ctx.vc.tableStageWidth), static_cast<int>(ctx.vc.tableStageHeight));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Runs the event loop for a moment, so that warnings from the first frames are in the list
        // before it is checked.
        QTest::qWait(20);
        // The list is not emptied between two views of one test, so a warning from an earlier view
        // is reported again for each later one.
        EXPECT_TRUE(warnings().isEmpty())
            << view.toStdString() << ": " << warnings().join('\n').toStdString();
        // Kept for a look at the views: build/tests/e2e/views/.
        QDir().mkpath(QStringLiteral(QT_TESTCASE_BUILDDIR "/views"));
        // The file is named after the view: a view shown more than once keeps only its last
        // picture.
        window->grabWindow().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/views/%1.png").arg(view));
        return *window;
    }

    // Handed over as a plain QObject pointer, so one helper serves every type of dialog.
    QVariantMap popupProperty(QObject* popup)
    {
        return {{QStringLiteral("popup"), QVariant::fromValue(popup)}};
    }

    test::UiContext ctx;
    Atlas atlas;
    std::unique_ptr<QQuickView> window;
    std::unique_ptr<QQuickItem> stageItem;
    QtMessageHandler previous = nullptr;
    NoOpener opener;
};

// Shows the dialogs in turn in one test. Each is a local that lives to the end of the test, so no
// view loses its dialog while it is on the screen.
TEST_F(QmlViewsTest, EveryDialogViewLoadsCleanly)
{
    PopUpConfirmExit exit(ctx.vc, *ctx.manager);
    show(exit.viewName(), popupProperty(&exit));
    PopupConfirmHerverdeel herverdeel(ctx.vc, *ctx.manager, ctx.table);
    show(herverdeel.viewName(), popupProperty(&herverdeel));
    PopupConfirmResize resize(ctx.vc, *ctx.manager, *ctx.settings, opener);
    show(resize.viewName(), popupProperty(&resize));
    PopupConfirmStartWithoutApplyScale start(ctx.vc, *ctx.manager, [] {});
    show(start.viewName(), popupProperty(&start));
    PopupInfo info(ctx.vc, *ctx.manager);
    show(info.viewName(), popupProperty(&info));
    PopupKaartLeggen leggen(ctx.vc, *ctx.manager, *ctx.settings, ctx.table);
    show(leggen.viewName(), popupProperty(&leggen));
    PopupLaatsteSlag laatsteSlag(ctx.vc, *ctx.manager);
    show(laatsteSlag.viewName(), popupProperty(&laatsteSlag));
    PopupMessage message(ctx.vc, *ctx.manager, QStringLiteral("Jan-01 speelt Harten Aas"), [] {});
    show(message.viewName(), popupProperty(&message));
    PopupOpenMiserie openMiserie(ctx.vc, *ctx.manager);
    show(openMiserie.viewName(), popupProperty(&openMiserie));
    PopupVerderSpelen verder(
        ctx.vc, *ctx.manager, 3, [] {}, [] {});
    show(verder.viewName(), popupProperty(&verder));
    PartyStatistics statistics;
    // One contract with figures in every column and one that is mostly zeros, so both kinds of row
    // are drawn.
    statistics.contracts = {{ViewConstants::MODE_2vs2, 3, 2, 5, 4, 12, 6},
                            {ViewConstants::MODE_SOLO, 0, 0, 1, 0, 10, 0}};
    statistics.games = 9;
    statistics.bestParty = 14;
    PopupStatistieken statistieken(ctx.vc, *ctx.manager, statistics);
    show(statistieken.viewName(), popupProperty(&statistieken));
    PopupQuestion question(ctx.vc, *ctx.manager, ctx.table);
    // Asked before the view is made, so it loads with its offer already in place. The key tests
    // below also cover the other order.
    question.msgVraagGaJeErvoorListener(QString(), QString(), QStringLiteral("3"), QStringLiteral("3"));
    show(question.viewName(), popupProperty(&question));
}

TEST_F(QmlViewsTest, InfoAndTheStartConfirmationGiveTheirTextsTheirWidthsOnEveryStage)
{
    struct Case {
        double stage;
        double infoText;   // 500, or the stage's width on a stage 500 wide or less
        double startTexts; // the stage's width less 20 where the texts must wrap
    };
    // The stages lie on both sides of the limit of 500. At 400 the info text gets the whole stage,
    // at 540 and 800 it stays at 500. The start texts follow the stage: 400 less 20 is 380, then
    // 520 and 780.
    for (const Case c : {Case{400, 400, 380}, Case{540, 500, 520}, Case{800, 500, 780}}) {
        SCOPED_TRACE(c.stage);
        ctx.setStage(c.stage, 900);
        PopupInfo info(ctx.vc, *ctx.manager);
        auto* text =
            show(info.viewName(), popupProperty(&info)).rootObject()->findChild<QQuickItem*>("txtInfo");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->width(), c.infoText);
        PopupConfirmStartWithoutApplyScale start(ctx.vc, *ctx.manager, [] {});
        QQuickItem* root = show(start.viewName(), popupProperty(&start)).rootObject();
        for (const char* name : {"lblText", "lblHint"}) {
            auto* label = root->findChild<QQuickItem*>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->width(), c.startTexts) << name;
        }
        window.reset(); // before the dialogs it shows
    }
}

// No control is clicked or focused first: Return has to reach the deal button from the state in
// which the dialog opens.
TEST_F(QmlViewsTest, TheDealDialogDealsFromTheKeyboard)
{
    PopupDeal deal(ctx.vc, *ctx.manager, ctx.table);
    QQuickView& view = show(deal.viewName(), popupProperty(&deal));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(ctx.table.calls.contains(QStringLiteral("deal")));
}

// How a dialog answers its keys: where the focus starts, how many controls Tab and the arrows go
// round, and what Escape gives: the cancelling answer, or nothing at all.
struct DialogKeysCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Makes the dialog in the test's own context and hands it to the popup manager, which owns it
    // from then on.
    std::function<Popup*(test::UiContext&)> make;
    // The object name of the control that has the focus when the dialog opens.
    const char* mainAnswer;
    // The exact length of the round: after this many presses of a key the focus is back where it
    // began.
    int controls;
    // A slider, a list or a text keeps the arrows for itself: only Tab goes round those dialogs.
    bool arrowsGoRound;
    // What the cancelling answer leaves behind; empty: Escape leaves the dialog alone.
    QStringList cancelled;
    // Fills the dialog in once its view is made, as the table does with the bidding popup.
    std::function<void(Popup*, test::UiContext&)> fill = {};
};

// GoogleTest finds this function by its name and argument type. Without it a failing case would be
// printed as raw bytes.
void PrintTo(const DialogKeysCase& c, std::ostream* out)
{
    *out << c.name;
}

// Puts the constants and the manager in front of the dialog's own arguments. The manager owns the
// result, so the pointer is good only until the dialog closes.
template <typename P, typename... Args> Popup* shownDialog(test::UiContext& ctx, Args&&... args)
{
    return ctx.manager->addPopUp(std::make_unique<P>(ctx.vc, *ctx.manager, std::forward<Args>(args)...));
}

class DialogKeysTest : public QmlViewsTest, public ::testing::WithParamInterface<DialogKeysCase> {
protected:
    // What the dialog's answers left: usage events, the table's calls, the dialog closed.
    QStringList record(Popup* popup)
    {
        // The order is fixed: calls on the table, then usage events, then the closing. The
        // expected lists in the cases follow it.
        QStringList done = ctx.table.calls;
        for (const auto& event : ctx.events())
            done << event.action;
        // Compares the pointer without following it, since the dialog may be gone by the time this
        // runs.
        if (ctx.manager->popupOpen() != popup)
            done << QStringLiteral("closed");
        return done;
    }
};

QString focusedName(QQuickView& view)
{
    QQuickItem* item = view.activeFocusItem();
    // No control has this name, so a lost focus shows up as a plain mismatch.
    return item != nullptr ? item->objectName() : QStringLiteral("(none)");
}

TEST_P(DialogKeysTest, TheKeysStartOnTheMainAnswerGoRoundTheDialogAndEscapeCancels)
{
    const DialogKeysCase& c = GetParam();
    // The cancelling answers of several dialogs are usage events, which are recorded only once
    // tracking is allowed.
    ctx.allowTracking(true);
    Popup* popup = c.make(ctx);
    QQuickView& view = show(popup->viewName(), popupProperty(popup), [&] {
        if (c.fill)
            c.fill(popup, ctx);
    });
    EXPECT_EQ(focusedName(view), QString::fromLatin1(c.mainAnswer));
    // Tab has to work in every dialog; the right and down arrows join only where no control needs
    // them for itself.
    std::vector<Qt::Key> keys{Qt::Key_Tab};
    if (c.arrowsGoRound)
        keys.insert(keys.end(), {Qt::Key_Right, Qt::Key_Down});
    for (const Qt::Key key : keys) {
        QSet<QQuickItem*> seen;
        // Presses the key once for each expected control. With two controls both must be seen and
        // the focus must be back on the main answer. If there were fewer controls the set would be
        // too small, and if there were more the focus would not be back yet.
        for (int i = 0; i < c.controls; ++i) {
            QQuickItem* focused = view.activeFocusItem();
            ASSERT_NE(focused, nullptr);
            // The focus has to stay inside the dialog and not slip to what lies under it.
            EXPECT_TRUE(view.rootObject()->isAncestorOf(focused));
            seen.insert(focused);
            QTest::keyClick(&view, key);
        }
        EXPECT_EQ(seen.size(), c.controls) << "by key " << key;
        EXPECT_EQ(focusedName(view), QString::fromLatin1(c.mainAnswer)) << "round by key " << key;
    }
    // One step back and one forward end where they began, which shows that the round also works in
    // the other direction.
    QTest::keyClick(&view, c.arrowsGoRound ? Qt::Key_Left : Qt::Key_Backtab);
    QTest::keyClick(&view, c.arrowsGoRound ? Qt::Key_Right : Qt::Key_Tab);
    EXPECT_EQ(focusedName(view), QString::fromLatin1(c.mainAnswer));
    // Taken just before Escape, so that what opening and walking round left behind does not count
    // as part of the answer.
    const QStringList before = record(popup);
    QTest::keyClick(&view, Qt::Key_Escape);
    const QStringList after = record(popup);
    // With nothing to cancel, Escape may not add a call, an event or a closing. Otherwise only the
    // entries added since are compared: with one before and three after, the last two.
    if (c.cancelled.isEmpty())
        EXPECT_EQ(after, before) << "Escape leaves the dialog alone";
    else
        EXPECT_EQ(after.mid(before.size()), c.cancelled);
}

// The views that show cards hand "Ga terug" to their opener, which closes them.
template <typename P> Popup* shownView(test::UiContext& ctx)
{
    // The pointer comes back as a plain Popup although a P has just been made, so the cast down is
    // right by construction.
    auto* view = static_cast<P*>(shownDialog<P>(ctx));
    // The view does not close itself: without a handler from its opener, Escape would leave
    // nothing behind for the test to see.
    view->setBackHandler([&ctx, view] { ctx.manager->removePopUp(view); });
    return view;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeysTest,
    ::testing::Values(
        DialogKeysCase{"Exit",
                       [](test::UiContext& c) { return shownDialog<PopUpConfirmExit>(c); },
                       "btnJa",
                       2,
                       true,
                       {ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT_CANCEL, "closed"}},
        DialogKeysCase{"Herverdeel",
                       [](test::UiContext& c) { return shownDialog<PopupConfirmHerverdeel>(c, c.table); },
                       "btnOk",
                       2,
                       true,
                       {ViewConstants::TRACKCODE_EVENT_HERVERDEEL_CANCEL, "closed"}},
        DialogKeysCase{
            "KaartLeggen",
            [](test::UiContext& c) { return shownDialog<PopupKaartLeggen>(c, *c.settings, c.table); },
            "btnLeggen",
            2,
            true,
            {"kaartLeggenNee", "closed"}},
        DialogKeysCase{"StartWithoutApplyScale",
                       [](test::UiContext& c) {
                           // Wrapped in a std::function here because the arguments are forwarded
                           // through a template as they are.
                           return shownDialog<PopupConfirmStartWithoutApplyScale>(
                               c, std::function<void()>([] {}));
                       },
                       "btnOk",
                       2,
                       true,
                       {ViewConstants::TRACKCODE_EVENT_START_RESIZE_CANCEL, "closed"}},
        DialogKeysCase{"Resize",
                       [](test::UiContext& c) {
                           // Static because the dialog outlives this function: a local opener
                           // would be gone while the dialog still refers to it.
                           static NoOpener opener;
                           return shownDialog<PopupConfirmResize>(c, *c.settings, opener);
                       },
                       "btnOk",
                       2,
                       true,
                       {ViewConstants::TRACKCODE_EVENT_RESIZE_CANCEL, "closed"}},
        DialogKeysCase{"Info",
                       [](test::UiContext& c) { return shownDialog<PopupInfo>(c); },
                       "btnBack",
                       2,
                       false,
                       {"closed"}},
        DialogKeysCase{"LaatsteSlag",
                       [](test::UiContext& c) { return shownView<PopupLaatsteSlag>(c); },
                       "btnBack",
                       1,
                       true,
                       {"closed"}},
        DialogKeysCase{"OpenMiserie",
                       [](test::UiContext& c) { return shownView<PopupOpenMiserie>(c); },
                       "btnBack",
                       1,
                       true,
                       {"closed"}},
        DialogKeysCase{"Message",
                       [](test::UiContext& c) {
                           return shownDialog<PopupMessage>(c, QStringLiteral("Jan-01 past."),
                                                            std::function<void()>([] {}));
                       },
                       "btnOk",
                       2,
                       false,
                       {}},
        DialogKeysCase{"Deal",
                       [](test::UiContext& c) { return shownDialog<PopupDeal>(c, c.table); },
                       "btnDeal",
                       2,
                       false,
                       {}},
        DialogKeysCase{"Question",
                       [](test::UiContext& c) {
                           // The question is asked before the view exists, so the main answer is
                           // on offer from the start and gets the focus.
                           auto* question = ctx_cast<PopupQuestion>(shownDialog<PopupQuestion>(c, c.table));
                           question->msgVraagGaJeErvoorListener(QString(), QString(), QStringLiteral("3"),
                                                                QStringLiteral("3"));
                           return question;
                       },
                       "btnJa",
                       12,
                       false,
                       {}},
        // After two "Er voor gaan" the main answer is withdrawn: the keys start on "Passen".
        DialogKeysCase{"QuestionFilledAfterItShows",
                       [](test::UiContext& c) { return shownDialog<PopupQuestion>(c, c.table); },
                       "btnNee",
                       11,
                       false,
                       {},
                       [](Popup* popup, test::UiContext& c) {
                           // Set before the question is asked, since that is when the dialog works
                           // out its offer. With the main answer withdrawn, eleven of the twelve
                           // controls are left in the round.
                           c.table.ervoorgaan = 2;
                           qobject_cast<PopupQuestion*>(popup)->msgVraagGaJeErvoorListener(
                               QStringLiteral("true"), QString(), QStringLiteral("3"), QStringLiteral("3"));
                       }}),
    [](const ::testing::TestParamInfo<DialogKeysCase>& info) { return std::string(info.param.name); });

TEST_F(QmlViewsTest, TheCutSliderMovesFreelyBetweenWholeNumbers)
{
    PopupDeal deal(ctx.vc, *ctx.manager, ctx.table);
    QQuickView& view = show(deal.viewName(), popupProperty(&deal));
    auto* slider = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("sliderCoupeer"));
    ASSERT_NE(slider, nullptr);
    // A press at 37 % of the track, between the whole numbers 3 and 4.
    const double padding = slider->property("leftPadding").toDouble();
    // The track starts after the left padding, so the press lies at the padding plus 0.37 of this
    // width.
    const double track = slider->property("availableWidth").toDouble();
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      slider->mapToScene(QPointF(padding + 0.37 * track, slider->height() / 2)).toPoint());
    // Where the knob's centre can reach the press: near 3.7, and not rounded to 4.
    EXPECT_NEAR(deal.sliderCoupeer(), 3.7, 0.25);
    // The tolerance above is already smaller than the 0.3 between 3.7 and 4. This check also rules
    // out any other whole number.
    EXPECT_NE(deal.sliderCoupeer(), std::round(deal.sliderCoupeer()));
    // The view and the dialog must hold the same number, or the knob would stand elsewhere than
    // where the cards are cut.
    EXPECT_EQ(slider->property("value").toDouble(), deal.sliderCoupeer());
}

// After a solo slim only passing is left. The test clicks a withdrawn button and then the one on
// offer, and counts the answers that reach the room.
TEST_F(QmlViewsTest, AWithdrawnBiddingButtonSendsNothing)
{
    PopupQuestion question(ctx.vc, *ctx.manager, ctx.table);
    question.msgVraagGaJeErvoorListener(QStringLiteral("MODE_SOLOSLIM"), QString(), QStringLiteral("3"),
                                        QStringLiteral("3"));
    QQuickView& view = show(question.viewName(), popupProperty(&question));
    int sent = 0;
    ctx.room.addEventListener(ViewConstants::MSG_ANTWOORD_GA_JE_ERVOOR, this,
                              [&](const RoomMessage&) { ++sent; });
    // Only "Passen" is offered: the focus is on it, the other buttons are dimmed and do nothing.
    auto* ja = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("btnJa"));
    ASSERT_NE(ja, nullptr);
    // The button stays on the screen, only dimmed, so the click below really lands on it and has
    // to be ignored there.
    EXPECT_DOUBLE_EQ(ja->opacity(), Popup::DISABLED_ALPHA);
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      ja->mapToScene(QPointF(ja->width() / 2, ja->height() / 2)).toPoint());
    EXPECT_EQ(sent, 0);
    auto* nee = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("btnNee"));
    ASSERT_NE(nee, nullptr);
    EXPECT_TRUE(nee->hasActiveFocus());
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      nee->mapToScene(QPointF(nee->width() / 2, nee->height() / 2)).toPoint());
    // Shows that the counter works: without this answer, the zero above could also mean that
    // nobody was listening.
    EXPECT_EQ(sent, 1);
}

// What the game screen's view is given: the panels and the tab bar of the view-models' fixture,
// the hand's keys and the announcements of a real table.
struct GameScreenParts {
    // Each object goes in as a plain QObject pointer under the name the view's property has.
    QVariantMap properties()
    {
        return {{QStringLiteral("tabs"), QVariant::fromValue<QObject*>(&tabs)},
                {QStringLiteral("keys"), QVariant::fromValue<QObject*>(&keys)},
                {QStringLiteral("announcer"), QVariant::fromValue<QObject*>(&announcer)},
                {QStringLiteral("banner"), QVariant::fromValue<QObject*>(&banner)}};
    }
    // The panels come after the screen shows, as on the table.
    void buildPanels(test::UiContext& ctx)
    {
        // The panels are filled first and then handed over to the tabs, which own them from then
        // on.
        auto berichten = std::make_unique<TabBerichten>(ctx.vc, *ctx.manager);
        berichten->print(QStringLiteral("Speler moet delen"));
        auto score = std::make_unique<TabScore>();
        score->addNames(QStringLiteral("Speler"), QStringLiteral("Jan-01"), QStringLiteral("Jef-02"),
                        QStringLiteral("Jos-03"));
        tabs.setPanels(std::move(berichten), std::move(score),
                       std::make_unique<TabTools>(ctx.vc, *ctx.settings, *ctx.manager, ctx.table), 900);
    }

    GameTabs tabs;
    // Stands before the keys and the announcer, because both are built from it.
    TableContext table;
    KeyboardPlay keys{table.table()};
    Announcer announcer{table.table()};
    ResultBanner banner;
};

// The items drawn under this one with this name, however they were made (a list's lines
// belong to no object).
void itemsNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    // Goes down the visual children, where findChild would follow ownership and miss the lines of
    // a list. The starting item itself is not compared.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        itemsNamed(child, name, found);
    }
}

// The score sheet's numbers stand under their names at a phone's width and a desktop's: each
// column's cells share their left edge, and the fourth ends inside the sheet.
TEST_F(QmlViewsTest, TheScoreSheetsColumnsStandUnderTheNamesAtAnyWidth)
{
    TabScore score;
    score.setListHeight(300);
    // A long name and, below, numbers of four digits strain the columns at the narrow width.
    score.addNames(QStringLiteral("Speler"), QStringLiteral("Jan-01"), QStringLiteral("Jef-02"),
                   QStringLiteral("Leopoldinekes"));
    score.addItem(PointsObject{-18, 6, 6, 6, {}});
    score.addItem(PointsObject{-1234, 1230, -2, 6, {}});
    QQuickView& view =
        show(QStringLiteral("TabScore"), {{QStringLiteral("tab"), QVariant::fromValue<QObject*>(&score)}});
    // The same view is resized, so the columns also have to follow a change of width and not only
    // fit when it loads.
    for (const int width : {400, 1280}) {
        view.resize(width, 900);
        QTest::qWait(20);
        std::vector<double> left;
        for (int column = 0; column < 4; ++column) {
            QList<QQuickItem*> cells;
            itemsNamed(view.rootObject(), QStringLiteral("cell%1").arg(column), cells);
            // The line of names and the two results make three cells in each column.
            ASSERT_EQ(cells.size(), 3) << width;
            for (const QQuickItem* cell : cells) {
                const double x = cell->mapToScene(QPointF(0, 0)).x();
                // The first cell found sets the left edge of its column, and all cells are
                // compared with it.
                if (cell == cells.front())
                    left.push_back(x);
                EXPECT_DOUBLE_EQ(x, left.back()) << width << " column " << column;
                EXPECT_LE(x + cell->width(), width) << width;
            }
            // The order in which the items are found says nothing about which is on top, so the
            // uppermost cell is picked by its height on the screen. It must show the line at the
            // front of the score list.
            const auto top = std::min_element(cells.begin(), cells.end(), [](QQuickItem* a, QQuickItem* b) {
                return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
            });
            EXPECT_EQ((*top)->property("text").toString(),
                      TabScore::columnsOf(score.scoreList().front()).at(column));
        }
        EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
        // The sorting check would also accept columns on top of each other; this one does not.
        EXPECT_GT(left[1] - left[0], 0);
        // The step from the first column to the second must equal that from the third to the
        // fourth.
        EXPECT_DOUBLE_EQ(left[3] - left[2], left[1] - left[0]);
    }
}

TEST_F(QmlViewsTest, TheScreensAndTabsLoadCleanly)
{
    ScreenNavigator navigator;
    ScreenJoin join(ctx.vc, *ctx.settings, *ctx.manager, ctx.table, navigator);
    show(QStringLiteral("ScreenJoin"), {{QStringLiteral("screen"), QVariant::fromValue<QObject*>(&join)}});
    ScreenVraagGoogleAnalytics analytics(ctx.vc, *ctx.settings, ctx.table);
    show(QStringLiteral("ScreenVraagGoogleAnalytics"),
         {{QStringLiteral("screen"), QVariant::fromValue<QObject*>(&analytics)}});

    GameScreenParts game;
    // The result of an abondance over the table, as in the pause after a game.
    rules::GameResult result;
    result.mode = ViewConstants::MODE_ABONDANCE_TROEF_KIEZEN;
    result.troef = ViewConstants::HARTEN;
    result.bid = 10;
    result.declarers = {QStringLiteral("Jan-01")};
    result.tricks = 11;
    result.made = true;
    result.names = {QStringLiteral("Speler"), QStringLiteral("Jan-01"), QStringLiteral("Jef-02"),
                    QStringLiteral("Jos-03")};
    // The points add up to zero, 18 against three times 6, and so do the totals: 20 less 4, 8 and
    // 8.
    result.points = {-6, 18, -6, -6};
    result.totals = {-4, 20, -8, -8};
    // The banner gets its result before the view is made, so the view loads with it already
    // showing.
    game.banner.show(result);
    show(QStringLiteral("ScreenGame"), game.properties());
    game.buildPanels(ctx);
    game.tabs.openTools();
    game.tabs.openScore();
    QTest::qWait(20);
    // Checked once more because show() looked at the warnings before the panels were there.
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

TEST_F(QmlViewsTest, TheNumberKeysOpenTheThreeTabs)
{
    GameScreenParts game;
    QQuickView& view = show(QStringLiteral("ScreenGame"), game.properties());
    game.buildPanels(ctx);
    // Key 1 comes last, after two other tabs have been opened, so its tab must really be opened by
    // the key and not just be the one the screen starts with.
    const std::pair<Qt::Key, GameTabs::Tab> presses[] = {{Qt::Key_3, GameTabs::Tab::Tools},
                                                         {Qt::Key_2, GameTabs::Tab::Score},
                                                         {Qt::Key_1, GameTabs::Tab::Berichten}};
    for (const auto& [key, tab] : presses) {
        QTest::keyClick(&view, key);
        EXPECT_EQ(game.tabs.currentTab(), tab) << "key " << key;
    }
}

} // namespace
} // namespace tarvel
