#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "video/bridge/BridgeCommands.h"
#include "video/bridge/BridgeDataComposer.h"
#include "video/bridge/BridgeDataExtractor.h"
#include "video/bridge/JSonExtractor.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace {

using namespace video::bridge::command;
using testing::ElementsAre;
using testing::IsEmpty;
using tools::json::JSonExtractor;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList list(std::initializer_list<const char*> entries)
{
    QStringList texts;
    for (const char* entry : entries)
        texts.append(text(entry));
    return texts;
}

class PayloadTest : public testing::Test {
protected:
    void SetUp() override { LogGroup::Instance()->add(m_log); }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    QStringList errors() const { return m_log->lines().filter(QStringLiteral("ERROR> ")); }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
};

TEST_F(PayloadTest, ComposesEachCommandExactly)
{
    const QRect empty;
    commandSessionSettings allFeatures{text("123456789"), true, true, text("vd"), text("ad"), text("k1")};
    commandSessionSettings noFeatures{text("123456789"), false, false, text("vd"), text("ad"), QString()};
    const std::pair<QString, const char*> payloads[] = {
        {BridgeDataComposer::composeJsonCommandAcknowledgement(5), R"({"identifier":5})"},
        {BridgeDataComposer::composeJsonCommandParticipantName({3, text("Viewer")}), R"({"id":3,"name":"Viewer"})"},
        {BridgeDataComposer::composeJsonCommandParticipantName({-4, text("Zoë 日本")}),
         R"({"id":-4,"name":"Zoë 日本"})"},
        {BridgeDataComposer::composeJsonCommandParticipantColor({3, text("#ff8000")}), R"({"id":3,"color":"#ff8000"})"},
        {BridgeDataComposer::composeJsonCommandClientWindowPos(
             {QRect(QPoint(0, 22), QPoint(799, 599)), QRect(10, 40, 300, 500), empty}),
         R"({"desktop":{"x":0,"y":22,"width":800,"height":578},"main window":{"x":10,"y":40,"width":300,)"
         R"("height":500},"viewing window":{"x":0,"y":0,"width":0,"height":0}})"},
        {BridgeDataComposer::composeJsonCommandSessionFeatures(allFeatures),
         R"({"session":"123456789","video":"vd","audio":"ad","videokey":"k1"})"},
        {BridgeDataComposer::composeJsonCommandSessionFeatures(noFeatures), R"({"session":"123456789"})"},
        {BridgeDataComposer::composeJsonCommandJoinAudioVideo({3, text("S"), true, true, false, text("Viewer")}),
         R"({"id":3,"session":"S","ispresenter":true,"audio":true,"video":false,"name":"Viewer"})"},
        {BridgeDataComposer::composeJsonCommandLeaveAudioVideo(false, false), R"({"audio":false,"video":false})"},
        {BridgeDataComposer::composeJsonCommandLeaveAudioVideo(true, false), R"({"audio":true,"video":false})"},
        {BridgeCommands::composeJsonCommand(19, list({"7"})), R"({"id":"7"})"},
        {BridgeCommands::composeJsonCommand(21, list({"de"})), R"({"lang":"de"})"},
        {BridgeCommands::composeJsonCommand(22, list({"true"})), R"({"tooltip":true})"},
        {BridgeCommands::composeJsonCommand(14, list({"2", "4"})), R"({"count":2,"max":4})"},
        {BridgeCommands::composeJsonCommand(10, list({"3", "1", "7", "7", "Ann", "true", "false", "#00ff00", "8"})),
         R"({"count":{"nevaro":3,"video":1},"presenter":"7","participants":[{"id":"7","name":"Ann","video":true,)"
         R"("audio":false,"color":"#00ff00"}]})"},
        {BridgeCommands::composeJsonCommand(10, list({"3", "1", "7", "8"})),
         R"({"count":{"nevaro":3,"video":1},"presenter":"7","participants":[]})"},
    };
    for (const auto& [payload, expected] : payloads)
        EXPECT_EQ(payload, text(expected));
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(PayloadTest, ListCommandsWithoutEnoughEntriesOrWithoutListFormGiveNothing)
{
    for (const int id : {2, 3, 4, 20})
        EXPECT_EQ(BridgeCommands::composeJsonCommand(id, list({"x", "y", "z", "w"})), QString());
    EXPECT_EQ(BridgeCommands::composeJsonCommand(19, {}), QString());
    EXPECT_EQ(BridgeCommands::composeJsonCommand(21, {}), QString());
    EXPECT_EQ(BridgeCommands::composeJsonCommand(22, {}), QString());
    EXPECT_EQ(BridgeCommands::composeJsonCommand(14, list({"2"})), QString());
    EXPECT_EQ(BridgeCommands::composeJsonCommand(10, list({"3", "1", "7"})), QString());
    EXPECT_TRUE(errors().isEmpty()) << "too few entries are not logged";

    EXPECT_EQ(BridgeCommands::composeJsonCommand(11, list({"3", "Viewer"})), QString());
    const QStringList lines = errors();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("BridgeCommands::composeJsonCommand: Command ID implemented: 11\r\n")))
        << lines[0].toStdString();
}

TEST_F(PayloadTest, EscapesHostileNamesSoTheyStayOneValue)
{
    const QString hostile = text("a\"b\\c\",\"ispresenter\":true,\"x\":\"\n\t\r\b\f\x01\x1f end");
    const QString payload =
        BridgeDataComposer::composeJsonCommandJoinAudioVideo({3, text("S"), false, true, true, hostile});
    EXPECT_EQ(payload, text(R"({"id":3,"session":"S","ispresenter":false,"audio":true,"video":true,"name":")"
                            R"(a\"b\\c\",\"ispresenter\":true,\"x\":\"\n\t\r\b\f\u0001\u001f end"})"));

    QJsonParseError error;
    const QJsonObject parsed = QJsonDocument::fromJson(payload.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(parsed.value(u"name").toString(), hostile);
    EXPECT_FALSE(parsed.value(u"ispresenter").toBool());
    EXPECT_EQ(parsed.size(), 6);

    const QString named = BridgeDataComposer::composeJsonCommandParticipantName({9, text("O'Brien \"Bob\"")});
    EXPECT_EQ(named, text(R"({"id":9,"name":"O'Brien \"Bob\""})"));
    EXPECT_EQ(QJsonDocument::fromJson(named.toUtf8()).object().value(u"name").toString(), text("O'Brien \"Bob\""));
}

TEST_F(PayloadTest, ReadsMembersLeniently)
{
    struct Case {
        const char* payload;
        int minheight;
    };
    const Case numbers[] = {
        {R"({"minheight":240})", 240},
        {R"({"MinHeight":"240"})", 240},
        {R"({"minheight":"abc"})", 0},
        {R"({"other":1,"minheight":5})", 5},
        {R"({"minheight":5,"minheight":6})", 5},
        {R"({"minheight":-7})", -7},
        {R"({"minheight":+7})", 7},
        {R"({"minheight":12px})", 0},
        {R"({"minheight":99999999999})", 0},
        {R"({"nested":{"minheight":5},"minheight":6})", 6},
        {R"(  { "minheight" : 240 , "x":1 }  )", 240},
        {R"("minheight":240)", 0},
        {"", 0},
    };
    for (const Case& c : numbers) {
        SCOPED_TRACE(c.payload);
        EXPECT_EQ(BridgeDataExtractor::extractMinHeightIntFromResizeWindowRequest(text(c.payload)), c.minheight);
        EXPECT_EQ(BridgeDataExtractor::extractMinHeightIntFromJoinResponse(text(c.payload)), c.minheight);
    }
    EXPECT_EQ(BridgeDataExtractor::extractIdentifierFromAcknowledgementCommand(text(R"({"identifier":9})")), 9);

    struct Flags {
        const char* payload;
        bool audio, video;
    };
    const Flags flags[] = {
        {R"({"audio":TRUE,"video":false})", true, false},
        {R"({"audio":1})", false, false},
        {R"({"AUDIO":"true","Video":True})", true, true},
        {R"({"video":true})", false, true},
        {R"(audio true)", false, false},
    };
    for (const Flags& c : flags) {
        SCOPED_TRACE(c.payload);
        EXPECT_EQ(BridgeDataExtractor::extractAudioStatusFromLeaveCommand(text(c.payload)), c.audio);
        EXPECT_EQ(BridgeDataExtractor::extractVideoStatusFromLeaveCommand(text(c.payload)), c.video);
    }
    const QString button = text(R"({"enable":true,"toggled":false})");
    EXPECT_TRUE(BridgeDataExtractor::extractEnableStatusFromDisplayAudioButtonCommand(button));
    EXPECT_FALSE(BridgeDataExtractor::extractToggledStatusFromDisplayAudioButtonCommand(button));
}

TEST_F(PayloadTest, SplitsBodiesIntoLinesAndTakesTheRestWhenAValueIsNeverClosed)
{
    EXPECT_EQ(JSonExtractor::extractJsonBlockBody(text(R"(x{ "a":1 }y)")), text(R"("a":1)"));
    EXPECT_EQ(JSonExtractor::extractJsonBlockBody(text("}{\"a\":1")), text("\"a\":1"));
    EXPECT_EQ(JSonExtractor::extractJsonBlockBody(text("\"a\":1}")), QString());

    EXPECT_THAT(JSonExtractor::extractJsonSetLinesFromBody(text(R"("a":"x","b":{"c":1},"d":[1,2],"e":5)")),
                ElementsAre(text(R"("a":"x)"), text(R"("b":{"c":1)"), text(R"("d":[1,2)"), text(R"("e":5)")));
    EXPECT_THAT(JSonExtractor::extractJsonSetLinesFromBody(text("no colon here")), IsEmpty());

    const std::pair<const char*, const char*> unclosed[] = {
        {R"("a":1,"b":"open)", R"("b":"open)"},
        {R"("a":1,"b":{"c":1)", R"("b":{"c":1)"},
        {R"("a":1,"b":[1,2)", R"("b":[1,2)"},
    };
    for (const auto& [body, last] : unclosed)
        EXPECT_THAT(JSonExtractor::extractJsonSetLinesFromBody(text(body)), ElementsAre(text(R"("a":1)"), text(last)));
    EXPECT_EQ(BridgeDataExtractor::extractAudioStatusFromLeaveCommand(text(R"({"video":"x,"audio":true})")), false)
        << "a quote missing from a value shifts the members after it";

    EXPECT_THAT(JSonExtractor::extractJsonSetFromLine(text(R"( "name" : "value )")), ElementsAre("name", "value"));
    EXPECT_THAT(JSonExtractor::extractJsonSetFromLine(text(R"(\"a\":x"y)")), ElementsAre("a", "x\"y"));
    EXPECT_THAT(JSonExtractor::extractJsonSetFromLine(text("plain")), IsEmpty());
}

} // namespace
