#include "video/bridge/BridgeCommandId.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace video::bridge::command {

namespace {

struct NamedCommand {
    int id;
    std::string_view name;
};

constexpr std::array commandNames{
#define NEVARO_BRIDGE_COMMAND_NAME(name, value) NamedCommand{value, #name},
    NEVARO_BRIDGE_COMMANDS(NEVARO_BRIDGE_COMMAND_NAME)
#undef NEVARO_BRIDGE_COMMAND_NAME
};

} // namespace

QString bridgeCommandName(int id)
{
    const auto* found =
        std::find_if(commandNames.begin(), commandNames.end(), [id](const NamedCommand& c) { return c.id == id; });
    if (found == commandNames.end())
        return QStringLiteral("Unknown command ID: %1").arg(id);
    return QString::fromLatin1(found->name.data(), static_cast<qsizetype>(found->name.size()));
}

} // namespace video::bridge::command
