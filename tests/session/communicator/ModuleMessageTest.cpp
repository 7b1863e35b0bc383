#include "EventLog.h"
#include "RecordingListener.h"
#include "RecordingRecorder.h"
#include "base/XMLItem.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/IFileReceive.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/PresenterDenial.h"
#include "session/wire/PresenterRequest.h"
#include "settings/SessionSettings.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::ModuleMessageHandler;
using session::communicator::SessionCommunicator;
using session::communicator::channel::PData;
using session::communicator::channel::PresenterDenial;
using session::communicator::channel::PresenterRequest;
using session::communicator::file::FileOffer;
using session::communicator::file::FileRequestList;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kSelf = 1;
constexpr int kOrganizer = 2;
constexpr int kPresenter = 3;
constexpr int kStranger = 9;

/// "Ann" in the hex text of names.
const QByteArray kAnn = "0041006E006E";

QByteArray moduleMessage(int sender, unsigned char id, const QByteArray& payload, const QByteArray& recipients = "1")
{
    QByteArray bytes;
    bytes.append('\x28').append(char(id)).append(QByteArray::number(sender)).append('\0');
    if (!recipients.isEmpty())
        bytes.append(recipients).append('\0');
    return bytes.append('\0').append(payload);
}

QSharedPointer<PData> messageOf(const QByteArray& bytes)
{
    return QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<int>(bytes.size()));
}

