/*
 * Supplies the fakes and helpers the voice tests share. The controller starts the real audio
 * client on a temporary folder and lets tests read settings back, while the free functions work on
 * the loaded library, the program's style sheets and widget pictures. SessionState changes the
 * application-wide state for as long as the object lives.
 */
#include "VoiceUiFixture.h"

#include "audio/engine/AUDIOClient.h"
#include "audio/engine/AUDIOPlugin.h"
#include "ui/shell/ApplicationState.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QWidget>

namespace test {

using Keys = ConfigurationManager::ApplicationSettings;

FakeVoiceController::FakeVoiceController()
    : m_audioFolder(std::make_unique<QTemporaryDir>())
{
}

FakeVoiceController::~FakeVoiceController() = default;

bool FakeVoiceController::initializeAudioClientLib()
{
    // Counted before the availability check, so refused attempts count too.
    ++initialisations;
    if (!libraryAvailable)
        return false;
    bool ok = false;
    audio::ts3sdk::AUDIOClient::Instance()->Initialise(QString(), m_audioFolder->path(), ok);
    return ok;
}

QString FakeVoiceController::stored(const QString& key) const
{
    // The default marks a key never written, as distinct from a stored "0" or "false".
    return m_configuration.getAppSettingString(key, QStringLiteral("<none>"), Keys::GROUP_AUDIO_CONFIG_SETTINGS);
}

QSharedPointer<Panel> FakePanelHost::getPanel(PanelID id) const
{
    return !panel.isNull() && panel->getID() == id ? panel : QSharedPointer<Panel>();
}

void FakePanelHost::hideInstant(QSharedPointer<Panel>, IPanelWidget* widget, bool remove)
{
    if (remove)
        removed << widget;
}

SessionState::SessionState(unsigned state)
{
    ApplicationState::setState(static_cast<ApplicationState::State>(state));
}

SessionState::~SessionState()
{
    // Goes to idle, not to the state found at construction.
    ApplicationState::setState(ApplicationState::STATE_IDLE);
}

void breakStandInDevice(const char* descriptor)
{
    QLibrary library(audio::ts3sdk::AUDIOPlugin::Instance()->libraryPath());
    // If the library does not export the function, the call does nothing.
    if (auto hook = reinterpret_cast<void (*)(const char*)>(library.resolve("standin_breakDevice")))
        hook(descriptor);
}

QString programStyleSheet()
{
    QString sheet;
    // The order matters: at equal specificity, rules from the later sheet win.
    for (const char* name : {":/app.qtcss", ":/panels.qtcss"}) {
        if (QFile file(QString::fromLatin1(name)); file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll());
    }
    return sheet;
}

void keepScreenshot(QWidget& widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace test
