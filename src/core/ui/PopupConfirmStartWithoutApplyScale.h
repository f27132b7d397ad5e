// Asks whether to start with a zoom on the slider that was never applied.
#pragma once

#include "ui/Popup.h"

#include <functional>

namespace tarvel {

class PopupConfirmStartWithoutApplyScale : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY sizeChanged)
    Q_PROPERTY(QString okLabel READ okLabel CONSTANT)
    Q_PROPERTY(QString annuleerLabel READ annuleerLabel CONSTANT)

public:
    static inline const QString TEXT = QStringLiteral("Doorgaan zonder de schaal toe te passen?");
    static inline const QString HINT = QStringLiteral(
        "U dient op Herschaal te drukken om die toe te passen, kan gewijzigd worden onder Hulpmiddelen");
    static inline const QString OK_LABEL = QStringLiteral("Ok");
    static inline const QString ANNULEER_LABEL = QStringLiteral("Annuleer");
    // The texts wrap this much narrower than the stage.
    static constexpr double LABEL_INSET = 20;

    // startGame is the opener's: it starts with the zoom in force.
    PopupConfirmStartWithoutApplyScale(ViewConstants& vc, PopUpManager& manager,
                                       std::function<void()> startGame, QObject* parent = nullptr);

    QString text() const { return TEXT; }
    QString hint() const { return HINT; }
    double labelWidth() const { return width() - LABEL_INSET; }
    QString okLabel() const { return OK_LABEL; }
    QString annuleerLabel() const { return ANNULEER_LABEL; }

    QString alignment() const override { return ALIGN_TOP; }

    Q_INVOKABLE void ok();
    Q_INVOKABLE void annuleer();

private:
    std::function<void()> startGame_;
};

} // namespace tarvel
