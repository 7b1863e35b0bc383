#include "ui/settings/ProxyAuthenticationRequestDialog.h"

#include "settings/ProxyInfo.h"
#include "ui/shell/DPI.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

/// The form is laid out at 96 DPI in this size.
constexpr QSize kFormSize{315, 301};

} // namespace

ProxyAuthenticationRequestDialog::ProxyAuthenticationRequestDialog(QWidget* parent, const QString& proxyText,
                                                                   int proxyType, bool domainWanted)
    : QDialog(parent)
    , m_lblTitle(new QLabel(this))
    , m_lblProxyInfo(new QLabel(this))
    , m_lblDescription(new QLabel(this))
    , m_lblProxyUsername(new QLabel(this))
    , m_editProxyUsername(new QCustomLineEdit(this))
    , m_lblProxyPassword(new QLabel(this))
    , m_editProxyPassword(new QCustomLineEdit(this))
    , m_lblDomain(new QLabel(this))
    , m_editDomain(new QCustomLineEdit(this))
    , m_lblErrorEmptyUsernamePassword(new QLabel(this))
    , m_btnOk(new QPushButton(this))
    , m_btnCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("ProxyAuthenticationRequestDialog"));
    const std::pair<QObject*, const char*> names[] = {
        {m_lblTitle, "m_lblTitle"},
        {m_lblProxyInfo, "m_lblProxyInfo"},
        {m_lblDescription, "m_lblDescription"},
        {m_lblProxyUsername, "m_lblProxyUsername"},
        {m_editProxyUsername, "m_editProxyUsername"},
        {m_lblProxyPassword, "m_lblProxyPassword"},
        {m_editProxyPassword, "m_editProxyPassword"},
        {m_lblDomain, "m_lblDomain"},
        {m_editDomain, "m_editDomain"},
        {m_lblErrorEmptyUsernamePassword, "m_lblErrorEmptyUsernamePassword"},
        {m_btnOk, "m_btnOk"},
        {m_btnCancel, "m_btnCancel"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1StringView(name));
    for (QLabel* label : {m_lblTitle, m_lblProxyInfo, m_lblDescription, m_lblErrorEmptyUsernamePassword})
        label->setTextFormat(Qt::PlainText);
    m_lblTitle->setWordWrap(true);
    m_lblDescription->setWordWrap(true);
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : {m_lblProxyUsername, m_lblProxyPassword, m_lblDomain})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editProxyPassword->setEchoMode(QLineEdit::Password);
    m_lblErrorEmptyUsernamePassword->setStyleSheet(QStringLiteral("color:red"));
    m_lblErrorEmptyUsernamePassword->setAlignment(Qt::AlignCenter);
    m_btnOk->setDefault(true);
    setTabOrder(m_editProxyUsername, m_editProxyPassword);
    setTabOrder(m_editProxyPassword, m_editDomain);
    setTabOrder(m_editDomain, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);

    setWindowTitle(QCoreApplication::translate("QObject", "Nevaro"));
    setupObjectsWithScaleFactorDPI();
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    m_lblProxyInfo->setText(proxyText);

    // SOCKS4 sends a user name only; SOCKS5 has no domain.
    m_editProxyPassword->setEnabled(proxyType != ProxyInfo::PT_SOCKS4);
    m_editDomain->setEnabled(proxyType != ProxyInfo::PT_SOCKS4 && proxyType != ProxyInfo::PT_SOCKS5);
    if (!domainWanted) {
        m_lblDomain->hide();
        m_editDomain->hide();
    }
    m_lblErrorEmptyUsernamePassword->hide();
    connect(m_btnOk, &QPushButton::clicked, this, &ProxyAuthenticationRequestDialog::onBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &ProxyAuthenticationRequestDialog::onBtnCancel);
    retranslate();
}

void ProxyAuthenticationRequestDialog::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(kFormSize));
    const std::pair<QWidget*, QRect> places[] = {
        {m_lblTitle, {10, 10, 290, 30}},
        {m_lblProxyInfo, {10, 50, 290, 16}},
        {m_lblDescription, {10, 80, 290, 81}},
        {m_lblProxyUsername, {10, 172, 110, 16}},
        {m_editProxyUsername, {130, 170, 150, 20}},
        {m_lblProxyPassword, {10, 200, 110, 16}},
        {m_editProxyPassword, {130, 198, 150, 20}},
        {m_lblDomain, {10, 228, 110, 16}},
        {m_editDomain, {130, 226, 150, 20}},
        {m_lblErrorEmptyUsernamePassword, {10, 250, 290, 16}},
        {m_btnOk, {100, 266, 81, 23}},
        {m_btnCancel, {190, 266, 81, 23}},
    };
    for (const auto& [widget, geometry] : places)
        widget->setGeometry(tools::DPI::scaled(geometry));
}

QString ProxyAuthenticationRequestDialog::userName() const
{
    return m_editProxyUsername->text();
}

QString ProxyAuthenticationRequestDialog::password() const
{
    return m_editProxyPassword->text();
}

QString ProxyAuthenticationRequestDialog::domain() const
{
    return m_editDomain->text();
}

void ProxyAuthenticationRequestDialog::onBtnOk()
{
    // Blanks count as text: some proxies take them. A SOCKS4 proxy knows no password, so its box is not asked for.
    const bool passwordGiven = !m_editProxyPassword->isEnabled() || !m_editProxyPassword->text().isEmpty();
    if (!m_editProxyUsername->text().isEmpty() && passwordGiven) {
        accept();
        return;
    }
    // Stays shown until the dialog closes, also once the boxes are filled.
    m_lblErrorEmptyUsernamePassword->show();
}

void ProxyAuthenticationRequestDialog::onBtnCancel()
{
    reject();
}

void ProxyAuthenticationRequestDialog::done(int result)
{
    // Escape and the window's close button end here too: whatever was typed is not handed on.
    if (result == QDialog::Rejected) {
        m_editProxyUsername->clear();
        m_editProxyPassword->clear();
        m_editDomain->clear();
    }
    QDialog::done(result);
}

void ProxyAuthenticationRequestDialog::retranslate()
{
    m_lblTitle->setText(tr("This proxy requires authentication"));
    m_lblDescription->setText(tr("Your proxy or Internet access is password-protected.\n\nPlease enter the name and "
                                 "password you use to connect to the Internet or log into Windows."));
    m_lblProxyUsername->setText(tr("Proxy Username"));
    m_lblProxyPassword->setText(tr("Proxy Password"));
    m_lblDomain->setText(tr("Domain"));
    m_lblErrorEmptyUsernamePassword->setText(tr("Incorrect username or password."));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

void ProxyAuthenticationRequestDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
