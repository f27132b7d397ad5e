// tarvel-arena: duplicate matches between two levels of computer player; ends with one JSON line.
#include "ArenaMatch.h"

#include <QStringList>

#include <cstdio>

namespace {

// Differs from the 1 that main returns for a match with faults, so a script can tell the two
// apart.
constexpr int EXIT_BAD_USAGE = 2;
constexpr int MAX_THREADS = 256;

const char* const USAGE = "usage: tarvel-arena --deals N --seed S --a LEVEL --b LEVEL [--threads K]\n"
                          "  LEVEL is EASY, NORMAL or HARD\n";

bool isLevel(const QString& level)
{
    // Matches capitals only; parse upper-cases the level texts first, so "hard" is accepted on the
    // command line.
    return level == QStringLiteral("EASY") || level == QStringLiteral("NORMAL") ||
           level == QStringLiteral("HARD");
}

// The options, or an error text.
QString parse(const QStringList& args, tarvel::arena::MatchOptions& o)
{
    // Arguments are read in pairs of name and value; when a name is repeated, the last value
    // stands.
    for (int i = 0; i < args.size(); i += 2) {
        const QString& name = args[i];
        if (i + 1 >= args.size())
            return name + QStringLiteral(" needs a value");
        const QString value = args[i + 1];
        // Stays true for the level options, which involve no number conversion.
        bool ok = true;
        if (name == QStringLiteral("--deals"))
            o.deals = value.toULongLong(&ok);
        else if (name == QStringLiteral("--seed"))
            o.seed = value.toULongLong(&ok);
        else if (name == QStringLiteral("--threads"))
            o.threads = value.toInt(&ok);
        else if (name == QStringLiteral("--a") || name == QStringLiteral("--b"))
            (name == QStringLiteral("--a") ? o.a : o.b) = value.toUpper();
        else
            return QStringLiteral("unknown option ") + name;
        if (!ok)
            return name + QStringLiteral(" needs a whole number, not '") + value + QStringLiteral("'");
    }
    // Checked after the loop, so defaults and given values pass the same test whatever the order
    // of the options.
    if (!isLevel(o.a) || !isLevel(o.b))
        return QStringLiteral("a level is EASY, NORMAL or HARD");
    if (o.threads < 1 || o.threads > MAX_THREADS)
        return QStringLiteral("--threads is 1 to 256");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Handled ahead of parse, which knows no --help and would report an error for it.
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    tarvel::arena::MatchOptions options;
    const QString error = parse(args, options);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tarvel-arena: %s\n%s", qPrintable(error), USAGE);
        return EXIT_BAD_USAGE;
    }
    const tarvel::arena::MatchResult result = tarvel::arena::runMatch(options);
    std::fputs(tarvel::arena::report(result).constData(), stdout);
    // The report is printed even when there were faults; only the exit code tells of them.
    return result.faults == 0 ? 0 : 1;
}
