// Asks before the application ends.
#pragma once

#include "ui/Popup.h"

namespace tarvel {

// Gives the view its texts and takes one answer: both handlers go through takeAnswer, so whichever
// is called first turns the other into a no-op.
class PopUpConfirmExit : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString jaLabel READ jaLabel CONSTANT)
    Q_PROPERTY(QString neeLabel READ neeLabel CONSTANT)

public:
    // The texts never change, so the properties that read them can be CONSTANT and need no notify
    // signal.
    static inline const QString TEXT = QStringLiteral("Exit?");
    static inline const QString JA_LABEL = QStringLiteral("Ja");
    static inline const QString NEE_LABEL = QStringLiteral("Nee");

    PopUpConfirmExit(ViewConstants& vc, PopUpManager& manager, QObject* parent = nullptr);

    QString text() const { return TEXT; }
    QString jaLabel() const { return JA_LABEL; }
    QString neeLabel() const { return NEE_LABEL; }

    Q_INVOKABLE void ja();
    Q_INVOKABLE void nee();
};

} // namespace tarvel
