/*
 * Builds three 256-entry name tables at compile time from the header's id lists, and answers each
 * lookup by indexing one. An `unsigned char` cannot index outside them.
 */
#include "session/wire/MessageIds.h"

#include <array>

namespace session::communicator::channel {

namespace {

using NameTable = std::array<std::string_view, 256>;

struct NamedId {
    unsigned char id;
    std::string_view name;
};

#define NEVARO_NAMED_ID(name, id) NamedId{id, #name},

constexpr NamedId kControlCommands[] = {NEVARO_CONTROL_COMMANDS(NEVARO_NAMED_ID)};
constexpr NamedId kScreenCommands[] = {NEVARO_SCREEN_PAUSE_REASONS(NEVARO_NAMED_ID)
                                           NEVARO_SCREEN_COMMANDS(NEVARO_NAMED_ID)};
constexpr NamedId kModuleMessages[] = {NEVARO_MODULE_MESSAGES(NEVARO_NAMED_ID)};

#undef NEVARO_NAMED_ID

template <std::size_t count>
constexpr NameTable byId(const NamedId (&ids)[count])
{
    NameTable table{};
    // Slots without an entry keep the empty view. Were an id listed twice, the later name would
    // win; pause reasons (48 to 50) and screen commands (224 to 241) do not collide, so they can
    // share one table.
    for (const NamedId& entry : ids)
        table[entry.id] = entry.name;
    return table;
}

constexpr NameTable kControlNames = byId(kControlCommands);
constexpr NameTable kScreenNames = byId(kScreenCommands);
constexpr NameTable kModuleNames = byId(kModuleMessages);

} // namespace

std::string_view controlCommandName(unsigned char id)
{
    return kControlNames[id];
}

std::string_view screenCommandName(unsigned char id)
{
    return kScreenNames[id];
}

std::string_view moduleMessageName(unsigned char id)
{
    return kModuleNames[id];
}

} // namespace session::communicator::channel
