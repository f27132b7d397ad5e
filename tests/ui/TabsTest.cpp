/*
 * Exercises the score and log tabs as list models: rows go in through their own methods and come
 * out through roles, row counts and the insertion signals a view relies on. The score keeps a row
 * both as one tab-padded text and as four separate columns, and the tests hold the two against
 * each other. The log adds a time and a public flag to a line and turns a selected row into a
 * popup, whose ok() clears the selection again.
 */
#include "UiFixture.h"
#include "ui/PopupMessage.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// A column's text as given and as it must stand in the row, padding included.
struct LimitCase {
    QString value;
    QString column;
};

class LimitString : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitString, PadsShortColumnsWithTabsAndCutsLongOnes)
{
    EXPECT_EQ(TabScore::limitString(GetParam().value), GetParam().column);
}

// The number of tabs falls as the text grows: three up to 3 characters, two from 4, one from 8 and
// none at 12. With a tab stop every four characters each column then ends at position 12: "-18"
// goes to 4, 8 and 12, "-180" to 8 and 12. Longer text is cut to 12 characters, so "Leopoldinekes"
// loses its last letter.
INSTANTIATE_TEST_SUITE_P(Columns, LimitString,
                         ::testing::Values(LimitCase{"", "\t\t\t"}, LimitCase{"-18", "-18\t\t\t"},
                                           LimitCase{"-180", "-180\t\t"}, LimitCase{"Speler", "Speler\t\t"},
                                           LimitCase{"12345678", "12345678\t"},
                                           LimitCase{"12345678901", "12345678901\t"},
                                           LimitCase{"123456789012", "123456789012"},
                                           LimitCase{"Leopoldinekes", "Leopoldineke"}));

TEST(TabScoreTest, NameRowThenOneRowOfTotalsPerGameEachScrolledTo)
{
    TabScore score;
    std::vector<int> scrolledTo;
    QObject::connect(&score, &TabScore::scrollToIndex, [&](int i) { scrolledTo.push_back(i); });
    score.addNames("Speler", "Jan-01", "Jef-02", "Jos-03");
    score.addItem(PointsObject{-18, 6, 6, 6, {}});
    // Asserted, not just expected, because the rows are indexed right after it.
    ASSERT_EQ(score.rowCount(), 2);
    EXPECT_EQ(score.scoreList()[0], "Speler\t\tJan-01\t\tJef-02\t\tJos-03\t\t");
    EXPECT_EQ(score.scoreList()[1], "-18\t\t\t6\t\t\t6\t\t\t6\t\t\t");
    EXPECT_EQ(score.data(score.index(1), TabScore::TextRole).toString(), score.scoreList()[1]);
    score.scrollNaarLaatste();
    // Row 0 for the names, row 1 for the totals, and row 1 again because scrollNaarLaatste()
    // repeats the newest row without adding one.
    EXPECT_EQ(scrolledTo, (std::vector<int>{0, 1, 1}));
}

// Four names as given and the four columns the view must get: cut to 12 characters where needed,
// but without the tabs.
struct NamesCase {
    QStringList names;
    QStringList columns;
};

class ScoreColumns : public ::testing::TestWithParam<NamesCase> {};

// The view lines the columns up in cells of their own: what it is given is each name as the
// row holds it, also when a cut name runs into the next one or a name is empty.
TEST_P(ScoreColumns, TheNameRowGivesItsFourColumnsAsTheRowHoldsThem)
{
    const QStringList& n = GetParam().names;
    TabScore score;
    score.addNames(n[0], n[1], n[2], n[3]);
    EXPECT_EQ(score.data(score.index(0), TabScore::ColumnsRole).toStringList(), GetParam().columns);
}

// These names defeat splitting the row's text on its tabs. A name of 12 characters has no tab
// after it, so "Leopoldineke" and "Jan-01" touch, and an empty name is nothing but three tabs,
// which cannot be told from padding. The columns therefore have to be kept or cut by another way
// than the tabs.
INSTANTIATE_TEST_SUITE_P(Names, ScoreColumns,
                         ::testing::Values(NamesCase{{"Speler", "Jan-01", "Jef-02", "Jos-03"},
                                                     {"Speler", "Jan-01", "Jef-02", "Jos-03"}},
                                           NamesCase{{"Leopoldinekes", "Jan-01", "Jef-02", "Jos-03"},
                                                     {"Leopoldineke", "Jan-01", "Jef-02", "Jos-03"}},
                                           NamesCase{{"", "Jan-01", "Jef-02", "Jos-03"},
                                                     {"", "Jan-01", "Jef-02", "Jos-03"}},
                                           NamesCase{{"Jan-01", "123456789012", "", "Jos-03"},
                                                     {"Jan-01", "123456789012", "", "Jos-03"}},
                                           NamesCase{{"12345678901", "1234", "abc", "Leopoldinekes"},
                                                     {"12345678901", "1234", "abc", "Leopoldineke"}}));

