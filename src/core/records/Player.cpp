/*
 * Fills a seat record from its client and compiles the class here for both card types, as the
 * header's extern declarations require.
 */
#include "records/Player.h"

#include "base/Constants.h"

namespace tarvel {

template <typename Card> PlayerOf<Card>::PlayerOf(int i, IClient* client) : client(client), i(i)
{
    if (client) {
        name = client->getAttribute(TableVocabulary::ATT_USERNAME);
        _role = client->getAttribute(TableVocabulary::ATT_ROLE);
        clientID_ = client->getClientID();
    }
}

template class PlayerOf<C_card>;
template class PlayerOf<V_card>;

} // namespace tarvel
