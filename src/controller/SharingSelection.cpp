/*
 * Turns row clicks, changes of the session's rules and the start and end of presenting into one
 * shared id, and gives the presenter's stream the frame producer that fits it. Clicks arrive from
 * the single-window selector in `onItemClicked`; `applyMode` brings the choice in line with the
 * session's features, and both end in `share`, where producer and `m_sharedId` change.
 * `m_rulesValid`, set by `initializeCurtain`, stands over all of this: while it is false, nothing
 * is shared. Captured frames come back on the stream's thread and reach the selector in use
 * through the atomic `m_streamSelector`.
 */
#include "controller/SharingSelection.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/SessionRoles.h"
#include "platform/Platform.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/ScreenStreamer.h"
#include "session/presenter/SingleWindowSelector.h"
#include "session/presenter/WindowMonitor.h"
#include "session/viewer/ViewerCommunicator.h"
#include "settings/ApplicationFilteringRules.h"
#include "settings/ApplicationSelectionPreferences.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/shell/ApplicationSettings.h"

#include <QMetaObject>
#include <QPainter>

namespace controller {

using session::settings::preferences::ApplicationFilteringRules;
using session::view::DesktopMonitor;
using session::view::WindowMonitor;
using session::view::selector::MultipleWindowSelector;
using session::view::selector::SingleWindowSelector;

namespace {

// The order of the rules counts: [A, B] and [B, A] are different here, and the selector then lists
// its rows afresh.
bool sameRules(const ApplicationFilteringRules& a, const ApplicationFilteringRules& b)
{
    if (a.getFilteringBehavior() != b.getFilteringBehavior())
        return false;
    const ApplicationFilteringRules::Rules left = a.getApplicationFilteringRules();
    const ApplicationFilteringRules::Rules right = b.getApplicationFilteringRules();
    if (left.size() != right.size())
        return false;
    for (qsizetype n = 0; n < left.size(); ++n) {
        // Two null entries are equal, a null and a rule are not. This test comes first, so the
        // next one reads a rule only where both sides have one.
        if (left[n].isNull() != right[n].isNull())
            return false;
        if (!left[n].isNull() && (left[n]->type != right[n]->type || left[n]->pattern != right[n]->pattern))
            return false;
    }
    return true;
}

} // namespace

SharingSelection::SharingSelection(Orv& orv)
    : m_orv(orv)
{
    // Before sharing starts there is no page to switch; `startSharing` calls `applyMode` itself.
    connect(&orv, &Orv::updateAllowedPanels, this, [this] {
        if (m_sharing)
            applyMode();
    });
    // Only the change to paused is passed on; resuming raises nothing here.
    connect(&orv, &Orv::pauseChanged, this, [this](bool paused) {
        if (paused)
            emit pauseResponseSent();
    });
    // The fixed rows ("Stop Sharing", "Share My Screen") are the selector's own texts: an open sharing page shows
    // them in the new language only when the selector renames them.
    connect(&orv, &Orv::languageChanged, this, [this] {
        if (m_single != nullptr)
            m_single->onRetranslate();
    });
}

SharingSelection::~SharingSelection()
{
    // From here on a newly offered frame finds no selector, before the selectors themselves are
    // destroyed with the members.
    m_streamSelector = nullptr;
    if (m_single != nullptr)
        m_single->removeEventListener(this);
}

SingleWindowSelector& SharingSelection::singleSelector()
{
    if (m_single == nullptr) {
        m_single =
            std::make_unique<SingleWindowSelector>(m_orv.roles().presenter().curtain(), WindowMonitor::Instance(true));
        // Registered once, when the selector is made. The whole-screen selector gets no such
        // listener, since its page has no choice to report.
        m_single->addEventListener(this);
    }
    return *m_single;
}

MultipleWindowSelector& SharingSelection::screenSelector()
{
    if (m_screen == nullptr)
        m_screen = std::make_unique<MultipleWindowSelector>(m_orv.roles().presenter().curtain());
    return *m_screen;
}

void SharingSelection::removeListener(session::view::selector::IWindowSelector::EventListener* listener)
{
    if (m_single != nullptr)
        m_single->removeEventListener(listener);
    if (m_screen != nullptr)
        m_screen->removeEventListener(listener);
}

std::shared_ptr<DesktopMonitor> SharingSelection::desktop()
{
    return DesktopMonitor::Instance(true);
}

bool SharingSelection::initializeCurtain()
{
    auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    const auto* selection = settings.getApplicationSelectionPreferences();
    const ApplicationFilteringRules& rules = *settings.getApplicationFilteringPreferences();
    session::view::curtain::CurtainManager& curtain = m_orv.roles().presenter().curtain();

    // The session's switches are the most viewers may see, whatever the presenter picks to share.
    curtain.setSessionSwitches({selection->showNewApps(), selection->isDesktopVisible(),
                                selection->areTaskbarAndSystemVisible(), selection->isWallpaperVisible(),
                                selection->isOrvendaleVisible()});
    if (m_ownWindows)
        curtain.setOwnWindows(m_ownWindows());
    m_rulesValid = rules.validateRules();
    // Called with usable rules too, as this is what lifts the cover that earlier unusable rules
    // put up.
    curtain.setCoverAll(!m_rulesValid);
    curtain.setFilteringRules(rules);
    // The single-window selector lists its rows afresh when its rules change; the same rules keep the rows and
    // the row clicked.
    SingleWindowSelector& single = singleSelector();
    if (!sameRules(single.filteringRules(), rules)) {
        // Read before the rows are listed anew, because row numbers do not survive that and the
        // selector may call back into this object. If window 500 was shared on row 4 and is now on
        // row 2, it is found by its id and clicked again; if the new filter drops it, "Stop
        // Sharing" is clicked.
        const long shared = m_sharedId;
        single.setFilteringRules(rules);
        if (m_sharing && !clickRowOf(shared))
            single.setItemClicked(SingleWindowSelector::kStopSharingRow);
    }
    // Comes from the application's settings, not from the session's, so `takeSessionRules` has to
    // store it before it calls this method.
    const bool sasMode = application::settings::ApplicationSettings::Instance()->m_showNewAppsCopy;
    single.enableSASMode(sasMode);
    screenSelector().enableSASMode(sasMode);
    if (!m_rulesValid) {
        logCritical("Orv::initializeCurtainManager: the session's window filtering rules are invalid: nothing is "
                    "shared");
        share(WindowMonitor::kNothing);
    } else if (m_sharing) {
        applyMode();
    }
    return m_rulesValid;
}

bool SharingSelection::takeSessionRules(bool ownSession)
{
    const auto* selection = m_orv.sessionCommunicator().getSessionSettings().getApplicationSelectionPreferences();
    const QSharedPointer<application::settings::ApplicationSettings> application =
        application::settings::ApplicationSettings::Instance();
    // Both values are written before `initializeCurtain` runs, which reads `m_showNewAppsCopy` for
    // the selectors. Outside the user's own session the copy becomes false, even when the
    // session's selection shows new applications.
    application->setApplicationSelectionPreferences(*selection);
    application->m_showNewAppsCopy = ownSession && selection->showNewApps();
    return initializeCurtain();
}

// Rows move as windows come and go, so a remembered id is looked up again each time. When no row
// has it, the present click stays and the caller chooses what to fall back on.
bool SharingSelection::clickRowOf(long id)
{
    SingleWindowSelector& single = singleSelector();
    for (int row = 0; row < single.rowCount(); ++row) {
        if (single.rowId(row) == id) {
            single.setItemClicked(row);
            return true;
        }
    }
    return false;
}

void SharingSelection::startSharing()
{
    // Told again while presenting: what is shared stays.
    if (m_sharing) {
        applyMode();
        return;
    }
    // Taken out before the selectors are initialized, and used up by it: the next time the user
    // presents, an old choice does not return.
    const long chosen = std::exchange(m_chosenBeforeSharing, WindowMonitor::kNothing);
    // While nothing is shared the viewers read why they see no screen.
    m_orv.roles().presenter().streamer().setNothingSharedText(
        tr("The presenter is not sharing anything at the moment."));
    SingleWindowSelector& single = singleSelector();
    single.initialize();
    screenSelector().initialize();
    // Applications opened from now on are new to the viewers.
    try {
        m_orv.roles().presenter().curtain().startSharing();
    } catch (const ::platform::PlatformException& e) {
        logWarning("SharingSelection::startSharing: the windows cannot be read: %1", e.getReason());
    }
    // Must be set before the click below: until then `onItemClicked` stores a click as a choice
    // for later instead of sharing it.
    m_sharing = true;
    // The choice made before presenting, when its window is still there and the rules allow sharing; otherwise
    // nothing.
    if (!m_rulesValid || chosen == WindowMonitor::kNothing || !clickRowOf(chosen))
        single.setItemClicked(SingleWindowSelector::kStopSharingRow);
    // Comes after the click, so that a session without single-application sharing has the last
    // word: a window chosen earlier gives way to the desktop.
    applyMode();
}

void SharingSelection::applyMode()
{
    if (!m_rulesValid) {
        share(WindowMonitor::kNothing);
        return;
    }
    const bool single = singleApplication();
    // The cast gives both branches the common base pointer, as the two selector types have no
    // conversion to each other.
    m_streamSelector =
        single ? static_cast<session::view::selector::IWindowSelector*>(&singleSelector()) : &screenSelector();
    // The whole-screen page offers no choice: it shares the desktop.
    if (!single && m_sharedId != WindowMonitor::kDesktop) {
        // Applications beginning at or before the screen row's index mean that the list has no
        // screen row; a click there would pick something else.
        if (singleSelector().getRowAppsStart() > SingleWindowSelector::kShareScreenRow)
            singleSelector().setItemClicked(SingleWindowSelector::kShareScreenRow);
        // Shares the desktop without relying on the click, which may not have taken place.
        share(WindowMonitor::kDesktop);
    }
    // The whole screen shows its parts as far as the session allows, also where a window filter leaves no screen
    // row to click.
    if (!single) {
        session::view::curtain::CurtainManager& curtain = m_orv.roles().presenter().curtain();
        // An empty set of switches is the default one, so it is set only when the present switches
        // differ.
        if (!(curtain.switches() == session::view::curtain::CurtainManager::Switches()))
            curtain.setSwitches({});
    }
    // Raised on each pass that gets this far, also when the mode is the same as before, so
    // receivers must cope with repeats.
    emit modeChanged(single);
}

bool SharingSelection::singleApplication()
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isSpecificApplicationSharingEnabled();
}

