/*
 * Brings up voice in two stages: the window first gets a factory for the voice panel; later the
 * panel's page is set up and the panel is handed to the controller.
 */
#include "app/VoicePanels.h"

#include "audio/ui/AudioSessionPanel.h"
#include "controller/Orv.h"
#include "ui/shell/MainWindow.h"

namespace application {

void registerVoicePanel(MainWindow& window)
{
    // The factory holds `window` by reference, so it must not be called after the window is gone.
    window.setPanelFactory(session::view::panel::IPanel::PANEL_AUDIO_SESSION,
                           [&window](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> {
                               auto panel = QSharedPointer<AudioSessionPanel>::create(host, orv.voiceController());
                               // Queued, so the buttons are refreshed from the event loop and not
                               // in the middle of the panel's own work.
                               QObject::connect(panel.get(), &AudioSessionPanel::updateActionButtons, &window,
                                                &MainWindow::onUpdateActionButtons, Qt::QueuedConnection);
                               return panel;
                           });
}

void initializeAudio(MainWindow& window, Orv& orv)
{
    // The join page exists from now on, so the web service's answers for it have a receiver.
    window.initAudioPanel();
    // The cast gives null for a missing panel or one of another type, and the controller's part is
    // then skipped.
    if (const auto panel =
            window.getPanel(session::view::panel::IPanel::PANEL_AUDIO_SESSION).objectCast<AudioSessionPanel>())
        orv.initializeAudio(*panel);
}

} // namespace application
