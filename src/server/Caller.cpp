/*
 * Decides whether a claimed login matches the signing account, comparing decoded text.
 */
#include "server/Caller.h"

#include "session/wire/Text.h"

bool Caller::isClaimedBy(const QString& claimedHexLogin) const
{
    if (claimedHexLogin.isEmpty())
        return shared;
    return tools::Text::decode(claimedHexLogin) == login;
}
