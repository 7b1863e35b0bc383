/*
 * Checks the texts that describe message ids for the control, screen and module tables, from a
 * bare number up to a whole message. The same number can mean different things in each table, so a
 * lookup has to go to the right one: 224 is REQ_SCREEN_PING for screen but REQ_MOUSE_CURSOR for
 * modules. Unknown ids get a text with their number, and messages without any bytes give an empty
 * one.
 */
#include "session/wire/MessageIds.h"
#include "session/wire/SessionTools.h"
#include "session/wire/Text.h"

#include <gmock/gmock.h>

using namespace session::communicator::channel;
using tools::SessionTools;
using tools::Text;

TEST(MessageNames, NamesEachTableOnItsOwn)
{
    // The second argument matters for command 40, which wraps a module message; here 225 leaves no
    // trace in the name.
    EXPECT_EQ(Text::sessionMessageControlStringification(1, 225), "REQ_CONTROL_PING");
    EXPECT_EQ(Text::sessionMessageControlStringification(40, 61), "CMD_MODULE_MESSAGE : MM_CHAT_DATA_SEND");
    EXPECT_EQ(Text::sessionMessageControlStringification(40, 0), "CMD_MODULE_MESSAGE : Unknown module command ID: 0");
    EXPECT_EQ(Text::sessionMessageControlStringification(13, 0), "Unknown control command ID: 13");
    EXPECT_EQ(Text::sessionMessageScreenStringification(224), "REQ_SCREEN_PING");
    EXPECT_EQ(Text::sessionMessageScreenStringification(48), "PAUSE_MANUAL");
    EXPECT_EQ(Text::sessionMessageScreenStringification(222), "Unknown screen command ID: 222");
    EXPECT_EQ(Text::sessionMessageModuleStringification(224), "REQ_MOUSE_CURSOR");
    EXPECT_EQ(Text::sessionMessageModuleStringification(222), "Unknown module command ID: 222");
    EXPECT_EQ(Text::sessionMessageModuleStringification(223), "CHANNEL_RECONNECTED");
    EXPECT_EQ(Text::sessionMessageModuleStringification(239), "MM_FILE_SEND_RESUME_RESP");
}

TEST(MessageNames, TablesHoldEveryNamedId)
{
    const auto countNamed = [](std::string_view (*name)(unsigned char)) {
        int named = 0;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would never end.
        for (int id = 0; id < 256; ++id)
            named += name(static_cast<unsigned char>(id)).empty() ? 0 : 1;
        return named;
    };
    // An empty name marks an id without an entry. Whoever adds or removes a named id has to change
    // the count here too.
    EXPECT_EQ(countNamed(controlCommandName), 46);
    EXPECT_EQ(countNamed(screenCommandName), 16);
    EXPECT_EQ(countNamed(moduleMessageName), 58);
    EXPECT_EQ(controlCommandName(control::RESP_FLUSH), "RESP_FLUSH");
    EXPECT_EQ(screenCommandName(screen::PAUSE_NO_PRESENTER), "PAUSE_NO_PRESENTER");
    EXPECT_EQ(moduleMessageName(modules::MM_TELCO_ENDED_RECEIVED), "MM_TELCO_ENDED_RECEIVED");
}

TEST(MessageNames, NamesWholeMessages)
{
    const auto message = [](std::initializer_list<unsigned char> bytes) {
        return QSharedPointer<PData>::create(std::data(bytes), static_cast<int>(bytes.size()));
    };
    // The module id would be the second byte. It is absent here and is taken as 0 instead of being
    // read past the end.
    EXPECT_EQ(SessionTools::getMsgCmdControl(message({40})), "CMD_MODULE_MESSAGE : Unknown module command ID: 0");
    EXPECT_EQ(SessionTools::getMsgCmdControl(message({40, 230, '5', 0})), "CMD_MODULE_MESSAGE : MM_REQ_FILE_SEND");
    EXPECT_EQ(SessionTools::getMsgCmdControl(message({2, 7})), "RESP_CONTROL_PONG");
    EXPECT_EQ(SessionTools::getMsgCmdScreen(message({233, 1, 2})), "RESP_SCREEN_INFO");
    EXPECT_EQ(SessionTools::getMsgCmdScreen(message({})), "");
    // A null pointer with a length of 5 must be treated like an empty message, and so must a null
    // shared pointer.
    EXPECT_EQ(SessionTools::getMsgCmdScreen(QSharedPointer<PData>::create(nullptr, 5)), "");
    EXPECT_EQ(SessionTools::getMsgCmdControl({}), "");
}
