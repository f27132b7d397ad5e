#include "cards/CardTable.h"

#include "Constants.h"

#include <QHash>

namespace tarvel {

namespace {
struct SuitInfo {
    int soort;
    const char* word;
    const char* textureWord;
};
constexpr std::array<SuitInfo, 4> DECK_SUIT_ORDER{{{TableVocabulary::HARTEN, "Harten", "harten"},
                                                   {TableVocabulary::SCHOPPEN, "Schoppen", "schoppen"},
                                                   {TableVocabulary::RUITEN, "Ruiten", "ruiten"},
                                                   {TableVocabulary::KLAVEREN, "Klaveren", "klaveren"}}};
constexpr std::array<const char*, 13> RANK_WORDS{"2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                 "Boer", "Koningin", "Koning", "Aas"};
constexpr int LOWEST_VALUE = 2;

std::array<CardIdentity, DECK_SIZE> buildTable()
{
    std::array<CardIdentity, DECK_SIZE> table;
    std::size_t pos = 0;
    for (const auto& suit : DECK_SUIT_ORDER)
        for (std::size_t r = 0; r < RANK_WORDS.size(); ++r)
            table[pos++] = CardIdentity{QLatin1String(suit.word) + QLatin1Char(' ') + QLatin1String(RANK_WORDS[r]),
                                        suit.soort, LOWEST_VALUE + static_cast<int>(r),
                                        QLatin1String(suit.textureWord) + QLatin1String(RANK_WORDS[r])};
    return table;
}
}  // namespace

const std::array<CardIdentity, DECK_SIZE>& cardTable()
{
    static const std::array<CardIdentity, DECK_SIZE> table = buildTable();
    return table;
}

std::optional<int> cardPosition(const QString& naam)
{
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> map;
        for (int i = 0; i < DECK_SIZE; ++i)
            map.insert(cardTable()[static_cast<std::size_t>(i)].naam, i);
        return map;
    }();
    const auto it = positions.constFind(naam);
    if (it == positions.constEnd())
        return std::nullopt;
    return it.value();
}

QString suitWord(int soort)
{
    for (const auto& suit : DECK_SUIT_ORDER)
        if (suit.soort == soort)
            return QLatin1String(suit.word);
    return {};
}

}  // namespace tarvel
