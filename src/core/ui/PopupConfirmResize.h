// Asks to keep a newly applied zoom, counting down; left alone it undoes the zoom after six
// seconds, so a zoom that makes the buttons unreachable always comes back.
#pragma once

#include "platform/Scheduler.h"
#include "ui/Popup.h"

namespace tarvel {

class SaveSettings;
class ZoomOpener;

class PopupConfirmResize : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(int counter READ counter NOTIFY countdownChanged)
    Q_PROPERTY(QString okLabel READ okLabel CONSTANT)
    Q_PROPERTY(QString annuleerLabel READ annuleerLabel CONSTANT)

public:
    static constexpr int START_COUNT = 7;
    // A real second, whatever the game speed.
    static constexpr double COUNTDOWN_STEP_MS = 1000;
    static inline const QString COUNTDOWN_PREFIX = QStringLiteral("Annulering in ");
    static inline const QString COUNTDOWN_SUFFIX = QStringLiteral(" sec");
    static inline const QString OK_LABEL = QStringLiteral("Ok");
    static inline const QString ANNULEER_LABEL = QStringLiteral("Annuleer");

    PopupConfirmResize(ViewConstants& vc, PopUpManager& manager, SaveSettings& settings, ZoomOpener& opener,
                       QObject* parent = nullptr);
    ~PopupConfirmResize() override;

    int counter() const { return counter_; }
    QString countdownText() const;
    QString okLabel() const { return OK_LABEL; }
    QString annuleerLabel() const { return ANNULEER_LABEL; }

    // Keeps the zoom: it becomes the stored scale.
    QString alignment() const override { return ALIGN_TOP; }

    Q_INVOKABLE void ok();
    // Undoes the zoom; also what the end of the countdown does.
    Q_INVOKABLE void annuleer();

    // Closed by the table before the user chose: the zoom was never kept, so it is undone.
    void dismissed() override;

signals:
    void countdownChanged();

private:
    // What "Annuleer" does, once the answer is taken; the end of the countdown does it too.
    void cancel();
    void countDown();
    void stopCountdown();
    void undoZoom();

    SaveSettings& settings_;
    ZoomOpener& opener_;
    int counter_ = START_COUNT;
    platform::Scheduler::TimerId countdownTimer_ = 0;
};

} // namespace tarvel
