#include "ui/start/StartSessionViewingDirectionWidget.h"

#include "base/Log.h"
#include "ui/shell/PanelTitle.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionPanel.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int kHeight = 139;
}

StartSessionViewingDirectionWidget::StartSessionViewingDirectionWidget(StartSessionPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_frTitle(new PanelTitle(this))
    , m_lblViewingDirection(new QLabel(this))
    , m_groupBox(new QGroupBox(this))
    , m_rbShow(new QRadioButton(m_groupBox))
    , m_rbView(new QRadioButton(m_groupBox))
    , m_rbViewAndControl(new QRadioButton(m_groupBox))
    , m_btnOK(new QPushButton(this))
{
    setObjectName(QStringLiteral("StartSessionViewingDirectionWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_lblViewingDirection->setObjectName(QStringLiteral("m_lblViewingDirection"));
    m_groupBox->setObjectName(QStringLiteral("m_groupBox"));
    m_rbShow->setObjectName(QStringLiteral("m_rbShow"));
    m_rbView->setObjectName(QStringLiteral("m_rbView"));
    m_rbViewAndControl->setObjectName(QStringLiteral("m_rbViewAndControl"));
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_rbShow->setChecked(true);
    QFont bold = m_lblViewingDirection->font();
    bold.setBold(true);
    m_lblViewingDirection->setFont(bold);
    setTabOrder(m_rbShow, m_rbView);
    setTabOrder(m_rbView, m_rbViewAndControl);
    setTabOrder(m_rbViewAndControl, m_btnOK);
    setupObjectsWithScaleFactorDPI();
    retranslate();
    connect(m_btnOK, &QPushButton::clicked, this, &StartSessionViewingDirectionWidget::onBtnOkClicked);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionViewingDirectionWidget::onBtnCloseClicked);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &panel, &Panel::onBtnRollPanel);
    if (SessionWorkerThreadController* worker = panel.orv().sessionWorker())
        connect(this, &StartSessionViewingDirectionWidget::startSessionViewingDirection, worker->worker(),
                &SessionWorkerThread::onStartSessionViewingDirection, Qt::QueuedConnection);
}

void StartSessionViewingDirectionWidget::setSessionParameters(const QString& key, const QString& password,
                                                              const QString& screenName)
{
    m_key = key;
    m_password = password;
    m_screenName = screenName;
}

void StartSessionViewingDirectionWidget::getSessionParameters(QString& key, QString& password,
                                                              QString& screenName) const
{
    key = m_key;
    password = m_password;
    screenName = m_screenName;
}

void StartSessionViewingDirectionWidget::onBtnOkClicked()
{
    int direction = 0;
    if (m_rbShow->isChecked()) {
        direction = SessionWorkerThread::Show;
    } else if (m_rbView->isChecked()) {
        direction = SessionWorkerThread::View;
    } else if (m_rbViewAndControl->isChecked()) {
        direction = SessionWorkerThread::ViewAndControl;
    } else {
        logCritical("StartSessionViewingDirectionWidget::onBtnOkClicked: Unknown viewDirection!");
        return;
    }
    // A key handed over with the start (a planned meeting's) is kept; only an empty one takes the preferred key.
    m_panel.orv().getSessionArguments(m_key, m_password, m_screenName);
    emit startSessionViewingDirection(m_key, m_password, m_screenName, direction);
}

void StartSessionViewingDirectionWidget::onBtnCloseClicked()
{
    m_panel.setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
}

void StartSessionViewingDirectionWidget::retranslate()
{
    m_groupBox->setStyleSheet(QStringLiteral("border: none;"));
    m_groupBox->setTitle({});
    m_frTitle->setTitle(tr("Start Session"));
    m_lblViewingDirection->setText(tr("Viewing Direction"));
    m_rbShow->setText(tr("Show"));
    m_rbView->setText(tr("View"));
    m_rbViewAndControl->setText(tr("View && Control"));
    m_btnOK->setText(tr("OK"));
}

void StartSessionViewingDirectionWidget::setupObjectsWithScaleFactorDPI()
{
    start_page::fixPage(*this, *m_frTitle, kHeight);
    start_page::place(*m_lblViewingDirection, QRect(10, 30, 230, 18));
    start_page::place(*m_groupBox, QRect(10, 50, 230, 62));
    start_page::place(*m_rbShow, QRect(0, 0, 220, 20));
    start_page::place(*m_rbView, QRect(0, 21, 220, 20));
    start_page::place(*m_rbViewAndControl, QRect(0, 42, 220, 20));
    start_page::place(*m_btnOK, QRect(160, 108, 80, 26));
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
}

void StartSessionViewingDirectionWidget::changeEvent(QEvent* event)
{
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void StartSessionViewingDirectionWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isReturnReachable(m_btnOK))
            onBtnOkClicked();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}
