// A finger on the real table: touch phases from a real window reach the cards of a running
// table through the scene view; a card dragged while nobody may play flies back with the
// referee's remark in the log.
#include "app/Atlas.h"
#include "app/SceneView.h"
#include "platform/Scheduler.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupDeal.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenVraagGoogleAnalytics.h"
#include "ui/TabBerichten.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel {
namespace {

QStringList logLines(TabBerichten& log)
{
    QStringList lines;
    for (int row = 0; row < log.rowCount(); ++row)
        lines << log.data(log.index(row), TabBerichten::TextRole).toString();
    return lines;
}

TEST(TableTouch, ACardDraggedBeforeTheGameBeginsFollowsTheFingerAndFliesBack)
{
    TableContext context; // 720 x 900 at zoom 1, settings in memory, a manual clock
    TableMain& table = context.table();
    platform::Scheduler& clock = context.scheduler();
    table.scrJoin()->go();
    table.scrAnalytics()->nee();
    clock.advanceBy(1500);
    auto* deal = qobject_cast<PopupDeal*>(table.popupManager()->shownPopup());
    ASSERT_NE(deal, nullptr);
    deal->deal();
    clock.advanceBy(3000); // the cards have reached the hands; the bidding popup is not up yet

    Atlas atlas;
    ASSERT_TRUE(atlas.load(QStringLiteral(":/assets/atlas.png"), QStringLiteral(":/assets/atlas.json")));
    QQuickWindow window;
    window.resize(720, 900);
    SceneView view(window.contentItem());
    view.setSize(QSizeF(720, 900));
    view.setAtlas(&atlas);
    view.setRoot(&table.content);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The human's last card lies on top of the hand, at the bottom seat.
    const QPoint onCard(660 + 30, 360 + 50);
    scene::Node* card = table.content.hitTest({double(onCard.x()), double(onCard.y())});
    ASSERT_NE(card, nullptr);
    auto device = std::unique_ptr<QPointingDevice>(QTest::createTouchDevice());
    QTest::touchEvent(&window, device.get()).press(0, onCard);
    QTest::touchEvent(&window, device.get()).move(0, QPoint(400, 250));
    // The window hands moves on with its next frame.
    QTRY_VERIFY_WITH_TIMEOUT(table.content.hitTest({400, 250}) != nullptr &&
                                 table.content.hitTest({400, 250})->parent() == card->parent(),
                             5000);
    QTest::touchEvent(&window, device.get()).release(0, QPoint(400, 250));
    clock.advanceBy(1500); // back in the hand, still before the bidding popup

    EXPECT_TRUE(logLines(*table.textScreen())
                    .contains(QStringLiteral("U was niet aan zet! Het spel is nog niet bezig.")))
        << logLines(*table.textScreen()).join('\n').toStdString();
    EXPECT_EQ(table.content.hitTest({double(onCard.x()), double(onCard.y())}), card);
}

} // namespace
} // namespace tarvel
