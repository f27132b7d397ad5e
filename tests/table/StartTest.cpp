#include "TableFixture.h"

#include "ui/ScreenNavigator.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

TEST(TableStart, JoinScreenFirstThenTheGameScreenWithItsControls)
{
    TableFixture t;
    EXPECT_EQ(t.main().navigator()->currentScreen(), V::SCREEN_JOIN);
    EXPECT_EQ(t.main().room()->getOccupants().size(), 4u);
    t.start();
    EXPECT_EQ(t.main().navigator()->currentScreen(), V::SCREEN_GAME);
    EXPECT_EQ(t.main().tafel(), nullptr) << "the controls come 10 ms after the game screen shows";
    t.advance(10);
    ASSERT_NE(t.main().tafel(), nullptr);
    EXPECT_EQ(t.main().shownTab(), TableMain::Tab::Berichten);
    EXPECT_EQ(t.main().scoreBord()->scoreList().size(), 1);
    EXPECT_EQ(t.main().selfRole(), V::ATT_ROLE_MASTER);
    EXPECT_EQ(t.main().playerTxt(1)->text, "Jan-01");
}
