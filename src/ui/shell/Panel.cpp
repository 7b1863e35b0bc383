#include "ui/shell/Panel.h"

#include "ui/shell/DPI.h"
#include "ui/shell/IBalloonTooltip.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/IPanelWidget.h"
#include "ui/shell/PanelTitle.h"

#include <QAction>
#include <QPixmap>

namespace {

/// The tool-bar button's side, and its pictures', at 96 DPI.
constexpr int kButtonSide = 33;

QSize buttonSize()
{
    const int side = tools::DPI::scaledWidth(kButtonSide);
    return {side, side};
}

} // namespace

Panel::Panel(IPanelHost& host, QObject* parent)
    : IPanel(parent)
    , m_host(host)
    , m_button(new QPushButton)
{
    m_button->setIconSize(buttonSize());
    m_button->installEventFilter(m_host.toolbarButtonFilter());
    m_host.subscribeApplicationState(this, [this](unsigned state) { onApplicationStateChanged(state); });
}

Panel::~Panel()
{
    delete m_button;
}

void Panel::showPanel()
{
    if (!canShow())
        return;
    if (!getButtonState())
        setButtonState(true);
    if (isPanelVisible())
        return;
    setPanelVisible(true);
    IPanelWidget* widget = getWidget();
    if (!widget)
        widget = createWidget(m_host.panelParent());
    if (!widget)
        return;
    setFullSizeFlag(true);
    m_host.setLastShownPanel(registered());
    m_host.activateMainWindow();
    m_host.showInstant(registered(), widget);
    setRollButtonState(true);
}

void Panel::hidePanel()
{
    if (getButtonState())
        setButtonState(false);
    if (!isPanelVisible())
        return;
    setPanelVisible(false);
    IPanelWidget* widget = getWidget();
    if (!widget)
        return;
    setFullSizeFlag(false);
    if (m_host.getLastShownPanel().data() == this)
        m_host.setLastShownPanel(nullptr);
    m_host.hideInstant(registered(), widget, true);
}

void Panel::setProcessing(bool processing)
{
    IPanel::setProcessing(processing);
    if (IPanelWidget* widget = getWidget())
        widget->setProcessing(processing);
}

void Panel::action(bool on)
{
    Q_UNUSED(on);
}

void Panel::setCallbackPanel(const QSharedPointer<Panel>& panel)
{
    Q_UNUSED(panel);
}

void Panel::setLastShowIndex(int index)
{
    Q_UNUSED(index);
}

int Panel::getLastShowIndex() const
{
    return -1;
}

void Panel::getActiveIcon(QPixmap& picture)
{
    Q_UNUSED(picture);
}

void Panel::getInactiveIcon(QPixmap& picture)
{
    Q_UNUSED(picture);
}

bool Panel::preshow()
{
    return true;
}

void Panel::rollUpPanel()
{
    IPanelWidget* widget = getWidget();
    if (!widget)
        return;
    if (isProcessing()) {
        setRollButtonState(true);
        return;
    }
    setRolledUp(true);
    setFullSizeFlag(false);
    setButtonState(false);
    m_host.hideInstant(registered(), widget, false);
    setRollButtonState(false);
}

void Panel::rollDownPanel()
{
    IPanelWidget* widget = getWidget();
    if (!widget)
        return;
    if (isProcessing()) {
        setRollButtonState(false);
        return;
    }
    setFullSizeFlag(true);
    setButtonState(true);
    m_host.showInstant(registered(), widget);
    setRollButtonState(true);
}

bool Panel::hasButton() const
{
    return true;
}

bool Panel::isRolledUp() const
{
    return m_rolledUp;
}

void Panel::setRolledUp(bool rolledUp)
{
    m_rolledUp = rolledUp;
    if (IPanelWidget* widget = getWidget())
        widget->setRolledUp(rolledUp);
}

void Panel::initializeToolbarButton()
{
    m_button->setFixedSize(buttonSize());
    m_button->setCheckable(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setToolTip(getToolbarTooltip());
    m_button->setObjectName(getStyleName() + QStringLiteral("_toolbutton"));
    m_button->setProperty("class", QStringLiteral("%1 toolbutton").arg(getStyleName()));
}

void Panel::setButtonState(bool checked)
{
    m_button->setChecked(checked);
}

bool Panel::getButtonState() const
{
    return m_button->isChecked();
}

void Panel::retranslateToolbarTooltip()
{
    m_button->setToolTip(getToolbarTooltip());
}

void Panel::setToolbarAction(QAction* action)
{
    m_action = action;
}

QAction* Panel::getToolbarAction() const
{
    return m_action;
}

QPushButton* Panel::getToolbarButton() const
{
    return m_button;
}

void Panel::setFullSizeFlag(bool fullSize)
{
    m_fullSize = fullSize;
}

bool Panel::getFullSizeFlag() const
{
    return m_fullSize;
}

bool Panel::isLabelSized() const
{
    return m_labelSized;
}

void Panel::setLabelSized(bool labelSized)
{
    m_labelSized = labelSized;
}

PanelTitle* Panel::getPanelTitle()
{
    IPanelWidget* widget = getWidget();
    return widget ? widget->getWidgetTitle() : nullptr;
}

bool Panel::hasBaloonTooltip()
{
    return getPanelBaloonTooltip() != nullptr;
}

void Panel::hideBaloonTooltip()
{
    if (IBalloonTooltip* balloon = getPanelBaloonTooltip())
        balloon->hideBalloon();
}

IBalloonTooltip* Panel::getPanelBaloonTooltip()
{
    IPanelWidget* widget = getWidget();
    return widget ? widget->getBalloon() : nullptr;
}

void Panel::onBtnRollPanel()
{
    if (getFullSizeFlag())
        rollUpPanel();
    else
        rollDownPanel();
}

void Panel::onApplicationStateChanged(unsigned state)
{
    Q_UNUSED(state);
}

QSharedPointer<Panel> Panel::registered() const
{
    return m_host.getPanel(getID());
}

void Panel::setRollButtonState(bool expanded)
{
    if (PanelTitle* title = getPanelTitle())
        title->setRollBtnState(expanded);
}
