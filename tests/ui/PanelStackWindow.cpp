/*
 * Implements a host window for panels that stacks their widgets under a tool bar and keeps its own
 * height equal to the sum of what it stacks. A button click reaches onPanelAction, which asks the
 * panel to show or roll; the panel then calls back into showInstant or hideInstant, where the
 * widget and the height really change. The running total m_contentHeight is adjusted by
 * differences, so each change has to be booked exactly once and then passed to applyHeight. Calls
 * that the tests want to observe are logged through note.
 */
#include "ui/PanelStackWindow.h"

#include "ui/shell/DPI.h"
#include "ui/shell/IPanelWidget.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace test {

namespace {

// Unscaled width; it goes through tools::DPI before it reaches a widget.
constexpr int kWindowWidth = 250;
// Equals the initial m_state, so a new window starts out idle.
constexpr unsigned kIdle = 0;

} // namespace

PanelStackWindow::PanelStackWindow()
    : m_layout(new QVBoxLayout(this))
    , m_toolbar(new QFrame(this))
    , m_toolbarLayout(new QHBoxLayout(m_toolbar))
{
    setObjectName(QStringLiteral("panelStackWindow"));
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_toolbar->setObjectName(QStringLiteral("controlbar"));
    m_toolbar->setFixedSize(tools::DPI::scaled(QSize(kWindowWidth, kToolbarHeight)));
    m_toolbarLayout->setContentsMargins(5, 0, 5, 0);
    m_toolbarLayout->setSpacing(2);
    // The stretch stays the last item, which keeps the buttons packed to the left.
    m_toolbarLayout->addStretch();
    m_layout->addWidget(m_toolbar);
    // The total starts with the tool bar alone; later code only adds and subtracts panel heights.
    m_contentHeight = m_toolbar->height();
    setFixedWidth(tools::DPI::scaledWidth(kWindowWidth));
    applyHeight();
    connect(this, &PanelStackWindow::applicationStateChanged, &m_registry, &PanelsManager::onApplicationStateChanged);
}

PanelStackWindow::~PanelStackWindow()
{
    // The panels go before the window whose services they use.
    m_lastShownPanel.reset();
    m_registry.clear();
}

void PanelStackWindow::addPanel(const QSharedPointer<Panel>& panel)
{
    m_registry.registerPanel(panel);
    if (!panel->hasButton())
        return;
    QPushButton* button = panel->getToolbarButton();
    // Inserts before the trailing stretch: with only the stretch present, count is 1 and the first
    // button goes to index 0, the next one to index 1.
    m_toolbarLayout->insertWidget(m_toolbarLayout->count() - 1, button);
    const PanelID id = panel->getID();
    // Captures the id and not the pointer, because a panel held by its own button's connection
    // would keep itself alive.
    connect(button, &QPushButton::clicked, this, [this, id] { onPanelAction(id); });
}

void PanelStackWindow::onPanelAction(PanelID id)
{
    const QSharedPointer<Panel> panel = getPanel(id);
    if (!panel)
        return;
    // Tested before visibility, since a rolled-up panel still counts as visible and would
    // otherwise be rolled up again.
    if (panel->isRolledUp()) {
        panel->rollDownPanel();
    } else if (panel->isPanelVisible()) {
        panel->rollUpPanel();
    } else {
        // Asked before anything is hidden, so a panel that refuses leaves the current one in
        // place.
        if (!panel->preshow())
            return;
        if (m_state == kIdle && m_lastShownPanel && m_lastShownPanel != panel)
            m_lastShownPanel->hidePanel();
        panel->showPanel();
    }
}

void PanelStackWindow::setApplicationState(unsigned state)
{
    // Stored before the signal, so slots that come back into this window already see the new
    // state.
    m_state = state;
    emit applicationStateChanged(state);
}

QList<QWidget*> PanelStackWindow::stack() const
{
    QList<QWidget*> widgets;
    for (int index = 0; index < m_layout->count(); ++index)
        widgets.append(m_layout->itemAt(index)->widget());
    return widgets;
}

QSharedPointer<Panel> PanelStackWindow::getPanel(PanelID id) const
{
    // Yields null both for an unknown id and for a registered object that is not a Panel; callers
    // check for that.
    return qSharedPointerObjectCast<Panel>(m_registry.getPanelByID(id));
}

void PanelStackWindow::setLastShownPanel(QSharedPointer<Panel> panel)
{
    // Logged before the move, which would leave the pointer empty and the id out of the entry.
    note(QStringLiteral("setLastShownPanel"), panel);
    m_lastShownPanel = std::move(panel);
}

