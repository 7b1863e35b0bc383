#include "whiteboard/WhiteboardPanel.h"

#include "controller/Orv.h"
#include "controller/SessionRoles.h"
#include "controller/SharingSelection.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/ProviderCommunicator.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/ResourceIcon.h"
#include "whiteboard/AnnotationTool.h"
#include "whiteboard/HighlightToolbar.h"
#include "whiteboard/LayeredWindow.h"
#include "whiteboard/WhiteboardWidget.h"

#include <QIcon>
#include <QPushButton>

namespace {

QPixmap toolbarPicture(const char* name)
{
    return tools::resourceIcon(QStringLiteral(":/images/toolbar/%1.svg").arg(QLatin1StringView(name)))
        .pixmap(QSize(24, 24));
}

/// What the sharing panel reports for the whole desktop.
constexpr long kDesktopShared = 0;

} // namespace

WhiteboardPanel::WhiteboardPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connectController();
}

WhiteboardPanel::~WhiteboardPanel() = default;

void WhiteboardPanel::connectController()
{
    controller::WhiteboardService& service = m_orv.whiteboard();
    connect(&service, &controller::WhiteboardService::drawingGranted, this, &WhiteboardPanel::onGranted);
    connect(&service, &controller::WhiteboardService::drawingRevoked, this, &WhiteboardPanel::onRevoked);
    connect(&service, &controller::WhiteboardService::objectReceived, this,
            [this](int sender, const QByteArray& record) {
                // Nothing is drawn while the session's features do not allow the whiteboard.
                if (m_widget && canShowInMainWindow())
                    m_widget->processViewerData(sender, record);
            });
    connect(&service, &controller::WhiteboardService::pointerAcknowledged, this, [this] {
        if (m_widget)
            m_widget->processPointerNew();
    });
    connect(&service, &controller::WhiteboardService::sessionCleared, this, [this] {
        // Nothing drawn in this meeting may show in the next one.
        m_showFlag = false;
        m_orv.stopPanelBtnBlink(getID());
        if (m_widget) {
            m_widget->close();
            m_widget->clearWhiteboard();
            m_widget->setResetOnOpen();
            // The next meeting's participants come with it; nobody keeps a right to draw.
            if (m_widget->toolbar())
                m_widget->toolbar()->createParticipantList();
        }
        if (isPanelVisible())
            Panel::hidePanel();
        dropAnnotationTool();
    });
    connect(&service, &controller::WhiteboardService::annotationRequested, this, [this] {
        if (!m_annotation)
            restartAnnotationTool();
        m_annotation->activateDrawingMode();
    });
    connect(&service, &controller::WhiteboardService::annotationEndRequested, this, [this] {
        if (m_annotation && m_annotation->isDrawingMode())
            m_annotation->deactivateDrawingMode();
    });
    connect(&m_orv, &Orv::stateChangedPresenter, this, [this](bool presenter) {
        // A new presenter holds no viewer's right; a former one gets it only by a grant.
        m_showFlag = false;
        followRole();
        if (presenter)
            restartAnnotationTool();
        else
            dropAnnotationTool();
    });
    connect(&m_orv.sharing(), &controller::SharingSelection::sharedItemChanged, this, [this](long id) {
        // A capture of the desktop holds the overlay windows; a capture of one window does not.
        m_orv.whiteboard().setOverlaysCaptured(id == kDesktopShared);
        if (m_widget && m_widget->isPresenter())
            m_widget->clearWhiteboard();
    });
    connect(&m_orv, &Orv::participantRenamed, this, [this](int id, const QString& name) {
        if (m_widget && m_widget->toolbar())
            m_widget->toolbar()->renameParticipant(id, name);
    });
}

void WhiteboardPanel::dropAnnotationTool()
{
    if (!m_annotation)
        return;
    m_orv.roles().presenter().curtain().unregisterViewerClickPointer(m_annotation->getOverlayWindowId());
    m_annotation.reset();
    m_orv.whiteboard().setAnnotationImage({});
}

void WhiteboardPanel::restartAnnotationTool()
{
    dropAnnotationTool();
    m_annotation = std::make_unique<AnnotationTool>();
    AnnotationTool* tool = m_annotation.get();
    // Capture never treats the overlay as a window to cover or to share.
    m_orv.roles().presenter().curtain().ignoreWindow(tool->getOverlayWindowId());
    connect(tool, &AnnotationTool::imageChanged, this, [this, tool] {
        if (m_annotation.get() == tool)
            m_orv.whiteboard().setAnnotationImage(tool->getImage());
    });
    connect(tool, &AnnotationTool::drawingModeStateChanged, &m_orv.whiteboard(),
            &controller::WhiteboardService::annotationStateChanged);
}

