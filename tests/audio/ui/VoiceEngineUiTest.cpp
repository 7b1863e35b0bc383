// The voice tools page and the two audio dialogs against the stand-in voice library, driven as the user drives them.

#include "StandInResources.h"
#include "VoiceUiFixture.h"
#include "audio/engine/AUDIOClient.h"
#include "audio/ui/AudioSessionToolsWidget.h"
#include "audio/ui/AudioSettingsDialog.h"
#include "audio/ui/DeviceMenu.h"
#include "audio/ui/JoinVoiceConferenceDialog.h"
#include "support/Wait.h"
#include "ui/shell/AudioProgressBar.h"
#include "ui/shell/PictureQualitySlider.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using audio::ts3sdk::AUDIOClient;
using test::FakePanelHost;
using test::FakeVoiceController;
using Keys = ConfigurationManager::ApplicationSettings;

const QString kSpeakers = QStringLiteral("stand-in.speakers");
const QString kHeadset = QStringLiteral("stand-in.headset");

/// Runs `step` on the next modal dialog of that type once it shows, from the event loop.
template <typename Dialog>
void onNextDialog(std::function<void(Dialog&)> step)
{
    // Call this before the code that opens the dialog, since that call blocks. While no modal
    // dialog of the type is active, the check queues itself again on the next turn of the event
    // loop. The step is held by value and so outlives the caller's statement; it has to close the
    // dialog, or the blocking call does not return.
    QTimer::singleShot(0, [step] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            step(*dialog);
        else
            onNextDialog<Dialog>(step);
    });
}

/// Whether `bar` shows filled around `x`: whether a colour that only the full bar shows appears there.
bool filledAt(AudioProgressBar& bar, int x)
{
    // Probing sets the bar to its minimum, its maximum and back; with signals on, those values
    // would reach the bar's listeners as if the user had chosen them.
    const QSignalBlocker quiet(bar);
    const int value = bar.value();
    // Reads the pixels across the middle of the bar as it is painted at the given value.
    auto row = [&bar](int shown) {
        bar.setValue(shown);
        const QImage picture = bar.grab().toImage();
        QList<QRgb> pixels;
        for (int column = 0; column < picture.width(); ++column)
            pixels.append(picture.pixel(column, picture.height() / 2));
        return std::pair{pixels, picture.devicePixelRatio()};
    };
    const QList<QRgb> empty = row(bar.minimum()).first;
    const QList<QRgb> full = row(bar.maximum()).first;
    // The real value is drawn last, so the bar is left as it was found.
    const auto [now, ratio] = row(value);
    // Colours of the full bar that the empty one lacks. Taking them from the bar itself keeps the
    // check independent of the style sheet's actual colours.
    QSet<QRgb> filling;
    for (const QRgb pixel : full) {
        if (!empty.contains(pixel))
            filling.insert(pixel);
    }
    EXPECT_FALSE(filling.isEmpty()) << "the full bar looks like the empty one";
    // The grabbed picture is in device pixels while x is in widget units, hence the ratio. With x
    // = 50 and a ratio of 2, columns 88 to 112 are searched; near the edges the range is cut to
    // the picture.
    const auto first = static_cast<qsizetype>(std::max(0.0, (x - 6) * ratio));
    const auto last = std::min(now.size() - 1, static_cast<qsizetype>((x + 6) * ratio));
    for (qsizetype column = first; column <= last; ++column) {
        if (filling.contains(now.at(column)))
            return true;
    }
    return false;
}

