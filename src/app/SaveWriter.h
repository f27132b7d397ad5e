// Writes the party's files off the window thread, so a save never holds up a frame: the window
// thread hands over a file's newest bytes, one worker writes them (a new file, flushed, renamed
// over the old one) and tells how it went. Bytes handed over while a file is being written
// replace those of it still waiting: only the newest count.
#pragma once

#include "platform/DataFolder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tarvel {

class SaveWriter : public QObject {
    Q_OBJECT
public:
    explicit SaveWriter(platform::DataFolder& folder, QObject* parent = nullptr);
    // Writes what waits, then stops.
    ~SaveWriter() override;

    void write(const QString& name, const QByteArray& bytes);
    // Returns once everything handed over has been written or has failed.
    void finish();

signals:
    // From the worker: connected to the window thread, it arrives there in its turn.
    void written(const QString& name, bool ok);

private:
    void work();

    platform::DataFolder& folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Files to write in the order first handed over, each with its newest bytes.
    std::vector<std::pair<QString, QByteArray>> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace tarvel
