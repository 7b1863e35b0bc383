// Channels, their clients and the codec quality of the voice client facade.

#include "audio/engine/AUDIOClient.h"
#include "audio/engine/AUDIOPlugin.h"
#include "base/Log.h"

namespace audio::ts3sdk {

namespace {
// Looks up, lists, creates, joins, deletes and configures channels, and kicks or inspects the
// clients in them, through the voice library behind the facade. Each facade method takes the
// facade lock, checks the connection, makes its library calls and turns an error code or an
// exception into a log entry plus false, zero or an empty result. Methods that take a name or work
// on the own channel first find the numeric id, then hand over to the variant that takes an id.
// Because they call one another with the lock held, that lock has to stay recursive.
AUDIOPlugin* plugin()
{
    return AUDIOPlugin::Instance();
}
} // namespace

// Resolves a channel name to its id and writes `channelID` only on success, so after false the
// caller's variable still holds what it held before. The name-based operations in this file all go
// through here; some of them also reject an id of 0 after a successful lookup.
bool AUDIOClient::getChannelIDFromChannelNames(const QString& name, quint64& channelID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelIDFromChannelNames: server not connected!");
            return false;
        }
        // The path array stores bare pointers, so the UTF-8 bytes need a named owner that lives
        // until the library call returns. Taking the pointer from a temporary would leave it
        // dangling by the next statement.
        const QByteArray utf8 = name.toUtf8();
        // The library expects the names from the top level downwards, closed by an empty string.
        // With a single name before the terminator, the lookup addresses a top-level channel:
        // "Lobby" becomes {"Lobby", "", nullptr}. A nested channel would need its parents' names
        // in front.
        const char* path[] = {utf8.constData(), "", nullptr};
        unsigned long long id = 0;
        const unsigned int code =
            plugin()->ts3client_getChannelIDFromChannelNames(serverConnectionHandlerID, path, &id);
        if (code != 0) {
            logCritical("AUDIOClient::getChannelIDFromChannelNames: failed to requst channel id from server! error %1 "
                        "= %2",
                        code, errorText(code));
            return false;
        }
        channelID = id;
        return true;
    } catch (...) {
        // Nothing thrown inside the lookup leaves the method. The caller sees the same false as
        // for a refused lookup, and only the log tells the two apart.
        logCritical("Crash in AUDIOClient::getChannelIDFromChannelNames");
        return false;
    }
}

// Reads a channel's name by id. An empty text covers every failure (no connection, id 0, library
// error, exception), so callers that must tell a failure from a nameless channel cannot do it from
// the result alone.
QString AUDIOClient::getChannelAsString(quint64 handlerID, quint64 channelID)
{
    const QMutexLocker lock(&m_mutex);
    QString name;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelAsString: server not connected!");
            return name;
        }
        // Id 0 stands for "no channel" throughout these methods. `getChannelNameOfClient` relies
        // on this check, since it passes on the result of `getChannelIDOfClient`, which is 0 on
        // failure, without testing it.
        if (channelID == 0) {
            logCritical("AUDIOClient::getChannelAsString: channelID is 0!");
            return name;
        }
        char* text = nullptr;
        const unsigned int code =
            plugin()->ts3client_getChannelVariableAsString(handlerID, channelID, library::ChannelName, &text);
        if (code != 0) {
            logCritical(QStringLiteral("AUDIOClient::getChannelAsString: failed to get channel string ID from server! "
                                       "channelID %1 error %2 = %3")
                            .arg(channelID)
                            .arg(code)
                            .arg(errorText(code)));
            return name;
        }
        if (text) {
            // The text belongs to the library. `fromUtf8` makes its own copy, which is why the
            // buffer can be released straight afterwards; it has to go back through
            // `ts3client_freeMemory`, not `free` or `delete`.
            name = QString::fromUtf8(text);
            plugin()->ts3client_freeMemory(text);
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelAsString");
    }
    return name;
}

