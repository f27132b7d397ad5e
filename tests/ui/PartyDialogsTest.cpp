// The party's own dialogs: the choice for an unfinished party after "Start", and the statistics
// behind the tools' "statistieken", with the numbers the history gives.
#include "UiFixture.h"
#include "ui/PopupStatistieken.h"
#include "ui/PopupVerderSpelen.h"
#include "ui/TabTools.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// The test fills `shown` and the context keeps only a pointer to this object, so numbers set
// before the dialog opens are the ones it prints.
struct Source : StatisticsSource {
    PartyStatistics statistics() const override { return shown; }
    PartyStatistics shown;
};

TEST(PartyDialogs, TheChoiceAnswersOnceAndTellsTheGamesPlayed)
{
    UiContext ctx;
    QStringList chosen;
    auto* choice = ctx.manager->addPopUp(std::make_unique<PopupVerderSpelen>(
        ctx.vc, *ctx.manager, 12, [&] { chosen << "verder"; }, [&] { chosen << "nieuw"; }));
    EXPECT_EQ(choice->text(), "Het vorige spel is nog niet uitgespeeld: er zijn 12 spelletjes gespeeld.");
    EXPECT_EQ(QStringList({choice->verderLabel(), choice->nieuwLabel()}),
              QStringList({"Verder spelen", "Nieuw spel"}));
    choice->verder();
    // The first answer has already closed the dialog. The pointer can still be used, because the
    // manager deletes a closed dialog only when the clock moves, and no clock moves here.
    choice->nieuw();
    EXPECT_EQ(chosen, QStringList{"verder"});
    EXPECT_EQ(ctx.manager->shownPopup(), nullptr);
    // One game needs the singular, "er is 1 spelletje". The callbacks may stay empty since neither
    // button is pressed.
    EXPECT_EQ(PopupVerderSpelen(ctx.vc, *ctx.manager, 1, {}, {}).text(),
              "Het vorige spel is nog niet uitgespeeld: er is 1 spelletje gespeeld.");
}

TEST(PartyDialogs, StatistiekenShowsTheHistorysNumbersInRowsAndLines)
{
    UiContext ctx;
    Source source;
    // After the mode come the human's played and made, the computers' played and made, then points
    // won and lost: 3, 2, 5, 4, 12, 6 in the first row.
    source.shown.contracts = {{ViewConstants::MODE_2vs2, 3, 2, 5, 4, 12, 6},
                              {ViewConstants::MODE_ABONDANCE_TROEF_KIEZEN, 1, 0, 0, 0, 0, 15}};
    source.shown.games = 9;
    source.shown.averagePoints = -1.25;
    source.shown.bestParty = 14;
    ctx.vc.statistics = &source;
    TabTools tools(ctx.vc, *ctx.settings, *ctx.manager, ctx.table);
    EXPECT_EQ(tools.statistiekenLabel(), "statistieken");

    tools.statistieken();
    auto* shown = qobject_cast<PopupStatistieken*>(ctx.manager->shownPopup());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(
        shown->rows(),
        (QVariantList{QStringList{"Er voor gaan, twee tegen twee",
                                  "Jij: 3 gespeeld, 2 gehaald. Computers: 5 gespeeld, 4 gehaald. Punten: 12 "
                                  "gewonnen, 6 verloren."},
                      QStringList{"Abondance in een gekozen troef",
                                  "Jij: 1 gespeeld, 0 gehaald. Computers: 0 gespeeld, 0 gehaald. Punten: 0 "
                                  "gewonnen, 15 verloren."}}));
    // An average of -1.25 is printed with one decimal and a comma, as -1,3. The test sets a best
    // party but no worst one, so that last line reads "nog geen".
    EXPECT_EQ(shown->summary(),
              (QStringList{"Gespeelde spelletjes: 9", "Gemiddeld per spelletje: -1,3 punten",
                           "Beste partij: 14", "Slechtste partij: nog geen"}));
    shown->back();
    EXPECT_EQ(ctx.manager->shownPopup(), nullptr);
}

} // namespace
} // namespace tarvel::test
