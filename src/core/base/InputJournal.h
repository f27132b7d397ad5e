// What the human does at the table, as a party's save keeps it: every outside input that can
// change the party, told by the control that takes it. Replayed in a fresh table with the same
// seed, the inputs bring back the same party.
#pragma once

#include <array>
#include <cstdint>

namespace tarvel {

enum class InputKind : std::uint8_t {
    Deal, // the deal dialog's "Deal": the cut
    Bid,  // a button of the bidding popup: the button, the chosen suit, the chosen count
    KaartLeggen,
    KaartNee,
    HerverdeelOk,
    HerverdeelAnnuleer,
    ExitJa,
    ExitNee,
    ZoomOk,
    ZoomAnnuleer,
    LaatsteSlagTerug,
    OpenMiserieTerug,
    InfoTerug,
    BerichtOk,
    StatistiekenTerug,
    Bevestiging, // the tools' switch: on
    Snelheid,    // the tools' slider: the speed
    LaatsteSlag,
    Herverdeel,
    Herschaal, // the tools' "Herschaal": the zoom slider's value
    Info,
    Exit,
    Statistieken,
    Bericht, // a line of the log selected: its index
    Kaart,   // a touch of a card: its place in the deck, the phase, the finger on the stage
    Venster, // the window: its size and the full screen's, in device pixels
    Melding, // a remark of the save itself in the log: which one
};
inline constexpr int INPUT_KINDS = static_cast<int>(InputKind::Melding) + 1;

struct PlayerInput {
    InputKind kind = InputKind::Deal;
    std::array<double, 4> values{};
    bool operator==(const PlayerInput&) const = default;
};

class InputJournal {
public:
    virtual ~InputJournal() = default;
    // The party is about to start: what it starts from is noted before anything moves.
    virtual void tableStarts() = 0;

protected:
    virtual void note(const PlayerInput& input) = 0;

private:
    friend class InputScope;
    int depth_ = 0;
};

// Opened by each control that takes an input, for as long as it acts on it. What an input sets
// off (a button whose handler moves a slider) is its own doing, not another input, so only the
// outermost input is kept.
class InputScope {
public:
    explicit InputScope(InputJournal* journal) : journal_(journal)
    {
        if (journal_ != nullptr)
            ++journal_->depth_;
    }
    ~InputScope()
    {
        if (journal_ != nullptr)
            --journal_->depth_;
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

    // The control took the input: it is kept, unless another input set it off.
    void take(const PlayerInput& input) const
    {
        if (journal_ != nullptr && journal_->depth_ == 1)
            journal_->note(input);
    }
    void take(InputKind kind) const { take(PlayerInput{kind, {}}); }

private:
    InputJournal* journal_;
};

} // namespace tarvel