TEST(TabScoreTest, ARowOfTotalsGivesItsFourNumbers)
{
    TabScore score;
    // No names were added, so the first row of totals is row 0 here.
    score.addItem(PointsObject{-18, 6, 6, 6, {}});
    // Eleven characters with the minus sign, the widest text that still gets a tab behind it, and
    // still within a 32-bit int.
    score.addItem(PointsObject{123456789, -1234567890, 0, 7, {}});
    EXPECT_EQ(score.data(score.index(0), TabScore::ColumnsRole).toStringList(),
              (QStringList{"-18", "6", "6", "6"}));
    EXPECT_EQ(score.data(score.index(1), TabScore::ColumnsRole).toStringList(),
              (QStringList{"123456789", "-1234567890", "0", "7"}));
}

TEST(TabScoreTest, AViewThatListensIsToldOfEveryRowAndOneThatLeftIsNot)
{
    TabScore score;
    std::vector<int> inserted;
    // Kept so that this one listener can be disconnected again while the model lives on.
    const auto connection =
        QObject::connect(&score, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first, int) { inserted.push_back(first); });
    score.addNames("Speler", "Jan-01", "Jef-02", "Jos-03");
    score.addItem(PointsObject{123456789, -1234567890, 0, 7, {}});
    QObject::disconnect(connection);
    // Added with nobody listening: the row still counts, giving 3 rows in all, but inserted stays
    // at rows 0 and 1.
    score.addItem(PointsObject{1, 2, 3, 4, {}});
    EXPECT_EQ(inserted, (std::vector<int>{0, 1}));
    ASSERT_EQ(score.rowCount(), 3);
    EXPECT_EQ(score.scoreList()[1], "123456789\t-1234567890\t0\t\t\t7\t\t\t");
}

struct TabBerichtenTest : ::testing::Test {
    // Has to come before log, which is built from its vc and manager.
    UiContext ctx;
    TabBerichten log{ctx.vc, *ctx.manager};
};

TEST_F(TabBerichtenTest, EveryLinePublicOrNotIsKeptInPrintOrderWithItsTime)
{
    std::vector<TextObject> hooked;
    // The hook gets public and non-public lines alike; telling them apart is left to whoever sets
    // it.
    log.setPrintHook([&](const TextObject& line) { hooked.push_back(line); });
    log.print("Speler gaat er voor.");
    ctx.scheduler.advanceBy(40);
    // The second argument marks the line as not public. Left out, as in the first print, the line
    // is public.
    log.print("U was niet aan zet!", false);
    ASSERT_EQ(log.rowCount(), 2);
    EXPECT_EQ(log.data(log.index(1), TabBerichten::TextRole).toString(), "U was niet aan zet!");
    EXPECT_FALSE(log.data(log.index(1), TabBerichten::PubliekRole).toBool());
    EXPECT_TRUE(log.berichtenList()[0].publiek);
    // The time is the scheduler's clock at printing: 40 ms have passed since the fixture was
    // built.
    EXPECT_EQ(log.berichtenList()[1].time, 40);
    ASSERT_EQ(hooked.size(), 2u);
    EXPECT_EQ(hooked[1].text, "U was niet aan zet!");
    // A view binds to these role names as text, so renaming one breaks the binding without an
    // error from the compiler.
    EXPECT_EQ(log.roleNames().value(TabBerichten::TextRole), "text");
    EXPECT_EQ(log.roleNames().value(TabBerichten::PubliekRole), "publiek");
}

TEST_F(TabBerichtenTest, AViewThatStartsWatchingLaterIsToldOfEachLineAddedAfter)
{
    // Printed before anyone connects, so the first row the listeners hear of is 1, not 0.
    log.print("Speler gaat er voor.");
    std::vector<std::pair<int, int>> about;
    std::vector<std::pair<int, int>> inserted;
    QObject::connect(&log, &QAbstractItemModel::rowsAboutToBeInserted,
                     [&](const QModelIndex&, int first, int last) { about.emplace_back(first, last); });
    QObject::connect(&log, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        inserted.emplace_back(first, last);
        // By the time rowsInserted arrives the new row must already count: for row 1 the model
        // holds 2 rows. A view reads the model inside this signal.
        EXPECT_EQ(log.rowCount(), last + 1);
    });
    log.print("Jan-01 past.");
    log.print("Jef-02 past.");
    const std::vector<std::pair<int, int>> rows{{1, 1}, {2, 2}};
    EXPECT_EQ(about, rows);
    EXPECT_EQ(inserted, rows);
}

TEST_F(TabBerichtenTest, SelectingALineTwiceWithOkBetweenOpensItsPopupTwice)
{
    log.print("Jan-01 past.");
    log.print("Jef-02 gaat er voor.");
    // Selecting is all it takes: the popup is open as soon as this call returns.
    log.setCurrentIndex(1);
    auto* popup = qobject_cast<PopupMessage*>(ctx.manager->popupOpen());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtMessage(), "Jef-02 gaat er voor.");
    EXPECT_EQ(popup->okLabel(), "Ok");
    popup->ok();
    // ok() has to clear the selection. If row 1 stayed selected, choosing it again would be no
    // change for a view, and the line could not be opened twice in a row.
    EXPECT_EQ(log.currentIndex(), TabBerichten::NO_SELECTION);
    log.setCurrentIndex(1);
    ASSERT_NE(ctx.manager->popupOpen(), nullptr);
    // A new popup is made for the second selection; the closed one is not shown again.
    EXPECT_NE(ctx.manager->popupOpen(), popup);
}

} // namespace
} // namespace tarvel::test
