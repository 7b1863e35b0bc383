/*
 * Checks the invitation text that SessionInvitation builds from a set of values, and the grouping
 * of the session key. The text tests share one set of values, vary the password or switch on the
 * dial-in section, and look for fragments around the places where optional parts start and end.
 * The key occurs in two forms, grouped for people to read and plain in the browser link.
 */
#include "scheduler/SessionInvitation.h"

#include "scheduler/TextTemplates.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// withDialIn keeps its default here, so a test that wants the dial-in section sets it on its own
// copy.
SessionInvitation::Values values(const QString& password)
{
    SessionInvitation::Values values;
    values.sessionKey = QStringLiteral("123456789");
    values.sessionPassword = password;
    values.sessionLoginAddress = QStringLiteral("http://login.example.test");
    values.browserJoinAddress = QStringLiteral("https://join.example.test");
    values.webSiteAddress = QStringLiteral("https://www.example.test");
    return values;
}

std::string text(const SessionInvitation::Values& values)
{
    return SessionInvitation::text(values).toStdString();
}

TEST(SessionInvitation, GroupsNineCharactersOnly)
{
    // Nine characters split 3-3-3; one fewer, one more or none at all come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"123456789", "123-456-789"}, {"12345678", "12345678"}, {"1234567890", "1234567890"}, {"", ""}};
    for (const auto& [key, grouped] : cases)
        EXPECT_EQ(SessionInvitation::groupedKey(QString::fromLatin1(key)), QString::fromLatin1(grouped)) << key;
}

// The password is shown as typed in its step, and travels percent-encoded in the browser link.
TEST(SessionInvitation, WithAPasswordTheTextHasItsStepsAndTheLinkCarriesItEncoded)
{
    const std::string invitation = text(values(QStringLiteral("a&b c")));
    // A raw & would end the sp value after the a, so it travels as %26 and the blank as %20; the
    // key stays ungrouped here.
    EXPECT_THAT(invitation, HasSubstr("https://join.example.test/?sp=a%26b%20c&sid=123456789\n"));
    EXPECT_THAT(invitation, HasSubstr("1. Go to http://login.example.test\n"));
    EXPECT_THAT(invitation, HasSubstr("2. Enter the Session ID: 123-456-789\n"));
    EXPECT_THAT(invitation, HasSubstr("4. Click \"Join Session\"\n5. Enter the Session Password: a&b c\n"
                                      "6. Click \"Join Session\"\n"));
    EXPECT_THAT(invitation, HasSubstr("join my Nevaro session"));
    // None of the values contains an opening angle bracket, so one found here would be a marker
    // left unreplaced.
    EXPECT_THAT(invitation, Not(HasSubstr("<")));
}

// Without a password, step 4 is followed directly by the end of the text: no steps 5 and 6, no dial-in section.
TEST(SessionInvitation, WithoutAPasswordItsStepsAndMarkersGo)
{
    const std::string invitation = text(values({}));
    EXPECT_THAT(invitation, Not(HasSubstr("5. ")));
    EXPECT_THAT(invitation, Not(HasSubstr("6. ")));
    EXPECT_THAT(invitation, Not(HasSubstr("pwd_line")));
    EXPECT_THAT(invitation, Not(HasSubstr("call_info")));
    // One line feed ends step 4, one follows the removed password steps and two follow the empty
    // dial-in marker.
    EXPECT_THAT(invitation, EndsWith("4. Click \"Join Session\"\n\n\n\n"));
    EXPECT_THAT(invitation, HasSubstr("?sp=&sid=123456789"));
}

TEST(SessionInvitation, TheDialInSectionNamesTheKeyAndTheTelephonePage)
{
    // The language sits in the shared instance and ends up in the uilang of the telephone link
    // below, so it is set first.
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
    SessionInvitation::Values withDialIn = values(QStringLiteral("pw"));
    withDialIn.withDialIn = true;
    const std::string invitation = text(withDialIn);
    EXPECT_THAT(invitation, HasSubstr("6. Click \"Join Session\"\n\n\nTo join the conference call"));
    EXPECT_THAT(invitation, HasSubstr("when prompted:\n123-456-789\n"));
    EXPECT_THAT(invitation, HasSubstr("can be found at \nhttps://www.example.test/jump/telco?uilang=en"));
}

} // namespace
