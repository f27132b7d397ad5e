#include "TarvelSinglePlayerMain.h"

#include "AnalyticsSetup.h"
#include "TranscriptFile.h"
#include "AtlasImageProvider.h"
#include "PartyKeeping.h"
#include "PictureImageProvider.h"
#include "QtClockDriver.h"
#include "SceneAccessible.h"
#include "SceneView.h"
#include "TableTranscript.h"
#include "TableViewModel.h"
#include "base/InputJournal.h"
#include "ThreadDecisionRunner.h"
#include "base/ViewConstants.h"
#include "platform/IniKeyValueStore.h"
#include "settings/SaveSettings.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/GameTabs.h"
#include "ui/PopUpManager.h"
#include "ui/ScreenNavigator.h"
#include "ui/TabTools.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickView>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cstdint>

namespace tarvel {

namespace {

const QString ATLAS_IMAGE = QStringLiteral(":/assets/atlas.png");
const QString ATLAS_DESCRIPTION = QStringLiteral(":/assets/atlas.json");
const QString APP_ICON = QStringLiteral(":/assets/tarvel.png");
const QString ACES_PICTURE = QStringLiteral(":/assets/aces.png");
const QUrl MAIN_VIEW(QStringLiteral("qrc:/Tarvel/Main.qml"));

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The party's seed: TARVEL_SEED plays the deals of a transcript's start line again; without it
// every run draws its own.
std::uint64_t partySeed()
{
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("TARVEL_SEED").toULongLong(&given);
    return given ? seed : QRandomGenerator::global()->generate64();
}

} // namespace

TarvelSinglePlayerMain::TarvelSinglePlayerMain(QObject* parent) : QObject(parent) {}

namespace {
// Longer than a screen's fade: the views show nothing of an old table by then.
constexpr int RETIRE_MS = 1000;
} // namespace

// An old table and its view-model, the view-model going first.
struct TarvelSinglePlayerMain::RetiredTable {
    std::unique_ptr<TableContext> context;
    std::unique_ptr<TableViewModel> view;
};

TarvelSinglePlayerMain::~TarvelSinglePlayerMain()
{
    // The views go before the table they show, the clock before the table it drives, and the
    // party's keeper, which writes what is left, before the table it keeps.
    view_.reset();
    clock_.reset();
    transcript_.reset();
    tableView_.reset();
    keeping_.reset();
    context_.reset();
}

bool TarvelSinglePlayerMain::start()
{
    if (!atlas_.load(ATLAS_IMAGE, ATLAS_DESCRIPTION))
        qWarning("The card atlas could not be read");
    // The join screen's picture is decoded while the window is made.
    auto pictures = std::make_unique<PictureImageProvider>(
        QHash<QString, QString>{{QStringLiteral("aces"), ACES_PICTURE}});

    // Readers of the screen find the cards and labels the scene views draw.
    installSceneAccessibility();
    view_ = std::make_unique<QQuickView>();
    view_->setTitle(QStringLiteral("Tarvel"));
    view_->setColor(QColor(0x1b, 0x3a, 0x26));
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setMinimumSize(QSize(320, 400));
    // Without a window manager nobody honours the full-screen request: start at the screen's size.
    view_->setGeometry(view_->screen()->geometry());
    startTable();
    view_->installEventFilter(this);
    view_->engine()->addImageProvider(QString::fromLatin1(AtlasImageProvider::ID),
                                      new AtlasImageProvider(atlas_));
    view_->engine()->addImageProvider(QString::fromLatin1(PictureImageProvider::ID), pictures.release());
    // The views are made for the stage they show, not resized right after.
    onStageResize();
    view_->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(this)}});
    view_->setSource(MAIN_VIEW);
    if (view_->status() != QQuickView::Ready) {
        for (const QQmlError& error : view_->errors())
            qWarning("%s", qPrintable(error.toString()));
        return false;
    }
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &TarvelSinglePlayerMain::onApplicationStateChanged);
    // The render thread may swap it; the rest of the start-up runs on this thread.
    connect(
        view_.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            firstFrameDone_ = true;
            emit firstFrameShown();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // The icon is read in the time the join screen shows.
    connect(this, &TarvelSinglePlayerMain::firstFrameShown, this,
            [] { QGuiApplication::setWindowIcon(QIcon(APP_ICON)); });

    view_->showFullScreen();
    // The display starts once the window is up, as the application-loaded event would.
    QTimer::singleShot(0, this, &TarvelSinglePlayerMain::startDisplay);
    return true;
}

