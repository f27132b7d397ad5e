// Shows one line of the message log in full; "Ok" closes it and clears the log's selection so
// the same line can be opened again.
#pragma once

#include "ui/Popup.h"

#include <functional>

namespace tarvel {

class PopupMessage : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString txtMessage READ txtMessage CONSTANT)
    Q_PROPERTY(QString okLabel READ okLabel CONSTANT)

public:
    static inline const QString OK_LABEL = QStringLiteral("Ok");

    PopupMessage(ViewConstants& vc, PopUpManager& manager, QString text, std::function<void()> clearSelection,
                 QObject* parent = nullptr);

    QString txtMessage() const { return text_; }
    QString okLabel() const { return OK_LABEL; }

    Q_INVOKABLE void ok();

private:
    QString text_;
    std::function<void()> clearSelection_;
};

} // namespace tarvel