// Gives each test a started engine, a fake controller and host, and a tools page built on demand.
// Tests that need a server connection call connectEngine() themselves, so the behaviour without
// one can be tested too.
class VoiceEngineUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends the set-up, and GoogleTest then skips the test body, so no
        // test runs on an engine that did not start.
        ASSERT_TRUE(m_resources.isMounted());
        m_engine = AUDIOClient::Instance();
        ASSERT_TRUE(m_controller.initializeAudioClientLib());
    }
    void TearDown() override
    {
        // The page goes first because it works with the engine, which is deleted at the end.
        m_tools.reset();
        test::breakStandInDevice("");
        AUDIOClient::Delete();
    }

    void connectEngine()
    {
        // The spy must exist before the connection starts, or it could miss the signal. A failed
        // assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        QSignalSpy established(m_engine, &AUDIOClient::ts3client_connection_established);
        QString channelPassword;
        ASSERT_TRUE(m_engine->connectServer(QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("secret"),
                                            channelPassword, 8472));
        // A true result from connectServer() is not yet a connection; wait() runs the event loop
        // until the signal arrives or the time is up.
        ASSERT_TRUE(established.wait());
    }

    AudioSessionToolsWidget& tools()
    {
        // Built at the first call, so a test can prepare settings, role or connection beforehand.
        // Later calls return the same page, which keeps spies and widget references valid for the
        // whole test.
        if (!m_tools) {
            m_tools = std::make_unique<AudioSessionToolsWidget>(m_host, m_controller,
                                                                session::view::panel::IPanel::PANEL_AUDIO_SESSION);
            m_tools->setStyleSheet(test::programStyleSheet());
        }
        return *m_tools;
    }

    template <typename Type>
    static Type& part(QWidget& widget, const char* name)
    {
        // The result is dereferenced unchecked: the name must belong to a child of exactly the
        // requested kind.
        return *widget.findChild<Type*>(QLatin1String(name));
    }

    static void press(QWidget& widget, int x)
    {
        // x counts from the widget's left edge in either layout direction. No release follows, so
        // what the tests see is the effect of the press alone.
        QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(x, widget.height() / 2));
    }

    const test::StandInResources m_resources;
    FakeVoiceController m_controller;
    FakePanelHost m_host;
    // Fetched in SetUp() and not owned here; the engine is a single instance that
    // AUDIOClient::Delete() removes.
    AUDIOClient* m_engine = nullptr;
    // Declared after the host and controller it is built with, so it would also be destroyed
    // before them.
    std::unique_ptr<AudioSessionToolsWidget> m_tools;
};

TEST_F(VoiceEngineUiTest, MicrophoneStatesAreReportedOnlyWhenTheEngineTookThem)
{
    QSignalSpy muted(&tools(), &AudioSessionToolsWidget::audioMicrofoneMuted);
    QSignalSpy unmuted(&tools(), &AudioSessionToolsWidget::audioMicrofoneUnmuted);
    QSignalSpy banned(&tools(), &AudioSessionToolsWidget::audioMicrofoneBanned);
    // Without a connection the microphone cannot change: the lists keep showing what it does.
    tools().onAudioMicrofoneMute();
    EXPECT_EQ(0, muted.count());

    ASSERT_NO_FATAL_FAILURE(connectEngine());
    tools().onAudioMicrofoneMute();
    tools().onAudioMicrofoneUnmute();
    tools().onAudioMicrofoneBan();
    // One signal for two mute calls: the call made without a connection was dropped, not kept for
    // later.
    EXPECT_EQ(1, muted.count());
    EXPECT_EQ(1, unmuted.count());
    EXPECT_EQ(1, banned.count());
}

