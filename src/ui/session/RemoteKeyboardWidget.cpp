/*
 * Offers three key combinations as buttons and sends the chosen one to the presenter as a number.
 * The platform string decides the labels, whether the buttons can be pressed and whether the help
 * balloon is handed out. Labels therefore come from setRemotePlatform(), not from retranslate(),
 * and a language change has to run both. Positions are set by hand from DPI-scaled numbers,
 * without a layout.
 */
#include "ui/session/RemoteKeyboardWidget.h"

#include "controller/Orv.h"
#include "session/wire/MessageIds.h"
#include "session/wire/WireNumbers.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"

#include <QEvent>
#include <QPushButton>

RemoteKeyboardWidget::RemoteKeyboardWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_btnCtrlShiftEsc(new QPushButton(this))
    , m_btnAltEsc(new QPushButton(this))
    , m_btnWinE(new QPushButton(this))
{
    setObjectName(QStringLiteral("RemoteKeyboardWndClass"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_btnCtrlShiftEsc->setObjectName(QStringLiteral("m_btnCtrlShiftEsc"));
    m_btnAltEsc->setObjectName(QStringLiteral("m_btnAltEsc"));
    m_btnWinE->setObjectName(QStringLiteral("m_btnWinE"));
    // Three combinations side by side leave little room: the labels get the whole width of their buttons.
    for (QPushButton* button : {m_btnCtrlShiftEsc, m_btnAltEsc, m_btnWinE})
        button->setStyleSheet(QStringLiteral("padding-left: 0px; padding-right: 0px;"));
    setupObjectsWithScaleFactorDPI();
    // The number belongs to the button, not to its label: the first button sends 3 whether it
    // reads Ctrl+Shift+Esc or Super+K.
    connect(m_btnCtrlShiftEsc, &QPushButton::clicked, this, [this] { sendRemoteKeyEvent(3); });
    connect(m_btnAltEsc, &QPushButton::clicked, this, [this] { sendRemoteKeyEvent(1); });
    connect(m_btnWinE, &QPushButton::clicked, this, [this] { sendRemoteKeyEvent(2); });
    // Closing goes through the host, which knows the panel by its id; the widget does not hide
    // itself.
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, [this] { m_panel.host().hidePanel(m_panel.getID()); });
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    // The balloon receives its text when it is built, so changeEvent() builds another one after a
    // language change.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    retranslate();
    // Until the first remote-control notice names the presenter's platform, the buttons are those for Windows.
    setRemotePlatform(m_platform);
}

QString RemoteKeyboardWidget::getBalloonConfigItem() const
{
    return QString(ConfigurationKeys::BalloonTooltips::ITEM_SHOW_REMOTE_KEYBOARD);
}

// The placeholders stay in the translated text and are replaced afterwards; the two at the end
// become two line breaks.
QString RemoteKeyboardWidget::getTranslatedText() const
{
    return tr("You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported "
              "for Linux.[newline][newline]")
        .replace(QLatin1StringView("[newline]"), QLatin1StringView("<br/>"));
}

// The balloon exists for every platform but is handed out only for "l"; callers have to expect
// null.
IBalloonTooltip* RemoteKeyboardWidget::getBalloon() const
{
    return m_platform == QLatin1String("l") ? IPanelWidget::getBalloon() : nullptr;
}

// Relabels and enables the buttons. After "m", an unknown value such as "x" leaves the Super
// labels in place but disables the buttons. The constructor and changeEvent() pass m_platform
// itself to refresh the labels, which makes the assignment a harmless self-assignment.
void RemoteKeyboardWidget::setRemotePlatform(const QString& platform)
{
    m_platform = platform;
    const bool known = platform == QLatin1String("w") || platform == QLatin1String("m");
    if (platform == QLatin1String("w")) {
        m_btnCtrlShiftEsc->setText(tr("Ctrl+Shift+Esc"));
        m_btnAltEsc->setText(tr("Alt+Esc"));
        m_btnWinE->setText(tr("Win+E"));
    } else if (platform == QLatin1String("m")) {
        // The presenter plays these with the system key, which a Linux desktop calls Super.
        m_btnCtrlShiftEsc->setText(tr("Super+K"));
        m_btnAltEsc->setText(tr("Super+Tab"));
        m_btnWinE->setText(tr("Super+N"));
    } else if (platform == QLatin1String("l")) {
        for (QPushButton* button : {m_btnCtrlShiftEsc, m_btnAltEsc, m_btnWinE})
            button->setText(tr("n/a"));
    }
    for (QPushButton* button : {m_btnCtrlShiftEsc, m_btnAltEsc, m_btnWinE})
        button->setEnabled(known);
}

// The presenter is looked up at each click, so the message follows the role when it moves.
void RemoteKeyboardWidget::sendRemoteKeyEvent(unsigned long code)
{
    const auto presenter = m_orv.participants().getPresenter();
    if (!presenter)
        return;
    QByteArray bytes;
    // The payload is one 32-bit number. Where unsigned long has 64 bits the cast drops the upper
    // half, which the codes 1 to 4 used here do not need.
    session::communicator::channel::wire::appendUint32(bytes, static_cast<std::uint32_t>(code));
    m_orv.sendModuleMessage(session::communicator::channel::modules::MM_REMOTE_KEYBOARD_COMBINATIONS,
                            presenter->getId(), bytes);
}

void RemoteKeyboardWidget::retranslate()
{
    m_frTitle->setTitle(tr("Remote Keyboard Combinations"));
}

void RemoteKeyboardWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
        setRemotePlatform(m_platform);
    }
    IPanelWidget::changeEvent(event);
}

void RemoteKeyboardWidget::setupObjectsWithScaleFactorDPI()
{
    // Unscaled, the row fills the width exactly: 5 + 98 + 3 = 106, 106 + 68 + 3 = 177, and 177 +
    // 68 = 245 leaves a margin of 5 out of 250. A longer label needs room taken from its
    // neighbours.
    setFixedSize(tools::DPI::scaled(QSize(kWidth, kHeight)));
    m_frTitle->setGeometry(tools::DPI::scaled(QRect(0, 0, 250, 23)));
    m_btnCtrlShiftEsc->setGeometry(tools::DPI::scaled(QRect(5, 29, 98, 25)));
    m_btnAltEsc->setGeometry(tools::DPI::scaled(QRect(106, 29, 68, 25)));
    m_btnWinE->setGeometry(tools::DPI::scaled(QRect(177, 29, 68, 25)));
    // These are read back from the sizes just set and so are already scaled; they have to come
    // after the geometry calls.
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}
