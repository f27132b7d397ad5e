// The lines the save itself writes in the message log: a save that could not be resumed, and a
// party that cannot be kept on disk for now.
#pragma once

#include "party/PartySave.h"

#include <QString>

namespace tarvel {

class TableContext;

enum class SaveNotice { NietHervat, NieuwereVersie, AndereVersie, NietBewaard };
inline constexpr int SAVE_NOTICES = static_cast<int>(SaveNotice::NietBewaard) + 1;

inline QString saveNoticeText(SaveNotice notice)
{
    switch (notice) {
    case SaveNotice::NietHervat:
        return QStringLiteral(
            "Het bewaarde spel was beschadigd en is opzij gelegd; er begint een nieuw spel.");
    case SaveNotice::NieuwereVersie:
        return QStringLiteral(
            "Het bewaarde spel komt van een nieuwere versie van Tarvel en is opzij gelegd; er begint een "
            "nieuw spel.");
    case SaveNotice::AndereVersie:
        return QStringLiteral(
            "Het bewaarde spel van een andere versie van Tarvel loopt hier anders en is opzij gelegd; er "
            "begint een nieuw spel.");
    case SaveNotice::NietBewaard:
        return QStringLiteral(
            "Het spel kan op dit moment niet bewaard worden; bij de volgende zet wordt het opnieuw "
            "geprobeerd.");
    }
    return {};
}

// Writes the line in the log for the human alone; the party keeps it as one of its inputs, so a
// resumed table shows it where it was.
void printSaveNotice(TableContext& context, SaveNotice notice);

// The line for a save that was refused, read as it was written by that version of the game.
inline SaveNotice noticeFor(SaveRefusal refusal, bool otherVersion)
{
    if (refusal == SaveRefusal::NewerFormat)
        return SaveNotice::NieuwereVersie;
    return otherVersion && refusal == SaveRefusal::Diverged ? SaveNotice::AndereVersie
                                                            : SaveNotice::NietHervat;
}

} // namespace tarvel
