// What a reader of the screen finds of a running table, read from the accessibility tree as a
// reader walks it: the cards by name (face down ones without), the announcements of the turn,
// the bids, the tricks and the game's end, the picked card, and a name on every control.
#include "app/SceneAccessible.h"
#include "app/TableViewModel.h"
#include "flows/FlowDriver.h"
#include "table/Announcer.h"
#include "table/Hands.h"
#include "table/KeyboardPlay.h"
#include "ui/GameTabs.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvel::test {
namespace {

// The table's layers as the window stacks them: the display tree under the game screen's controls.
const char* const HARNESS = R"(
import QtQuick
import Tarvel
Item {
    id: harness
    required property TableViewModel table
    SceneView {
        anchors.fill: parent
        node: harness.table.contentNode
        Accessible.role: Accessible.Graphic
        Accessible.name: "Tafel"
    }
    ScreenGame {
        anchors.fill: parent
        tabs: harness.table.tabs
        keys: harness.table.keys
        announcer: harness.table.announcer
    }
}
)";

using Found = std::vector<QAccessibleInterface*>;

// Visits a node before its children. A missing or invalid node is skipped with all that hangs
// under it.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    if (node == nullptr || !node->isValid())
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

QString nameOf(QAccessibleInterface* node)
{
    return node->text(QAccessible::Name);
}

class AccessibilityTest : public ::testing::Test {
protected:
    // Fixed hands and easy opponents, on which the tests build their miserie bid.
    static FixtureOptions options()
    {
        FixtureOptions o;
        o.hands = laag();
        o.difficulty = V::difficulty_EASY;
        return o;
    }

    void SetUp() override
    {
        installSceneAccessibility();
        t.start();
        // The harness binds to the table as soon as it is made, so the start has to be over first.
        ASSERT_TRUE(t.runUntil([&] { return t.main().textScreen() != nullptr; }));

        window.resize(720, 900);
        QQmlComponent component(&engine);
        // The harness is QML text in this file; the URL gives it a name in error messages and a
        // base for relative paths.
        component.setData(HARNESS, QUrl(QStringLiteral("qrc:/Tarvel/AccessibilityHarness.qml")));
        // The table is a required property, so it has to be given at creation: set afterwards, it
        // would come too late and no item would be made.
        root.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("table"), QVariant::fromValue(&view)}})));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        root->setSize(QSizeF(720, 900));
        window.show();
        // The tree is read from the window, so the tests wait until it is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Each new announcement as a reader finds it in the tree, once the view has taken it.
        QObject::connect(qobject_cast<Announcer*>(view.announcer()), &Announcer::textChanged, &window,
                         [this] { announced << liveText(); });
    }

    // Everything a reader finds from the window down.
    Found all(const std::function<bool(QAccessibleInterface*)>& wanted)
    {
        // The tree is walked afresh on every call, since cards and controls come and go during a
        // game.
        Found found;
        walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* node) {
            if (wanted(node))
                found.push_back(node);
        });
        return found;
    }
    // Direct children only, of each node with this name. An unknown parent gives an empty list.
    QStringList namesUnder(const QString& parentName)
    {
        QStringList names;
        for (QAccessibleInterface* parent :
             all([&](QAccessibleInterface* n) { return nameOf(n) == parentName; }))
            for (int i = 0; i < parent->childCount(); ++i)
                names << nameOf(parent->child(i));
        return names;
    }
    // Demands exactly one live text with the role of static text. Otherwise it returns words that
    // match no announcement, which then show up in the failing check.
    QString liveText()
    {
        const Found live = all([](QAccessibleInterface* n) {
            return n->object() != nullptr && n->object()->objectName() == QLatin1String("aankondiging");
        });
        return live.size() == 1 && live.front()->role() == QAccessible::StaticText
                   ? nameOf(live.front())
                   : QStringLiteral("(no live text)");
    }
    // Looks through all announcements since the setup, because the live text itself keeps only the
    // latest.
    bool announcedSoFar(const std::function<bool(const QString&)>& matches)
    {
        return std::any_of(announced.begin(), announced.end(), matches);
    }

    // The order of these members matters: the view is built from the fixture, and at the end the
    // root item goes before the window, the engine and the view-model it is bound to.
    TableFixture t{options()};
    TableViewModel view{t.main()};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QStringList announced;
};

