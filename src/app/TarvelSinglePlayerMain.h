// The entry object: prepares the window, starts the table and keeps the logical stage fitted to
// the window. Everything the QML views see of the shell goes through its properties.
#pragma once

#include "Atlas.h"
#include "StageGeometry.h"
#include "base/StageHost.h"
#include "TableViewModel.h"
#include "table/TableContext.h"
#include "platform/WallClock.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQuickView;

namespace platform {
class KeyValueStore;
}

namespace tarvel {

class AnalyticsSetup;
class PartyJournal;
class PartyKeeping;
class QtClockDriver;
class TableContext;
class TableTranscript;
class ThreadDecisionRunner;

class TarvelSinglePlayerMain : public QObject, public StageHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The entry object is made by main")
    // The logical stage, and where it shows in the window (in the window's own units).
    Q_PROPERTY(int stageWidth READ stageWidth NOTIFY stageChanged)
    Q_PROPERTY(int stageHeight READ stageHeight NOTIFY stageChanged)
    Q_PROPERTY(double stageScale READ stageScale NOTIFY stageChanged)
    Q_PROPERTY(double stageX READ stageX NOTIFY stageChanged)
    Q_PROPERTY(double stageY READ stageY NOTIFY stageChanged)
    Q_PROPERTY(tarvel::Atlas* atlas READ atlas CONSTANT)
    Q_PROPERTY(QUrl splash READ splash CONSTANT)
    // The table's root view-model, null until the display has started.
    Q_PROPERTY(tarvel::TableViewModel* table READ table NOTIFY tableChanged)
    // Whether the window has shown its first frame.
    Q_PROPERTY(bool firstFrameDone READ firstFrameDone NOTIFY firstFrameShown)

public:
    explicit TarvelSinglePlayerMain(QObject* parent = nullptr);
    ~TarvelSinglePlayerMain() override;

    // The start-up steps up to showing the window; false when the window cannot be made.
    bool start();

    // Recomputes the logical stage from the window size and the zoom, then lays the table out.
    void onStageResize() override;
    // The window took a new size (or a resumed table is laid out for it): the same, kept as an
    // input of the party.
    void onWindowResized();

    int stageWidth() const { return geometry_.width; }
    int stageHeight() const { return geometry_.height; }
    double stageScale() const;
    double stageX() const;
    double stageY() const;
    Atlas* atlas() { return &atlas_; }
    QUrl splash() const;
    TableViewModel* table() const { return tableView_.get(); }
    TableContext* context() const { return context_.get(); }
    bool firstFrameDone() const { return firstFrameDone_; }

    QQuickView* window() const { return view_.get(); }

    // F11, and Escape while no dialog shows: the way out of full screen for desktop players, and back.
    Q_INVOKABLE void toggleFullScreen();

signals:
    void stageChanged();
    void tableChanged();
    // The window has shown its first frame: what the join screen does not need may follow.
    void firstFrameShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What an old table still shown needs until the views have let go of it.
    struct RetiredTable;

    void startTable();
    // The services every table of this run shares: settings, analytics, wall clock.
    TableOptions tableServices();
    // Shows the table and drives it from now on; the table shown before is let go of a moment
    // later, once the views no longer show it.
    void showTable(std::unique_ptr<TableContext> context, std::unique_ptr<PartyJournal> journal);
    // "Verder spelen": the unfinished party in a fresh table instead of this one.
    void resumeParty();
    void startDisplay();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onClockAdvanced();
    bool dialogShown() const;
    QSizeF windowDeviceSize() const;
    QSizeF screenDeviceSize() const;

    Atlas atlas_;
    std::unique_ptr<QQuickView> view_;
    StageGeometry geometry_;
    std::unique_ptr<platform::KeyValueStore> store_;
    platform::SystemWallClock wallClock_;
    std::unique_ptr<AnalyticsSetup> analytics_;
    // Outlives the table, whose computer players hand it their searches.
    std::unique_ptr<ThreadDecisionRunner> searches_;
    std::unique_ptr<TableContext> context_;
    std::unique_ptr<PartyKeeping> keeping_;
    std::unique_ptr<TableTranscript> transcript_;
    std::unique_ptr<TableViewModel> tableView_;
    std::unique_ptr<QtClockDriver> clock_;
    bool refreshPosted_ = false;
    bool wasActive_ = false;
    bool firstFrameDone_ = false;
};

} // namespace tarvel