// Asks the library which channel a client is in. The result 0 means failure and must be tested
// before it is used as a channel id.
quint64 AUDIOClient::getChannelIDOfClient(quint16 clientID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelIDOfClient: server not connected!");
            return 0;
        }
        unsigned long long channel = 0;
        const unsigned int code = plugin()->ts3client_getChannelOfClient(serverConnectionHandlerID, clientID, &channel);
        if (code != 0) {
            logCritical("AUDIOClient::getChannelIDOfClient: failed to get channel ID from server! %1", code);
            return 0;
        }
        return channel;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelIDOfClient");
        return 0;
    }
}

// Finds the own channel by passing the own client id to `getChannelIDOfClient`, and so shares its
// convention that 0 means no channel was found. The codec quality methods without a channel
// argument build on this.
quint64 AUDIOClient::getClientChannelID()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getClientChannelID: server not connected!");
            return 0;
        }
        return getChannelIDOfClient(getClientID());
    } catch (...) {
        logCritical("Crash in AUDIOClient::getClientChannelID");
        return 0;
    }
}

QString AUDIOClient::getClientChannelName()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getClientChannelName: server not connected!");
            return {};
        }
        // Two library lookups lie behind the name: client to channel id here, then channel id to
        // name below. The lock is held across both, so no other locked facade operation can run
        // between them.
        const quint64 channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::getClientChannelName: channelID is 0! ");
            return {};
        }
        return getChannelAsString(serverConnectionHandlerID, channel);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getClientChannelName");
        return {};
    }
}

// Works like `getClientChannelName` but for a given client. When the client's channel cannot be
// found, the log gets two entries, one from the id lookup and one from `getChannelAsString`
// refusing id 0, and the result is empty.
QString AUDIOClient::getChannelNameOfClient(quint16 clientID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelNameOfClient: server not connected!");
            return {};
        }
        return getChannelAsString(serverConnectionHandlerID, getChannelIDOfClient(clientID));
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelNameOfClient");
        return {};
    }
}

// Copies the library's channel array into a Qt list and gives the array back. An empty list can
// mean an error as well as no channels.
QList<unsigned long long> AUDIOClient::getChannelListAsInt()
{
    const QMutexLocker lock(&m_mutex);
    QList<unsigned long long> ids;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelListAsInt: server not connected!");
            return ids;
        }
        unsigned long long* list = nullptr;
        const unsigned int code = plugin()->ts3client_getChannelList(serverConnectionHandlerID, &list);
        if (code != 0) {
            logCritical("AUDIOClient::getChannelListAsInt: failed to get channel list ID from server! %1", code);
            return ids;
        }
        // The array carries no length; a 0 entry ends it, which works because 0 is not a valid
        // channel id. {5, 9, 0} yields the list 5, 9. The null test in the condition covers a call
        // that succeeds without supplying an array.
        for (int i = 0; list && list[i] != 0; ++i)
            ids.append(list[i]);
        if (list)
            plugin()->ts3client_freeMemory(list);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelListAsInt");
    }
    return ids;
}

// Fetches the ids first and then one name per id. Channels whose name cannot be read or is empty
// are left out, so the result can be shorter than `getChannelListAsInt` and the two lists must not
// be matched by index.
QStringList AUDIOClient::getChannelListAsString()
{
    const QMutexLocker lock(&m_mutex);
    QStringList names;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelListAsString: server not connected!");
            return names;
        }
        for (const unsigned long long id : getChannelListAsInt()) {
            char* text = nullptr;
            const unsigned int code = plugin()->ts3client_getChannelVariableAsString(serverConnectionHandlerID, id,
                                                                                     library::ChannelName, &text);
            if (code != 0) {
                logCritical("AUDIOClient::getChannelListAsString: failed to get channel string ID from server! %1",
                            code);
                // One unreadable channel should not cost the caller the rest of the list, for
                // instance when it disappears between the id query and this one.
                continue;
            }
            if (text) {
                const QString name = QString::fromUtf8(text);
                plugin()->ts3client_freeMemory(text);
                // The buffer is released before this test, so an empty name is dropped without
                // leaking its text.
                if (!name.isEmpty())
                    names.append(name);
            }
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelListAsString");
    }
    return names;
}

