#include "TableTranscript.h"

#include "table/PartyRecorder.h"
#include "base/ViewConstants.h"
#include "computer/ComputerPlayerCode.h"
#include "settings/SaveSettings.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

TableTranscript::TableTranscript(TableContext& context, std::unique_ptr<TranscriptFile> file,
                                 std::uint64_t seed)
    : context_(context), file_(std::move(file)), seed_(seed)
{
    TranscriptFile* sink = file_.get();
    recorder_ = std::make_unique<PartyRecorder>(context_.table(), context_.scheduler(),
                                                [sink](const QByteArray& line) { sink->write(line); });
    // Nothing goes through the room before the table starts; its first message starts the record.
    context_.table().room()->setMessageObserver(
        [this](const RoomMessage& message) { onFirstMessage(message); });
}

TableTranscript::~TableTranscript()
{
    recorder_->detach();
}

void TableTranscript::onFirstMessage(const RoomMessage& message)
{
    writeStart();
    recorder_->writer().writeMessage(context_.scheduler().now(), message);
    recorder_->attach();
}

void TableTranscript::writeStart()
{
    if (started_)
        return;
    started_ = true;
    TableMain& table = context_.table();
    const ViewConstants& vc = context_.vc();
    QStringList names{context_.settings().playerName()};
    QStringList clients{vc.SELF->getClientID()};
    for (int nummer = 1; nummer <= 3; ++nummer) {
        names << table.computer(nummer)->naam();
        clients << table.computer(nummer)->client()->getClientID();
    }
    recorder_->writer().writeStart(seed_, vc.difficulty, context_.settings().snelheid(), names, clients);
}

void TableTranscript::onPanelsBuilt()
{
    if (context_.table().party() == nullptr)
        return;
    writeStart();
    recorder_->attach();
}

} // namespace tarvel
