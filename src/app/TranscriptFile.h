// The transcript file the game writes on request.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace tarvel {

// The diagnostic transcript: JSON Lines into the file named by TARVEL_TRANSCRIPT, each line
// written through at once so a watcher sees it while the game runs. It changes nothing in how
// the game behaves.
class TranscriptFile {
public:
    static constexpr const char* VARIABLE = "TARVEL_TRANSCRIPT";

    // Null when the variable is not set or its file cannot be written.
    static std::unique_ptr<TranscriptFile> fromEnvironment();
    void write(const QByteArray& line);

private:
    explicit TranscriptFile(const QString& path) : file_(path) {}
    QFile file_;
};

} // namespace tarvel