TEST_F(VoiceEngineUiTest, ADeviceSwitchStoresTheDeviceAndAFailedOneBringsThePreviousBack)
{
    ConfigurationManager& settings = m_controller.configuration();
    // The two switches are stored with opposite values, so mixing them up on the way to the engine
    // would show in the checks below.
    settings.setAppSetting(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("false"), Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    settings.setAppSetting(Keys::ITEM_AUDIO_DENOISE, QStringLiteral("true"), Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    ASSERT_TRUE(m_engine->initialiseCustomDeviceCapture(kSpeakers));
    ASSERT_TRUE(m_engine->openCustomDeviceCapture(kSpeakers, "false", "true", "-20.0"));

    tools().comboBoxDevInput_handler(kHeadset);
    EXPECT_EQ(kHeadset, m_engine->getSelectedDeviceCaptureDescriptor());
    EXPECT_EQ(kHeadset, m_controller.stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE));
    // Each stored switch reached its own setting.
    EXPECT_EQ(QStringLiteral("false"), m_engine->ts3client_getEchoCan());
    EXPECT_EQ(QStringLiteral("true"), m_engine->ts3client_getDenoise());
    // Switching the microphone leaves the loudspeaker setting unwritten.
    EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK));

    // The chosen device will not open: the one before plays on, and nothing is stored.
    test::breakStandInDevice("stand-in.speakers");
    tools().comboBoxDevInput_handler(kSpeakers);
    EXPECT_EQ(kHeadset, m_engine->getSelectedDeviceCaptureDescriptor());
    EXPECT_EQ(kHeadset, m_controller.stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE));

    // Neither opens: no device is marked as in use, so choosing one again is a real attempt.
    test::breakStandInDevice("stand-in.headset");
    // Initialising succeeds although the headset will not open. It makes the headset the selected
    // device, the one that the failed switch to the speakers tries to bring back.
    ASSERT_TRUE(m_engine->initialiseCustomDevicePlayBack(kHeadset));
    tools().comboBoxDevOutput_handler(kSpeakers);
    // Had a descriptor stayed selected after both attempts failed, the page would show a device
    // that does not play.
    EXPECT_EQ(QStringLiteral("NO_DEVICE"), m_engine->getSelectedDevicePlayBackDescriptor());
    EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK));
    test::breakStandInDevice("");
    tools().comboBoxDevOutput_handler(kSpeakers);
    EXPECT_EQ(kSpeakers, m_engine->getSelectedDevicePlayBackDescriptor());
    EXPECT_EQ(kSpeakers, m_controller.stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK));
}

TEST_F(VoiceEngineUiTest, AChangedDeviceListFallsBackToTheDefaultWhereTheDeviceInUseIsGone)
{
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    // The speakers are not the microphone default, which is the headset. That the speakers are
    // still selected afterwards therefore shows that a listed device is kept, not reset to the
    // default.
    ASSERT_TRUE(m_engine->initialiseCustomDeviceCapture(kSpeakers));
    // The loudspeakers in use vanished; the microphone in use is still listed.
    m_engine->clearSelectedDevicePlayBackDescriptor();
    tools().onSoundDeviceListChanged();
    EXPECT_EQ(kSpeakers, m_engine->getSelectedDevicePlayBackDescriptor());
    EXPECT_EQ(kSpeakers, m_controller.stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK));
    EXPECT_EQ(kSpeakers, m_engine->getSelectedDeviceCaptureDescriptor());
    // The microphone was not switched, so nothing was stored for it.
    EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE));
}

TEST_F(VoiceEngineUiTest, TheMenusListTheDevicesAndMarkTheOneInUse)
{
    tools().onUpdateAudioWidgetData();
    // The page has not been shown yet, so isVisible() would be false for all its children;
    // isVisibleTo() tells whether the mark would appear along with the page.
    EXPECT_TRUE(part<QLabel>(tools(), "RedX_Speakers").isVisibleTo(&tools()));
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    ASSERT_TRUE(m_engine->initialiseCustomDevicePlayBack(kHeadset));
    tools().onUpdateAudioWidgetData();
    EXPECT_FALSE(part<QLabel>(tools(), "RedX_Speakers").isVisibleTo(&tools()));
    const auto menus = tools().findChildren<DeviceMenu*>();
    ASSERT_EQ(2, menus.size());
    for (const DeviceMenu* menu : menus)
        EXPECT_EQ(2, menu->entries().size());
    // The menus are found by type and not told apart, so it is enough that one of them marks the
    // headset.
    const bool headsetMarked = std::any_of(menus.begin(), menus.end(),
                                           [](const DeviceMenu* menu) { return menu->markedDescriptor() == kHeadset; });
    EXPECT_TRUE(headsetMarked);
    tools().show();
    test::keepScreenshot(tools(), QStringLiteral("voice_tools_presenter"));
}

TEST_F(VoiceEngineUiTest, APressFillsALevelBarFromItsStartUpToThePressInEitherDirection)
{
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    tools().show();
    auto& microphone = part<AudioProgressBar>(tools(), "m_progressBar_Microphone");
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        tools().setLayoutDirection(direction);
        // With a width of 200 the press lands at 50 and the probes at 25 and 100. Left to right, 0
        // to 50 is filled, so only the first probe is; right to left, 50 to 200 is filled, so only
        // the second is.
        const int quarter = microphone.width() / 4;
        press(microphone, quarter);
        // A right-to-left bar starts at its right edge.
        const bool leftToRight = direction == Qt::LeftToRight;
        EXPECT_EQ(leftToRight, filledAt(microphone, quarter / 2)) << direction;
        EXPECT_EQ(!leftToRight, filledAt(microphone, microphone.width() / 2)) << direction;
    }
}