void TarvelSinglePlayerMain::startTable()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    store_ = std::make_unique<platform::IniKeyValueStore>(folder);
    analytics_ = std::make_unique<AnalyticsSetup>();
    keeping_ = std::make_unique<PartyKeeping>(folder);
    // What is handed over in the last moments is written before the program ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        keeping_->afterChange();
        keeping_->finish();
    });

    TableOptions options = tableServices();
    options.seed = partySeed();
    const QSizeF window = windowDeviceSize();
    const QSizeF screen = screenDeviceSize();
    options.windowWidth = window.width();
    options.windowHeight = window.height();
    options.fullScreenWidth = screen.width();
    options.fullScreenHeight = screen.height();
    showTable(std::make_unique<TableContext>(options), nullptr);
    if (auto file = TranscriptFile::fromEnvironment())
        transcript_ = std::make_unique<TableTranscript>(*context_, std::move(file), options.seed);
    // The choice comes from a button of the dialog, which must finish before its table goes.
    keeping_->keeper().offerResume(
        [this] { QTimer::singleShot(0, this, &TarvelSinglePlayerMain::resumeParty); });
}

TableOptions TarvelSinglePlayerMain::tableServices()
{
    TableOptions options;
    options.wallClock = &wallClock_;
    options.store = store_.get();
    // One runner for every table of the run: a resumed table takes over from the fresh one.
    if (!searches_)
        searches_ = std::make_unique<ThreadDecisionRunner>();
    options.decisionRunner = searches_.get();
    analytics_->useFor(options);
    return options;
}

void TarvelSinglePlayerMain::showTable(std::unique_ptr<TableContext> context,
                                       std::unique_ptr<PartyJournal> journal)
{
    auto retired = std::make_shared<RetiredTable>();
    if (tableView_) {
        // The views let go of the old table first, and it stands still; it goes once they have.
        retired->view = std::move(tableView_);
        emit tableChanged();
        clock_.reset();
        transcript_.reset();
    }
    keeping_->watch(*context, std::move(journal));
    retired->context = std::exchange(context_, std::move(context));
    if (retired->context)
        QTimer::singleShot(RETIRE_MS, this, [retired] {});
    analytics_->attach(*context_);
    // From now on the table asks the real window for a new stage.
    context_->vc().MAIN = this;

    tableView_ = std::make_unique<TableViewModel>(context_->table());
    GameTabs& tabs = context_->table().screen().tabs();
    const auto panelsBuilt = [this, &tabs] {
        if (transcript_)
            transcript_->onPanelsBuilt();
        // Switching tracking off in the tools also forgets this installation's analytics id.
        if (TabTools* tools = tabs.tools())
            connect(tools, &TabTools::googleAnalyticsChanged, &analytics_->client(), [this] {
                if (!context_->vc().TRACK)
                    analytics_->client().forgetClientId();
            });
    };
    connect(&tabs, &GameTabs::panelsChanged, this, panelsBuilt);
    // A resumed table has built its panels already.
    if (tabs.tools() != nullptr)
        panelsBuilt();
    // The start screens draw nothing from the atlas: it is decoded once the table is on its way,
    // while the next screen fades in, and the first screen does without it in memory.
    ScreenNavigator* navigator = context_->table().navigator();
    const auto decodeAtlasPastJoin = [this, navigator] {
        if (navigator->currentScreen() != ViewConstants::SCREEN_JOIN)
            atlas_.startDecoding();
    };
    connect(navigator, &ScreenNavigator::currentScreenChanged, this, decodeAtlasPastJoin);
    // A resumed table is at the game already.
    decodeAtlasPastJoin();
    clock_ = std::make_unique<QtClockDriver>(context_->scheduler(), context_->tweener());
    // A search's card is played at the time it comes back, not at the clock's last step.
    searches_->setBeforeDone([this] { clock_->catchUp(); });
    connect(clock_.get(), &QtClockDriver::advanced, this, &TarvelSinglePlayerMain::onClockAdvanced);
    emit tableChanged();
}

void TarvelSinglePlayerMain::resumeParty()
{
    ResumedParty resumed = keeping_->keeper().resume(tableServices());
    // One that cannot be played on was moved aside, and this table started a new party.
    if (!resumed)
        return;
    std::unique_ptr<TranscriptFile> file = transcript_ ? transcript_->takeFile() : nullptr;
    showTable(std::move(resumed.context), std::move(resumed.journal));
    // The table is laid out for the window as it is now, and plays on from there.
    onWindowResized();
    if (file) {
        transcript_ = std::make_unique<TableTranscript>(*context_, std::move(file), context_->seed());
        transcript_->writeResumed();
    }
    clock_->start();
}