QByteArray settingsXml(int pictureQuality)
{
    session::settings::SessionSettings settings;
    settings.setPictureQualityValue(pictureQuality);
    const String text = settings.asXmlItem().generate(XMLItem::kCompactForm, true);
    return QByteArray(text.c_str());
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

/// The sent copy of a module message from the local participant to one recipient.
QString sent(unsigned char id, int to, const QByteArray& payload = {})
{
    return QStringLiteral("recorder control ") + hex(moduleMessage(kSelf, id, payload, QByteArray::number(to)));
}

/// A communicator without a thread whose roles are known: the test hands module messages to the handler as the
/// relay would. Sent messages show up as the recorder's lines.
class ModuleMessageTest : public testing::Test {
protected:
    ModuleMessageTest()
    {
        communicator.setEventListener(&listener);
        communicator.setRecorder(&recorder);
        communicator.setModuleMessageHandler(&handler);
        communicator.setPartyId(kSelf);
        communicator.setScreenName(QStringLiteral("Ann"));
        communicator.setOrganizerId(kOrganizer);
        communicator.setPresenterId(kPresenter);
        QObject::connect(&communicator, &SessionCommunicator::applySessionSettingsForViewer,
                         [this] { log.add(QStringLiteral("applySessionSettingsForViewer")); });
        QObject::connect(&communicator, &SessionCommunicator::applyChangedSessionSettings,
                         [this] { log.add(QStringLiteral("applyChangedSessionSettings")); });
        QObject::connect(&communicator, &SessionCommunicator::confirmSessionSettings,
                         [this](int sender) { log.add(QStringLiteral("confirmSessionSettings %1").arg(sender)); });
    }

    /// What handling a received message did, as the relay hands it over; the recorder's copy of it is left out.
    QStringList receive(const QByteArray& bytes)
    {
        log.clear();
        EXPECT_TRUE(communicator.onControlData(messageOf(bytes)));
        QStringList events = log.events();
        EXPECT_EQ(events.value(0), QStringLiteral("recorder control ") + hex(bytes));
        events.removeFirst();
        return events;
    }

    /// What the handler did with a message given to it directly.
    QStringList handle(const QByteArray& bytes)
    {
        log.clear();
        handler.onRawModuleMessage(messageOf(bytes));
        return log.events();
    }

    QStringList run(const std::function<void()>& command)
    {
        log.clear();
        command();
        return log.events();
    }

    test::EventLog log;
    test::RecordingListener listener{log};
    test::RecordingRecorder recorder{log};
    SessionCommunicator communicator;
    ModuleMessageHandler handler{communicator};
};

struct ReceiveCase {
    const char* name;
    int asking;
    int pending;
    QByteArray message;
    QStringList events;
    int askingAfter;
    int pendingAfter;
};

TEST_F(ModuleMessageTest, ReceivedMessagesAreHandledFromTheirRolesOnly)
{
    const QByteArray settings = settingsXml(7);
    const QByteArray confirmation = moduleMessage(kSelf, 23, {}, QByteArray::number(kOrganizer));
    const QByteArray request = PresenterRequest{99, QStringLiteral("Bob"), true}.toBytes();
    const QByteArray denial = PresenterDenial{2, "Deny"}.toBytes();
    const QString sys = QStringLiteral("onSysModuleMessage %1 %2 %3");
    const QString ordinary = QStringLiteral("onModuleMessage %1 %2 %3");
    const ReceiveCase cases[] = {
        {"chat reaches the listener",
         0,
         0,
         moduleMessage(12, 61, "AB",
                       QByteArray("5\0"
                                  "7",
                                  3)),
         {ordinary.arg(12).arg(61).arg("4142")},
         0,
         0},
        {"empty payload", 0, 0, moduleMessage(12, 61, {}), {ordinary.arg(12).arg(61).arg("")}, 0, 0},
        {"settings from the organizer",
         0,
         0,
         moduleMessage(kOrganizer, 21, settings),
         {"applySessionSettingsForViewer", "recorder control " + hex(confirmation),
          ordinary.arg(kOrganizer).arg(21).arg(hex(settings))},
         0,
         0},
        {"settings that do not parse",
         0,
         0,
         moduleMessage(kOrganizer, 21, ""),
         {ordinary.arg(kOrganizer).arg(21).arg("")},
         0,
         0},
        {"settings from the presenter", 0, 0, moduleMessage(kPresenter, 21, settings), {}, 0, 0},
        {"settings from a stranger", 0, 0, moduleMessage(kStranger, 21, settings), {}, 0, 0},
        {"changed settings from the presenter",
         0,
         0,
         moduleMessage(kPresenter, 22, settings),
         {"applyChangedSessionSettings", "recorder control " + hex(confirmation),
          ordinary.arg(kPresenter).arg(22).arg(hex(settings))},
         0,
         0},
        {"changed settings that do not parse are confirmed",
         0,
         0,
         moduleMessage(kOrganizer, 22, "<xml"),
         {"recorder control " + hex(confirmation), ordinary.arg(kOrganizer).arg(22).arg("3c786d6c")},
         0,
         0},
        {"changed settings from a stranger", 0, 0, moduleMessage(kStranger, 22, settings), {}, 0, 0},
        {"a confirmation",
         0,
         0,
         moduleMessage(kStranger, 23, {}),
         {"confirmSessionSettings 9", ordinary.arg(kStranger).arg(23).arg("")},
         0,
         0},
        {"a request from the presenter names its sender",
         0,
         0,
         moduleMessage(kPresenter, 226, request),
         {"onAskBecomePresenter 3 Bob true", sys.arg(kPresenter).arg(226).arg(hex(request))},
         kPresenter,
         0},
        {"a newer request replaces the older",
         kOrganizer,
         0,
         moduleMessage(kPresenter, 226, request),
         {"onAskBecomePresenter 3 Bob true", sys.arg(kPresenter).arg(226).arg(hex(request))},
         kPresenter,
         0},
        {"a request without XML",
         0,
         0,
         moduleMessage(kOrganizer, 226, {}),
         {"onAskBecomePresenter 2  false", sys.arg(kOrganizer).arg(226).arg("")},
         kOrganizer,
         0},
        {"a request from a stranger", 0, 0, moduleMessage(kStranger, 226, request), {}, 0, 0},
        {"the asker cancels",
         5,
         0,
         moduleMessage(5, 227, {}),
         {"onCancelBecomePresenter", sys.arg(5).arg(227).arg("")},
         0,
         0},
        {"another cancels", 5, 0, moduleMessage(6, 227, {}), {}, 5, 0},
        {"a cancel with nobody asking", 0, 0, moduleMessage(0, 227, {}), {}, 0, 0},
        {"the asked accepts",
         0,
         7,
         moduleMessage(7, 228, {}),
         {"onBecomePresenterOK", sys.arg(7).arg(228).arg("")},
         0,
         0},
        {"a stray acceptance", 0, 7, moduleMessage(8, 228, {}), {}, 0, 7},
        {"the asked refuses",
         0,
         7,
         moduleMessage(7, 229, denial),
         {"onBecomePresenterDenied 2 Deny", sys.arg(7).arg(229).arg(hex(denial))},
         0,
         0},
        {"a refusal without reason",
         0,
         7,
         moduleMessage(7, 229, "<xml/>"),
         {"onBecomePresenterDenied 0 ", sys.arg(7).arg(229).arg(hex("<xml/>"))},
         0,
         0},
        {"a stray refusal", 0, 7, moduleMessage(8, 229, denial), {}, 0, 7},
        {"a cursor request is the listener's",
         0,
         0,
         moduleMessage(kStranger, 224, "ab"),
         {sys.arg(kStranger).arg(224).arg("6162")},
         0,
         0},
        {"an unknown system id",
         0,
         0,
         moduleMessage(kStranger, 240, "ab"),
         {sys.arg(kStranger).arg(240).arg("6162")},
         0,
         0},
    };
    for (const ReceiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        communicator.setAskingParticipantId(c.asking);
        communicator.setPendingPresenterRequest(c.pending);
        EXPECT_THAT(receive(c.message), ElementsAreArray(c.events));
        EXPECT_EQ(communicator.getAskingParticipantId(), c.askingAfter);
        EXPECT_EQ(communicator.getPendingPresenterRequest(), c.pendingAfter);
    }
}

TEST_F(ModuleMessageTest, SettingsAreTakenOnlyFromTheirSenders)
{
    auto& settings = communicator.getSessionSettings();
    settings.setPictureQualityValue(0);
    receive(moduleMessage(kPresenter, 21, settingsXml(1)));
    receive(moduleMessage(kStranger, 22, settingsXml(2)));
    EXPECT_EQ(settings.getPictureQualityValue(), 0);
    EXPECT_FALSE(settings.isSettingsReceived());

    receive(moduleMessage(kOrganizer, 21, settingsXml(3)));
    EXPECT_EQ(settings.getPictureQualityValue(), 3);
    EXPECT_TRUE(settings.isSettingsReceived());
    receive(moduleMessage(kPresenter, 22, settingsXml(4)));
    EXPECT_EQ(settings.getPictureQualityValue(), 4);
}

TEST_F(ModuleMessageTest, MalformedMessagesAreDropped)
{
    const QByteArray cases[] = {
        QByteArray("\x28", 1),
        QByteArray("\x28\x3D", 2),
        QByteArray("\x28\x3D"
                   "12",
                   4),
        QByteArray("\x28\x3D"
                   "12\0"
                   "5",
                   6),
        QByteArray("\x28\x3D"
                   "12\0"
                   "5\0",
                   7),
        QByteArray("\x28\x15"
                   "2\0"
                   "1\0"
                   "7",
                   7),
        QByteArray("\x28\xE2"
                   "3\0"
                   "1",
                   5),
        QByteArray("\x1E\x3D"
                   "12\0\0",
                   6),
    };
    communicator.setPendingPresenterRequest(3);
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(hex(bytes).toStdString());
        EXPECT_THAT(handle(bytes), IsEmpty());
    }
    handler.onRawModuleMessage({});
    handler.onRawModuleMessage(QSharedPointer<PData>::create());
    EXPECT_THAT(log.events(), IsEmpty());
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 3);
}

