/*
 * Turns the command line into a SimOptions by looking each option name up in a table of setters. A
 * setter checks its value and either stores it or returns an error text, where an empty text means
 * success. The parser stops at the first error, so a caller gets either a full set of options or
 * one message.
 */
#include "SimOptions.h"

#include <functional>
#include <map>

namespace tarvel::sim {

namespace {

constexpr int MAX_THREADS = 256;

using Setter = std::function<QString(SimOptions&, const QString&)>;

// Zero is accepted. On an error the field keeps its old value, as it is written only after the
// check.
QString setUnsigned(std::uint64_t& field, const QString& value, const QString& name)
{
    bool ok = false;
    const qulonglong parsed = value.toULongLong(&ok);
    if (!ok)
        return name + QStringLiteral(" needs a whole number, not '") + value + QStringLiteral("'");
    field = parsed;
    return {};
}

QString setInt(int& field, const QString& value, const QString& name, int minimum, int maximum)
{
    bool ok = false;
    // Text that does not fit an int also clears ok, so an overflowing number gets the same message
    // as a word. Both bounds are themselves allowed.
    const int parsed = value.toInt(&ok);
    if (!ok || parsed < minimum || parsed > maximum)
        return name + QStringLiteral(" needs a whole number from %1 to %2, not '").arg(minimum).arg(maximum) +
               value + QStringLiteral("'");
    field = parsed;
    return {};
}

QString setSpeed(SimOptions& o, const QString& value)
{
    bool ok = false;
    const double parsed = value.toDouble(&ok);
    if (!ok || parsed < SimOptions::MIN_SPEED || parsed > SimOptions::MAX_SPEED)
        return QStringLiteral("--speed needs a number from 1 to 4, not '") + value + QStringLiteral("'");
    o.speed = parsed;
    return {};
}

QString setDifficulty(SimOptions& o, const QString& value)
{
    // Case does not matter on input, but the upper-case form is stored: "easy" becomes "EASY". The
    // error quotes the value as it was typed.
    const QString upper = value.toUpper();
    if (upper != QStringLiteral("EASY") && upper != QStringLiteral("NORMAL"))
        return QStringLiteral("--difficulty is EASY or NORMAL, not '") + value + QStringLiteral("'");
    o.difficulty = upper;
    return {};
}

// Built once, on the first call. A new option needs an entry here and a line in simUsage(); the
// parse loop finds it by name.
const std::map<QString, Setter>& setters()
{
    static const std::map<QString, Setter> table = {
        {QStringLiteral("--games"),
         [](SimOptions& o, const QString& v) { return setUnsigned(o.games, v, QStringLiteral("--games")); }},
        {QStringLiteral("--seed"),
         [](SimOptions& o, const QString& v) { return setUnsigned(o.seed, v, QStringLiteral("--seed")); }},
        {QStringLiteral("--difficulty"), setDifficulty},
        {QStringLiteral("--speed"), setSpeed},
        {QStringLiteral("--threads"),
         [](SimOptions& o, const QString& v) {
             return setInt(o.threads, v, QStringLiteral("--threads"), 1, MAX_THREADS);
         }},
        {QStringLiteral("--party-games"),
         [](SimOptions& o, const QString& v) {
             // 1 << 30 is 1,073,741,824, which still fits an int.
             return setInt(o.partyGames, v, QStringLiteral("--party-games"), 1, 1 << 30);
         }},
        {QStringLiteral("--resume-every"),
         [](SimOptions& o, const QString& v) {
             return setInt(o.resumeEvery, v, QStringLiteral("--resume-every"), 1, 1 << 30);
         }},
        {QStringLiteral("--transcript"),
         [](SimOptions& o, const QString& v) {
             o.transcript = v;
             return QString();
         }},
    };
    return table;
}

} // namespace

ParseResult parseSimOptions(const QStringList& arguments)
{
    SimOptions options;
    bool haveGames = false;
    bool haveSeed = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // Help ends the parse at once, without asking for the required options, but an error in an
        // earlier argument is reported first.
        if (name == QStringLiteral("--help") || name == QStringLiteral("-h"))
            return {std::nullopt, {}, true};
        const auto setter = setters().find(name);
        if (setter == setters().end())
            return {std::nullopt, QStringLiteral("unknown option '") + name + QStringLiteral("'")};
        if (i + 1 >= arguments.size())
            return {std::nullopt, name + QStringLiteral(" needs a value")};
        // The next argument is taken as the value whatever it looks like: in "--games --seed 5"
        // the text "--seed" is refused as a number for --games. The increment skips it, so the
        // loop goes on at the next name. A repeated option overwrites the earlier value.
        const QString error = setter->second(options, arguments[++i]);
        if (!error.isEmpty())
            return {std::nullopt, error};
        // Remembered apart from the values, because 0 is a valid number for both and could not
        // show whether the option was given.
        haveGames = haveGames || name == QStringLiteral("--games");
        haveSeed = haveSeed || name == QStringLiteral("--seed");
    }
    if (!haveGames || !haveSeed)
        return {std::nullopt, QStringLiteral("--games and --seed are required")};
    return {options, {}};
}

QString simUsage()
{
    // The speed range is written out here and in the message of setSpeed(), while the check uses
    // MIN_SPEED and MAX_SPEED; a change of range has to touch all of them.
    return QStringLiteral(
        "usage: tarvel-sim --games N --seed S [--difficulty EASY|NORMAL] [--speed 1..4] [--threads K]\n"
        "                  [--party-games P] [--transcript FILE] [--resume-every R]\n"
        "Plays N games headless on the virtual clock, seat 0 by a bot through the human's path.\n"
        "The games are played as parties of at most P games (default 100); party p has seed S + p.\n"
        "With K threads, thread k plays parties k, k + K, k + 2K, ...; its transcript goes to FILE.k\n"
        "(to FILE itself with one thread). The summary hash does not depend on K.\n"
        "With R, after every R room messages the party is saved, its table thrown away and the party\n"
        "resumed from the save in a fresh table; the summary hash is the same as without.\n");
}

} // namespace tarvel::sim
