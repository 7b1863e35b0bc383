#include "whiteboard/WhiteboardWidget.h"

#include "controller/Orv.h"
#include "controller/SessionRoles.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ColorManager.h"
#include "whiteboard/GObjectType.h"
#include "whiteboard/HighlightToolbar.h"
#include "whiteboard/LayeredWindow.h"

WhiteboardWidget::WhiteboardWidget(Orv& orv, bool presenter, QWidget* toolbarParent)
    : m_orv(orv)
    , m_presenter(presenter)
{
    const QColor color = m_orv.colors().getParticipantColor(m_orv.getParticipantID());
    m_layer = std::make_unique<LayeredWindow>(presenter, *this, color);
    m_layer->setOpenCheck([this] { return m_open; });
    if (presenter && toolbarParent != nullptr)
        m_layer->setKeepClear(toolbarParent->window());
    m_toolbar = new HighlightToolbar(
        m_orv, *m_layer,
        [this](unsigned char type, int participant) {
            m_orv.sendModuleMessage(type, participant, {});
            // A viewer who loses the right while pointing takes the pointer along.
            if (type == session::communicator::channel::modules::MM_WHITEBOARD_VIEWER_DISABLE)
                m_layer->onViewerGone(participant);
        },
        toolbarParent);
    m_toolbar->setParticipantBtnEnabled(presenter);
    m_layer->hide();
    // The layer is neither covered as one of the program's own windows nor offered or uncovered as a shared one.
    m_layerWindow = m_layer->winId();
    m_orv.roles().presenter().curtain().ignoreWindow(m_layerWindow);
}

WhiteboardWidget::~WhiteboardWidget()
{
    m_orv.roles().presenter().curtain().unregisterViewerClickPointer(m_layerWindow);
    delete m_toolbar.data();
}

void WhiteboardWidget::startInitialState()
{
    m_layer->resetDrawing();
    if (m_presenter)
        m_orv.whiteboard().setWhiteboardImage(QImage());
    m_layer->setUsedTool(static_cast<int>(GObjectType::FreeHand));
    m_layer->updatePresenterId();
    if (m_toolbar)
        m_toolbar->onUsedTool(static_cast<int>(GObjectType::FreeHand));
}

void WhiteboardWidget::open()
{
    m_open = true;
    if (m_resetOnOpen) {
        m_resetOnOpen = false;
        startInitialState();
    }
    // The eraser comes back as the eraser, not as the pen it draws with.
    int tool = m_layer->chosenToolId();
    if (tool == 0)
        tool = static_cast<int>(GObjectType::FreeHand);
    m_layer->setUsedTool(tool);
    // The tool bar showed no tool since the right click or Esc that let the mouse through.
    if (m_toolbar)
        m_toolbar->onUsedTool(tool);
    if (m_presenter)
        m_orv.whiteboard().setWhiteboardImage(m_layer->sharedImage());
}

void WhiteboardWidget::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_layer->prehide();
    if (!m_presenter)
        return;
    m_orv.whiteboard().setWhiteboardImage(QImage());
    if (m_toolbar)
        m_toolbar->revokeAll();
}

void WhiteboardWidget::clearWhiteboard()
{
    m_layer->resetDrawing();
    if (m_presenter)
        m_orv.whiteboard().setWhiteboardImage(QImage());
}

void WhiteboardWidget::processViewerData(int sender, const QByteArray& record)
{
    if (!m_presenter || !m_open || m_toolbar == nullptr || !m_toolbar->isGranted(sender))
        return;
    m_layer->onViewerGObjectReceived(sender, record);
}

void WhiteboardWidget::processPointerNew()
{
    if (!m_presenter)
        m_layer->onPointerNew();
}

// The layer's host --------------------------------------------------------------------------------------------------

void WhiteboardWidget::sendModuleMessage(unsigned char type, int recipient, QByteArrayView bytes)
{
    m_orv.sendModuleMessage(type, recipient, bytes);
}

void WhiteboardWidget::setWhiteboardImage(const QImage& image)
{
    // A late record must not share a drawing the presenter withdrew by closing.
    if (m_presenter && m_open)
        m_orv.whiteboard().setWhiteboardImage(image);
}

int WhiteboardWidget::presenterId() const
{
    const int id = m_orv.sessionCommunicator().getPresenterId();
    return id > 0 ? id : -1;
}

int WhiteboardWidget::participantId() const
{
    return m_orv.getParticipantID();
}

int WhiteboardWidget::presenterZoomPercent() const
{
    return m_orv.whiteboard().presenterZoomPercent();
}

QPoint WhiteboardWidget::captureOffset() const
{
    return m_orv.whiteboard().captureOffset();
}

session::view::ViewerDlg* WhiteboardWidget::viewerWindow() const
{
    return m_orv.viewerWindow();
}

int WhiteboardWidget::receivedZoomPercent() const
{
    return m_orv.roles().viewer().getPresenterZoom();
}
