#include "ui/start/StartSessionSetPasswordWidget.h"

#include "controller/AccountState.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/PanelTitle.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionPanel.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kHeight = 110;
using Keys = ConfigurationManager::ApplicationSettings;
} // namespace

StartSessionSetPasswordWidget::StartSessionSetPasswordWidget(StartSessionPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_frTitle(new PanelTitle(this))
    , m_lblPassword(new QLabel(this))
    , m_editPassword(new QLineEdit(this))
    , m_btnOk(new QPushButton(this))
{
    setObjectName(QStringLiteral("StartSessionSetPasswordWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_lblPassword->setObjectName(QStringLiteral("m_lblPassword"));
    m_editPassword->setObjectName(QStringLiteral("m_editPassword"));
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_editPassword->setEchoMode(QLineEdit::Password);
    setupObjectsWithScaleFactorDPI();
    m_editPassword->setFocus();
    installEventFilter(this);
    m_editPassword->installEventFilter(this);
    retranslate();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionSetPasswordWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &panel, &Panel::onBtnRollPanel);
    connect(m_btnOk, &QPushButton::clicked, this, &StartSessionSetPasswordWidget::onBtnOk);
    if (SessionWorkerThreadController* worker = panel.orv().sessionWorker())
        connect(this, &StartSessionSetPasswordWidget::startSessionKey, worker->worker(),
                &SessionWorkerThread::onStartSessionKey, Qt::QueuedConnection);
}

void StartSessionSetPasswordWidget::onBtnOk()
{
    const ConfigurationManager& settings = m_panel.orv().configuration();
    const QString key = settings.getAppSettingBool(Keys::ITEM_USE_PREFERRED_SESSION_KEY, false)
                            ? settings.getAppSettingString(Keys::ITEM_PREFERRED_SESSION_KEY, {})
                            : QString();
    const QString password = m_editPassword->text();
    m_editPassword->clear();
    emit startSessionKey(key, password, m_panel.orv().account().screenName(), false);
}

void StartSessionSetPasswordWidget::onBtnClose()
{
    m_panel.setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
}

bool StartSessionSetPasswordWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (isReturnReachable(m_btnOk))
                onBtnOk();
            return true;
        }
    } else if (event->type() == QEvent::LanguageChange && watched == this) {
        retranslate();
        return true;
    }
    return IPanelWidget::eventFilter(watched, event);
}

void StartSessionSetPasswordWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    m_editPassword->setFocus(Qt::OtherFocusReason);
    m_editPassword->selectAll();
}

void StartSessionSetPasswordWidget::retranslate()
{
    m_frTitle->setTitle(tr("Start Session"));
    m_lblPassword->setText(tr("Set Session Password"));
    m_btnOk->setText(tr("OK"));
}

void StartSessionSetPasswordWidget::setupObjectsWithScaleFactorDPI()
{
    start_page::fixPage(*this, *m_frTitle, kHeight);
    start_page::place(*m_lblPassword, QRect(10, 30, 230, 18));
    start_page::place(*m_editPassword, QRect(10, 50, 230, 24));
    start_page::place(*m_btnOk, QRect(160, 80, 80, 26));
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
}