TEST_F(AccessibilityTest, TheHandIsReadByNameTheOthersFaceDownAndTheKeysPickIsHeard)
{
    ASSERT_TRUE(t.runUntil([&] { return t.human().pressDeal(3); }));
    ASSERT_TRUE(t.runUntil([&] { return t.human().biddingPopupShown(); }));
    ASSERT_TRUE(t.human().answer(Bid::Miserie));
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    // Gives the view a moment to take over the state of the table before the tree is read.
    QTest::qWait(20);

    const QStringList onTable = namesUnder(QStringLiteral("Tafel"));
    for (const C_card* card : t.main().getSelf()->cards)
        EXPECT_TRUE(onTable.contains(card->naam)) << card->naam.toStdString();
    for (const C_card* card : t.game()->currentRound()->cards)
        EXPECT_TRUE(onTable.contains(card->naam)) << "on the table: " << card->naam.toStdString();
    // The other three seats start with 39 cards, and those in the trick lie face up. With two
    // cards on the table, 37 backs are left.
    EXPECT_EQ(onTable.count(C_card::ACHTERKANT_NAAM),
              39 - static_cast<int>(t.game()->currentRound()->cards.size()));
    // The cards still held by the others must not be named anywhere on the table, or a reader
    // would give their hands away.
    for (const Player* seat : t.party().players)
        if (seat != t.main().getSelf())
            for (const C_card* card : seat->cards) {
                EXPECT_FALSE(onTable.contains(card->naam))
                    << "a face down card is not told: " << card->naam.toStdString();
            }
    EXPECT_TRUE(liveText().endsWith(Announcer::U_AAN_ZET)) << liveText().toStdString();

    // The keys pick a card: the item that takes them is named after it.
    QTest::keyClick(&window, Qt::Key_Right);
    const C_card* picked = view.keyboardPlay().picked();
    ASSERT_NE(picked, nullptr);
    // Exactly one element may have the focus, or a reader would not know which name to speak.
    const Found focused = all([](QAccessibleInterface* n) { return n->state().focused; });
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(nameOf(focused.front()), picked->naam);
}

// Plays a whole game and then looks back. The turn and the bids are searched for in the history,
// while the final score must still stand on the live text.
TEST_F(AccessibilityTest, TheBidsTheTricksAndTheGamesEndAreAnnouncedOnTheLiveText)
{
    FlowDriver d(t, {{{Bid::Miserie}}});
    ASSERT_TRUE(d.playGame());
    QTest::qWait(20);
    // Makes a check for one piece of text. It keeps only the pointer, which is fine for the string
    // literals passed here.
    const auto says = [](const char* words) {
        return [words](const QString& text) { return text.contains(QLatin1String(words)); };
    };
    EXPECT_TRUE(announcedSoFar(says(" past."))) << announced.join('\n').toStdString();
    EXPECT_TRUE(announcedSoFar(says("Speler gaat miserie.")));
    EXPECT_TRUE(announcedSoFar(says(" heeft gewonnen met ")));
    EXPECT_TRUE(announcedSoFar([](const QString& text) { return text.endsWith(Announcer::U_AAN_ZET); }));
    EXPECT_TRUE(liveText().contains(QStringLiteral("heeft het spelletje gewonnen. Stand: Speler ")))
        << liveText().toStdString();
}

TEST_F(AccessibilityTest, EveryButtonSliderSwitchListAndRowHasAName)
{
    FlowDriver d(t, {{{Bid::Miserie}}});
    ASSERT_TRUE(d.playGame());
    GameTabs& tabs = t.main().screen().tabs();
    // Opens the panels one after the other, as the controls of a panel that is not open may be
    // hidden and would be passed over.
    for (void (GameTabs::*open)() : {&GameTabs::openBerichten, &GameTabs::openScore, &GameTabs::openTools}) {
        (tabs.*open)();
        QTest::qWait(20);
        const Found controls = all([](QAccessibleInterface* n) {
            switch (n->role()) {
            case QAccessible::Button:
            case QAccessible::PageTab:
            case QAccessible::Slider:
            case QAccessible::CheckBox:
            case QAccessible::List:
            case QAccessible::ListItem:
            case QAccessible::Graphic:
                // A hidden control is not read out, so it needs no name here.
                return !n->state().invisible;
            default:
                return false;
            }
        });
        // Without this lower bound an empty tree would pass, since the loop below would have
        // nothing to check.
        EXPECT_GT(controls.size(), 20u);
        for (QAccessibleInterface* control : controls)
            EXPECT_FALSE(nameOf(control).isEmpty())
                << "role " << control->role() << " at " << control->rect().x() << "," << control->rect().y();
    }
}

} // namespace
} // namespace tarvel::test
