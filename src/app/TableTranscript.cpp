#include "TableTranscript.h"

#include "table/PartyRecorder.h"
#include "table/TableContext.h"

namespace tarvel {

TableTranscript::TableTranscript(TableContext& context, std::unique_ptr<TranscriptFile> file,
                                 std::uint64_t seed)
    : file_(std::move(file))
{
    TranscriptFile* sink = file_.get();
    recorder_ = std::make_unique<PartyRecorder>(context.table(), context.scheduler(), seed,
                                                [sink](const QByteArray& line) { sink->write(line); });
    recorder_->attach();
}

TableTranscript::~TableTranscript()
{
    recorder_->detach();
}

void TableTranscript::onPanelsBuilt()
{
    recorder_->attach();
}

} // namespace tarvel
