/*
 * Turns a party's save into lines of text and back. Line joins the words of a line and Words takes
 * them apart; the writers and readers share one field order, so a change in one needs the same
 * change in the other. read() works from the outside in: the format, the last line, the hash over
 * all that precedes it, and only then the contents. The first check that fails decides the
 * refusal.
 */
#include "party/PartySave.h"

#include "transcript/TranscriptHash.h"

#include <QList>
#include <QUrl>

#include <charconv>
#include <limits>

namespace tarvel::saveformat {

namespace {

const QByteArray MAGIC = "tarvel-partij";
const QByteArray GAME = "spel";
const QByteArray START = "begin";
const QByteArray END = "eind";
constexpr int CHECK_HEX_DIGITS = 16;
constexpr int HEX = 16;

// values tells how many numbers follow the name on an input line. Both inputLine and readInput
// loop by it, so changing a count or a name makes lines saved earlier unreadable.
struct KindName {
    const char* name;
    int values;
};
// By InputKind, in its order.
constexpr KindName KIND_NAMES[INPUT_KINDS] = {
    {"deal", 1},
    {"bod", 3},
    {"leggen", 0},
    {"nee", 0},
    {"herverdeel-ok", 0},
    {"herverdeel-annuleer", 0},
    {"exit-ja", 0},
    {"exit-nee", 0},
    {"zoom-ok", 0},
    {"zoom-annuleer", 0},
    {"laatste-slag-terug", 0},
    {"open-miserie-terug", 0},
    {"info-terug", 0},
    {"bericht-ok", 0},
    {"statistieken-terug", 0},
    {"bevestiging", 1},
    {"snelheid", 1},
    {"laatste-slag", 0},
    {"herverdeel", 0},
    {"herschaal", 1},
    {"info", 0},
    {"exit", 0},
    {"statistieken", 0},
    {"bericht", 1},
    {"kaart", 4},
    {"venster", 4},
    {"melding", 1},
};

const KindName& nameOf(InputKind kind)
{
    return KIND_NAMES[static_cast<int>(kind)];
}

// Compares whole names, byte for byte; a name that is not in the table gives nullopt, and read()
// then calls the save damaged.
std::optional<InputKind> kindNamed(const QByteArray& name)
{
    for (int i = 0; i < INPUT_KINDS; ++i)
        if (name == KIND_NAMES[i].name)
            return static_cast<InputKind>(i);
    return std::nullopt;
}

// One line being written: words separated by a space, numbers as short as they read back exactly.
class Line {
public:
    Line() = default;
    explicit Line(const QByteArray& first) : text_(first) {}
    template <typename N> Line& operator<<(N number)
    {
        // For a double this is 17 + 16 = 33 characters, room for its sign, point and exponent and
        // for the 20 digits of the largest uint64, so to_chars cannot run out of space.
        char digits[std::numeric_limits<double>::max_digits10 + 16];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        return word(QByteArray(digits, static_cast<qsizetype>(written.ptr - digits)));
    }
    // Percent-encoded, so a name never holds a space or a line break; "-" stands for none.
    Line& operator<<(const QString& text)
    {
        return word(text.isEmpty() ? QByteArray("-") : QUrl::toPercentEncoding(text));
    }
    Line& operator<<(const ClockPosition& at) { return *this << at.ms << at.firedAtNow; }
    Line& word(const QByteArray& word)
    {
        if (!text_.isEmpty())
            text_ += ' ';
        text_ += word;
        return *this;
    }
    QByteArray done() const { return text_ + '\n'; }

private:
    QByteArray text_;
};

// One line being read, word by word; any word that is not what it should be spoils the line.
class Words {
public:
    // split() keeps empty parts, so two spaces in a row give an empty word, which number() and
    // text() reject.
    explicit Words(const QByteArray& line) : words_(line.split(' ')) {}
    // Past the end it gives an empty word and next_ stays put, so a line that is too short is
    // caught by the reader of the missing word.
    QByteArray word() { return next_ < words_.size() ? words_[next_++] : QByteArray(); }
    template <typename N> N number()
    {
        const QByteArray w = word();
        N value{};
        const auto [end, error] = std::from_chars(w.constData(), w.constData() + w.size(), value);
        // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the
        // x, and only the comparison with the word's end rejects it.
        if (w.isEmpty() || error != std::errc() || end != w.constData() + w.size())
            ok_ = false;
        return value;
    }
    QString text()
    {
        const QByteArray w = word();
        if (w.isEmpty())
            ok_ = false;
        return w == "-" ? QString() : QUrl::fromPercentEncoding(w);
    }
    ClockPosition position()
    {
        ClockPosition at;
        at.ms = number<double>();
        at.firedAtNow = number<std::uint64_t>();
        return at;
    }
    // Every word read and each one good.
    bool ok() const { return ok_ && next_ == words_.size(); }

private:
    QList<QByteArray> words_;
    qsizetype next_ = 0;
    bool ok_ = true;
};

// Takes the fields in the order headerText wrote them. A bad word only sets a flag, so reading
// goes on and the one test at the end decides for the whole line.
std::optional<PartyStart> readStart(const QByteArray& line)
{
    Words w(line);
    PartyStart s;
    if (w.word() != START)
        return std::nullopt;
    s.seed = w.number<std::uint64_t>();
    s.clientsMadeAtMs = w.number<std::int64_t>();
    s.at = w.position();
    for (auto& word : s.random)
        word = w.number<std::uint64_t>();
    s.snelheid = w.number<double>();
    s.bevestiging = w.number<int>() != 0;
    s.zoom = w.number<double>();
    for (double& side : s.window)
        side = w.number<double>();
    s.difficulty = w.text();
    s.naam = w.text();
    return w.ok() ? std::optional<PartyStart>(s) : std::nullopt;
}

// Example: "1200.5 0 bod 2 0 1" gives ms 1200.5, firedAtNow 0, the kind named bod and, as its row
// says 3, the values 2, 0 and 1. A fourth number would stay unread and make ok() false.
std::optional<TimedInput> readInput(const QByteArray& line)
{
    Words w(line);
    TimedInput in;
    in.at = w.position();
    const std::optional<InputKind> kind = kindNamed(w.word());
    if (!kind)
        return std::nullopt;
    in.input.kind = *kind;
    for (int i = 0; i < nameOf(*kind).values; ++i)
        in.input.values[static_cast<std::size_t>(i)] = w.number<double>();
    return w.ok() ? std::optional<TimedInput>(in) : std::nullopt;
}

// check means something only when an end is returned; the caller compares it with the hash of the
// bytes.
std::optional<PartyEnd> readEnd(const QByteArray& line, std::uint64_t& check)
{
    Words w(line);
    PartyEnd e;
    if (w.word() != END)
        return std::nullopt;
    e.at = w.position();
    e.messages = w.number<std::uint64_t>();
    e.logLines = w.number<std::uint64_t>();
    e.scoreRows = w.number<std::uint64_t>();
    bool hex = false;
    // A failed conversion also returns 0, so the flag is needed to tell an unreadable word from a
    // hash that is really 0.
    check = w.word().toULongLong(&hex, HEX);
    return w.ok() && hex ? std::optional<PartyEnd>(e) : std::nullopt;
}

// The format's first line: "tarvel-partij <version>"; none when it is not one.
std::optional<int> formatOf(const QByteArray& line)
{
    Words w(line);
    if (w.word() != MAGIC)
        return std::nullopt;
    const int version = w.number<int>();
    return w.ok() ? std::optional<int>(version) : std::nullopt;
}

} // namespace

// Gives exactly three lines, which read() finds again as lines[0], lines[1] and lines[2]; the
// inputs start at lines[3].
QByteArray headerText(const QString& gameVersion, const PartyStart& start)
{
    Line format(MAGIC);
    format << FORMAT_VERSION;
    Line game(GAME);
    game << gameVersion;
    Line begin(START);
    begin << start.seed << start.clientsMadeAtMs << start.at;
    for (const std::uint64_t word : start.random)
        begin << word;
    begin << start.snelheid << (start.bevestiging ? 1 : 0) << start.zoom;
    for (const double side : start.window)
        begin << side;
    begin << start.difficulty << start.naam;
    return format.done() + game.done() + begin.done();
}

QByteArray inputLine(const TimedInput& input)
{
    Line line;
    line << input.at;
    line.word(nameOf(input.input.kind).name);
    for (int i = 0; i < nameOf(input.input.kind).values; ++i)
        line << input.input.values[static_cast<std::size_t>(i)];
    return line.done();
}

QByteArray endLine(const PartyEnd& end, std::uint64_t check)
{
    Line line(END);
    line << end.at << end.messages << end.logLines << end.scoreRows;
    // Sixteen hex digits hold any 64-bit hash; a shorter one gets leading zeros, so 0x1f is
    // written as fourteen zeros and 1f.
    line.word(QByteArray::number(static_cast<qulonglong>(check), HEX).rightJustified(CHECK_HEX_DIGITS, '0'));
    return line.done();
}

ReadSave read(const QByteArray& bytes)
{
    if (bytes.trimmed().isEmpty())
        return {std::nullopt, SaveRefusal::Empty};
    QList<QByteArray> lines = bytes.split('\n');
    // A whole save ends with a line break: what follows the last one was cut off.
    const bool whole = lines.last().isEmpty();
    // "a\nb\n" splits into a, b and an empty part; "a\nb" into a and b. Dropping the last part
    // leaves only finished lines either way, and none at all when the bytes hold no line break.
    lines.removeLast();
    const std::optional<int> format = lines.isEmpty() ? std::nullopt : formatOf(lines.first());
    if (!format)
        return {std::nullopt, SaveRefusal::Damaged};
    // Tested before the end line and the hash, since a newer format may write those differently
    // and would otherwise be reported as truncated or damaged.
    if (*format > FORMAT_VERSION)
        return {std::nullopt, SaveRefusal::NewerFormat};
    std::uint64_t check = 0;
    // Three lines are enough for lines[1] and lines[2] to exist below. With just three, lines[2]
    // is the end line itself, which readStart turns down.
    const std::optional<PartyEnd> end =
        whole && lines.size() >= 3 ? readEnd(lines.last(), check) : std::nullopt;
    if (!end)
        return {std::nullopt, SaveRefusal::Truncated};
    // The last line and its own line break are left out, the break before it is not: of 120 bytes
    // with a last line of 40 characters, 120 - 40 - 1 = 79 are hashed.
    const qsizetype checked = bytes.size() - lines.last().size() - 1;
    if (TranscriptHash::of(bytes.constData(), static_cast<std::size_t>(checked)) != check)
        return {std::nullopt, SaveRefusal::Damaged};

    PartySave save;
    Words game(lines[1]);
    const std::optional<PartyStart> start = readStart(lines[2]);
    if (game.word() != GAME || !start)
        return {std::nullopt, SaveRefusal::Damaged};
    save.gameVersion = game.text();
    save.start = *start;
    save.end = *end;
    // Stops before the end line: with six lines i is 3 and 4, with four there are no inputs.
    for (qsizetype i = 3; i + 1 < lines.size(); ++i) {
        const std::optional<TimedInput> input = readInput(lines[i]);
        if (!input)
            return {std::nullopt, SaveRefusal::Damaged};
        save.inputs.push_back(*input);
    }
    return {save, SaveRefusal::None};
}

} // namespace tarvel::saveformat
