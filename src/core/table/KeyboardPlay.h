// The human's hand from the keyboard: Left, Right, Home and End pick a card, which stands
// raised above the others, and Return or Space plays it the way a card let go on the table is.
#pragma once

#include "table/HumanPlay.h"

#include <QObject>
#include <QString>

#include <vector>

namespace tarvel {

class C_card;
class TableMain;

class KeyboardPlay : public QObject, public HumanPlay::HandWatcher {
    Q_OBJECT
    // The picked card's name; empty while none is picked.
    Q_PROPERTY(QString gekozenKaart READ gekozenKaart NOTIFY gekozenKaartChanged)

public:
    // How far the picked card stands above the hand.
    static constexpr double RAISE = 20;
    // A card played from the keyboard lands this far above the table's bottom edge, in the middle.
    static constexpr double DROP_MARGIN = 10;

    explicit KeyboardPlay(TableMain& table, QObject* parent = nullptr);
    ~KeyboardPlay() override;

    // Each picks a card of the hand and is false when there is none to pick or a dialog shows.
    // Without a pick, Left starts at the last card and Right at the first; the ends do not wrap.
    Q_INVOKABLE bool pickPrevious() { return pickBy(-1); }
    Q_INVOKABLE bool pickNext() { return pickBy(+1); }
    Q_INVOKABLE bool pickFirst();
    Q_INVOKABLE bool pickLast();
    // Lays the picked card on the table, where the referee decides; false when nothing was laid.
    Q_INVOKABLE bool play();

    C_card* picked() const { return picked_; }
    QString gekozenKaart() const;

    void played(C_card* card) override;
    void gathered() override;

signals:
    void gekozenKaartChanged();

private:
    bool dialogShown() const;
    // The human's cards on the game screen, left to right.
    std::vector<C_card*> hand() const;
    bool pickBy(int step);
    bool pickIndex(const std::vector<C_card*>& cards, long index);
    void setPicked(C_card* card);
    // The card is drawn this much higher than where it lies; its place stays its place.
    static void raise(C_card* card, double by);
    scene::Point dropPoint() const;

    TableMain& table_;
    C_card* picked_ = nullptr;
};

} // namespace tarvel