TEST_F(VoiceEngineUiTest, LevelBarsTakeThePressedValueAndTheQualityBarIsThePresentersOnly)
{
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    tools().show();
    auto& microphone = part<AudioProgressBar>(tools(), "m_progressBar_Microphone");
    auto& loudspeaker = part<AudioProgressBar>(tools(), "m_progressBar_Loudspeaker");
    auto& quality = part<AudioProgressBar>(tools(), "m_progressBar_QualityLvl");
    press(microphone, microphone.width() / 2);
    EXPECT_EQ(50, microphone.value());
    EXPECT_EQ(QStringLiteral("50"), m_controller.stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE));
    press(microphone, 0);
    EXPECT_EQ(QStringLiteral("0"), m_controller.stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE));
    press(loudspeaker, loudspeaker.width() - 1);
    // The last pixel gives 99, not 100, because a press counts from zero and stays below the full
    // width.
    EXPECT_EQ(99, loudspeaker.value());
    EXPECT_EQ(QStringLiteral("99"), m_controller.stored(Keys::ITEM_AUDIO_VOLUME_PLAYBACK));
    EXPECT_FLOAT_EQ(-15.0f, AudioSessionToolsWidget::playbackDecibels(50));

    // Without the presenter role neither a press nor a direct call of the handler may store a
    // level.
    press(quality, 0);
    EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_QUALITY_LEVEL));
    tools().progressBar_QualityLvl_valueChanged(3);
    EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_QUALITY_LEVEL));

    // The page already exists and is not told of the change, so the press below works only because
    // the role is asked for at that moment.
    m_controller.presenter = true;
    press(quality, 0);
    // The quality bar starts at 1 and not 0, so a press on its left edge stores 1; the right edge
    // gives 14.
    EXPECT_EQ(QStringLiteral("1"), m_controller.stored(Keys::ITEM_AUDIO_QUALITY_LEVEL));
    press(quality, quality.width() - 1);
    EXPECT_EQ(14, quality.value());
    // A stored level outside the bar counts as its nearest end.
    tools().progressBar_QualityLvl_valueChanged(40);
    EXPECT_EQ(QStringLiteral("14"), m_controller.stored(Keys::ITEM_AUDIO_QUALITY_LEVEL));
}

TEST_F(VoiceEngineUiTest, ThePresenterControlsFollowTheRole)
{
    // Shown first, because isVisible() is false for any child of a hidden page and the check for
    // the hidden button would then prove nothing.
    tools().show();
    auto& end = part<QPushButton>(tools(), "m_btnEndSessionForAll");
    tools().onAudioParticipantUpdate(false);
    EXPECT_FALSE(end.isVisible());
    EXPECT_EQ(146, tools().height());
    test::keepScreenshot(tools(), QStringLiteral("voice_tools_participant"));

    // A participant cannot end the conference for all, whatever reaches the slot.
    QSignalSpy exits(&tools(), &AudioSessionToolsWidget::audioForceExitForAll);
    // No answer to a dialog is queued here: the slot has to return for a participant without
    // asking, or the test would hang in the question.
    tools().onBtnForceLeaveMeeting();
    EXPECT_EQ(0, exits.count());

    m_controller.presenter = true;
    tools().onAudioParticipantUpdate(true);
    EXPECT_EQ(222, tools().height());
    ASSERT_TRUE(end.isVisible());
    // Declining leaves the button usable and sends nothing; the count of 1 further down comes from
    // the accepted question alone.
    onNextDialog<QDialog>([](QDialog& dialog) { dialog.reject(); });
    tools().onBtnForceLeaveMeeting();
    EXPECT_TRUE(end.isEnabled());
    onNextDialog<QDialog>([](QDialog& dialog) { dialog.accept(); });
    tools().onBtnForceLeaveMeeting();
    EXPECT_EQ(1, exits.count());
    // Once the end is confirmed the button is disabled, so it cannot be clicked a second time.
    EXPECT_FALSE(end.isEnabled());
}

