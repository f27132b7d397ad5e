// Asks before a dropped card is played. With confirmations off it is never shown: making it
// plays the card at once.
#pragma once

#include "ui/Popup.h"

namespace tarvel {

class SaveSettings;
class TableServices;

class PopupKaartLeggen : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString txtKaart READ txtKaart WRITE setTxtKaart NOTIFY txtKaartChanged)
    Q_PROPERTY(QString leggenLabel READ leggenLabel CONSTANT)
    Q_PROPERTY(QString neeLabel READ neeLabel CONSTANT)

public:
    static inline const QString LEGGEN_LABEL = QStringLiteral("Leggen");
    static inline const QString NEE_LABEL = QStringLiteral("Nee");

    PopupKaartLeggen(ViewConstants& vc, PopUpManager& manager, SaveSettings& settings, TableServices& table,
                     QObject* parent = nullptr);

    // False when confirmations were off: the card is played already and the opener must not
    // show this dialog.
    bool confirmationShown() const { return confirmationShown_; }
    // Whether a dialog made now would ask; when not, the opener may play the card itself and
    // tell the manager with closeUnshown(), as the dialog would do on being made.
    static bool asks(const SaveSettings& settings);

    // The card's name, filled in by the opener.
    QString txtKaart() const { return txtKaart_; }
    void setTxtKaart(const QString& text);
    QString leggenLabel() const { return LEGGEN_LABEL; }
    QString neeLabel() const { return NEE_LABEL; }

    Q_INVOKABLE void leggen();
    Q_INVOKABLE void nee();

signals:
    void txtKaartChanged();

private:
    // What "Leggen" does, once the answer is taken.
    void play();

    TableServices& table_;
    QString txtKaart_;
    bool confirmationShown_ = true;
};

} // namespace tarvel
