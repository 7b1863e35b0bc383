/*
 * Connects the sharing controller to two interchangeable pages, of which m_state selects the one
 * the panel presents. Previews and monitor refreshes reach the selected page through currentPage,
 * while a pause response goes to both. A mode change runs through setApplicationWidgetState, which
 * swaps a visible page by way of hidePanel, preshow and showPanel. The pages are held in
 * QPointers, so one destroyed with its Qt parent reads as null and is made again by the next
 * createWidget.
 */
#include "ui/settings/ApplicationSelectionPanel.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/SharingSelection.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/SingleWindowSelector.h"
#include "ui/settings/ApplicationSelectionWidget.h"
#include "ui/settings/ApplicationSelectionWindowWidget.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"

#include <QPixmap>

ApplicationSelectionPanel::ApplicationSelectionPanel(IPanelHost& host, controller::SharingSelection& sharing,
                                                     QObject* parent)
    : Panel(host, parent)
    , m_sharing(sharing)
{
    initializeToolbarButton();
    connect(&m_sharing, &controller::SharingSelection::previewReady, this, [this](const QImage& image) {
        QPixmap picture = QPixmap::fromImage(image);
        // The pixmap lives only until this lambda returns, so a page must copy what it wants to
        // keep.
        updateSelectionPreview(&picture);
    });
    connect(&m_sharing, &controller::SharingSelection::pauseResponseSent, this, [this] {
        // Whichever page shows what is shared: the single-application page shares the screen too.
        for (SharingPreviewWidget* page : std::initializer_list<SharingPreviewWidget*>{m_screen, m_window})
            if (page != nullptr)
                page->onPauseResponseSent();
    });
    connect(&m_sharing, &controller::SharingSelection::modeChanged, this, [this](bool singleApplication) {
        setApplicationWidgetState(singleApplication);
        // Must follow the switch: the refresh goes to the current page only, and that is now the
        // new one.
        updateMonitorCheckboxes();
    });
}

ApplicationSelectionPanel::~ApplicationSelectionPanel() = default;

QSharedPointer<Panel> ApplicationSelectionPanel::create(IPanelHost& host, Orv& orv)
{
    return QSharedPointer<ApplicationSelectionPanel>::create(host, orv.sharing());
}

// The state alone is not enough, since it also admits a viewer; the presenter check then rules
// that out.
bool ApplicationSelectionPanel::canShowInMainWindow() const
{
    const auto state = ApplicationState::state();
    if (state != ApplicationState::STATE_PRESENTING && state != ApplicationState::STATE_VIEWING)
        return false;
    return Orv::isPresenter();
}

void ApplicationSelectionPanel::onUpdateParticipantList()
{
    const int viewers = m_sharing.viewersCount();
    m_sharing.screenSelector().onUpdateParticipantList(viewers);
    m_sharing.singleSelector().onUpdateParticipantList(viewers);
}

QString ApplicationSelectionPanel::getToolbarTooltip() const
{
    return QObject::tr("Back Monitor");
}

// Null until createWidget has made the page for the current state, which is how preshow knows that
// it has to create one.
IPanelWidget* ApplicationSelectionPanel::getWidget()
{
    switch (m_state) {
    case WholeScreen:
        return m_screen;
    case SingleApplication:
        return m_window;
    default:
        logError("ApplicationSelectionPanel::getWidget: Unknown widget state: %1!", m_state);
        return nullptr;
    }
}

// Makes the page of the current state only. On a later call the existing page is returned and the
// parent passed in is ignored.
IPanelWidget* ApplicationSelectionPanel::createWidget(QWidget* parent)
{
    switch (m_state) {
    case WholeScreen:
        if (m_screen == nullptr)
            m_screen = new ApplicationSelectionWidget(getID(), host(), m_sharing, parent);
        return m_screen;
    case SingleApplication:
        if (m_window == nullptr)
            m_window = new ApplicationSelectionWindowWidget(getID(), host(), m_sharing, parent);
        return m_window;
    default:
        logError("ApplicationSelectionPanel::getWidget: Unknown widget state: %1!", m_state);
        return nullptr;
    }
}

bool ApplicationSelectionPanel::preshow()
{
    // The session may have changed since the last show. False tells setApplicationWidgetState not
    // to go on to showPanel.
    if (!canShowInMainWindow()) {
        hidePanel();
        return false;
    }
    if (getWidget() == nullptr)
        createWidget(host().panelParent());
    return true;
}

// When the panel shows the whole screen and true comes in, hidePanel runs while getWidget still
// answers with the old page; only then does m_state become 1, and preshow creates the window page
// if there is none. A hidden panel just records the state, and its page is made at the next show.
void ApplicationSelectionPanel::setApplicationWidgetState(bool singleApplication)
{
    const int state = singleApplication ? SingleApplication : WholeScreen;
    if (state != m_state && isPanelVisible()) {
        // The old page must leave the stack before the other one takes its place.
        hidePanel();
        m_state = state;
        if (preshow())
            showPanel();
    }
    m_state = state;
    retranslateToolbarTooltip();
}

void ApplicationSelectionPanel::updateSelectionPreview(QPixmap* picture)
{
    if (picture == nullptr)
        return;
    // A null page is normal before the first show; the picture is then dropped, and only an
    // unknown state is logged.
    if (SharingPreviewWidget* widget =
            currentPage("ApplicationSelectionPanel::updateScreenPreview: Unknown widget state: %1!"))
        widget->updateSelectionPreview(picture);
}

void ApplicationSelectionPanel::updateMonitorCheckboxes()
{
    if (SharingPreviewWidget* widget =
            currentPage("ApplicationSelectionPanel::updateMonitorCheckboxes: Unknown widget state: %1!"))
        widget->updateMonitorCheckboxes();
}

// Makes the same choice as getWidget, but returns the type that has the preview methods and logs
// the caller's own message.
SharingPreviewWidget* ApplicationSelectionPanel::currentPage(const char* unknownState) const
{
    switch (m_state) {
    case WholeScreen:
        return m_screen;
    case SingleApplication:
        return m_window;
    default:
        logError(unknownState, m_state);
        return nullptr;
    }
}
