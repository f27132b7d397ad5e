/*
 * Fills a seat record from its client; without one, name and role stay unset and the identifier
 * empty.
 */
#include "records/V_Player.h"

#include "Constants.h"
#include "union/IClient.h"

namespace tarvel {

V_Player::V_Player(int i, IClient* client) : client(client), i(i)
{
    if (client) {
        name = client->getAttribute(TableVocabulary::ATT_USERNAME);
        _role = client->getAttribute(TableVocabulary::ATT_ROLE);
        clientID_ = client->getClientID();
    }
}

} // namespace tarvel
