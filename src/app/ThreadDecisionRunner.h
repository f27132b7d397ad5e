// The window's runner of the computer players' searches: each runs on a worker of a thread pool
// of its own, and its result comes back through the event loop on the window's thread, after the
// virtual clock has caught up with the real one.
#pragma once

#include "computer/DecisionRunner.h"

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace tarvel {

class ThreadDecisionRunner final : public QObject, public DecisionRunner {
    Q_OBJECT
public:
    explicit ThreadDecisionRunner(QObject* parent = nullptr);
    // Waits for the searches still running; their results are dropped.
    ~ThreadDecisionRunner() override;

    void run(std::function<void()> work, std::function<void()> done) override;
    // Runs on the window's thread before each result is handed over.
    void setBeforeDone(std::function<void()> beforeDone) { beforeDone_ = std::move(beforeDone); }

private:
    QThreadPool pool_;
    std::function<void()> beforeDone_;
};

} // namespace tarvel
