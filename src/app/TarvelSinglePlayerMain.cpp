#include "TarvelSinglePlayerMain.h"

#include "AtlasImageProvider.h"
#include "QtClockDriver.h"
#include "SceneView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QTimer>

namespace tarvel {

namespace {

const QString ATLAS_IMAGE = QStringLiteral(":/assets/atlas.png");
const QString ATLAS_DESCRIPTION = QStringLiteral(":/assets/atlas.json");
const QString APP_ICON = QStringLiteral(":/assets/tarvel.png");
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

}  // namespace

TarvelSinglePlayerMain::TarvelSinglePlayerMain(QObject* parent) : QObject(parent) {}

TarvelSinglePlayerMain::~TarvelSinglePlayerMain()
{
    // The views go before the table they show.
    view_.reset();
}

bool TarvelSinglePlayerMain::start()
{
    if (!atlas_.load(ATLAS_IMAGE, ATLAS_DESCRIPTION))
        qWarning("The card atlas could not be read");
    QGuiApplication::setWindowIcon(QIcon(APP_ICON));

    view_ = std::make_unique<QQuickView>();
    view_->setTitle(QStringLiteral("Tarvel"));
    view_->setColor(QColor(0x1b, 0x3a, 0x26));
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setMinimumSize(QSize(320, 400));
    view_->installEventFilter(this);
    view_->engine()->addImageProvider(QString::fromLatin1(AtlasImageProvider::ID), new AtlasImageProvider(atlas_));
    view_->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(this)}});
    view_->setSource(MAIN_VIEW);
    if (view_->status() != QQuickView::Ready) {
        for (const QQmlError& error : view_->errors())
            qWarning("%s", qPrintable(error.toString()));
        return false;
    }
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &TarvelSinglePlayerMain::onApplicationStateChanged);

    // Without a window manager nobody honours the full-screen request: start at the screen's size.
    view_->setGeometry(view_->screen()->geometry());
    onStageResize();
    view_->showFullScreen();
    // The display starts once the window is up, as the application-loaded event would.
    QTimer::singleShot(0, this, &TarvelSinglePlayerMain::startDisplay);
    return true;
}

void TarvelSinglePlayerMain::startDisplay()
{
    onStageResize();
}

QSizeF TarvelSinglePlayerMain::windowDeviceSize() const
{
    const double ratio = view_->devicePixelRatio();
    return QSizeF(view_->width() * ratio, view_->height() * ratio);
}

double TarvelSinglePlayerMain::zoomFactor() const
{
    return 1;
}

void TarvelSinglePlayerMain::onStageResize()
{
    if (!view_)
        return;
    const QSizeF device = windowDeviceSize();
    // A desktop window is not always full screen: the stage fits the window as it is.
    geometry_ = computeStageGeometry(device, zoomFactor(), device);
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

QVariant TarvelSinglePlayerMain::contentNode() const
{
    return QVariant::fromValue(contentNode_);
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
            QTimer::singleShot(0, this, &TarvelSinglePlayerMain::onStageResize);
        } else if (isInputEvent(type)) {
            // What the input starts counts its delays from now.
            if (clock_)
                clock_->catchUp();
            if (type == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_F11 || key == Qt::Key_Escape) {
                    toggleFullScreen();
                    return true;
                }
            }
            // Whatever the input changed in the display tree shows in the next frame.
            if (!refreshPosted_) {
                refreshPosted_ = true;
                QTimer::singleShot(0, this, [this] {
                    refreshPosted_ = false;
                    SceneView::refreshAll();
                });
            }
        }
    }
    return QObject::eventFilter(watched, event);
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

}  // namespace tarvel
