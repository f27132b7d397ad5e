// The identity of the 52 cards, in the order both decks hold them: Harten, Schoppen, Ruiten,
// Klaveren, each from 2 up to the ace.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tarvel {

struct CardIdentity {
    QString naam;    // "Harten Koningin": the card's identity in every message and lookup
    int soort;       // suit number
    int value;       // 2 to 14
    QString texture; // face picture, "hartenKoningin"
};

inline constexpr int DECK_SIZE = 52;

// The 52 cards in deck order.
const std::array<CardIdentity, DECK_SIZE>& cardTable();
// Position 0 to 51 of the named card, or nothing for a name that is not one of the 52.
std::optional<int> cardPosition(const QString& naam);
// "Harten", "Schoppen", ... for suits 1 to 4; empty otherwise.
QString suitWord(int soort);

} // namespace tarvel