// Short form for a top-level channel on the own connection: it fills in the remaining arguments
// and leaves the work to the full overload. Refusals are logged at debug level here, unlike in
// most of the other operations.
bool AUDIOClient::createChannel(const QString& name, const QString& topic, const QString& description,
                                const QString& password, int codec, int codecQuality, int maxClients)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (name.isEmpty()) {
            logDebug("AUDIOClient::createChannel: channel name null or empty!");
            return false;
        }
        if (!isConnected()) {
            logDebug("AUDIOClient::createChannel: server not connected!");
            return false;
        }
        // Parent 0 puts the channel at the top level. `maxClients` is passed twice, so the limit
        // for the channel itself also becomes the limit for its family of sub-channels. The three
        // zeros leave the permanent, semi-permanent and default flags off.
        return createChannel(serverConnectionHandlerID, 0, name, topic, description, password, codec, codecQuality,
                             maxClients, maxClients, 0, 0, 0);
    } catch (...) {
        logCritical("Crash in AUDIOClient::createChannel!");
        return false;
    }
}

// Creates a channel in two stages: every property is first set on a channel that does not exist
// yet, then one flush sends them together as a creation request. True means the library took the
// request; the new channel itself is announced later through
// `ts3client_onNewChannelCreated_Event`. `handlerID` must name a valid connection handler; the
// short overload passes the facade's own.
bool AUDIOClient::createChannel(quint64 handlerID, quint64 parentChannelID, const QString& name, const QString& topic,
                                const QString& description, const QString& password, int codec, int codecQuality,
                                int maxClients, int maxFamilyClients, int permanent, int semiPermanent, int isDefault)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (name.isEmpty()) {
            logDebug("AUDIOClient::createChannel: channel name null or empty!");
            return false;
        }
        if (!isConnected()) {
            logDebug("AUDIOClient::createChannel: server not connected!");
            return false;
        }
        // Pairs each library variable with the label used in the log, so that one loop can set
        // them all and a failure still names the property that was refused. A new text property
        // needs only another row.
        struct TextStep {
            library::ChannelVariable variable;
            const char* label;
            QString value;
        };
        const TextStep texts[] = {
            {library::ChannelName, "CHANNEL_NAME", name},
            {library::ChannelTopic, "CHANNEL_TOPIC", topic},
            {library::ChannelDescription, "CHANNEL_DESCRIPTION", description},
            {library::ChannelPassword, "CHANNEL_PASSWORD", password},
        };
        // Logs the failed step and returns false, which lets both loops report and leave in a
        // single statement. It captures `this` because `errorText` is a member.
        auto failed = [this](const char* label, unsigned int code) {
            logDebug(QStringLiteral("AUDIOClient::createChannel: Error setting %1! error %2 = %3")
                         .arg(QString::fromLatin1(label))
                         .arg(code)
                         .arg(errorText(code)));
            return false;
        };
        for (const TextStep& step : texts) {
            const QByteArray value = step.value.toUtf8();
            // Channel id 0 addresses the channel under construction rather than an existing one,
            // here and in the integer loop. An empty topic, description or password is still set,
            // as an empty string, so each text property gets a definite value.
            const unsigned int code =
                plugin()->ts3client_setChannelVariableAsString(handlerID, 0, step.variable, value.constData());
            if (code != 0)
                return failed(step.label, code);
        }
        struct IntStep {
            library::ChannelVariable variable;
            const char* label;
            int value;
        };
        // Codec and quality belong together, because the same quality number means different
        // things for different codecs. Position 6 of the quality bar, for example, is index 5 in
        // `AudioQualityOptions` and gives codec 2 with quality 3.
        const IntStep numbers[] = {
            {library::ChannelCodec, "CHANNEL_CODEC", codec},
            {library::ChannelCodecQuality, "CHANNEL_CODEC_QUALITY", codecQuality},
            {library::ChannelMaxClients, "CHANNEL_MAXCLIENTS", maxClients},
            {library::ChannelMaxFamilyClients, "CHANNEL_MAXFAMILYCLIENTS", maxFamilyClients},
            {library::ChannelFlagPermanent, "CHANNEL_FLAG_PERMANENT", permanent},
            {library::ChannelFlagSemiPermanent, "CHANNEL_FLAG_SEMI_PERMANENT", semiPermanent},
            {library::ChannelFlagDefault, "CHANNEL_FLAG_DEFAULT", isDefault},
        };
        for (const IntStep& step : numbers) {
            const unsigned int code =
                plugin()->ts3client_setChannelVariableAsInt(handlerID, 0, step.variable, step.value);
            if (code != 0)
                return failed(step.label, code);
        }
        // Only this call asks the server for the channel. A refused property returns before it is
        // reached, so a channel is never requested with part of its settings missing.
        const unsigned int code = plugin()->ts3client_flushChannelCreation(handlerID, parentChannelID);
        if (code != 0) {
            logDebug("AUDIOClient::createChannel: Error flushing channel creation! error %1 = %2", code,
                     errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::createChannel");
        return false;
    }
}

