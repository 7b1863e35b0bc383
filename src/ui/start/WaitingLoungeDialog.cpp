/*
 * Shows a viewer the facts, call text and picture of a meeting while its join waits. The
 * controller's signals drive it: setSessionInfo stores the description as XML text, open requests
 * the dial-in list and shows the window after a short delay, and the end of the waiting hides it.
 * Nothing parsed is kept: field reads the stored text whenever a value is needed, so the
 * description must arrive before open. The dial-in request ends in onCommThreadResponse, which
 * refreshes the call text, or in onCommThreadError, which may repeat it.
 */
#include "ui/start/WaitingLoungeDialog.h"

#include "audio/ui/TelcoList.h"
#include "base/Convert.h"
#include "base/Log.h"
#include "base/XMLItem.h"
#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "controller/WebServiceHost.h"
#include "scheduler/TextTemplates.h"
#include "session/wire/Text.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/DPI.h"
#include "ui/shell/QCustomTextEdit.h"
#include "ui/shell/Tools.h"
#include "ui/start/FactLabel.h"
#include "ui/start/FormGeometry.h"
#include "ui/start/WaitingLoungeText.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"
#include "web/DownloadManager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

using start::form::place;

namespace {

// A join that stops waiting within this time never shows the lounge, because open checks the state
// again when the delay ends.
constexpr int kOpenDelayMs = 350;
constexpr QRgb kPleaseWaitColour = qRgb(98, 117, 142);
const char* const kDefaultPicture = ":/images/waitinglounge.svg";

QString appName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

QPixmap defaultPicture(const QSize& size)
{
    QSvgRenderer renderer(QString::fromLatin1(kDefaultPicture));
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

// Plain text is forced because topic and organizer come from the meeting's description: markup in
// them is shown as typed, not interpreted.
template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const char* name, int points, bool bold)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

// The order of the later steps matters. Geometry is set before showCallInfo and defaultPicture,
// which read it, and the rows are filled before setMacLabelProperties and retranslate, which walk
// m_captions. Registration comes last, when the widgets that the callbacks use exist.
WaitingLoungeDialog::WaitingLoungeDialog(Orv& orv, DownloadManager* downloads, QWidget* parent)
    : QDialog(parent)
    , m_orv(orv)
    , m_downloads(downloads)
    , m_pictures(orv.configuration().getFolderSettings().getBinDir())
    , m_lblPicture(new QLabel(this))
    , m_frSessionInformation(new QFrame(this))
    , m_lblPleaseWait(makeLabel(this, "m_lblPleaseWait", 14, false))
    , m_lblSessionNotStarted(makeLabel(this, "m_lblSessionNotStarted", 10, true))
    , m_lblInformation(makeLabel(this, "m_lblInformation", 10, true))
    , m_lblConfereneceCallInfo(makeLabel(this, "m_lblConfereneceCallInfo", 10, true))
    , m_frameCallInfo(new QFrame(this))
    , m_editCallInfo(new QCustomTextEdit(m_frameCallInfo))
{
    setObjectName(QStringLiteral("WaitingLoungeClass"));
    m_lblPicture->setObjectName(QStringLiteral("m_lblPicture"));
    m_lblPicture->setAlignment(Qt::AlignCenter);
    m_frSessionInformation->setObjectName(QStringLiteral("m_frSessionInformation"));
    m_frSessionInformation->setFrameShape(QFrame::StyledPanel);
    m_frSessionInformation->setFrameShadow(QFrame::Raised);
    m_frSessionInformation->setProperty("class", QStringLiteral("framecontainter waitinglounge"));
    m_frameCallInfo->setObjectName(QStringLiteral("m_frameCallInfo"));
    m_frameCallInfo->setFrameShape(QFrame::StyledPanel);
    m_frameCallInfo->setFrameShadow(QFrame::Raised);
    m_frameCallInfo->setProperty("class", QStringLiteral("textboxframe waitinglounge"));
    m_editCallInfo->setObjectName(QStringLiteral("m_editCallInfo"));
    m_editCallInfo->setReadOnly(true);
    m_editCallInfo->setProperty("class", QStringLiteral("textbox waitinglounge"));

    // The fact rows: caption and value, one every 22 pixels.
    struct Row {
        const char* caption;
        const char* value;
        QLabel** target;
    };
    // Each target is the member that receives the row's value label, so these pointers are set in
    // the loop below and not in the initializer list. The captions in retranslate and the values
    // in setupObjectsWithScaleFactorDPI are matched by index and must keep this order.
    const Row rows[] = {
        {"m_lblTopic", "m_lblTopicVar", &m_lblTopicVar},
        {"m_lblOrganizer", "m_lblOrganizerVar", &m_lblOrganizerVar},
        {"m_lblParticipant", "m_lblParticipantVar", &m_lblParticipantVar},
        {"m_lblStart", "m_lblStartVar", &m_lblStartVar},
        {"m_lblTimeZone", "m_lblTimeZoneVar", &m_lblTimeZoneVar},
        {"m_lblDuration", "m_lblDurationVar", &m_lblDurationVar},
        {"m_lblSessionID", "m_lblSessionIDVar", &m_lblSessionIDVar},
    };
    for (const Row& row : rows) {
        // The last row, the key, stands at the top of its place; the others in its middle.
        const Qt::Alignment vertical = row.target == &m_lblSessionIDVar ? Qt::AlignTop : Qt::AlignVCenter;
        QLabel* caption = makeLabel(m_frSessionInformation, row.caption, 10, false);
        caption->setAlignment(Qt::AlignRight | vertical);
        caption->setWordWrap(true);
        m_captions.append(caption);
        // A value longer than its place (an organizer's long name) ends in an ellipsis and shows whole as a tip.
        *row.target = makeLabel<FactLabel>(m_frSessionInformation, row.value, 10, true);
        (*row.target)->setAlignment(Qt::AlignLeft | vertical);
    }
    m_lblPleaseWait->setWordWrap(true);
    m_lblInformation->setWordWrap(true);
    m_lblInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setupObjectsWithScaleFactorDPI();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(appName());
    setMacLabelProperties();
    showCallInfo(false);
    retranslate();
    m_picture = defaultPicture(m_lblPicture->size());
    m_lblPicture->setPixmap(m_picture);

    m_orv.webServiceHost().setWaitingLounge(this);
    if (m_downloads)
        m_downloads->setWaitingLounge(this);
    connect(&m_orv, &Orv::waitingLoungeSessionInfo, this, &WaitingLoungeDialog::setSessionInfo);
    connect(&m_orv, &Orv::waitingForOrganizer, this, &WaitingLoungeDialog::open);
    // Hidden, not closed: closing a visible lounge runs closeEvent, which leaves the session, and
    // a join that has just gone through must survive this.
    connect(&m_orv, &Orv::waitingForPresenterChanged, this, [this](bool waiting) {
        if (!waiting)
            hide();
    });
    connect(&m_orv, &Orv::clearSessionPanels, this, [this] { hide(); });
}

WaitingLoungeDialog::~WaitingLoungeDialog()
{
    m_orv.webServiceHost().setWaitingLounge(nullptr);
    if (m_downloads)
        m_downloads->setWaitingLounge(nullptr);
}

// Only stores the text; the labels change at the next update or updateInfo. An empty report keeps
// the last description.
void WaitingLoungeDialog::setSessionInfo(const QString& xml)
{
    if (!xml.isEmpty())
        m_sessionXml = xml;
}

// Parses the whole stored text again at each call. Text that does not parse gives an empty string,
// just as a missing element does, so callers have one case to handle.
QString WaitingLoungeDialog::field(const char* name) const
{
    XMLItem session;
    if (!session.parse(m_sessionXml.toUtf8().constData()))
        return {};
    return QString::fromUtf8(session[name].m_value.c_str());
}

bool WaitingLoungeDialog::flag(const char* name) const
{
    const QString text = field(name).toLower();
    return text == QLatin1StringView("yes") || text == QLatin1StringView("true") || text == QLatin1StringView("1");
}

// Hides QWidget::update(): a call on this type reloads the content instead of scheduling a
// repaint.
void WaitingLoungeDialog::update()
{
    updateImage();
    updateInfo();
}

// Starts a waiting period. The retry count and the record of requested pictures are cleared before
// new requests go out. The dial-in list is asked for ahead of the delay, so its answer may arrive
// while the window is still hidden. A call while the lounge is visible changes nothing, so
// repeated reports do not restart the retries.
void WaitingLoungeDialog::open()
{
    if (isVisible())
        return;
    m_telcoRetryCount = 0;
    m_pictures.newWaitingPeriod();
    m_orv.onGetTelcoListForWaitingLounge(retrieveSessionKeyForTelcoListRequest(), m_telcoRetryCount);
    // The waiting may have ended during the delay, so the state is checked again. With this as
    // context, Qt drops the call if the dialog is destroyed first.
    QTimer::singleShot(kOpenDelayMs, this, [this] {
        if (!m_orv.lifecycle().state().waitingForPresenter)
            return;
        update();
        show();
        raise();
        activateWindow();
    });
}

QString WaitingLoungeDialog::meetingCallText() const
{
    if (!flag("include_call_info"))
        return QStringLiteral(" ");
    QString text = tools::Text::decode(field("call_info"));
    text.replace(QStringLiteral("<session_key>"), field("key"));
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// The key parameter serves only the program's own template, which gets it as given, with or
// without dashes. With use_external_call_info set, meetingCallText reads the key from the
// description instead.
QString WaitingLoungeDialog::callText(const QString& key) const
{
    if (flag("use_external_call_info"))
        return meetingCallText();
    const QString telcoPage = TextTemplates::Instance()->appendUilangToURL(m_orv.configuration().getWebSiteAddress() +
                                                                           QStringLiteral("/jump/telco"));
    QString text = TextTemplates::Instance()->getCallInfo(true, false);
    text.replace(QStringLiteral("<url_telco>"), telcoPage);
    text.replace(QStringLiteral("<session_key>"), key);
    return text;
}

void WaitingLoungeDialog::applyCallText(const QString& key)
{
    const QString text = callText(key);
    // The meeting's text comes from outside: shown as it stands, never as markup.
    m_editCallInfo->setPlainText(text);
    // A meeting without call text of its own shows a blank one: the area opens all the same, the numbers being there.
    showCallInfo(flag("include_call_info") && !text.isEmpty() && TelcoList::Instance()->m_hasTelcoList);
}

// The title is set again here because it is translated and this method also runs after a language
// change. Missing texts become one space through orBlank.
void WaitingLoungeDialog::updateInfo()
{
    setWindowTitle(appName());
    const auto orBlank = [](const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; };
    const QString topic = orBlank(tools::Text::decode(field("topic")));
    const QString start = field("start_local_time");
    m_lblTopicVar->setText(WaitingLoungeText::elide(topic));
    m_lblOrganizerVar->setText(orBlank(tools::Text::decode(field("organizer"))));
    m_lblParticipantVar->setText(orBlank(m_orv.screenName()));
    m_lblStartVar->setText(orBlank(WaitingLoungeText::parseSessionTime(start, Tools::isAMPMClockFormatInUse())));
    m_lblTimeZoneVar->setText(WaitingLoungeText::elide(WaitingLoungeText::parseSessionTimeZone(start)));
    const int duration = Convert::str2int(String(field("duration").toUtf8().constData()));
    m_lblDurationVar->setText(orBlank(WaitingLoungeText::getDurationStr(duration)));
    const QString grouped = WaitingLoungeText::groupedKey(field("key"));
    m_lblSessionIDVar->setText(grouped);
    applyCallText(grouped);
}

QString WaitingLoungeDialog::retrieveSessionKeyForTelcoListRequest() const
{
    return field("key").remove(u'-');
}

// The window's height opens or closes the call area, whose widgets are not hidden. In unscaled
// units the closed height is the caption's top, 475, which cuts off everything from the caption
// down. Open, it is 585 - 472 + 475 = 588, leaving the same gap under the frame as between facts
// and caption. The geometry must be set first. The editor's enabled state records the choice for
// isCallInfoShown.
void WaitingLoungeDialog::showCallInfo(bool show)
{
    m_editCallInfo->setEnabled(show);
    const QRect frame = m_frameCallInfo->geometry();
    const QRect facts = m_frSessionInformation->geometry();
    const int captionTop = m_lblConfereneceCallInfo->geometry().top();
    setFixedHeight(show ? frame.bottom() - facts.bottom() + captionTop : captionTop);
}

bool WaitingLoungeDialog::isCallInfoShown() const
{
    return m_editCallInfo->isEnabled();
}

// Answers to other requests are ignored. A reason other than "Success" leaves the list as it was,
// but the call text is still applied, so a list already held can open the area.
void WaitingLoungeDialog::onCommThreadResponse(int code, XMLItem& answer)
{
    if (code != kTelcoListRequest)
        return;
    if (QString::fromUtf8(answer["reason"].m_value.c_str()) == QLatin1StringView("Success"))
        TelcoList::Instance()->extractInfoFromXML(answer);
    applyCallText(field("key"));
}

// Repeats a failed request only while no dial-in list is held. Each of the first ten errors
// schedules another try; the eleventh finds the count at 10, resets it and schedules nothing,
// which ends the series.
void WaitingLoungeDialog::onCommThreadError(int)
{
    logDebug("WaitingLoungeDialog::onCommThreadError %1", m_telcoRetryCount);
    if (TelcoList::Instance()->m_hasTelcoList)
        return;
    if (m_telcoRetryCount >= kMaxTelcoRetries) {
        m_telcoRetryCount = 0;
        return;
    }
    // The timer fires from the event loop, after the increment below, so the first repeat already
    // carries the count 1.
    QTimer::singleShot(kTelcoRetryDelayMs, this, &WaitingLoungeDialog::onTimerGetTelcoListForWaitingLounge);
    ++m_telcoRetryCount;
}

void WaitingLoungeDialog::onTimerGetTelcoListForWaitingLounge()
{
    m_orv.onGetTelcoListForWaitingLounge(retrieveSessionKeyForTelcoListRequest(), m_telcoRetryCount);
}

QString WaitingLoungeDialog::getFilePath() const
{
    return m_pictures.filePath(field("wl_url"));
}

// For a new address this draws the built-in picture and requests the download; a later call finds
// the stored file and shows that. The pending mark is set before the request, so it cannot
// overwrite a reset that the download's end brings.
void WaitingLoungeDialog::updateImage()
{
    const QString url = field("wl_url");
    const WaitingLoungePicture::Decision decision = m_pictures.verifyWlUrl(url);
    m_useDefaultPicture = !decision.useStored;
    if (decision.download) {
        m_picturePending = true;
        m_orv.commThreadController().commThread()->requestDownload(url, DownloadManager::DT_WAITING_LOUNGE);
    }
    const QSize label = m_lblPicture->size();
    if (m_useDefaultPicture) {
        m_picture = defaultPicture(label);
    } else {
        QPixmap stored;
        stored.load(m_pictures.filePath(url));
        const QSize fitted = WaitingLoungePicture::bestFit(stored.size(), label);
        m_picture =
            fitted == stored.size() ? stored : stored.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_lblPicture->setPixmap(m_picture);
}

// The index pairs these texts with the constructor's rows, so the array needs an entry for each
// row; a shorter one would be read past its end.
void WaitingLoungeDialog::retranslate()
{
    static const char* const captions[] = {
        QT_TR_NOOP("Topic:"),     QT_TR_NOOP("Organizer:"), QT_TR_NOOP("Participant:"), QT_TR_NOOP("Start:"),
        QT_TR_NOOP("Time Zone:"), QT_TR_NOOP("Duration:"),  QT_TR_NOOP("Session ID:")};
    for (qsizetype index = 0; index < m_captions.size(); ++index)
        m_captions[index]->setText(tr(captions[index]));
    m_lblPleaseWait->setText(tr("Please wait."));
    m_lblSessionNotStarted->setText(tr("The session has not started yet."));
    m_lblInformation->setText(tr("You will be connected automatically\nwhen the organizer starts the session."));
    m_lblConfereneceCallInfo->setText(tr("Conference Call Information"));
}

// The last fact row starts at 3 + 22 * 6 = 135 and ends at 155, inside the frame's 157. The full
// height set here lasts only until showCallInfo sets its own.
void WaitingLoungeDialog::setupObjectsWithScaleFactorDPI()
{
    setFixedWidth(tools::DPI::scaledWidth(kWidth));
    setFixedHeight(tools::DPI::scaledHeight(kHeight));
    place(*m_lblPicture, {10, 10, 600, 294});
    place(*m_frSessionInformation, {10, 316, 322, 157});
    for (qsizetype index = 0; index < m_captions.size(); ++index) {
        const int y = 3 + 22 * int(index);
        place(*m_captions[index], {4, y, 120, 20});
    }
    const QList<QLabel*> values = {m_lblTopicVar,    m_lblOrganizerVar, m_lblParticipantVar, m_lblStartVar,
                                   m_lblTimeZoneVar, m_lblDurationVar,  m_lblSessionIDVar};
    for (qsizetype index = 0; index < values.size(); ++index)
        place(*values[index], {130, 3 + 22 * int(index), 190, 20});
    place(*m_lblPleaseWait, {356, 316, 261, 51});
    place(*m_lblSessionNotStarted, {356, 372, 261, 21});
    place(*m_lblInformation, {356, 397, 261, 81});
    place(*m_lblConfereneceCallInfo, {10, 475, 601, 16});
    place(*m_frameCallInfo, {9, 493, 603, 93});
    place(*m_editCallInfo, {1, 1, 601, 91});
}

void WaitingLoungeDialog::setMacLabelProperties()
{
    const QString big = QStringLiteral("mac label_big");
    for (QLabel* caption : std::as_const(m_captions))
        if (caption->objectName() != QLatin1StringView("m_lblTimeZone"))
            caption->setProperty("class", big);
    for (QLabel* label : {m_lblSessionNotStarted, m_lblInformation, m_lblConfereneceCallInfo})
        label->setProperty("class", big);
    m_lblPleaseWait->setProperty("class", QStringLiteral("mac wl_lbl_pleasewait"));
    // The mask drops the alpha byte that qRgb sets to 255, leaving six hex digits: 98, 117, 142
    // give #62758e.
    m_lblPleaseWait->setStyleSheet(
        QStringLiteral("color: #%1;").arg(kPleaseWaitColour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

void WaitingLoungeDialog::closeEvent(QCloseEvent* event)
{
    // The viewer stops waiting: the join is left, and that is no failure to report. A lounge out of sight has no
    // join to leave (the program's quit closes it too).
    if (isVisible()) {
        m_orv.lifecycle().clearJoiningFlag();
        m_orv.leaveSession();
    }
    // Not the dialog's own handling, which rejects, and a rejection closes: the second close would be refused and
    // the lounge would stay open.
    QWidget::closeEvent(event);
}

// Routed through close() so that closeEvent runs, which is where a pending join is left.
void WaitingLoungeDialog::reject()
{
    // Escape leaves, as closing does.
    close();
}

// New captions alone are not enough: the duration's words are translated when updateInfo builds
// the text, so the facts are built again too.
void WaitingLoungeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateInfo();
    }
    QDialog::changeEvent(event);
}
