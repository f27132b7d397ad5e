#include "records/Player.h"

#include "Constants.h"
#include "union/IClient.h"

namespace tarvel {

Player::Player(int i, IClient* client) : client(client), i(i)
{
    if (client) {
        name = client->getAttribute(TableVocabulary::ATT_USERNAME);
        _role = client->getAttribute(TableVocabulary::ATT_ROLE);
        clientID_ = client->getClientID();
    }
}

} // namespace tarvel