// Resolves the name, then asks for deletion without force, which means the server refuses while
// clients are still in the channel. Use `requestChannelDelete` with `force` set to remove an
// occupied one.
bool AUDIOClient::channelDelete(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (name.isEmpty()) {
            logCritical("AUDIOClient::channelDelete: name can't be null or empty!");
            return false;
        }
        if (!isConnected()) {
            logCritical("AUDIOClient::channelDelete: server not connected!");
            return false;
        }
        quint64 id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::channelDelete: unable to get the channel id!");
            return false;
        }
        return requestChannelDelete(serverConnectionHandlerID, id, false);
    } catch (...) {
        logCritical("Crash in AUDIOClient::channelDelete");
        return false;
    }
}

// Sends a deletion request for a channel id. True says only that the request went out; the server
// may still refuse it, and an actual deletion arrives through `ts3client_onDelChannel_Event`.
bool AUDIOClient::requestChannelDelete(quint64 handlerID, quint64 channelID, bool force)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::requestChannelDelete: server not connected!");
            return false;
        }
        const unsigned int code =
            plugin()->ts3client_requestChannelDelete(handlerID, channelID, force ? 1 : 0, nullptr);
        if (code != 0) {
            logCritical("AUDIOClient::requestChannelDelete: failed to requst channel delete from server! error %1 = %2",
                        code, errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestChannelDelete");
        return false;
    }
}

// Joins by name: looks up the id and passes it with the password to `requestChannelJoin`. An empty
// password is allowed and goes through unchanged.
bool AUDIOClient::channelJoin(const QString& name, const QString& password)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (name.isEmpty()) {
            logCritical("AUDIOClient::channelJoin: name can't be null or empty!");
            return false;
        }
        if (!isConnected()) {
            logCritical("AUDIOClient::channelJoin: server not connected!");
            return false;
        }
        quint64 id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::channelJoin: unable to get the channel id!");
            return false;
        }
        return requestChannelJoin(serverConnectionHandlerID, id, password);
    } catch (...) {
        logCritical("Crash in AUDIOClient::channelJoin");
        return false;
    }
}

// Joining is a move of the own client, hence `getClientID()` as the client to be moved. As with
// the other requests, true does not yet mean that the client is in the new channel: a wrong
// password, for instance, is rejected by the server afterwards.
bool AUDIOClient::requestChannelJoin(quint64 handlerID, quint64 channelID, const QString& password)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::requestChannelJoin: server not connected!");
            return false;
        }
        // A null or empty `password` still yields a valid pointer to an empty C string, since
        // `constData()` does not return null. No special case is needed for channels without a
        // password.
        const QByteArray secret = password.toUtf8();
        const unsigned int code =
            plugin()->ts3client_requestClientMove(handlerID, getClientID(), channelID, secret.constData(), nullptr);
        if (code != 0) {
            logCritical("AUDIOClient::requestChannelJoin: failed to requst channel join from server! error %1 = %2",
                        code, errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestChannelJoin");
        return false;
    }
}

