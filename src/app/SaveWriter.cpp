/*
 * A queue under one mutex carries files from write() to the loop in work(). wake_ rouses the
 * worker for a file or for the stop flag, and done_ lets finish() look again after each file. The
 * destructor sets the flag and joins, and the worker returns only once the queue is empty.
 */
#include "SaveWriter.h"

#include <algorithm>

namespace tarvel {

SaveWriter::SaveWriter(platform::DataFolder& folder, QObject* parent)
    : QObject(parent), folder_(folder), worker_([this] { work(); })
{
}

SaveWriter::~SaveWriter()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SaveWriter::write(const QString& name, const QByteArray& bytes)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                          [&name](const auto& file) { return file.first == name; });
        if (waiting != waiting_.end())
            waiting->second = bytes;
        else
            waiting_.emplace_back(name, bytes);
    }
    wake_.notify_one();
}

void SaveWriter::finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void SaveWriter::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            if (stopping_)
                return;
            continue;
        }
        const auto [name, bytes] = waiting_.front();
        waiting_.erase(waiting_.begin());
        // Set before the lock is let go: with the last file already off the queue, finish() would
        // otherwise return in the middle of its write.
        writing_ = true;
        lock.unlock();
        const bool ok = folder_.write(name, bytes);
        emit written(name, ok);
        lock.lock();
        writing_ = false;
        done_.notify_all();
    }
}

} // namespace tarvel
