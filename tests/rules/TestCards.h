// Cards for the computer's rule tests, written short: suit H, S, R or K, then 2..10, B, Q, K or A.
// "KQ" is Klaveren Koningin. The same code always gives the same record.
#pragma once

#include "base/Constants.h"
#include "cards/V_card.h"
#include "rules/V_hand.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel {

class TestCards {
public:
    V_card* operator()(const std::string& code)
    {
        const auto known = byCode_.find(code);
        if (known != byCode_.end())
            return known->second;
        store_.push_back(
            V_card{suitOf(code.at(0)), valueOf(code.substr(1)), QString::fromStdString(code), nullptr});
        return byCode_[code] = &store_.back();
    }

    // A hand in hand order (Harten, Schoppen, Ruiten, Klaveren, each from low to high),
    // whatever order the codes are written in.
    rules::V_hand hand(std::initializer_list<std::string> codes)
    {
        rules::V_hand cards;
        for (const auto& code : codes)
            cards.push_back((*this)(code));
        std::stable_sort(cards.begin(), cards.end(),
                         [](const V_card* a, const V_card* b) { return deckRank(*a) < deckRank(*b); });
        return cards;
    }

    // Cards in the order written, as a trick is played.
    rules::V_hand list(std::initializer_list<std::string> codes)
    {
        rules::V_hand cards;
        for (const auto& code : codes)
            cards.push_back((*this)(code));
        return cards;
    }

    // Names for readable failures: "none" for no card.
    static std::string naam(const V_card* card) { return card ? card->naam.toStdString() : "none"; }
    static std::vector<std::string> namen(const rules::V_hand& cards)
    {
        std::vector<std::string> names;
        for (const V_card* card : cards)
            names.push_back(naam(card));
        return names;
    }

private:
    static int suitOf(char letter)
    {
        switch (letter) {
        case 'H':
            return TableVocabulary::HARTEN;
        case 'S':
            return TableVocabulary::SCHOPPEN;
        case 'R':
            return TableVocabulary::RUITEN;
        case 'K':
            return TableVocabulary::KLAVEREN;
        default:
            throw std::invalid_argument("unknown suit");
        }
    }

    static int valueOf(const std::string& rank)
    {
        static const std::map<std::string, int> courts{{"B", 11}, {"Q", 12}, {"K", 13}, {"A", 14}};
        const auto court = courts.find(rank);
        return court != courts.end() ? court->second : std::stoi(rank);
    }

    static int deckRank(const V_card& c)
    {
        static const std::map<int, int> suitRank{{TableVocabulary::HARTEN, 0},
                                                 {TableVocabulary::SCHOPPEN, 1},
                                                 {TableVocabulary::RUITEN, 2},
                                                 {TableVocabulary::KLAVEREN, 3}};
        return suitRank.at(c.soort) * 100 + c.value;
    }

    std::deque<V_card> store_;
    std::map<std::string, V_card*> byCode_;
};

} // namespace tarvel
