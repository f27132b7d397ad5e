// The common part of every dialog: the view that shows it, its size (always the whole stage),
// the row that holds cards for the dialogs that show some, and closing through the manager.
#pragma once

#include "scene/Node.h"

#include <QObject>
#include <QString>

#include <vector>

namespace tarvel {

class C_card;
struct ViewConstants;
class PopUpManager;

class Popup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString viewName READ viewName CONSTANT)
    Q_PROPERTY(double width READ width NOTIFY sizeChanged)
    Q_PROPERTY(double height READ height NOTIFY sizeChanged)
    Q_PROPERTY(double disabledAlpha READ disabledAlpha CONSTANT)
    // The row of cards in the dialogs that show some is as high as a card.
    Q_PROPERTY(double cardRowHeight READ cardRowHeight CONSTANT)
    // Where the content sits in the stage-filling dialog: "center", "top" or "bottom".
    Q_PROPERTY(QString alignment READ alignment CONSTANT)
    Q_PROPERTY(bool verticalScroll READ verticalScroll CONSTANT)

public:
    // A withdrawn control is dimmed to this opacity.
    static constexpr double DISABLED_ALPHA = 0.3;
    static constexpr double ENABLED_ALPHA = 1.0;
    static inline const QString ALIGN_CENTER = QStringLiteral("center");
    static inline const QString ALIGN_TOP = QStringLiteral("top");
    static inline const QString ALIGN_BOTTOM = QStringLiteral("bottom");

    Popup(ViewConstants& vc, PopUpManager& manager, QString viewName, QObject* parent = nullptr);
    ~Popup() override;

    // The QML file that lays this dialog out.
    QString viewName() const { return viewName_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double disabledAlpha() const { return DISABLED_ALPHA; }
    double cardRowHeight() const;
    virtual QString alignment() const { return ALIGN_CENTER; }
    // Only a dialog whose text may be longer than the stage scrolls.
    virtual bool verticalScroll() const { return false; }

    // Fits the dialog to the stage again and has its controls lay themselves out anew.
    virtual void resize();

    // The row of cards shown in the dialog; cards are moved in here and drawn by the renderer.
    scene::Node* cardsHolder() { return &cardsHolder_; }
    // The view tells where its card row sits on the stage.
    Q_INVOKABLE void placeCardsHolder(double x, double y);
    // Where a row of this many cards, the table's card spacing apart, begins on the stage: it is
    // centred as the dialog's controls are, and a row wider than the stage begins at its left
    // edge, so only the last card's blank side is cut, as on the table.
    double cardRowLeft(std::size_t count) const;

    // The dialog is being taken away by the table rather than by one of its own buttons;
    // a dialog that holds something of the table gives it back here.
    virtual void dismissed() {}

signals:
    void sizeChanged();
    // The views disable and enable their controls again so the control kit lays them out anew.
    void layoutRefreshed();

protected:
    // Lays these cards in the row in this order, still and where cardRowLeft puts them. A card
    // that comes from the table remembers where it lay, to go back there.
    void layCardRow(const std::vector<C_card*>& cards);
    // Hands the dialog back to the manager, which closes it.
    void close();
    // A dialog answers once: a second touch before its view is gone does nothing.
    bool takeAnswer();
    bool answered() const { return answered_; }
    // A usage event of the category "game", sent only while the user allows tracking.
    void trackGame(const QString& action) const;

    ViewConstants& vc_;
    PopUpManager& manager_;

private:
    QString viewName_;
    double width_ = 0;
    double height_ = 0;
    scene::Node cardsHolder_;
    bool answered_ = false;
};

} // namespace tarvel