int SharingSelection::viewersCount()
{
    return m_orv.participants().getViewersCount();
}

void SharingSelection::stopSharing()
{
    // Cleared first: a click reported from here on counts as a choice for later and no longer
    // reaches `share`. That is why nothing is shared by an explicit call at the end.
    m_sharing = false;
    m_chosenBeforeSharing = WindowMonitor::kNothing;
    m_streamSelector = nullptr;
    if (m_single != nullptr)
        m_single->setItemClicked(SingleWindowSelector::kStopSharingRow);
    share(WindowMonitor::kNothing);
}

void SharingSelection::onItemClicked(int row)
{
    // Before presenting (in the become-presenter dialog) a click is a choice for later: nothing is streamed yet.
    if (!m_sharing) {
        m_chosenBeforeSharing = m_single->rowId(row);
        return;
    }
    share(m_rulesValid ? m_single->rowId(row) : WindowMonitor::kNothing);
}

void SharingSelection::onItemRemoved(int row)
{
    // The row's number does not matter: a negative `clickedRow` already tells that the clicked row
    // is the one that went.
    Q_UNUSED(row);
    // The shared window closed: its row went with its click. Fall back once the selector's refresh is over.
    if (m_single->clickedRow() >= 0)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked again, because the user may have clicked another row before this queued call
            // runs; that choice must not be overwritten.
            if (m_single != nullptr && m_single->clickedRow() < 0)
                m_single->setItemClicked(SingleWindowSelector::kStopSharingRow);
        },
        Qt::QueuedConnection);
}

