#include "app/AutoJoinCheck.h"

#include "app/AutoJoinInfoFromXMLFile.h"
#include "app/IAutoJoinController.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace application::autojoin;

using namespace Qt::StringLiterals;

namespace {

const QString kScheme = u"nevaro"_s;
const QString kProgram = u"/opt/nevaro/bin/nevaro"_s;

class AutoJoinCheckTest : public testing::Test {
protected:
    void writeParameterFile(const QString& key) const
    {
        QFile file(m_folder.filePath(u"parameters.xml"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"(<parameters ver="1.0"><session cr="true"><sid>%1</sid><sn>File_Name</sn>)"
                                  R"(</session></parameters>)")
                       .arg(key)
                       .toUtf8());
    }

    QTemporaryDir m_folder;
    AutoJoinCheck m_check{m_folder.path(), nullptr};
};

class FakeController : public IAutoJoinController {
public:
    bool isIdle() const override { return idle; }
    void joinFromAutoJoin(const AutoJoinRequest& request) override { joins.push_back(request); }

    bool idle = true;
    std::vector<AutoJoinRequest> joins;
};

} // namespace

TEST_F(AutoJoinCheckTest, SourcesWinInTheirOrder)
{
    // A trailing "/" keeps the options that follow the link out of its last item.
    const QStringList linkAndOptions = {kProgram, u"nevaro://session?sid=222222222/sn=Link_Name/"_s,
                                        u"-s"_s,  u"333333333"_s,
                                        u"-n"_s,  u"Option_Name"_s};
    const QStringList options = {kProgram, u"-s"_s, u"333333333"_s, u"-n"_s, u"Option_Name"_s};
    const QString fileName = u"/opt/x/Nevaro_444444444_Name_Field"_s;
    const struct {
        const char* what;
        bool withFile;
        QStringList arguments;
        QString key;
        QString name;
    } cases[] = {
        {"the file first", true, linkAndOptions, u"111111111"_s, u"File_Name"_s},
        {"then the link", false, linkAndOptions, u"222222222"_s, u"Link Name"_s},
        {"then the options", false, options, u"333333333"_s, u"Option Name"_s},
        {"then the file name", false, {kProgram}, u"444444444"_s, u"Name"_s},
    };
    for (const auto& c : cases) {
        AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML(m_folder.path());
        if (c.withFile)
            writeParameterFile(u"111111111"_s);
        QSignalSpy detected(&m_check, &AutoJoinCheck::autoJoinDetected);
        EXPECT_TRUE(m_check.checkForAutoJoin(c.arguments, fileName, kScheme)) << c.what;
        EXPECT_EQ(m_check.result().sessionKey(), c.key) << c.what;
        EXPECT_EQ(m_check.result().screenName(), c.name) << c.what;
        ASSERT_EQ(detected.size(), 1) << c.what;
        EXPECT_EQ(detected.at(0).at(0).value<AutoJoinRequest>().sessionKey, c.key) << c.what;
    }
}

TEST_F(AutoJoinCheckTest, InvalidEarlierSourcesFallThrough)
{
    writeParameterFile(u"12345"_s);
    const QStringList arguments = {kProgram, u"nevaro://session?sid=1/"_s, u"-c"_s, u"-s"_s, u"555555555"_s};
    EXPECT_TRUE(m_check.checkForAutoJoin(arguments, kProgram, kScheme));
    EXPECT_EQ(m_check.result().sessionKey(), u"555555555"_s);
    // "-c" is carried but the request is a join all the same.
    EXPECT_TRUE(m_check.result().createSession());

    QSignalSpy detected(&m_check, &AutoJoinCheck::autoJoinDetected);
    EXPECT_FALSE(m_check.checkForAutoJoin({kProgram, u"-asp"_s}, kProgram, kScheme));
    EXPECT_TRUE(m_check.result().sessionKey().isNull());
    EXPECT_EQ(detected.size(), 0);
}

TEST_F(AutoJoinCheckTest, DeliveredLinkJoinsOnlyWhenIdle)
{
    FakeController controller;
    const QString link = u"nevaro://session?sid=123-456-789/sn=Ann_Lee/pw=p%40ss"_s;
    EXPECT_TRUE(m_check.deliverLink(link, kProgram, kScheme, controller));
    ASSERT_EQ(controller.joins.size(), 1U);
    EXPECT_EQ(controller.joins.front(), (AutoJoinRequest{u"123-456-789"_s, u"p@ss"_s, u"Ann_Lee"_s, false}));

    controller.idle = false;
    EXPECT_FALSE(m_check.deliverLink(u"nevaro://session?sid=999999999"_s, kProgram, kScheme, controller));
    EXPECT_EQ(controller.joins.size(), 1U);

    controller.idle = true;
    EXPECT_FALSE(m_check.deliverLink(u"nevaro://session?sn=x"_s, kProgram, kScheme, controller));
    EXPECT_EQ(controller.joins.size(), 1U);
}
