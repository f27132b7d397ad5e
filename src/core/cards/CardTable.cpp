#include "cards/CardTable.h"

#include "base/Constants.h"
#include "platform/PermanentText.h"

#include <QHash>

#include <cstdint>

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
constexpr std::array<const char*, 13> RANK_WORDS{"2", "3",  "4",    "5",        "6",      "7",  "8",
                                                 "9", "10", "Boer", "Koningin", "Koning", "Aas"};
constexpr int LOWEST_VALUE = 2;

std::array<CardIdentity, DECK_SIZE> buildTable()
{
    std::array<CardIdentity, DECK_SIZE> table;
    std::size_t pos = 0;
    for (const auto& suit : DECK_SUIT_ORDER)
        for (std::size_t r = 0; r < RANK_WORDS.size(); ++r)
            table[pos++] =
                CardIdentity{platform::permanentText(QString(QLatin1String(suit.word) + QLatin1Char(' ') +
                                                             QLatin1String(RANK_WORDS[r]))),
                             suit.soort, LOWEST_VALUE + static_cast<int>(r),
                             QLatin1String(suit.textureWord) + QLatin1String(RANK_WORDS[r])};
    return table;
}

// Where each card's name is stored, with the card's position: an open table of slots found
// from the storage's address, so that a copy of a name is placed in a step or two.
struct StoredName {
    const QChar* storage = nullptr;
    qsizetype size = 0;
    int position = -1;
};

constexpr int STORED_NAME_BITS = 7; // 128 slots for the 52 names: mostly the first one tried
constexpr std::size_t STORED_NAME_SLOTS = std::size_t{1} << STORED_NAME_BITS;
constexpr std::uint64_t SCATTER = 0x9E3779B97F4A7C15ULL; // spreads addresses that lie at even steps
constexpr int ADDRESS_BITS = 64;

std::size_t firstSlotOf(const QChar* storage)
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(storage));
    return static_cast<std::size_t>((address * SCATTER) >> (ADDRESS_BITS - STORED_NAME_BITS));
}

std::size_t nextSlot(std::size_t slot)
{
    return (slot + 1) & (STORED_NAME_SLOTS - 1);
}

using StoredNames = std::array<StoredName, STORED_NAME_SLOTS>;

StoredNames buildStoredNames()
{
    StoredNames names{};
    for (int i = 0; i < DECK_SIZE; ++i) {
        const QString& naam = cardTable()[static_cast<std::size_t>(i)].naam;
        std::size_t slot = firstSlotOf(naam.constData());
        while (names[slot].storage != nullptr)
            slot = nextSlot(slot);
        names[slot] = {naam.constData(), naam.size(), i};
    }
    return names;
}

// Made when the program starts. A name looked up before then finds every slot empty and is
// read instead, so the order in which the program's parts are set up does not matter.
const StoredNames storedNames = buildStoredNames();
} // namespace

const std::array<CardIdentity, DECK_SIZE>& cardTable()
{
    static const std::array<CardIdentity, DECK_SIZE> table = buildTable();
    return table;
}

namespace {
// Kept out of cardPosition, so that finding a copy stays a few steps.
Q_NEVER_INLINE std::optional<int> positionByContents(const QString& naam)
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
} // namespace

std::optional<int> cardPosition(const QString& naam)
{
    // The names in the messages are copies of this table's texts, found by their storage; only a
    // name built elsewhere, or a shorter text over a name's storage ("Harten Koning" over
    // "Harten Koningin"), is read.
    const QChar* const storage = naam.constData();
    for (std::size_t slot = firstSlotOf(storage); storedNames[slot].storage != nullptr; slot = nextSlot(slot))
        if (storedNames[slot].storage == storage)
            return storedNames[slot].size == naam.size() ? std::optional<int>(storedNames[slot].position)
                                                         : positionByContents(naam);
    return positionByContents(naam);
}

QString suitWord(int soort)
{
    for (const auto& suit : DECK_SUIT_ORDER)
        if (suit.soort == soort)
            return QLatin1String(suit.word);
    return {};
}

} // namespace tarvel
