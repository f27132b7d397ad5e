/*
 * Quits the application once pending usage events have had a bounded wait, and opens a transcript
 * file when an environment variable names one.
 */
#include "AppServices.h"

#include "Ga4Analytics.h"

#include <QCoreApplication>

namespace tarvel {

void AppQuitter::quit()
{
    if (analytics_ != nullptr)
        analytics_->waitForPending(Ga4Analytics::QUIT_WAIT_MS);
    QCoreApplication::quit();
}

std::unique_ptr<TranscriptFile> TranscriptFile::fromEnvironment()
{
    const QString path = qEnvironmentVariable(VARIABLE);
    if (path.isEmpty())
        return nullptr;
    std::unique_ptr<TranscriptFile> transcript(new TranscriptFile(path));
    // Unbuffered, so each line reaches the system as it is written and survives a crash of the
    // program.
    if (!transcript->file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qWarning("The transcript %s cannot be written", qPrintable(path));
        return nullptr;
    }
    return transcript;
}

void TranscriptFile::write(const QByteArray& line)
{
    file_.write(line);
}

} // namespace tarvel
