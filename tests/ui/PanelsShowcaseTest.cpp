#include "ui/PanelStackWindow.h"
#include "ui/SamplePanel.h"
#include "ui/shell/PanelTitle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace {

using session::view::panel::IPanel;
using test::PanelStackWindow;
using test::SamplePanel;
using testing::IsEmpty;

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1StringView("This plugin does not")))
        g_warnings << message;
}

QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void fillJoin(QWidget& body)
{
    auto* form = new QFormLayout(&body);
    form->setContentsMargins(10, 10, 10, 10);
    form->addRow(QStringLiteral("Session ID"), new QLineEdit(QStringLiteral("123-456-789")));
    form->addRow(QStringLiteral("Your name"), new QLineEdit(QStringLiteral("Anna Berg")));
    form->addRow(new QPushButton(QStringLiteral("Join")));
}

void fillParticipants(QWidget& body)
{
    auto* layout = new QVBoxLayout(&body);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* list = new QListWidget;
    list->addItems(
        {QStringLiteral("Anna Berg (presenter)"), QStringLiteral("Jonas Keller"), QStringLiteral("Mia Wolf")});
    layout->addWidget(list);
}

void fillChat(QWidget& body)
{
    auto* layout = new QVBoxLayout(&body);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* history = new QTextEdit;
    history->setReadOnly(true);
    history->setPlainText(QStringLiteral("Jonas: Can everyone see the slides?\nMia: Yes, all clear."));
    layout->addWidget(history);
    layout->addWidget(new QLineEdit);
}

/// The main window's look as far as these tests build it: the style sheets of the program and a plain control bar.
class PanelsShowcaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString sheet =
            readResource(QStringLiteral(":/app.qtcss")) + readResource(QStringLiteral(":/panels.qtcss")) +
            QStringLiteral("#panelStackWindow { background-color: #f3f5f8; }"
                           "#controlbar { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                           " stop: 0 #fbfcfd, stop: 1 #e9edf2); border-bottom: 1px solid #c5cfda; }");
        ASSERT_TRUE(sheet.contains(QStringLiteral("toolbutton")));
        m_previousHandler = qInstallMessageHandler(keepWarnings);
        qApp->setStyleSheet(sheet);
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        qApp->setStyleSheet(QString());
        EXPECT_THAT(g_warnings, IsEmpty());
    }

    QSharedPointer<SamplePanel> add(IPanel::PanelID id, const char* styleName, const char* title, int bodyHeight,
                                    std::function<void(QWidget&)> fill = {})
    {
        SamplePanel::Look look;
        look.id = id;
        look.styleName = QString::fromLatin1(styleName);
        look.form.title = look.tooltip = QString::fromLatin1(title);
        look.form.bodyHeight = bodyHeight;
        look.form.fillBody = std::move(fill);
        auto panel = QSharedPointer<SamplePanel>::create(m_window, look);
        m_window.addPanel(panel);
        return panel;
    }

    /// The window, looked at: its height is what it stacks, no title is cut, and the picture is kept when asked for.
    void look(const QString& name)
    {
        m_window.show();
        QApplication::processEvents();
        int stacked = 0;
        for (QWidget* widget : m_window.stack())
            stacked += widget->height();
        EXPECT_EQ(m_window.height(), stacked) << name.toStdString();
        EXPECT_EQ(m_window.width(), 250);
        for (PanelTitle* title : m_window.findChildren<PanelTitle*>()) {
            if (!title->isVisible())
                continue;
            const QLabel* label = title->titleLabel();
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
            EXPECT_LE(label->fontMetrics().height(), title->height()) << label->text().toStdString();
        }
        const QImage picture = m_window.grab().toImage();
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
            picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    QtMessageHandler m_previousHandler = nullptr;
    PanelStackWindow m_window;
};