void SharingSelection::share(long id)
{
    // Stays null for `kNothing`, which leaves the stream without a producer. Each window id leads
    // to the same window monitor.
    std::shared_ptr<session::view::FrameProducer> producer;
    if (id == WindowMonitor::kDesktop)
        producer = desktop();
    else if (id != WindowMonitor::kNothing)
        producer = WindowMonitor::Instance(true);
    // The desktop is captured only while it is shared; changing to a window or to nothing turns
    // the capture off.
    if (const auto screen = DesktopMonitor::Instance(false))
        screen->setCapturing(id == WindowMonitor::kDesktop);
    // Set before the comparison below, so sharing the same id again still renews the producer but
    // raises no second signal.
    m_orv.roles().presenter().setProducer(std::move(producer));
    if (id == m_sharedId)
        return;
    m_sharedId = id;
    emit sharedItemChanged(id);
}

// The atomic pointer is read once into a local, so the test and the call use the same selector
// even if the GUI thread changes it in between.
void SharingSelection::offerStreamFrame(const VideoFrame& frame, bool changed)
{
    // The selectors live as long as this object, which the presenter's side does not outlive.
    if (session::view::selector::IWindowSelector* selector = m_streamSelector)
        selector->offerStreamFrame(frame, changed);
}

// The call is queued even from the GUI thread, so the signal never comes before this method
// returns. The picture is moved into the call and needs no copy of its own from the caller.
void SharingSelection::postPreview(QImage image)
{
    QMetaObject::invokeMethod(
        this, [this, image = std::move(image)] { emit previewReady(image); }, Qt::QueuedConnection);
}

// The presenter's pause is kept by the presenter switch, a viewer's by the viewer's side, so the
// role decides which is asked.
bool SharingSelection::isPaused()
{
    if (Orv::isPresenter())
        return m_orv.presenterSwitch().state().paused;
    return m_orv.roles().viewer().isPaused();
}

void SharingSelection::coverPause(QPainter& painter, int width, int height)
{
    painter.save();
    // Holds for the bars as well: they are half-transparent white over the darkened picture, not
    // solid white.
    painter.setOpacity(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRect(QRect(0, 0, width, height));
    painter.setBrush(QColor(255, 255, 255));
    // All sizes but the centre come from the height, so the bars keep their shape in wide
    // pictures. For 320 x 180 each bar is 9 wide and 36 high from y = 72; the left one starts at
    // 142 and the right one at 169, both reaching 18 from the centre at 160.
    const int barWidth = height / 20;
    const int barHeight = height / 5;
    const int top = height / 2 - height / 10;
    painter.drawRect(QRect(width / 2 - height / 10, top, barWidth, barHeight));
    painter.drawRect(QRect(width / 2 + height / 10 - barWidth, top, barWidth, barHeight));
    painter.restore();
}

unsigned int SharingSelection::curtainColour()
{
    return m_orv.roles().presenter().curtain().colour();
}

} // namespace controller
