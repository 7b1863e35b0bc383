#include "ui/shell/WaitingDialog.h"

#include "base/Log.h"
#include "ui/shell/DPI.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr QColor kShade{0, 0, 0, 128};
constexpr QColor kBoxBorder{80, 105, 138};
constexpr QColor kBoxFill{255, 255, 255};
constexpr double kBoxCornerRadius = 4;
/// The box at 96 DPI: its smallest size, and the space it keeps to the window's sides.
constexpr QSize kBoxSize{180, 42};
constexpr int kBoxInset = 8;
constexpr QMargins kBoxMargins{10, 8, 12, 8};
constexpr int kBoxSpacing = 8;

} // namespace

WaitingDialog::WaitingDialog(QWidget* covered)
    : QWidget(covered)
    , m_covered(covered)
    , m_box(new QWidget(this))
    , m_spinner(new BusySpinner(m_box))
    , m_lblText(new QLabel(m_box))
{
    setObjectName(QStringLiteral("WaitingDialog"));
    setFocusPolicy(Qt::StrongFocus);
    hide();

    m_box->setObjectName(QStringLiteral("WaitingDialogClass"));
    m_box->setProperty("class", QStringLiteral("waiting box"));
    m_lblText->setObjectName(QStringLiteral("m_lblText"));
    m_lblText->setProperty("class", QStringLiteral("waiting text"));
    m_lblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblText->setTextFormat(Qt::PlainText);
    m_lblText->setText(QCoreApplication::translate("WaitingDialogClass", "Testing connection..."));
    auto* layout = new QHBoxLayout(m_box);
    layout->setContentsMargins(tools::DPI::scaledWidth(kBoxMargins.left()), tools::DPI::scaledHeight(kBoxMargins.top()),
                               tools::DPI::scaledWidth(kBoxMargins.right()),
                               tools::DPI::scaledHeight(kBoxMargins.bottom()));
    layout->setSpacing(tools::DPI::scaledWidth(kBoxSpacing));
    layout->addWidget(m_spinner, 0, Qt::AlignVCenter);
    layout->addWidget(m_lblText, 1);

    m_showTimer.setSingleShot(true);
    // Never sooner than the delay: a coarse timer may fire some percent early.
    m_showTimer.setTimerType(Qt::PreciseTimer);
    m_showTimer.setInterval(kShowDelay);
    connect(&m_showTimer, &QTimer::timeout, this, &WaitingDialog::onSingleShotTimer);
    // Queued even on the GUI thread, so that requests are carried out in the order made, whoever makes them.
    connect(this, &WaitingDialog::showWaitingDialog, this, &WaitingDialog::onShowWaitingDialog, Qt::QueuedConnection);
    connect(this, &WaitingDialog::hideWaitingDialog, this, &WaitingDialog::onHideWaitingDialog, Qt::QueuedConnection);
    m_covered->installEventFilter(this);
}

void WaitingDialog::showDialog(const QString& text, const QString& sender)
{
    logDebug("WaitingDialog::showDialog: Text: %1, Sender: %2", text, sender);
    // Decided and queued under the lock, so that the GUI thread carries the requests out in the order decided.
    const QMutexLocker lock(&m_requestLock);
    if (!text.isEmpty())
        m_text = text;
    m_sender = sender;
    if (!m_senders.contains(sender))
        m_senders.append(sender);
    emit showWaitingDialog();
}

void WaitingDialog::hideDialog(const QString& sender)
{
    const QMutexLocker lock(&m_requestLock);
    logDebug("WaitingDialog::hideDialog: Text: %1, Sender: %2", m_text, sender);
    if (!m_senders.removeAll(sender) && !m_senders.isEmpty())
        return;
    if (m_senders.isEmpty())
        emit hideWaitingDialog();
}

void WaitingDialog::refreshDialog()
{
    if (m_wanted)
        adjustPosition();
}

void WaitingDialog::onShowWaitingDialog()
{
    {
        const QMutexLocker lock(&m_requestLock);
        m_lblText->setText(m_text);
    }
    adjustPosition();
    emit waitingStarted();
    m_wanted = true;
    // A request while one is pending keeps its time: the overlay never shows later than a second after the first.
    if (!isVisible() && !m_showTimer.isActive())
        m_showTimer.start();
}

void WaitingDialog::onHideWaitingDialog()
{
    m_spinner->stop();
    emit waitingFinished();
    m_wanted = false;
    m_showTimer.stop();
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus && m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    m_focusBefore.clear();
}

void WaitingDialog::onSingleShotTimer()
{
    if (m_wanted && m_covered->isVisible())
        appear();
}

void WaitingDialog::appear()
{
    adjustPosition();
    m_focusBefore = m_covered->window()->focusWidget();
    // The sign turns only while it can be seen.
    m_spinner->start();
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
}

void WaitingDialog::adjustPosition()
{
    setGeometry(m_covered->rect());
    const QSize smallest = tools::DPI::scaled(kBoxSize);
    const int widest = std::max(smallest.width(), width() - 2 * tools::DPI::scaledWidth(kBoxInset));
    m_lblText->setWordWrap(false);
    QSize box = m_box->layout()->sizeHint().expandedTo(smallest);
    if (box.width() > widest) {
        // Too long for one line across the window: the text wraps and the box grows downwards.
        m_lblText->setWordWrap(true);
        box = QSize(widest, std::max(smallest.height(), m_box->layout()->heightForWidth(widest)));
    }
    m_box->setGeometry((width() - box.width()) / 2, (height() - box.height()) / 2, box.width(), box.height());
}

void WaitingDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kShade);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBoxBorder, 1));
    painter.setBrush(kBoxFill);
    painter.drawRoundedRect(QRectF(m_box->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), kBoxCornerRadius,
                            kBoxCornerRadius);
}

bool WaitingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_covered || !m_wanted)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        adjustPosition();
        break;
    case QEvent::Show:
        // A window shown while the program is busy, such as one started hidden, gets its overlay a second later.
        if (!isVisible() && !m_showTimer.isActive())
            m_showTimer.start();
        break;
    case QEvent::ChildAdded:
        if (isVisible())
            raise();
        break;
    default:
        break;
    }
    return false;
}

void WaitingDialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void WaitingDialog::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void WaitingDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void WaitingDialog::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void WaitingDialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void WaitingDialog::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

bool WaitingDialog::focusNextPrevChild(bool)
{
    // Tab stays here: the focus must not wander to a panel under the overlay.
    return true;
}
