/*
 * Decides what the participant rows' menu offers, then builds and shows that menu.
 * `RowMenuOffer::make` turns facts about the local user and one row into flags without touching a
 * widget; `prepare` applies the flags to the actions and stores the participant id; `popup` places
 * the menu. The actions are created once, in the constructor, and afterwards just shown, hidden,
 * enabled or retranslated. A triggered action reports the stored id, so `prepare` has to run
 * before `popup`, or the signals would name the previous participant.
 */
#include "ui/session/ParticipantRowMenu.h"

#include "ui/session/ParticipantSigns.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

/// Voice statuses, as the voice conference reports them.
enum Voice { NotInConference = 0, Open = 1, Muted = 2, Speaking = 3, ForceMuted = 4 };

constexpr double kMenuOpacity = 0.99;
/// The menu opens this far below the pointer.
constexpr int kBelowPointer = 10;

struct EntryText {
    ParticipantRowMenu::Entry entry;
    const char* objectName;
    const char* text;
};

// Menu order: the voice entries, the signs, then these four.
constexpr std::array<EntryText, 8> kEntries{{
    {ParticipantRowMenu::Entry::Unmute, "menuUnmute", QT_TRANSLATE_NOOP("ParticipantListWidget", "Unmute")},
    {ParticipantRowMenu::Entry::Mute, "menuMute", QT_TRANSLATE_NOOP("ParticipantListWidget", "Mute")},
    {ParticipantRowMenu::Entry::ForceMute, "menuForceMute", QT_TRANSLATE_NOOP("ParticipantListWidget", "Force-mute ")},
    {ParticipantRowMenu::Entry::MuteAll, "menuMuteAll",
     QT_TRANSLATE_NOOP("ParticipantListWidget", "Mute all except me")},
    {ParticipantRowMenu::Entry::Rename, "menuRename", QT_TRANSLATE_NOOP("ParticipantListWidget", "Rename")},
    {ParticipantRowMenu::Entry::Disconnect, "menuDisconnect", QT_TRANSLATE_NOOP("ParticipantListWidget", "Disconnect")},
    {ParticipantRowMenu::Entry::UrlPush, "menuUrlPush", QT_TRANSLATE_NOOP("ParticipantListWidget", "URL Push")},
    {ParticipantRowMenu::Entry::ChangeColor, "menuChangeColor",
     QT_TRANSLATE_NOOP("ParticipantListWidget", "Change color")},
}};

// Index in `kEntries` at which the signs are inserted: entries 0 to 3 stand above them, 4 to 7
// below. A new voice entry moves this boundary.
constexpr std::size_t kFirstAfterSigns = 4;

} // namespace

// The first matching role wins, so an organizer who also presents gets the organizer's branch.
// `base` tells whether the row may carry signs. Example: for an organizer, three rows and an
// ordinary participant's row, rename, disconnect and colour are offered but no signs, because
// `base` holds just for the organizer's row.
RowMenuOffer RowMenuOffer::make(const Facts& f)
{
    const bool ordinaryRow = !f.rowIsOrganizer && !f.rowIsPresenter;
    bool base = false;
    RowMenuOffer offer;
    if (f.localOrganizer) {
        base = f.rowIsOrganizer;
        offer.rename = true;
        offer.disconnect = f.rows >= 2 && ordinaryRow;
        offer.color = true;
    } else if (f.localIsPresenterRecord) {
        base = f.rowIsPresenter;
        offer.rename = f.rowIsPresenter && !f.rowIsOrganizer;
        offer.disconnect = f.rows >= 2 && ordinaryRow;
        offer.color = f.rowIsLocal;
    } else {
        base = ordinaryRow && f.rowIsLocal;
        offer.rename = base;
        offer.color = f.rowIsLocal;
    }
    offer.signs = f.signsEnabled && base;
    offer.urlPush = f.localPresents && f.rows > 1;
    offer.urlPushEnabled = f.urlPushEnabled;

    const int a = f.rowVoiceStatus;
    const bool may = f.localPresents || f.rowIsLocal;
    // Once a row is force-muted, only a presenting local side may change that. With status 4 on
    // their own row, a non-presenter is offered neither mute nor unmute; a presenter is offered
    // both, and force-mute drops out.
    const bool notForced = a != ForceMuted || f.localPresents;
    offer.mute = may && a != NotInConference && a != Muted && notForced;
    offer.unmute = may && a != NotInConference && a != Open && a != Speaking && notForced;
    offer.forceMute = f.localPresents && a != NotInConference && a != ForceMuted && !f.rowIsLocal;
    offer.muteAll = f.localPresents && f.rows > 1 && f.rowIsLocal && a != NotInConference;
    return offer;
}

