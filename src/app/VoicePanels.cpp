#include "app/VoicePanels.h"

#include "audio/ui/AudioSessionPanel.h"
#include "controller/Orv.h"
#include "ui/shell/MainWindow.h"

namespace application {

void registerVoicePanels(MainWindow& window)
{
    using session::view::panel::IPanel;
    window.setPanelFactory(IPanel::PANEL_AUDIO_SESSION, [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> {
        return QSharedPointer<AudioSessionPanel>::create(host, orv.voiceController());
    });
}

void initializeAudio(MainWindow& window, Orv& orv)
{
    using session::view::panel::IPanel;
    window.initAudioPanel();
    if (const auto panel = window.getPanel(IPanel::PANEL_AUDIO_SESSION).objectCast<AudioSessionPanel>())
        orv.initializeAudio(*panel);
}

} // namespace application
