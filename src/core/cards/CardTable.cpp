#include "cards/CardTable.h"

#include "Constants.h"

#include <QHash>

#include <algorithm>
#include <functional>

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

// Where each card's name is stored, with the card's position, in the order of the storage.
struct StoredName {
    const QChar* storage;
    qsizetype size;
    int position;
};

std::array<StoredName, DECK_SIZE> buildStoredNames()
{
    std::array<StoredName, DECK_SIZE> names;
    for (int i = 0; i < DECK_SIZE; ++i) {
        const QString& naam = cardTable()[static_cast<std::size_t>(i)].naam;
        names[static_cast<std::size_t>(i)] = {naam.constData(), naam.size(), i};
    }
    std::sort(names.begin(), names.end(),
              [](const StoredName& a, const StoredName& b) { return std::less<>{}(a.storage, b.storage); });
    return names;
}

// The position of a name that is a copy of the table's own text, found by its storage.
std::optional<int> positionOfCopy(const QString& naam)
{
    static const std::array<StoredName, DECK_SIZE> stored = buildStoredNames();
    const auto it = std::lower_bound(stored.begin(), stored.end(), naam.constData(),
                                     [](const StoredName& s, const QChar* p) { return std::less<>{}(s.storage, p); });
    if (it == stored.end() || it->storage != naam.constData() || it->size != naam.size())
        return std::nullopt;
    return it->position;
}
}  // namespace

const std::array<CardIdentity, DECK_SIZE>& cardTable()
{
    static const std::array<CardIdentity, DECK_SIZE> table = buildTable();
    return table;
}

std::optional<int> cardPosition(const QString& naam)
{
    // The names in the messages are copies of this table's texts; only a name built elsewhere
    // is looked up by its contents.
    if (const auto copy = positionOfCopy(naam))
        return copy;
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
