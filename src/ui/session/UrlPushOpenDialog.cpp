/*
 * Shows a pushed link and, when the viewer agrees, passes it to the system's handler for web
 * addresses. setUrl keeps the text as it came and only displays it; nothing is judged until Yes or
 * a click on the link runs openLink. That sends the text through guessUrlFromString, opens the
 * result if it is valid, and closes the dialog either way. Translated texts can be set again at
 * any time, since the link label is rebuilt from m_url.
 */
#include "ui/session/UrlPushOpenDialog.h"

#include "ui/session/SessionDialogLook.h"
#include "ui/shell/Tools.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

bool isWebScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
}

} // namespace

UrlPushOpenDialog::UrlPushOpenDialog(QWidget* parent)
    : QDialog(parent)
    , m_lblInfo(new QLabel(this))
    , m_lblLink(new QLabel(this))
    , m_btnYes(new QPushButton(this))
    , m_btnNo(new QPushButton(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("UrlPushOpenDialog"));
    m_lblInfo->setObjectName(QStringLiteral("m_lblInfo"));
    m_lblLink->setObjectName(QStringLiteral("m_lblLink"));
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));
    // Closing destroys the dialog, so it must be created with new, and a plain pointer kept
    // elsewhere dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_lblInfo->setWordWrap(true);
    m_lblLink->setTextFormat(Qt::RichText);
    m_lblLink->setWordWrap(true);
    m_btnYes->setDefault(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_lblInfo, 0, 0, 1, 3);
    layout->addWidget(m_lblLink, 1, 0, 1, 3);
    // Column 0 takes the spare width, which pushes the two buttons to the right edge.
    layout->setColumnStretch(0, 1);
    layout->addWidget(m_btnYes, 2, 1);
    layout->addWidget(m_btnNo, 2, 2);
    setFixedWidth(360);
    retranslate();
    // The address carried by the signal is ignored: link and button both open the stored text, not
    // a copy that went through HTML.
    connect(m_lblLink, &QLabel::linkActivated, this, [this] { openLink(m_url); });
    connect(m_btnYes, &QPushButton::clicked, this, [this] { openLink(m_url); });
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::close);
}

void UrlPushOpenDialog::setUrl(const QString& url)
{
    m_url = url;
    updateUrlLabel();
}

void UrlPushOpenDialog::updateUrlLabel()
{
    // The link is the presenter's text: escaped, so it shows as it came and cannot bring markup of its own.
    const QString escaped = m_url.toHtmlEscaped();
    m_lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped, escaped));
    m_lblLink->setToolTip(Tools::plainTooltip(m_url));
}

// Letters followed by a colon count as a scheme, so the text is parsed as it stands. Otherwise a
// dot marks a host name: a.b/c gets http, while ftp.a.b gets ftp because of its first part. A bare
// word such as intranet parses without a scheme and becomes the host of an http address.
QUrl UrlPushOpenDialog::guessUrlFromString(const QString& text)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression kScheme(QStringLiteral("^[a-zA-Z]+:.*"));
    QUrl url;
    if (kScheme.match(trimmed).hasMatch()) {
        url = QUrl::fromEncoded(trimmed.toUtf8(), QUrl::TolerantMode);
    } else if (trimmed.contains(QLatin1Char('.'))) {
        const QString prefix = trimmed.section(QLatin1Char('.'), 0, 0).toLower();
        const QString scheme = prefix == QLatin1String("ftp") ? QStringLiteral("ftp") : QStringLiteral("http");
        url = QUrl::fromEncoded((scheme + QStringLiteral("://") + trimmed).toUtf8(), QUrl::TolerantMode);
    } else {
        url = QUrl::fromEncoded(text.toUtf8(), QUrl::TolerantMode);
        if (url.scheme().isEmpty())
            url = QUrl::fromEncoded(QByteArray("http://") + text.toUtf8(), QUrl::TolerantMode);
    }
    // Every branch passes this check. A path like C:\dir parses with the scheme c and is refused,
    // and so is a web scheme without a host. The empty QUrl returned is invalid, which is what
    // openLink tests.
    if (!url.isValid() || !isWebScheme(url.scheme().toLower()) || url.host().isEmpty())
        return {};
    return url;
}

void UrlPushOpenDialog::openLink(const QString& text)
{
    const QUrl url = guessUrlFromString(text);
    if (url.isValid())
        QDesktopServices::openUrl(url);
    // Also reached when the text was refused, so the dialog then ends without opening anything or
    // saying why.
    close();
}

void UrlPushOpenDialog::retranslate()
{
    setWindowTitle(QObject::tr("Nevaro"));
    m_lblInfo->setText(tr("The presenter has sent you the following link.\nDo you wish to open this link in your "
                          "browser?"));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
    // The constructor calls this before there is a link; the label then stays empty instead of
    // holding an empty anchor.
    if (!m_url.isEmpty())
        updateUrlLabel();
}

void UrlPushOpenDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
