/*
 * Empties the file on opening, then passes each line on unchanged, adding no newline.
 */
#include "TranscriptFile.h"

namespace tarvel {

std::unique_ptr<TranscriptFile> TranscriptFile::fromEnvironment()
{
    const QString path = qEnvironmentVariable(VARIABLE);
    // A variable set to nothing counts as unset.
    if (path.isEmpty())
        return nullptr;
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<TranscriptFile> transcript(new TranscriptFile(path));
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
