#include "ui/start/StartSessionAuthenticationFailedWidget.h"

#include "controller/AccountState.h"
#include "controller/Orv.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomLineEdit.h"
#include "ui/start/FormGeometry.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

using start::form::place;

namespace {

/// A long translation shrinks the button's font rather than being cut off.
void fitButtonText(QPushButton& button)
{
    constexpr int kMargin = 28;
    constexpr int kSmallestPoints = 6;
    QFont font = button.font();
    while (font.pointSize() > kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(button.text()) + kMargin > button.width())
        font.setPointSize(font.pointSize() - 1);
    button.setFont(font);
}

} // namespace

StartSessionAuthenticationFailedWidget::StartSessionAuthenticationFailedWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_lblRow1(new QLabel(this))
    , m_lblRow2(new QLabel(this))
    , m_btnForgottenPass(new QPushButton(this))
    , m_line(new QFrame(this))
    , m_lblUsername(new QLabel(this))
    , m_editUsername(new QCustomLineEdit(this))
    , m_lblPassword(new QLabel(this))
    , m_editPassword(new QCustomLineEdit(this))
    , m_lblForgotPass(new QLabel(this))
    , m_lblYourName(new QLabel(this))
    , m_editYourname(new QCustomLineEdit(this))
    , m_btnOk(new QPushButton(this))
{
    setObjectName(QStringLiteral("StartSessionAuthenticationFailedWidget"));
    const std::pair<QObject*, const char*> names[] = {
        {m_lblRow1, "m_lblRow1"},
        {m_lblRow2, "m_lblRow2"},
        {m_btnForgottenPass, "m_btnForgottenPass"},
        {m_line, "line"},
        {m_lblUsername, "m_lblUsername"},
        {m_editUsername, "m_editUsername"},
        {m_lblPassword, "m_lblPassword"},
        {m_editPassword, "m_editPassword"},
        {m_lblForgotPass, "m_lblForgotPass"},
        {m_lblYourName, "m_lblYourName"},
        {m_editYourname, "m_editYourname"},
        {m_btnOk, "m_btnOk"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1StringView(name));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    for (QLabel* label : {m_lblUsername, m_lblPassword, m_lblYourName})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblForgotPass->setTextFormat(Qt::RichText);
    m_lblForgotPass->setOpenExternalLinks(true);
    m_editPassword->setEchoMode(QLineEdit::Password);
    setTabOrder(m_editUsername, m_editPassword);
    setTabOrder(m_editPassword, m_editYourname);
    setTabOrder(m_editYourname, m_btnOk);
    setTabOrder(m_btnOk, m_btnForgottenPass);
    setupObjectsWithScaleFactorDPI();

    m_editYourname->setText(m_orv.account().screenName());
    m_editUsername->setText(m_orv.account().authInfo().login());
    m_editPassword->setFocus();
    m_btnForgottenPass->hide();
    connect(m_btnOk, &QPushButton::clicked, this, &StartSessionAuthenticationFailedWidget::onBtnOk);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionAuthenticationFailedWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    connect(m_btnForgottenPass, &QPushButton::clicked, this,
            &StartSessionAuthenticationFailedWidget::onBtnForgotPassword);
    retranslate();
}

void StartSessionAuthenticationFailedWidget::setReasonCode(ReasonCode reason)
{
    const QString red = QStringLiteral("background-color: red; color: white");
    switch (reason) {
    case PASSWORD_INCORRECT:
        m_lblRow1->setText(tr("This password is incorrect."));
        m_lblRow2->setText(tr("Please check your password."));
        m_editPassword->setStyleSheet(red);
        m_btnForgottenPass->show();
        break;
    case USERNAME_INCORRECT:
        m_lblRow1->setText(tr("The session could not be started."));
        m_lblRow2->setText(tr("This username is incorrect."));
        m_editUsername->setStyleSheet(red);
        m_btnForgottenPass->hide();
        break;
    }
}

void StartSessionAuthenticationFailedWidget::retranslate()
{
    m_frTitle->setTitle(tr("Start Session"));
    m_lblRow1->setText(tr("This password is incorrect."));
    m_lblRow2->setText(tr("Please check your password."));
    m_btnForgottenPass->setText(tr("Click here if you forgot your password."));
    fitButtonText(*m_btnForgottenPass);
    m_lblUsername->setText(tr("Username"));
    m_lblPassword->setText(tr("Password"));
    m_lblForgotPass->setText(tr("<a href=\"[url]\">Forgot your password?</a>")
                                 .replace(QStringLiteral("[url]"), forgotPasswordPage().toHtmlEscaped()));
    m_lblYourName->setText(tr("Your Name"));
    m_btnOk->setText(tr("OK"));
}

void StartSessionAuthenticationFailedWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(QSize(kWidth, kHeight)));
    place(*m_frTitle, {0, 0, 250, 23});
    place(*m_lblRow1, {19, 30, 231, 20});
    place(*m_lblRow2, {19, 50, 231, 20});
    place(*m_btnForgottenPass, {10, 72, 230, 23});
    place(*m_line, {0, 100, 250, 16});
    place(*m_lblUsername, {1, 120, 86, 20});
    place(*m_editUsername, {90, 120, 150, 20});
    place(*m_lblPassword, {0, 165, 86, 20});
    place(*m_editPassword, {90, 165, 150, 20});
    place(*m_lblForgotPass, {90, 187, 161, 16});
    place(*m_lblYourName, {0, 209, 86, 20});
    place(*m_editYourname, {90, 209, 150, 20});
    place(*m_btnOk, {80, 237, 71, 24});
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void StartSessionAuthenticationFailedWidget::onBtnOk()
{
    const QString displayName = m_editYourname->text().trimmed();
    const QString login = m_editUsername->text().trimmed();
    const QString password = m_editPassword->text();
    // The server refused the login: what the user entered now replaces it, and an empty field means no account.
    const AccountAuthInfo credentials = AccountAuthInfo::fromPlainPassword(login, password);
    m_orv.account().setAuthInfo(credentials);
    ConfigurationManager& settings = m_orv.configuration();
    if (settings.getSaveAccountInfo()) {
        settings.setAccountAuthInfo(credentials);
        settings.setAccountDisplayName(displayName);
    }
    settings.getProfileStore().loadProfiles();
    leave();
}

void StartSessionAuthenticationFailedWidget::onBtnClose()
{
    leave();
}

void StartSessionAuthenticationFailedWidget::onBtnForgotPassword()
{
    QDesktopServices::openUrl(QUrl(forgotPasswordPage()));
}

QString StartSessionAuthenticationFailedWidget::forgotPasswordPage() const
{
    return TextTemplates::Instance()->appendUilangToURL(m_orv.configuration().getWebSiteAddress() +
                                                        QStringLiteral("/jump/forgotpassword"));
}

void StartSessionAuthenticationFailedWidget::leave()
{
    m_panel.hidePanel();
    emit returnToInstantSessions();
}

void StartSessionAuthenticationFailedWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onBtnOk();
    // Every other key is swallowed.
}

void StartSessionAuthenticationFailedWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}
