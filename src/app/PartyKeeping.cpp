/*
 * Joins a keeper, which decides what to save, to a writer that stores it and reports each outcome
 * back through a queued signal.
 */
#include "PartyKeeping.h"

namespace tarvel {

PartyKeeping::PartyKeeping(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), writer_(std::make_unique<SaveWriter>(folder_))
{
    SaveWriter* writer = writer_.get();
    keeper_ = std::make_unique<PartyKeeper>(
        folder_, [writer](const QString& name, const QByteArray& bytes) { writer->write(name, bytes); });
    // The outcome comes back to the window thread, where the keeper lives.
    connect(
        writer, &SaveWriter::written, this,
        [this](const QString& name, bool ok) { keeper_->written(name, ok); }, Qt::QueuedConnection);
}

PartyKeeping::~PartyKeeping()
{
    // The writer goes first, while keeper_ still exists; from here on the keeper's callback must
    // not run, as its raw pointer is dead.
    writer_.reset();
}

void PartyKeeping::watch(TableContext& context, std::unique_ptr<PartyJournal> journal)
{
    journal_ = journal ? std::move(journal) : std::make_unique<PartyJournal>(context);
    keeper_->watch(context, *journal_);
}

} // namespace tarvel
