/*
 * Registers a factory for the audio and one for the video service panel, both made from one
 * template.
 */
#include "app/VideoPanels.h"

#include "ui/shell/MainWindow.h"
#include "video/ServiceAudioPanel.h"
#include "video/ServiceVideoPanel.h"

namespace application {

namespace {

template <typename Kind>
MainWindow::PanelFactory panelOf()
{
    // Captures nothing, so the window can keep the factory and call it at any later time; each
    // call makes a new panel.
    return [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> { return QSharedPointer<Kind>::create(host, orv); };
}

} // namespace

void registerVideoPanels(MainWindow& window)
{
    using session::view::panel::IPanel;
    window.setPanelFactory(IPanel::PANEL_SERVICE_AUDIO, panelOf<ServiceAudioPanel>());
    window.setPanelFactory(IPanel::PANEL_SERVICE_VIDEO, panelOf<ServiceVideoPanel>());
}

} // namespace application
