/*
 * Checks that a session key converts between grouped and plain digits, and that validation accepts
 * either form.
 */
#include "session/wire/SessionTools.h"

#include <gmock/gmock.h>

using tools::SessionTools;

TEST(SessionTools, ConvertsBetweenDisplayAndSystemForm)
{
    EXPECT_EQ(SessionTools::getGUIKey("123456789"), "123-456-789");
    EXPECT_EQ(SessionTools::getGUIKey("123-456-789"), "123-456-789");
    EXPECT_EQ(SessionTools::getSysKey("123-456-789"), "123456789");
    // A short key is not refused here: its second group is filled with spaces to three characters
    // and the third stays empty.
    EXPECT_EQ(SessionTools::getGUIKey("1234"), "123-4  -");
}

TEST(SessionTools, AcceptsNineDigitsOnly)
{
    struct Case {
        const char* key;
        bool valid;
    };
    const Case cases[] = {
        {"123456789", true}, {"123-456-789", true}, {"000000000", true},  {"", false},
        {"12345678", false}, {"1234567890", false}, {"12345678a", false}, {"+12345678", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SessionTools::isValidSessionKey(QString::fromLatin1(c.key)), c.valid) << c.key;
}
