// The game screen: an empty display container that the table master fills. The first time it
// shows it becomes the table's game screen and asks the table for its fixed controls.
#pragma once

#include "platform/Scheduler.h"
#include "scene/Node.h"

#include <QObject>
#include <QString>

namespace tarvel {

struct ViewConstants;
class TableServices;

class ScreenGame : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString viewName READ viewName CONSTANT)

public:
    // The table's controls come this long after the first showing, when the table start that
    // showed the screen has finished.
    static constexpr double SET_VISUALS_DELAY_MS = 10;

    // contentLayer, when given, receives the screen's container when it first shows.
    ScreenGame(ViewConstants& vc, TableServices& table, scene::Node* contentLayer = nullptr,
               QObject* parent = nullptr);
    ~ScreenGame() override;

    QString viewName() const { return QStringLiteral("ScreenGame"); }
    // The parent of every table graphic.
    scene::Node* container() { return &container_; }
    scene::Node* backgroundTilesHolder() { return &backgroundTilesHolder_; }

    // The navigator calls this every time the screen shows; only the first time counts.
    void onShown();

private:
    ViewConstants& vc_;
    TableServices& table_;
    scene::Node* contentLayer_;
    scene::Node container_;
    scene::Node backgroundTilesHolder_;
    bool shown_ = false;
    platform::Scheduler::TimerId visualsTimer_ = 0;
};

} // namespace tarvel
