#include "ui/start/JoinSessionWidget.h"

#include "controller/Orv.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/DisplayNameLineEdit.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/SessionIdLineEdit.h"
#include "ui/shell/Tools.h"
#include "ui/shell/ValidationMessage.h"
#include "ui/start/FormGeometry.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using start::form::place;

JoinSessionWidget::JoinSessionWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_lblSessionId(new QLabel(this))
    , m_editSessionId(new SessionIdLineEdit(this))
    , m_lblYourName(new QLabel(this))
    , m_editYourName(new DisplayNameLineEdit(this))
    , m_btnJoinSession(new QPushButton(this))
{
    setObjectName(QStringLiteral("JoinSessionWidget"));
    m_lblSessionId->setObjectName(QStringLiteral("m_lblSessionId"));
    m_editSessionId->setObjectName(QStringLiteral("m_editSessionId"));
    m_lblYourName->setObjectName(QStringLiteral("m_lblYourName"));
    m_editYourName->setObjectName(QStringLiteral("m_editYourName"));
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    for (QLabel* label : {m_lblSessionId, m_lblYourName})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnJoinSession->setDefault(true);
    m_editYourName->setMaxLength(kMaxNameLength);
    setTabOrder(m_editSessionId, m_editYourName);
    setTabOrder(m_editYourName, m_btnJoinSession);
    setupObjectsWithScaleFactorDPI();
    m_btnJoinSession->setEnabled(false);
    retranslate();

    connect(m_btnJoinSession, &QPushButton::clicked, this, &JoinSessionWidget::onBtnJoinMeeting);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &JoinSessionWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    connect(m_editSessionId, &QLineEdit::textEdited, this, &JoinSessionWidget::onSessionKeyChanged);
    // The worker checks the connection on its own thread; its answer reaches the controller.
    if (SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->worker())
        connect(this, &JoinSessionWidget::joinSessionKey, worker, &SessionWorkerThread::onJoinSessionKey,
                Qt::QueuedConnection);
}

void JoinSessionWidget::setJoinButtonEnabled(bool enabled)
{
    m_btnJoinSession->setEnabled(enabled);
}

QString JoinSessionWidget::getBalloonConfigItem() const
{
    return QStringLiteral("SHOW_JOIN_SESSION");
}

QString JoinSessionWidget::getTranslatedText() const
{
    return tr("To join a session, ask the organizer for the 9-digit session ID and enter it here.");
}

void JoinSessionWidget::retranslate()
{
    // A new balloon in the new language takes the old one's place.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    m_frTitle->setTitle(tr("Join Session"));
    start::form::setBoldText(*m_lblSessionId, tr("Session ID"));
    start::form::setBoldText(*m_lblYourName, tr("Your Name"));
    m_btnJoinSession->setText(tr("Join Session"));
}

void JoinSessionWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedWidth(tools::DPI::scaledWidth(kWidth));
    place(*m_frTitle, {0, 0, 250, 23});
    place(*m_lblSessionId, {10, 32, 150, 16});
    place(*m_editSessionId, {10, 51, 100, 20});
    place(*m_lblYourName, {10, 82, 170, 16});
    place(*m_editYourName, {10, 101, 171, 20});
    place(*m_btnJoinSession, {10, 138, 170, 25});
    m_formHeight = tools::DPI::scaledHeight(kHeight);
    setOriginalHeight(m_formHeight);
    setCurrentHeight(m_formHeight);
    setFixedHeight(m_formHeight);
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void JoinSessionWidget::updatePanelHeight()
{
    const int oldHeight = getOriginalHeight();
    setOriginalHeight(m_formHeight);
    setCurrentHeight(m_formHeight);
    setFixedHeight(m_formHeight);
    if (!isProcessing() && isVisible())
        m_panel.host().onPanelHeightChanged(m_panel.getID(), oldHeight, m_formHeight);
}

void JoinSessionWidget::onBtnJoinMeeting()
{
    bool ok = false;
    m_editSessionId->validate(this, ok);
    if (!ok)
        return;
    // A name of blanks would join without a name, and others could then not pick this participant.
    const QString name = m_editYourName->text().trimmed();
    if (name.isEmpty()) {
        ValidationMessage::show(this, DisplayNameLineEdit::tr("Please enter your name."), false);
        return;
    }
    emit joinSessionKey(m_editSessionId->text(), m_orv.sessionPassword(), name);
}

void JoinSessionWidget::offerJoin(const QString& key, const QString& screenName)
{
    m_editSessionId->setText(key);
    if (!screenName.isEmpty())
        m_editYourName->setText(screenName);
}

void JoinSessionWidget::onBtnClose()
{
    m_panel.host().hidePanel(m_panel.getID());
}

void JoinSessionWidget::onSessionKeyChanged(const QString& text)
{
    if (text.size() < SessionIdLineEdit::kMaxLength)
        return;
    m_editYourName->setFocus();
    m_editYourName->setCursorPosition(m_editYourName->text().size());
}

void JoinSessionWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    m_editSessionId->setCursor(Qt::IBeamCursor);
    m_editSessionId->setCursorPosition(0);
    QString name = m_orv.screenName();
    if (name.isEmpty())
        name = Tools::getOSLogonName();
    m_editYourName->setText(name);
    updatePanelHeight();
    m_editSessionId->setFocus();
}

void JoinSessionWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isReturnReachable(m_btnJoinSession))
            onBtnJoinMeeting();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

void JoinSessionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}