// Lists the ids of the clients in one channel. An empty list stands for an empty channel and for
// any failure alike.
QList<unsigned short> AUDIOClient::getChannelClientIDsList(quint64 channelID)
{
    const QMutexLocker lock(&m_mutex);
    QList<unsigned short> ids;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelClientIDsList: server not connected!");
            return ids;
        }
        unsigned short* list = nullptr;
        const unsigned int code = plugin()->ts3client_getChannelClientList(serverConnectionHandlerID, channelID, &list);
        if (code != 0) {
            logCritical("AUDIOClient::getChannelClientIDsList: failed to requst channel list from server! error %1 = "
                        "%2",
                        code, errorText(code));
            return ids;
        }
        // Same layout as the channel array, with 16-bit entries: a client id of 0 marks the end,
        // so {3, 17, 0} gives 3 and 17.
        for (int i = 0; list && list[i] != 0; ++i)
            ids.append(list[i]);
        if (list)
            plugin()->ts3client_freeMemory(list);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelClientIDsList");
    }
    return ids;
}

// The "names" are the client ids written in decimal, the form in which the facade identifies
// clients to its callers. Ids 3 and 17 come back as "3" and "17", which `clientKick` and
// `isFlagSetClientIsMuted` accept as they are. Nicknames are not looked up.
QStringList AUDIOClient::getChannelClientNamesList(quint64 channelID)
{
    const QMutexLocker lock(&m_mutex);
    QStringList names;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelClientNamesList: server not connected!");
            return names;
        }
        for (const unsigned short id : getChannelClientIDsList(channelID))
            names.append(QString::number(id));
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelClientNamesList");
    }
    return names;
}

// Translates the channel name to an id and continues with the overload above. The `quint64`
// argument is what selects that overload, so the type of `id` matters here.
QStringList AUDIOClient::getChannelClientNamesList(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelClientNamesList: server not connected!");
            return {};
        }
        quint64 id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::getChannelClientNamesList: failed to requst channel id from server! ");
            return {};
        }
        return getChannelClientNamesList(id);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelClientNamesList");
        return {};
    }
}

bool AUDIOClient::clientKick(const QString& clientID, const QString& reason, bool fromServer)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::clientKick: server not connected!");
            return false;
        }
        bool ok = false;
        // Expects the decimal text produced by `getChannelClientNamesList`, not a nickname. "12"
        // is accepted; an empty text, "abc" or "-1" clears `ok` and ends the kick before anything
        // is sent.
        const uint id = clientID.toUInt(&ok, 10);
        if (!ok) {
            logCritical("AUDIOClient::clientKick: invalid client name!");
            return false;
        }
        return requestClientKick(static_cast<quint16>(id), reason, fromServer);
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientKick");
        return false;
    }
}

// Sends one of two requests with identical arguments: removal from the server, which ends the
// client's connection, or removal from its current channel only. The outcome shows up later in the
// matching kick event.
bool AUDIOClient::requestClientKick(quint16 clientID, const QString& reason, bool fromServer)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::requestClientKick: server not connected!");
            return false;
        }
        const QByteArray why = reason.toUtf8();
        const unsigned int code = fromServer ? plugin()->ts3client_requestClientKickFromServer(
                                                   serverConnectionHandlerID, clientID, why.constData(), nullptr)
                                             : plugin()->ts3client_requestClientKickFromChannel(
                                                   serverConnectionHandlerID, clientID, why.constData(), nullptr);
        if (code != 0) {
            // The long message text is an argument and not the format itself, so that both kinds
            // of kick share one log statement.
            logCritical("%1 error %2 = %3",
                        fromServer ? "AUDIOClient::requestClientKick: failed to request kick user from server!"
                                   : "AUDIOClient::requestClientKick: failed to request kick user from channel!",
                        code, errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestClientKick");
        return false;
    }
}