QString WhiteboardPanel::getToolbarTooltip() const
{
    return tr("Whiteboard");
}

bool WhiteboardPanel::canShowInMainWindow() const
{
    if (ApplicationState::isIdle())
        return false;
    auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    if (!settings.getPresenterFeatures()->isWhiteboardAllowed())
        return false;
    return Orv::isPresenter() || m_showFlag;
}

void WhiteboardPanel::followRole()
{
    const bool presenter = Orv::isPresenter();
    if (!m_widget || m_widget->isPresenter() == presenter)
        return;
    if (isPanelVisible())
        hidePanel();
    m_widget.reset();
    m_widget = std::make_unique<WhiteboardWidget>(m_orv, presenter, m_parent);
    m_widget->setResetOnOpen();
    connectToolbar();
}

void WhiteboardPanel::connectToolbar()
{
    HighlightToolbar* toolbar = m_widget->toolbar();
    connect(toolbar, &HighlightToolbar::btnCloseClicked, this, [this] { host().hidePanel(getID()); });
    // The title strip's roll button rolls the panel up or down, as on every panel.
    if (PanelTitle* title = toolbar->getWidgetTitle())
        connect(title, &PanelTitle::btnRollPanel, this, &Panel::onBtnRollPanel);
}

IPanelWidget* WhiteboardPanel::getWidget()
{
    return m_widget ? m_widget->toolbar() : nullptr;
}

IPanelWidget* WhiteboardPanel::createWidget(QWidget* parent)
{
    if (!m_widget) {
        m_parent = parent;
        m_widget = std::make_unique<WhiteboardWidget>(m_orv, Orv::isPresenter(), parent);
        m_widget->setResetOnOpen();
        connectToolbar();
    }
    return m_widget->toolbar();
}

void WhiteboardPanel::showPanel()
{
    followRole();
    // The whiteboard is open exactly while the button is checked: a blink must not hand it back its old state.
    m_orv.stopPanelBtnBlink(getID());
    Panel::showPanel();
    if (isPanelVisible() && m_widget)
        m_widget->open();
}

void WhiteboardPanel::hidePanel()
{
    m_orv.stopPanelBtnBlink(getID());
    Panel::hidePanel();
    if (m_widget)
        m_widget->close();
}

void WhiteboardPanel::rollUpPanel()
{
    Panel::rollUpPanel();
    if (m_widget && isRolledUp())
        m_widget->close();
}

void WhiteboardPanel::rollDownPanel()
{
    Panel::rollDownPanel();
    if (m_widget && !isRolledUp() && isPanelVisible())
        m_widget->open();
}

void WhiteboardPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant)
{
    if (m_widget && m_widget->toolbar())
        m_widget->toolbar()->addParticipant(participant);
}

void WhiteboardPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant)
{
    if (!m_widget || participant.isNull())
        return;
    if (m_widget->toolbar())
        m_widget->toolbar()->removeParticipant(participant);
    m_widget->layer().onViewerGone(participant->getId());
}

void WhiteboardPanel::getActiveIcon(QPixmap& picture)
{
    picture = toolbarPicture("whiteboard_checked");
}

void WhiteboardPanel::getInactiveIcon(QPixmap& picture)
{
    picture = toolbarPicture("whiteboard");
}

void WhiteboardPanel::onGranted()
{
    if (QPushButton* button = getToolbarButton()) {
        // Blinking flips the button's checked look; it must not open or close the whiteboard.
        const QSignalBlocker blocker(button);
        m_orv.startPanelBtnBlink(getID(), kBlinkMs);
    }
    m_showFlag = true;
    if (m_widget)
        m_widget->setResetOnOpen();
    emit m_orv.updateActionButtons();
    // The panels decide again what may show, as after any change of the participants.
    emit m_orv.participantsChanged();
}

void WhiteboardPanel::onRevoked()
{
    m_orv.stopPanelBtnBlink(getID());
    m_showFlag = false;
    if (isPanelVisible())
        hidePanel();
    else if (m_widget)
        m_widget->close();
    emit m_orv.updateActionButtons(); // NOLINT(readability-misleading-indentation): `emit` expands to nothing
}
