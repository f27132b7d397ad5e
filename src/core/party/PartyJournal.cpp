/*
 * Records a party as text that grows with every input and is hashed as it grows. tableStarts
 * writes the header and opens the recording, and note then stamps each input with the clock. Moves
 * of a drag wait in a short buffer until another input arrives. save only has to add the closing
 * line to the text already there.
 */
#include "party/PartyJournal.h"

#include "base/ViewConstants.h"
#include "scene/Node.h"
#include "settings/SaveSettings.h"
#include "table/HumanPlay.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/TabBerichten.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

PartyJournal::PartyJournal(TableContext& context) : context_(context)
{
    context_.vc().inputs = this;
}

PartyJournal::~PartyJournal()
{
    // Another journal may have taken the place since, and it must stay connected.
    if (context_.vc().inputs == this)
        context_.vc().inputs = nullptr;
}

ClockPosition PartyJournal::now() const
{
    // The time alone does not order what happens within one moment, so the count of what has fired
    // at that time goes with it.
    return {context_.scheduler().now(), context_.scheduler().firedAtNow()};
}

void PartyJournal::tableStarts()
{
    const ViewConstants& vc = context_.vc();
    PartyStart s;
    s.seed = context_.seed();
    s.clientsMadeAtMs = context_.clientsMadeAtMs();
    s.at = now();
    // The state is taken here, at the start, and not when the journal is made. Another kind of
    // source leaves it at its default.
    if (const auto* seeded = dynamic_cast<const platform::SeededRandom*>(&context_.random()))
        s.random = seeded->state();
    s.naam = vc.SELF != nullptr ? vc.SELF->getAttribute(ViewConstants::ATT_USERNAME).value_or(QString())
                                : QString();
    s.difficulty = vc.difficulty;
    s.snelheid = context_.settings().snelheid();
    s.bevestiging = context_.settings().bevestiging();
    s.zoom = vc.zoomFactor();
    s.window = {vc.stageWidth, vc.stageHeight, vc.fullScreenWidth, vc.fullScreenHeight};
    start_ = s;
    text_ = saveformat::headerText(ViewConstants::VERSION, s);
    // Text and hash begin anew together, as the hash must cover the same bytes as the text.
    hash_ = TranscriptHash();
    hash_.add(text_.constData(), static_cast<std::size_t>(text_.size()));
}

void PartyJournal::note(const PlayerInput& input)
{
    // Inputs before the start have no header to belong to and are dropped.
    if (!start_)
        return;
    const TimedInput timed{now(), input};
    const bool move =
        input.kind == InputKind::Kaart && input.values[1] == static_cast<double>(scene::TouchPhase::Moved);
    // Waiting moves go in ahead of the input that ends them, which keeps the inputs in order of
    // time.
    if (!move) {
        keepMoves();
        keep(timed);
        return;
    }
    moves_.push_back(timed);
    // The oldest move goes, so at most THROW_HISTORY moves wait.
    if (moves_.size() > static_cast<std::size_t>(HumanPlay::THROW_HISTORY))
        moves_.erase(moves_.begin());
}

// The list, the text and the hash have to take in each input together, or the save would not match
// its own hash.
void PartyJournal::keep(const TimedInput& input)
{
    inputs_.push_back(input);
    const QByteArray line = saveformat::inputLine(input);
    text_ += line;
    hash_.add(line.constData(), static_cast<std::size_t>(line.size()));
}

void PartyJournal::keepMoves()
{
    for (const TimedInput& move : moves_)
        keep(move);
    moves_.clear();
}

const TimedInput& PartyJournal::taken(std::size_t index) const
{
    // With 5 inputs kept, index 6 is the second waiting move. The index must be below
    // takenCount().
    return index < inputs_.size() ? inputs_[index] : moves_[index - inputs_.size()];
}

PartyEnd PartyJournal::end() const
{
    PartyEnd e;
    e.at = now();
    e.messages = context_.room().deliveries();
    const TabBerichten* log = context_.table().textScreen();
    e.logLines = log != nullptr ? log->berichtenList().size() : 0;
    e.scoreRows = context_.table().score().size();
    return e;
}

QByteArray PartyJournal::save() const
{
    if (!start_)
        return {};
    // Moves still waiting are not in this text. The hash covers the header and the kept inputs,
    // not the closing line.
    return text_ + saveformat::endLine(end(), hash_.value());
}

} // namespace tarvel
