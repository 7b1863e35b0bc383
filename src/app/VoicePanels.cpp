#include "app/VoicePanels.h"

#include "app/VoiceControllerBridge.h"
#include "audio/ui/AudioSessionPanel.h"
#include "ui/shell/MainWindow.h"

namespace application {

void registerVoicePanel(MainWindow& window)
{
    window.setPanelFactory(session::view::panel::IPanel::PANEL_AUDIO_SESSION,
                           [&window](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> {
                               auto* bridge = new VoiceControllerBridge(orv);
                               auto panel = QSharedPointer<AudioSessionPanel>::create(host, *bridge);
                               // The pages ask the bridge until the window, their parent, goes.
                               bridge->setParent(window.centralWidget());
                               QObject::connect(panel.get(), &AudioSessionPanel::updateActionButtons, &window,
                                                &MainWindow::onUpdateActionButtons, Qt::QueuedConnection);
                               return panel;
                           });
}

} // namespace application