bool AUDIOClient::setChannelPassword(const QString& name, const QString& password)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelPassword: server not connected!");
            return false;
        }
        quint64 id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::setChannelPassword: unable to get channel id from name!");
            return false;
        }
        // A lookup can succeed and still deliver 0. Stopping here keeps the id that
        // `createChannel` uses for a channel under construction from reaching the library as the
        // target of an update.
        if (id == 0) {
            logCritical("AUDIOClient::setChannelPassword: invalid channel id from name!");
            return false;
        }
        return setChannelPassword(id, password);
    } catch (...) {
        logCritical("Crash in AUDIOClient::setChannelPassword");
        return false;
    }
}

// Changes the password of an existing channel by setting the variable and then flushing it. Both
// steps must succeed for true.
bool AUDIOClient::setChannelPassword(quint64 channelID, const QString& password)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelPassword: server not connected!");
            return false;
        }
        // An empty password would mean removing the protection, so it is refused; this method can
        // set or replace a password but not clear one.
        if (password.isEmpty()) {
            logCritical("AUDIOClient::setChannelPassword: empty password detected!");
            return false;
        }
        const QByteArray secret = password.toUtf8();
        unsigned int code = plugin()->ts3client_setChannelVariableAsString(
            serverConnectionHandlerID, channelID, library::ChannelPassword, secret.constData());
        if (code != 0) {
            logCritical("AUDIOClient::setChannelPassword: failed to set flag from server! Error %1 = %2", code,
                        errorText(code));
            return false;
        }
        // Setting the variable only changes the library's pending copy of the channel. The flush
        // sends it to the server; without it the other clients would never see the change.
        code = plugin()->ts3client_flushChannelUpdates(serverConnectionHandlerID, channelID);
        if (code != 0) {
            logCritical("AUDIOClient::setChannelPassword: failed to flush flag from server! Error %1 = %2", code,
                        errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setChannelPassword");
        return false;
    }
}

// Tells whether the channel is password-protected. False also covers a missing connection, id 0
// and a library error, so it is no proof that the channel is open.
bool AUDIOClient::isFlagSetChannelPassword(quint64 channelID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: invalid channel id received: %1", 0);
            return false;
        }
        int flag = 0;
        const unsigned int code = plugin()->ts3client_getChannelVariableAsInt(serverConnectionHandlerID, channelID,
                                                                              library::ChannelFlagPassword, &flag);
        if (code != 0) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: failed to get flag from server! %1 = %2", code,
                        errorText(code));
            return false;
        }
        return flag != 0;
    } catch (...) {
        logCritical("Crash in AUDIOClient::isFlagSetChannelPassword");
        return false;
    }
}

// Name variant of the check above. Connection, name and resolved id are tested in that order, each
// with its own log entry, so the log shows which one stopped the query.
bool AUDIOClient::isFlagSetChannelPassword(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: server not connected!");
            return false;
        }
        if (name.isEmpty()) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: empty channel name received!");
            return false;
        }
        quint64 id = 0;
        if (!getChannelIDFromChannelNames(name, id)) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: unable to get channel id from name!");
            return false;
        }
        if (id == 0) {
            logCritical("AUDIOClient::isFlagSetChannelPassword: invalid channel id from name: %1", 0);
            return false;
        }
        return isFlagSetChannelPassword(id);
    } catch (...) {
        logCritical("Crash in AUDIOClient::isFlagSetChannelPassword");
        return false;
    }
}

// Reads the library's muted flag for a client. As with the password flag, a failed query looks the
// same as "not muted" to the caller.
bool AUDIOClient::isFlagSetClientIsMuted(quint16 clientID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: server not connected!");
            return false;
        }
        if (clientID == 0) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: invalid client id received: %1", 0);
            return false;
        }
        int flag = 0;
        const unsigned int code = plugin()->ts3client_getClientVariableAsInt(serverConnectionHandlerID, clientID,
                                                                             library::ClientIsMuted, &flag);
        if (code != 0) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: failed to get flag from server! %1 = %2", code,
                        errorText(code));
            return false;
        }
        return flag != 0;
    } catch (...) {
        logCritical("Crash in AUDIOClient::isFlagSetClientIsMuted");
        return false;
    }
}

