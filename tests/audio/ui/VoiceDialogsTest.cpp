/*
 * Checks how the voice dialogs answer keys, what the help text says and links to, and how their
 * titles are translated. The key tests queue a press and then block in the dialog's own event loop
 * until it closes. The text and title tests build a dialog without showing it and read its widgets
 * or window title. Language and translator are set before the dialogs that depend on them are
 * built.
 */
#include "VoiceUiFixture.h"
#include "audio/ui/AudioFAQDialog.h"
#include "audio/ui/EndTelcoDialog.h"
#include "audio/ui/EndVoiceConferenceDialog.h"
#include "scheduler/TextTemplates.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

/// The result of a dialog shown and answered with one key.
template <typename Dialog, typename... Arguments>
int resultOfKey(Qt::Key key, const QString& screenshot, Arguments&&... arguments)
{
    Dialog dialog(std::forward<Arguments>(arguments)...);
    dialog.setStyleSheet(test::programStyleSheet());
    // Queued before exec(), which blocks until the dialog closes; the timer fires from inside that
    // loop. Capturing the dialog by reference works because exec() returns before it leaves scope.
    QTimer::singleShot(0, &dialog, [&dialog, key, screenshot] {
        test::keepScreenshot(dialog, screenshot);
        QTest::keyClick(&dialog, key);
    });
    return dialog.exec();
}

TEST(VoiceDialogs, ReturnChoosesCancelInTheHelpDialogAndYesInTheEndDialogs)
{
    EXPECT_EQ(QDialog::Rejected, resultOfKey<AudioFAQDialog>(Qt::Key_Return, QStringLiteral("voice_help"),
                                                             QStringLiteral("https://x.test")));
    EXPECT_EQ(QDialog::Accepted, resultOfKey<EndVoiceConferenceDialog>(Qt::Key_Return, QStringLiteral("end_voice")));
    EXPECT_EQ(QDialog::Accepted, resultOfKey<EndTelcoDialog>(Qt::Key_Return, QStringLiteral("end_telco")));
    EXPECT_EQ(QDialog::Rejected, resultOfKey<EndTelcoDialog>(Qt::Key_Escape, QStringLiteral("end_telco_escape")));
}

TEST(VoiceDialogs, TheHelpTextLinksTheHelpPageInTheInterfaceLanguage)
{
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("de"));
    AudioFAQDialog dialog(QStringLiteral("https://help.example"));
    const QString text = dialog.findChild<QLabel*>(QStringLiteral("m_lblJoinMessage"))->text();
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"https://help.example/jump/audiofaq?uilang=de\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("visit our <a href")));
    EXPECT_TRUE(text.contains(QStringLiteral("</a> for further")));
    EXPECT_TRUE(text.contains(QStringLiteral("Unable to connect to the Nevaro Audio Server.")));
    EXPECT_EQ(QStringLiteral("Nevaro Voice Conference"), dialog.windowTitle());
    EXPECT_EQ(QStringLiteral("Try again"), dialog.findChild<QPushButton*>(QStringLiteral("m_btnYes"))->text());
}

/// A language in which the dialogs' title reads otherwise and the product has another name.
class RenamingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The translated title still holds the source product name, so the expected title comes
        // out only if the name is looked up separately, in the "QObject" context, and put in.
        if (qstrcmp(source, "Nevaro Voice Conference") == 0 && qstrcmp(context, "QObject") != 0)
            return QStringLiteral("Sprachkonferenz von Nevaro");
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Nevaro") == 0)
            return QStringLiteral("Orvo");
        // A null string tells Qt that there is no translation, so the source text is shown.
        return {};
    }
    // With no file loaded the base class reports empty, and Qt announces no language change when
    // an empty translator is installed.
    bool isEmpty() const override { return false; }
};

TEST(VoiceDialogs, TheTitleIsTranslatedAndNamesTheProductAsTheTranslationSays)
{
    RenamingTranslator language;
    QCoreApplication::installTranslator(&language);
    const QString expected = QStringLiteral("Sprachkonferenz von Orvo");
    EXPECT_EQ(expected, AudioFAQDialog(QStringLiteral("https://x.test")).windowTitle());
    EXPECT_EQ(expected, EndVoiceConferenceDialog().windowTitle());
    EXPECT_EQ(expected, EndTelcoDialog().windowTitle());
    QCoreApplication::removeTranslator(&language);
}

} // namespace
