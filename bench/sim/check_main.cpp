// tarvel-transcript-check: reads transcripts of tarvel-sim or of the game (TARVEL_TRANSCRIPT)
// and tells the first line of each that breaks a promise of the table. Exit 0 when all are sound.
#include "TranscriptCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: tarvel-transcript-check FILE...\n");
        return 2;
    }
    int failed = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            ++failed;
            continue;
        }
        tarvel::sim::TranscriptCounts counts;
        const QString failure = tarvel::sim::TranscriptCheck::check(file.readAll(), &counts);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(failure));
            ++failed;
            continue;
        }
        std::printf("%s: sound: %llu parties, %llu deals, %llu games, %llu tricks, %llu changes of speed\n",
                    qPrintable(path), static_cast<unsigned long long>(counts.parties),
                    static_cast<unsigned long long>(counts.deals),
                    static_cast<unsigned long long>(counts.games),
                    static_cast<unsigned long long>(counts.tricks),
                    static_cast<unsigned long long>(counts.speedChanges));
    }
    return failed == 0 ? 0 : 1;
}
