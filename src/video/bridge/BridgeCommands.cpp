#include "video/bridge/BridgeCommands.h"

#include "base/Log.h"
#include "video/bridge/BridgeCommandId.h"
#include "video/bridge/BridgeDataComposer.h"

#include <algorithm>
#include <array>

namespace video::bridge::command {

namespace {

struct ListCommand {
    int id;
    QString (*compose)(const QStringList&);
};

QString noPayload(const QStringList&)
{
    return QString();
}

const std::array<ListCommand, 9> listCommands{{
    {IPC_REQUEST_RESTART_VIDEO, noPayload},
    {IPC_REQUEST_VIDEO_WINDOW_POSITION, noPayload},
    {IPC_REQUEST_VIDEO_PART_INFO, noPayload},
    {IPC_SYNC_PARTICIPANTS, BridgeDataComposer::composeJsonCommandSyncParticipants},
    {IPC_RECEIVE_VIDEO_PART_INFO, BridgeDataComposer::composeJsonCommandPartInVideoInfo},
    {IPC_SEND_PRESENTER_ROLE_INFO, BridgeDataComposer::composeJsonCommandPresenterRole},
    {IPC_SYNC_SETTINGS, noPayload},
    {IPC_SEND_LANGUAGE, BridgeDataComposer::composeJsonCommandLanguageSetting},
    {IPC_SEND_TOOLTIP_FLAG, BridgeDataComposer::composeJsonCommandShowTooltipFlag},
}};

} // namespace

QString BridgeCommands::composeJsonCommand(int id, const QStringList& args)
{
    const auto* found =
        std::find_if(listCommands.begin(), listCommands.end(), [id](const ListCommand& c) { return c.id == id; });
    if (found == listCommands.end()) {
        logError("BridgeCommands::composeJsonCommand: Command ID implemented: %1", id);
        return QString();
    }
    return found->compose(args);
}

} // namespace video::bridge::command