void TarvelSinglePlayerMain::startDisplay()
{
    onStageResize();
    clock_->start();
}

void TarvelSinglePlayerMain::onClockAdvanced()
{
    keeping_->afterChange();
    SceneView::refreshAll();
}

QSizeF TarvelSinglePlayerMain::windowDeviceSize() const
{
    const double ratio = view_->devicePixelRatio();
    return QSizeF(view_->width() * ratio, view_->height() * ratio);
}

QSizeF TarvelSinglePlayerMain::screenDeviceSize() const
{
    const QScreen* screen = view_->screen();
    const double ratio = screen->devicePixelRatio();
    return QSizeF(screen->size().width() * ratio, screen->size().height() * ratio);
}

void TarvelSinglePlayerMain::onWindowResized()
{
    // The window is an outside input of the party, whatever the table makes of it.
    const QSizeF device = windowDeviceSize();
    const QSizeF screen = screenDeviceSize();
    const InputScope input(context_ ? context_->vc().inputs : nullptr);
    input.take({InputKind::Venster, {device.width(), device.height(), screen.width(), screen.height()}});
    onStageResize();
}

void TarvelSinglePlayerMain::onStageResize()
{
    if (!view_ || !context_)
        return;
    ViewConstants& vc = context_->vc();
    const QSizeF device = windowDeviceSize();
    const QSizeF screen = screenDeviceSize();
    vc.stageWidth = device.width();
    vc.stageHeight = device.height();
    vc.fullScreenWidth = screen.width();
    vc.fullScreenHeight = screen.height();
    // A desktop window is not always full screen: the stage fits the window as it is.
    geometry_ = computeStageGeometry(device, vc.zoomFactor(), device);
    vc.tableStageWidth = geometry_.width;
    vc.tableStageHeight = geometry_.height;
    if (vc.TABLE_MAIN != nullptr)
        vc.TABLE_MAIN->resize();
    emit stageChanged();
    SceneView::refreshAll();
}

double TarvelSinglePlayerMain::stageScale() const
{
    return geometry_.factor / (view_ ? view_->devicePixelRatio() : 1.0);
}

double TarvelSinglePlayerMain::stageX() const
{
    return geometry_.viewport.x() / (view_ ? view_->devicePixelRatio() : 1.0);
}

double TarvelSinglePlayerMain::stageY() const
{
    return geometry_.viewport.y() / (view_ ? view_->devicePixelRatio() : 1.0);
}

QUrl TarvelSinglePlayerMain::splash() const
{
    return QUrl(QStringLiteral("qrc:/assets/splash.png"));
}

void TarvelSinglePlayerMain::toggleFullScreen()
{
    if (view_->visibility() == QWindow::FullScreen) {
        view_->showNormal();
    } else {
        view_->setGeometry(view_->screen()->geometry());
        view_->showFullScreen();
    }
}

bool TarvelSinglePlayerMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_.get()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize) {
            QTimer::singleShot(0, this, &TarvelSinglePlayerMain::onWindowResized);
        } else if (isInputEvent(type)) {
            // What the input starts counts its delays from now.
            if (clock_)
                clock_->catchUp();
            if (type == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // In a dialog, Escape is the dialog's own.
                if (key == Qt::Key_F11 || (key == Qt::Key_Escape && !dialogShown())) {
                    toggleFullScreen();
                    return true;
                }
            }
            // Whatever the input changed in the display tree shows in the next frame.
            if (!refreshPosted_) {
                refreshPosted_ = true;
                QTimer::singleShot(0, this, [this] {
                    refreshPosted_ = false;
                    // What the input changed in the party is kept.
                    keeping_->afterChange();
                    SceneView::refreshAll();
                });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TarvelSinglePlayerMain::dialogShown() const
{
    const PopUpManager* popups = context_ ? context_->table().popupManager() : nullptr;
    return popups != nullptr && popups->shownPopup() != nullptr;
}

void TarvelSinglePlayerMain::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Only rendering stops while the application is in the background; the table's timers go on.
    const bool active = state == Qt::ApplicationActive;
    if (active) {
        wasActive_ = true;
        SceneView::setAllFrozen(false);
        if (clock_)
            clock_->setFramesEnabled(true);
    } else if (wasActive_) {
        SceneView::setAllFrozen(true);
        if (clock_)
            clock_->setFramesEnabled(false);
    }
}

} // namespace tarvel