bool AUDIOClient::isFlagSetClientIsMuted(const QString& clientID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: server not connected!");
            return false;
        }
        if (clientID.isEmpty()) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: empty client name received!");
            return false;
        }
        bool ok = false;
        const int id = clientID.toInt(&ok, 10);
        if (!ok) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: unable to get client id from name!");
            return false;
        }
        // Client ids are 16 bits wide and 0 is not a client, so the text "0" is turned away here
        // although it parses correctly.
        const auto low = static_cast<quint16>(id & 0xFFFF);
        if (low == 0) {
            logCritical("AUDIOClient::isFlagSetClientIsMuted: invalid client id from name!");
            return false;
        }
        return isFlagSetClientIsMuted(low);
    } catch (...) {
        logCritical("Crash in AUDIOClient::isFlagSetClientIsMuted");
        return false;
    }
}

// Reads the quality of a given channel's codec. When the connection or id check fails, `quality`
// is not touched; use its value only after true.
bool AUDIOClient::getChannelCodecQualityLevel(quint64 channelID, int& quality)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelCodecQualityLevel: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::getChannelCodecQualityLevel: channelID is 0!");
            return false;
        }
        const unsigned int code = plugin()->ts3client_getChannelVariableAsInt(serverConnectionHandlerID, channelID,
                                                                              library::ChannelCodecQuality, &quality);
        if (code != 0) {
            logCritical("AUDIOClient::getChannelCodecQualityLevel: failed to get channel codec quality! %1", code);
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelCodecQualityLevel");
        return false;
    }
}

// Applies to whichever channel the own client is in at the time of the call, so the answer can
// change after a move without any quality having been altered.
bool AUDIOClient::getCodecQualityLevel(int& quality)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getCodecQualityLevel: server not connected!");
            return false;
        }
        const quint64 channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::getCodecQualityLevel: channelID is 0!");
            return false;
        }
        return getChannelCodecQualityLevel(channel, quality);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getCodecQualityLevel");
        return false;
    }
}

// Changes the quality number alone and leaves the codec as it is. Going from bar position 5 (codec
// 1, quality 7) to position 8 (codec 2, quality 7) would change nothing here; that step needs
// `setChannelCodec`.
bool AUDIOClient::setChannelCodecQualityLevel(quint64 channelID, int quality)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelCodecQualityLevel: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::setChannelCodecQualityLevel: channelID is 0!");
            return false;
        }
        unsigned int code = plugin()->ts3client_setChannelVariableAsInt(serverConnectionHandlerID, channelID,
                                                                        library::ChannelCodecQuality, quality);
        if (code != 0) {
            logCritical("AUDIOClient::setChannelCodecQualityLevel: failed to set channel codec quality! %1", code);
            return false;
        }
        // As with the password, the new value is only pending until it is flushed. False from this
        // point means it was set in the library but not sent.
        code = plugin()->ts3client_flushChannelUpdates(serverConnectionHandlerID, channelID);
        if (code != 0) {
            logDebug("AUDIOClient::setChannelCodecQualityLevel: Error flushing channel update! error %1 = %2", code,
                     errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setChannelCodecQualityLevel");
        return false;
    }
}

// Sets the quality of the own client's current channel. This is a property of the channel, so it
// affects everyone talking there and not just the own microphone.
bool AUDIOClient::setCodecQualityLevel(int quality)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setCodecQualityLevel: server not connected!");
            return false;
        }
        const quint64 channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::setCodecQualityLevel: channelID is 0!");
            return false;
        }
        return setChannelCodecQualityLevel(channel, quality);
    } catch (...) {
        logCritical("Crash in AUDIOClient::setCodecQualityLevel");
        return false;
    }
}

} // namespace audio::ts3sdk
