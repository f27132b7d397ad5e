// The fixed vocabulary of the table: message names, attributes, roles, answer words, modes,
// suits and usage-event texts. Both sides' registries carry these same strings.
#pragma once

#include <QString>

namespace tarvel {

// Holds only static members, so a registry that derives from it, such as V_constants or
// ViewConstants, gains no size and every table reads the same objects. Being inline, each text is
// one object for the whole program and its characters keep one address. KnownNames in
// TranscriptWriter.cpp relies on that: it finds a message name by address and size, not by
// comparing characters. An equal text built elsewhere is still written correctly, but misses that
// look-up.
struct TableVocabulary {
    // Messages of the room.
    static inline const QString MSG_DEAL_CARD = QStringLiteral("MSG_DEAL_CARD");
    static inline const QString MSG_KAARTEN_VERDEELD = QStringLiteral("MSG_KAARTEN_VERDEELD");
    static inline const QString MSG_VRAAG_GA_JE_ERVOOR = QStringLiteral("MSG_VRAAG_GA_JE_ERVOOR");
    // The longest of the message names: 25 characters, 27 with its quotes, which fits the 32 bytes
    // of ShortJson::ROOM. A name of more than 30 characters would be left out of KnownNames.
    static inline const QString MSG_ANTWOORD_GA_JE_ERVOOR = QStringLiteral("MSG_ANTWOORD_GA_JE_ERVOOR");
    static inline const QString MSG_NEW_GAME = QStringLiteral("MSG_NEW_GAME");
    // The constant's name and the text sent differ.
    static inline const QString MSG_SET_TROEF = QStringLiteral("MSG_TROEF_SET");
    static inline const QString MSG_NEXT_PLAYER_IN_GAME = QStringLiteral("MSG_NEXT_PLAYER_IN_GAME");
    // This text is also the beginning of MSG_NEXT_PLAYER_IN_GAME, so the two must be told apart by
    // the whole text, not by a prefix.
    static inline const QString MSG_NEXT_PLAYER = QStringLiteral("MSG_NEXT_PLAYER");
    static inline const QString MSG_PLAY_CARD = QStringLiteral("MSG_PLAY_CARD");
    static inline const QString MSG_SHOW_DEAL_BUTTON = QStringLiteral("MSG_SHOW_DEAL_BUTTON");
    static inline const QString MSG_COMPUTER_DEAL = QStringLiteral("MSG_COMPUTER_DEAL");
    static inline const QString MSG_KAARTEN_TERUG_BIJEEN = QStringLiteral("MSG_KAARTEN_TERUG_BIJEEN");
    // A message name added to this group is found by KnownNames only if it is also put in the list
    // in that class's constructor.
    static inline const QString MSG_START_TABLE = QStringLiteral("MSG_START_TABLE");

    // Client and room attributes, roles.
    static inline const QString ATT_USERNAME = QStringLiteral("USERNAME");
    // Here the text drops the constant's prefix, while messages and modes keep theirs.
    static inline const QString ATT_ROLE = QStringLiteral("ROLE");
    static inline const QString ATT_ROLE_MASTER = QStringLiteral("MASTER");
    static inline const QString ATT_ROLE_CLIENT = QStringLiteral("CLIENT");
    static inline const QString ATT_ROLE_COMPUTER = QStringLiteral("COMPUTER");
    static inline const QString ATT_CL1 = QStringLiteral("CL1");
    static inline const QString ATT_CL2 = QStringLiteral("CL2");
    static inline const QString ATT_CL3 = QStringLiteral("CL3");
    static inline const QString ATT_CL4 = QStringLiteral("CL4");

    // Answer and status words.
    static inline const QString TRUE = QStringLiteral("true");
    // A text, not a bool: it has to be compared, and in lower case.
    static inline const QString FALSE = QStringLiteral("false");
    static inline const QString SUCCESS = QStringLiteral("SUCCESS");
    static inline const QString ROOM_EXISTS = QStringLiteral("ROOM_EXISTS");

    // Contract modes.
    static inline const QString MODE_2vs2 = QStringLiteral("MODE_2vs2");
    static inline const QString MODE_1vs3 = QStringLiteral("MODE_1vs3");
    // Part of this text is in lower case, as in MODE_MISERIE, and QString compares
    // case-sensitively: use the constant, not its name typed out.
    static inline const QString MODE_Troel = QStringLiteral("MODE_troel");
    static inline const QString MODE_MISERIE = QStringLiteral("MODE_miserie");
    static inline const QString MODE_OPEN_MISERIE = QStringLiteral("MODE_OPEN_MISERIE");
    static inline const QString MODE_SOLO = QStringLiteral("MODE_SOLO");
    static inline const QString MODE_SOLOSLIM = QStringLiteral("MODE_SOLOSLIM");
    static inline const QString MODE_ABONDANCE_IN_TROEF = QStringLiteral("MODE_ABONDANCE_IN_TROEF");
    static inline const QString MODE_ABONDANCE_TROEF_KIEZEN = QStringLiteral("MODE_ABONDANCE_TROEF_KIEZEN");

    // Suits and the ace.
    static constexpr int GEEN_TROEF = 0;
    // The suits run from 1 to 4, leaving 0 for GEEN_TROEF, the value huidigeTroef starts with in
    // ViewConstants.
    static constexpr int SCHOPPEN = 1;
    static constexpr int KLAVEREN = 2;
    static constexpr int RUITEN = 3;
    static constexpr int HARTEN = 4;
    static constexpr int AAS = 14;
};

} // namespace tarvel
