#pragma once

#include <QString>
#include <QStringList>

namespace video::bridge::command {

/// The payloads that the link builds from a command id and a list of texts.
class BridgeCommands {
public:
    BridgeCommands() = delete;

    /// Ids 2, 3, 4 and 20 carry no payload; 10, 14, 19, 21 and 22 are built by `BridgeDataComposer` from `args`. Any
    /// other id gives the empty text and an error line: its payload needs more than a list.
    static QString composeJsonCommand(int id, const QStringList& args);
};

} // namespace video::bridge::command