TEST_F(ModuleMessageTest, PresenterHandOverCommandsWriteTheirMessages)
{
    const QByteArray request = PresenterRequest{kSelf, QStringLiteral("Ann"), true}.toBytes();
    EXPECT_EQ(request, QByteArray("<xml remote_control=\"yes\"><sender id=\"1\" name=\"" + kAnn + "\"/></xml>") + '\0');
    EXPECT_THAT(run([this] { handler.sendBecomePresenterRequest(9, true); }),
                ElementsAreArray({sent(226, 9, request)}));
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 9);
    EXPECT_THAT(run([this] { handler.cancelBecomePresenterRequest(); }), ElementsAreArray({sent(227, 9)}));
    EXPECT_EQ(communicator.getPendingPresenterRequest(), 0);
    EXPECT_THAT(run([this] { handler.cancelBecomePresenterRequest(); }), ElementsAreArray({sent(227, 0)}));

    receive(moduleMessage(4, 226, {}, {}));
    communicator.setOrganizerId(4);
    receive(moduleMessage(4, 226, {}));
    ASSERT_EQ(communicator.getAskingParticipantId(), 4);
    const QByteArray denial = QByteArray("<xml><reason code=\"2\" descr=\"Deny\"/></xml>") + '\0';
    EXPECT_THAT(
        run([this] { handler.sendBecomePresenterDenied(PresenterDenial::kDenied, PresenterDenial::kDeniedText); }),
        ElementsAreArray({sent(229, 4, denial)}));
    EXPECT_THAT(run([this] { handler.sendBecomePresenterOK(); }), IsEmpty());
    EXPECT_THAT(run([this] { handler.sendBecomePresenterDenied(1, "Already presenter"); }), IsEmpty());

    communicator.setAskingParticipantId(5);
    EXPECT_THAT(run([this] { handler.sendBecomePresenterOK(); }), ElementsAreArray({sent(228, 5)}));
    EXPECT_EQ(communicator.getAskingParticipantId(), 0);
}

