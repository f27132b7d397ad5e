// tarvel-soak: plays many whole parties, checks the table after every step and shakes it with
// a restless human; one failed party stops the run and prints how to replay it.
#include "SoakRun.h"

#include <QStringList>

#include <cstdio>

namespace {
constexpr int EXIT_BAD_USAGE = 2;
}

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tarvel::sim::SoakParse parsed = tarvel::sim::parseSoakOptions(arguments);
    if (parsed.help) {
        std::fputs(qPrintable(tarvel::sim::soakUsage()), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "tarvel-soak: %s\n%s", qPrintable(parsed.error),
                     qPrintable(tarvel::sim::soakUsage()));
        return EXIT_BAD_USAGE;
    }
    const tarvel::sim::SoakReport report = tarvel::sim::runSoak(*parsed.options);
    std::fputs(qPrintable(report.text()), report.ok() ? stdout : stderr);
    return report.ok() ? 0 : 1;
}