TEST_F(PanelsShowcaseTest, WhileIdleOnePanelIsOpenUnderTheToolbar)
{
    add(IPanel::PANEL_START_SESSION, "start_session", "Start Session", 110);
    const auto join = add(IPanel::PANEL_JOIN_SESSION, "join_session", "Join Session", 110, fillJoin);
    add(IPanel::PANEL_SCHEDULER, "scheduler", "Scheduler", 110);
    add(IPanel::PANEL_PROFILE_MANAGER, "profile_manager", "Profile Manager", 110);
    add(IPanel::PANEL_ACCOUNT_INFORMATION, "account_information", "Account Information", 110);

    m_window.onPanelAction(IPanel::PANEL_START_SESSION);
    m_window.onPanelAction(IPanel::PANEL_JOIN_SESSION);

    EXPECT_EQ(m_window.stack().size(), 2);
    EXPECT_TRUE(join->getButtonState());
    look(QStringLiteral("idle"));
}

TEST_F(PanelsShowcaseTest, DuringASessionPanelsStackAndRollUp)
{
    const auto participants =
        add(IPanel::PANEL_SESSION_INFORMATION, "session_information_panel", "Participant List", 100, fillParticipants);
    add(IPanel::PANEL_WHITEBOARD, "whiteboard", "Whiteboard", 80);
    add(IPanel::PANEL_AUDIO_SESSION, "audio_session", "Voice Conferencing", 80);
    const auto chat = add(IPanel::PANEL_CHAT, "chat", "Chat", 130, fillChat);
    const auto files = add(IPanel::PANEL_FILE_TRANSFER, "file_transfer", "File Transfer", 80);
    add(IPanel::PANEL_SETTINGS_VIEWER, "settings", "Settings", 80);
    add(IPanel::PANEL_REMOTE_KEYBOARD, "remote_keyboard", "Remote Keyboard", 80);
    m_window.setApplicationState(2);

    for (const auto& panel : {files, chat, participants})
        m_window.onPanelAction(panel->getID());
    m_window.onPanelAction(files->getID());
    files->getPanelTitle()->setWheelButtonVisible(true);

    EXPECT_EQ(m_window.stack().size(), 4);
    EXPECT_TRUE(files->isRolledUp());
    EXPECT_FALSE(files->getButtonState());
    look(QStringLiteral("session"));
}

TEST_F(PanelsShowcaseTest, TheStyleSheetDrawsEveryButtonAndItsCheckedLook)
{
    const std::pair<IPanel::PanelID, const char*> panels[] = {
        {IPanel::PANEL_ACCOUNT_INFORMATION, "account_information"},
        {IPanel::PANEL_APPLICATION_SELECTION, "application_selection"},
        {IPanel::PANEL_AUDIO_SESSION, "audio_session"},
        {IPanel::PANEL_CHAT, "chat"},
        {IPanel::PANEL_FILE_TRANSFER, "file_transfer"},
        {IPanel::PANEL_JOIN_SESSION, "join_session"},
        {IPanel::PANEL_PROFILE_MANAGER, "profile_manager"},
        {IPanel::PANEL_REMOTE_KEYBOARD, "remote_keyboard"},
        {IPanel::PANEL_SCHEDULER, "scheduler"},
        {IPanel::PANEL_SESSION_INFORMATION, "session_information_panel"},
        {IPanel::PANEL_SETTINGS, "settings"},
        {IPanel::PANEL_START_SESSION, "start_session"},
        {IPanel::PANEL_VIDEO_SESSION, "video_session"},
        {IPanel::PANEL_SERVICE_AUDIO, "webrtc_audio"},
        {IPanel::PANEL_SERVICE_VIDEO, "webrtc_video"},
        {IPanel::PANEL_WHITEBOARD, "whiteboard"},
    };
    m_window.show();
    for (const auto& [id, styleName] : panels) {
        QPushButton* button = add(id, styleName, styleName, 50)->getToolbarButton();
        const QImage plain = button->grab().toImage();
        button->setChecked(true);
        const QImage checked = button->grab().toImage();
        button->setChecked(false);
        // Without its picture the button is only its background.
        button->setProperty("class", QStringLiteral("toolbutton"));
        button->style()->unpolish(button);
        button->style()->polish(button);
        const QImage bare = button->grab().toImage();
        EXPECT_NE(plain, checked) << styleName;
        EXPECT_NE(plain, bare) << styleName;
    }
}

} // namespace