TEST_F(ModuleMessageTest, HandOverPayloadsReadBack)
{
    const PresenterRequest request =
        PresenterRequest::read(PresenterRequest{12, QStringLiteral("Zoë"), true}.toBytes());
    EXPECT_EQ(request.askerId, 12);
    EXPECT_EQ(request.name, QStringLiteral("Zoë"));
    EXPECT_TRUE(request.remoteControl);
    for (const char* flag : {"Yes", "TRUE", "1"})
        EXPECT_TRUE(PresenterRequest::read(QByteArray("<xml remote_control=\"") + flag + "\"/>").remoteControl) << flag;
    for (const char* xml : {"<xml remote_control=\"no\"/>", "<xml remote_control=\"\"/>", "<xml/>", ""})
        EXPECT_FALSE(PresenterRequest::read(QByteArray(xml)).remoteControl) << xml;
    // The text ends at its first NUL; what follows is not read.
    const QByteArray twoTexts = PresenterDenial{1, "Already presenter"}.toBytes() + PresenterDenial{9, "x"}.toBytes();
    const PresenterDenial denial = PresenterDenial::read(twoTexts);
    EXPECT_EQ(denial.code, 1);
    EXPECT_EQ(denial.description, QByteArray("Already presenter"));
}

/// Logs the offers that reach the receiving side.
class OfferLog : public session::communicator::file::IFileReceive {
public:
    explicit OfferLog(test::EventLog& log)
        : m_log(log)
    {
    }

    void onFileRequest(int sender, const FileRequestList& files) override
    {
        QStringList names;
        for (const auto& file : files)
            names.append(file.name);
        m_log.add(QStringLiteral("offer %1 %2").arg(sender).arg(names.join(QLatin1Char(','))));
    }
    void onTransferStarted(int) override {}
    void onFilesCanceledForUser(int) override {}
    void onTotalProgressUpdate(int, int, const QString&, int, int, int) override {}
    void onTransferCompleted(int) override {}

private:
    test::EventLog& m_log;
};

TEST_F(ModuleMessageTest, FileTransferMessagesReachTheEngineAndTheListener)
{
    OfferLog offers{log};
    handler.fileTransfer().setFileReceiveListener(&offers);
    FileOffer offer;
    offer.files.append({QStringLiteral("a.txt"), QStringLiteral("/home/x"), 5, 0});
    offer.files.append({QStringLiteral(".."), QStringLiteral("/home/x"), 5, 0});
    const QByteArray offered = offer.toBytes();
    EXPECT_THAT(receive(moduleMessage(kStranger, 230, offered)),
                ElementsAreArray(
                    {QStringLiteral("offer 9 a.txt"), QStringLiteral("onSysModuleMessage 9 230 ") + hex(offered)}));

    // An unasked acceptance names a file that was never offered: nothing is read, nothing sent.
    const QByteArray accept = "<xml path_file_name=\"002F0065007400630020\"/>";
    EXPECT_THAT(receive(moduleMessage(kStranger, 231, accept)),
                ElementsAreArray({QStringLiteral("onSysModuleMessage 9 231 ") + hex(accept)}));

    // Declining answers the offering participant with one 232 per file.
    FileRequestList files;
    files.append({QStringLiteral("a.txt"), QStringLiteral("/home/x"), 5, 0});
    const QStringList answers = run([&] { handler.acceptFileTransfer(kStranger, "Ann", "/tmp", files, false); });
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].startsWith(QStringLiteral("recorder control 28e8") + hex("1") + "00" + hex("9") + "0000"))
        << answers[0].toStdString();
    handler.fileTransfer().setFileReceiveListener(nullptr);
}

} // namespace