void PanelStackWindow::activateMainWindow()
{
    note(QStringLiteral("activateMainWindow"));
    show();
}

void PanelStackWindow::showInstant(QSharedPointer<Panel> panel, IPanelWidget* widget)
{
    note(QStringLiteral("showInstant"), panel);
    const int full = widget->getOriginalHeight();
    if (m_layout->indexOf(widget) < 0) {
        // Index 1 is directly below the tool bar, so the newest panel is on top.
        m_layout->insertWidget(1, widget);
        widget->setFixedHeight(full);
        widget->show();
        m_contentHeight += full;
    } else if (panel->isRolledUp()) {
        // The strip is already counted, so only the difference is added: with full 150 and label
        // 30, the total grows by 120. A widget already at full height changes nothing.
        m_contentHeight += full - widget->getLabelHeight();
        widget->setFixedHeight(full);
    }
    applyHeight();
    panel->setRolledUp(false);
    panel->setLabelSized(false);
}

void PanelStackWindow::hideInstant(QSharedPointer<Panel> panel, IPanelWidget* widget, bool remove)
{
    note(remove ? QStringLiteral("hideInstant remove") : QStringLiteral("hideInstant roll up"), panel);
    const int full = widget->getOriginalHeight();
    const int label = widget->getLabelHeight();
    if (remove) {
        widget->hide();
        m_layout->removeWidget(widget);
        // Takes off what the widget occupies now. The flag has to be read before it is cleared
        // below.
        m_contentHeight -= panel->isLabelSized() ? label : full;
        widget->setFixedHeight(full);
        panel->setRolledUp(false);
        panel->setLabelSized(false);
    } else {
        widget->setFixedHeight(label);
        // A negative amount, which assumes the widget was counted at full height until now.
        m_contentHeight += label - full;
        panel->setRolledUp(true);
        panel->setLabelSized(true);
    }
    applyHeight();
}

void PanelStackWindow::hidePanel(PanelID id)
{
    if (const QSharedPointer<Panel> panel = getPanel(id))
        panel->hidePanel();
}

void PanelStackWindow::hideAllPanels()
{
    note(QStringLiteral("hideAllPanels"));
    for (int i = 0; i < m_registry.getPanelsCount(); ++i)
        if (const auto panel = m_registry.getPanelByIndex(i).objectCast<Panel>(); panel && panel->isPanelVisible())
            panel->hidePanel();
}

void PanelStackWindow::correctHeight(int delta)
{
    note(QStringLiteral("correctHeight %1").arg(delta));
    m_contentHeight += delta;
    applyHeight();
}

void PanelStackWindow::onPanelHeightChanged(PanelID id, int oldHeight, int newHeight)
{
    const QSharedPointer<Panel> panel = getPanel(id);
    // A rolled-up panel is counted by its label height, so a change of its full height must not
    // enter the total.
    if (!panel || panel->isProcessing() || panel->isRolledUp())
        return;
    m_contentHeight += newHeight - oldHeight;
    applyHeight();
}

void PanelStackWindow::subscribeApplicationState(QObject* receiver, std::function<void(unsigned)> slot)
{
    // With the receiver as context, the connection ends when the receiver is destroyed.
    connect(this, &PanelStackWindow::applicationStateChanged, receiver, std::move(slot));
}

bool PanelStackWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    // A fast second press arrives as a double click, so it has to be caught as well.
    case QEvent::MouseButtonDblClick:
        for (int index = 0; index < m_registry.getPanelsCount(); ++index) {
            const auto panel = qSharedPointerObjectCast<Panel>(m_registry.getPanelByIndex(index));
            // Returning true swallows the event: the button neither toggles nor emits clicked
            // while its panel is processing.
            if (panel && panel->getToolbarButton() == watched && panel->isProcessing())
                return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PanelStackWindow::applyHeight()
{
    // Lays out at once instead of on a later event, so heights can be read straight after the
    // call.
    m_layout->activate();
    setFixedHeight(m_contentHeight);
}

void PanelStackWindow::note(const QString& call, const QSharedPointer<Panel>& panel)
{
    // Gives entries such as "showInstant 12", or the bare call name when the panel is null.
    m_calls.append(panel ? QStringLiteral("%1 %2").arg(call).arg(static_cast<int>(panel->getID())) : call);
}

} // namespace test
