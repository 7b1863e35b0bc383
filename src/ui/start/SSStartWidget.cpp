#include "ui/start/SSStartWidget.h"

#include "settings/ConfigurationManager.h"
#include "ui/shell/DPI.h"
#include "ui/shell/Tools.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionPanel.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kFormHeight = 75;
/// Longer names are cut to `kShortNameLength` characters and "...".
constexpr int kLongestShownName = 23;
constexpr int kShortNameLength = 20;
constexpr int kLicenseeFontPoints = 8;

} // namespace

SSStartWidget::SSStartWidget(StartSessionPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_btnStartSession(new QPushButton(this))
    , m_frLicense(new QFrame(this))
    , m_lblSplitterLicense(new QFrame(m_frLicense))
    , m_lblLicenseeTxt(new QLabel(m_frLicense))
    , m_lblLicensee(new QLabel(m_frLicense))
    , m_fullHeight(tools::DPI::scaledWidth(kFormHeight))
{
    setObjectName(QStringLiteral("SSStartWidget"));
    m_btnStartSession->setObjectName(QStringLiteral("m_btnStartSession"));
    m_frLicense->setObjectName(QStringLiteral("m_frLicense"));
    m_lblSplitterLicense->setObjectName(QStringLiteral("m_lblSplitterLicense"));
    m_lblLicenseeTxt->setObjectName(QStringLiteral("m_lblLicenseeTxt"));
    m_lblLicensee->setObjectName(QStringLiteral("m_lblLicensee"));
    m_lblSplitterLicense->setFrameShape(QFrame::HLine);
    m_lblSplitterLicense->setProperty("class", QStringLiteral("divider"));
    m_lblSplitterLicense->setStyleSheet(QStringLiteral("background-color: #d5dde5; border: none;"));
    m_lblLicenseeTxt->setWordWrap(true);
    m_lblLicensee->setWordWrap(true);
    m_lblLicensee->setTextFormat(Qt::PlainText);
    QFont font = m_lblLicensee->font();
    font.setPointSize(kLicenseeFontPoints);
    m_lblLicensee->setFont(font);

    setFixedSize(tools::DPI::scaledWidth(start_page::kWidth), m_fullHeight);
    start_page::place(*m_btnStartSession, QRect(10, 6, 130, 26));
    start_page::place(*m_frLicense, QRect(0, 36, 250, 40));
    m_lblSplitterLicense->setGeometry(0, 0, tools::DPI::scaledWidth(250), tools::DPI::scaledHeight(2));
    start_page::place(*m_lblLicenseeTxt, QRect(10, 2, 102, 36));
    start_page::place(*m_lblLicensee, QRect(112, 2, 133, 36));
    m_lblLicenseeTxt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblLicensee->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_btnStartSession->setEnabled(panel.isStartButtonEnabled());
    retranslate();
    connect(m_btnStartSession, &QPushButton::clicked, this, &SSStartWidget::startClicked);
    updateLicensee();
}

void SSStartWidget::enableStartButton()
{
    m_btnStartSession->setEnabled(true);
}

void SSStartWidget::disableStartButton()
{
    m_btnStartSession->setEnabled(false);
}

void SSStartWidget::setStartButtonFocus()
{
    m_btnStartSession->setFocus(Qt::OtherFocusReason);
}

void SSStartWidget::onProfileListChanged()
{
    m_btnStartSession->setEnabled(!m_panel.isProfileListEmpty());
    updateLicensee();
}

void SSStartWidget::updateLicensee()
{
    const QString name = m_panel.orv().configuration().getProfileStore().getAccountHolder();
    if (name.trimmed().isEmpty()) {
        m_frLicense->hide();
        m_lblLicensee->clear();
        setFixedSize(width(), m_fullHeight - m_frLicense->height());
        return;
    }
    m_frLicense->show();
    m_lblLicensee->setText(Tools::breakableAtAddressSign(
        name.size() <= kLongestShownName ? name : name.left(kShortNameLength) + QStringLiteral("...")));
    setFixedSize(width(), m_fullHeight);
}

void SSStartWidget::retranslate()
{
    m_btnStartSession->setText(tr("Start Session"));
    m_lblLicenseeTxt->setText(tr("Account Holder:"));
}

void SSStartWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