ParticipantRowMenu::ParticipantRowMenu(QObject* parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName(QStringLiteral("participantMenu"));
    m_menu->setWindowOpacity(kMenuOpacity);
    m_menu->installEventFilter(this);

    auto addEntry = [this](std::size_t i) {
        QAction* action = m_menu->addAction(QString());
        action->setObjectName(QLatin1String(kEntries[i].objectName));
        const Entry entry = kEntries[i].entry;
        // The id is read when the action fires, not captured here, so one connection serves
        // whichever row the menu was prepared for.
        connect(action, &QAction::triggered, this, [this, entry] {
            m_menu->hide();
            emit entryChosen(m_participantId, entry);
        });
        // Filed under the enum value, not the table position, so `action()` still finds the right
        // entry if `kEntries` is reordered.
        m_entries[std::size_t(entry)] = action;
    };
    for (std::size_t i = 0; i < kFirstAfterSigns; ++i)
        addEntry(i);
    m_menu->addSeparator();
    for (int code = 0; code < kSignCount; ++code) {
        QAction* action = m_menu->addAction(participant_signs::signIcon(code), QString());
        action->setObjectName(QStringLiteral("menuSign%1").arg(code));
        connect(action, &QAction::triggered, this, [this, code] {
            m_menu->hide();
            emit signChosen(m_participantId, code);
        });
        m_signs[std::size_t(code)] = action;
    }
    m_signSeparator = m_menu->addSeparator();
    for (std::size_t i = kFirstAfterSigns; i < kEntries.size(); ++i)
        addEntry(i);
    retranslate();
}

ParticipantRowMenu::~ParticipantRowMenu() = default;

QAction* ParticipantRowMenu::action(Entry entry) const
{
    return m_entries[std::size_t(entry)];
}

QAction* ParticipantRowMenu::signAction(int code) const
{
    return code >= 0 && code < kSignCount ? m_signs[std::size_t(code)] : nullptr;
}

void ParticipantRowMenu::retranslate()
{
    for (const auto& entry : kEntries)
        action(entry.entry)->setText(QCoreApplication::translate("ParticipantListWidget", entry.text));
    for (int code = 0; code < kSignCount; ++code)
        m_signs[std::size_t(code)]->setText(participant_signs::signLabel(code));
}

void ParticipantRowMenu::prepare(int participantId, const RowMenuOffer& offer)
{
    m_participantId = participantId;
    for (QAction* sign : m_signs)
        sign->setVisible(offer.signs);
    // The separator goes with the signs; otherwise two separators would meet between the voice
    // entries and the rest.
    m_signSeparator->setVisible(offer.signs);
    const std::array<std::pair<Entry, bool>, 8> shown{{
        {Entry::Unmute, offer.unmute},
        {Entry::Mute, offer.mute},
        {Entry::ForceMute, offer.forceMute},
        {Entry::MuteAll, offer.muteAll},
        {Entry::Rename, offer.rename},
        {Entry::Disconnect, offer.disconnect},
        {Entry::UrlPush, offer.urlPush},
        {Entry::ChangeColor, offer.color},
    }};
    for (const auto& [entry, visible] : shown) {
        action(entry)->setVisible(visible);
        action(entry)->setEnabled(visible);
    }
    // Must follow the loop, which sets enabled equal to visible. The pushed link can thus be
    // visible but greyed out while its switch is off.
    action(Entry::UrlPush)->setEnabled(offer.urlPushEnabled);
}

void ParticipantRowMenu::popup(const QPoint& globalPos)
{
    // The width depends on the visible entries, another reason to prepare first. With a width of
    // 180, a click at (500, 300) opens at (320, 310), and one at (100, 5) at (1, 15).
    const QPoint place(std::max(1, globalPos.x() - m_menu->sizeHint().width()),
                       std::max(1, globalPos.y() + kBelowPointer));
    m_menu->popup(place);
    m_menu->raise();
}

bool ParticipantRowMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the menu with the pointer closes it. The event is still passed on, so the menu
    // handles it as usual.
    if (watched == m_menu.get() && event->type() == QEvent::Leave)
        m_menu->hide();
    return QObject::eventFilter(watched, event);
}
