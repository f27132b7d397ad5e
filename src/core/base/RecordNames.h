// The records that both sides keep, named before they are defined, for the headers that only
// point at them. Each pair is one template over the side's card: C_card on the table side,
// V_card on the computer side.
#pragma once

namespace tarvel {

class C_card;
struct V_card;

template <typename Card> class PlayerOf;
template <typename Card> class PartyOf;
template <typename Card> class DeckOf;

using Player = PlayerOf<C_card>;
using V_Player = PlayerOf<V_card>;
using Party = PartyOf<C_card>;
using V_Party = PartyOf<V_card>;
using Deck = DeckOf<C_card>;
using V_Deck = DeckOf<V_card>;

} // namespace tarvel