TEST_F(VoiceEngineUiTest, CancellingTheAdvancedSettingsPutsTheEngineBack)
{
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    ASSERT_TRUE(m_engine->initialiseCustomDeviceCapture(kHeadset));
    ASSERT_TRUE(m_engine->openCustomDeviceCapture(kHeadset, "true", "true", "-20.0"));
    // Filled in while the dialog is open, since cancelling puts the old values back and the live
    // change could not be seen afterwards. The reference stays valid because onBtnAudioSettings()
    // blocks until the dialog closes.
    bool changedLive = false;
    onNextDialog<AudioSettingsDialog>([this, &changedLive](AudioSettingsDialog& dialog) {
        test::keepScreenshot(dialog, QStringLiteral("advanced_audio_settings"));
        EXPECT_EQ(-20, dialog.level());
        dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_EchoCan"))->setChecked(false);
        // One click on plus lowers the level by 5, from -20 to -25, and reaches the engine at
        // once, before any save.
        dialog.onBtnPlus();
        changedLive = m_engine->ts3client_getEchoCan() == QLatin1String("false") &&
                      m_engine->ts3client_getVADLevel() == QLatin1String("-25");
        dialog.onBtnCancel();
    });
    tools().onBtnAudioSettings();
    EXPECT_TRUE(changedLive);
    EXPECT_EQ(QStringLiteral("true"), m_engine->ts3client_getEchoCan());
    EXPECT_EQ(QStringLiteral("-20"), m_engine->ts3client_getVADLevel());
}

TEST_F(VoiceEngineUiTest, SavingTheAdvancedSettingsStoresAndAppliesWhatTheControlsShow)
{
    ASSERT_NO_FATAL_FAILURE(connectEngine());
    ASSERT_TRUE(m_engine->initialiseCustomDeviceCapture(kHeadset));
    ASSERT_TRUE(m_engine->openCustomDeviceCapture(kHeadset, "true", "true", "-20.0"));
    // The dialog is neither shown nor run modally; its slots are called directly and the outcome
    // is read from result().
    AudioSettingsDialog dialog(m_controller);
    // Moved by keyboard: the slider alone changes until the save.
    dialog.findChild<PictureQualitySlider*>(QStringLiteral("m_sliderVAD"))->setValue(-10);
    EXPECT_EQ(QStringLiteral("-20"), m_engine->ts3client_getVADLevel());
    dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_EchoCan"))->setChecked(false);
    dialog.onBtnSaveAudioSettings();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(QStringLiteral("-10"), m_engine->ts3client_getVADLevel());
    EXPECT_EQ(QStringLiteral("-10"), m_controller.stored(Keys::ITEM_AUDIO_VAD_LEVEL));
    EXPECT_EQ(QStringLiteral("false"), m_controller.stored(Keys::ITEM_AUDIO_ECHOCAN));
    // Denoise was not touched in the dialog, yet it is stored too: saving writes what the controls
    // show, not just what changed.
    EXPECT_EQ(QStringLiteral("true"), m_controller.stored(Keys::ITEM_AUDIO_DENOISE));

    // Minus lowers the sensitivity step by step up to the level's end, and sends the end again.
    for (int click = 0; click < 9; ++click)
        dialog.onBtnMinus();
    EXPECT_EQ(30, dialog.level());
    EXPECT_EQ(QStringLiteral("30"), m_engine->ts3client_getVADLevel());
}

TEST(AudioSettingsLevel, ReadsTheWholeNumberBeforeThePoint)
{
    // Text without a leading number reads as 0, and a number above the range is cut to its end, so
    // "45.0" gives 30.
    const std::pair<const char*, int> cases[] = {{"-20.000000", -20}, {"12", 12}, {"", 0}, {"abc", 0}, {"45.0", 30}};
    for (const auto& [text, level] : cases)
        EXPECT_EQ(level, AudioSettingsDialog::levelFromText(QString::fromLatin1(text))) << text;
}

