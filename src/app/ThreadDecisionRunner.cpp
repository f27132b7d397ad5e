#include "ThreadDecisionRunner.h"

#include <QMetaObject>
#include <QPointer>

namespace tarvel {

namespace {
// One search at a time is all the table ever asks for; a second worker covers an answer still
// running when the next question comes.
constexpr int WORKERS = 2;
} // namespace

ThreadDecisionRunner::ThreadDecisionRunner(QObject* parent) : QObject(parent)
{
    pool_.setMaxThreadCount(WORKERS);
}

ThreadDecisionRunner::~ThreadDecisionRunner()
{
    pool_.waitForDone();
}

void ThreadDecisionRunner::run(std::function<void()> work, std::function<void()> done)
{
    QPointer<ThreadDecisionRunner> self(this);
    pool_.start([self, work = std::move(work), done = std::move(done)]() mutable {
        work();
        // Queued to the window's thread; a runner gone by then takes its results with it.
        QMetaObject::invokeMethod(
            self.data(),
            [self, done = std::move(done)] {
                if (!self)
                    return;
                if (self->beforeDone_)
                    self->beforeDone_();
                done();
            },
            Qt::QueuedConnection);
    });
}

} // namespace tarvel
