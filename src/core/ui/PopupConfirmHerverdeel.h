// Asks before all cards are gathered and dealt again.
#pragma once

#include "ui/Popup.h"

namespace tarvel {

// Only a reference is stored here, so the full type is needed just in the source file.
class TableServices;

// Sends a single answer on: ok closes the dialog and then calls doHerverdeel, while annuleer
// closes it and leaves the table as it was.
class PopupConfirmHerverdeel : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString okLabel READ okLabel CONSTANT)
    Q_PROPERTY(QString annuleerLabel READ annuleerLabel CONSTANT)

public:
    static inline const QString TEXT = QStringLiteral("Alle kaarten bijeen doen en opnieuw verdelen?");
    static inline const QString OK_LABEL = QStringLiteral("Ok");
    static inline const QString ANNULEER_LABEL = QStringLiteral("Annuleer");

    PopupConfirmHerverdeel(ViewConstants& vc, PopUpManager& manager, TableServices& table,
                           QObject* parent = nullptr);

    QString text() const { return TEXT; }
    QString okLabel() const { return OK_LABEL; }
    QString annuleerLabel() const { return ANNULEER_LABEL; }

    Q_INVOKABLE void ok();
    Q_INVOKABLE void annuleer();

private:
    // Not owned; it must outlive the dialog, because ok uses it after closing.
    TableServices& table_;
};

} // namespace tarvel