TEST_F(VoiceEngineUiTest, TheDeviceDialogOffersTheDefaultsAndStoresOnlyOnJoin)
{
    ConfigurationManager& settings = m_controller.configuration();
    {
        // Nothing is stored yet, so the dialog proposes a different default for each direction.
        // The changes made next must leave no trace after the cancel.
        JoinVoiceConferenceDialog dialog(m_controller);
        EXPECT_EQ(kSpeakers, dialog.devicePlayback());
        EXPECT_EQ(kHeadset, dialog.deviceCapture());
        dialog.comboBoxDevOutput_handler(kHeadset);
        press(*dialog.findChild<AudioProgressBar*>(QStringLiteral("m_progressBar_Microphone_dialog")), 0);
        dialog.onBtnCancel();
        EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK));
        EXPECT_EQ(QStringLiteral("<none>"), m_controller.stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE));
    }
    {
        // A stored device that is no longer listed gives way to the default.
        settings.setAppSetting(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QStringLiteral("gone"),
                               Keys::GROUP_AUDIO_CONFIG_SETTINGS);
        JoinVoiceConferenceDialog dialog(m_controller);
        dialog.setStyleSheet(test::programStyleSheet());
        dialog.show();
        test::keepScreenshot(dialog, QStringLiteral("join_voice_conference"));
        EXPECT_EQ(kSpeakers, dialog.devicePlayback());
        // Only the microphone is chosen by hand. The loudspeaker keeps the proposed default, which
        // replaces the stale "gone" in the settings on joining.
        dialog.comboBoxDevInput_handler(kSpeakers);
        dialog.onBtnJoinAudio();
        EXPECT_EQ(kSpeakers, m_controller.stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK));
        EXPECT_EQ(kSpeakers, m_controller.stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE));
        // Untouched volumes are stored as 100. The microphone level of 0 pressed in the cancelled
        // dialog has not carried over.
        EXPECT_EQ(QStringLiteral("100"), m_controller.stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE));
        EXPECT_EQ(QStringLiteral("100"), m_controller.stored(Keys::ITEM_AUDIO_VOLUME_PLAYBACK));
    }
}

TEST(DeviceDescriptors, TheStoredFormSpellsEveryEngineMarkAsAudiodummy)
{
    // Both occurrences of "ts3." are replaced, dot included, while the other dots stay. The match
    // is case-sensitive, so "TS3.sink" is left alone, and the way back restores the original text.
    EXPECT_EQ(QStringLiteral("audiodummypulse.audiodummysink"),
              toStoredDescriptor(QStringLiteral("ts3.pulse.ts3.sink")));
    EXPECT_EQ(QStringLiteral("TS3.sink"), toStoredDescriptor(QStringLiteral("TS3.sink")));
    EXPECT_EQ(QStringLiteral("ts3.pulse.ts3.sink"),
              fromStoredDescriptor(QStringLiteral("audiodummypulse.audiodummysink")));
    EXPECT_EQ(0, levelAtPress(0, 196));
    EXPECT_EQ(99, levelAtPress(195, 196));
    EXPECT_EQ(QPoint(1, 11), DeviceMenu::popupPosition(QPoint(50, 1), 120));
}

TEST(DeviceMenuEntries, ShowEachNameAsItIsAndChooseByDescriptor)
{
    QWidget anchor;
    DeviceMenu menu(&anchor);
    // In action texts Qt takes a single ampersand as a shortcut mark and a doubled one as a
    // literal, so names holding either would be altered unless escaped.
    const QStringList names{QStringLiteral("Line Out & Headphones"), QStringLiteral("R&&D Mic")};
    EXPECT_TRUE(menu.rebuild({QStringLiteral("ts3.a"), QStringLiteral("ts3.b")}, names, QStringLiteral("ts3.b")));
    ASSERT_EQ(2, menu.entries().size());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(names.at(i), menu.entries().at(i)->iconText());
    EXPECT_EQ(QStringLiteral("ts3.b"), menu.markedDescriptor());
    QSignalSpy chosen(&menu, &DeviceMenu::chosen);
    // Triggers the entry that is not marked; the signal has to carry its descriptor, not the name
    // shown.
    menu.entries().at(0)->trigger();
    ASSERT_EQ(1, chosen.size());
    EXPECT_EQ(QStringLiteral("ts3.a"), chosen.at(0).at(0).toString());
}

} // namespace
