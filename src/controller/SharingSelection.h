#pragma once

#include "session/presenter/IWindowSelector.h"

#include <QImage>
#include <QObject>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>

class Orv;
class QPainter;

namespace session::view {
class DesktopMonitor;
class WindowMonitor;
namespace selector {
class MultipleWindowSelector;
class SingleWindowSelector;
} // namespace selector
} // namespace session::view

namespace controller {

/// What the presenter shares, as the sharing panels choose it: the two window selectors (the whole screen with
/// hidden applications, and one thing at a time) and the producer the presenter's stream reads.
///
/// A presenter starts sharing nothing ("Stop Sharing"). Clicking a row of the single-window selector hands its
/// producer to the stream: nothing, the desktop or that window. A shared window that closes takes its row with it;
/// the choice then falls back to "Stop Sharing", never to the whole screen.
///
/// The selectors are made on first use, as they read the display. GUI thread.
class SharingSelection : public QObject, private session::view::selector::IWindowSelector::EventListener {
    Q_OBJECT

public:
    explicit SharingSelection(Orv& orv);
    ~SharingSelection() override;

    session::view::selector::SingleWindowSelector& singleSelector();
    session::view::selector::MultipleWindowSelector& screenSelector();
    /// Takes a listener from both selectors that exist; makes none.
    void removeListener(session::view::selector::IWindowSelector::EventListener* listener);
    /// The desktop capturer, null when the display cannot be captured.
    std::shared_ptr<session::view::DesktopMonitor> desktop();

    /// The program's own windows that the curtain must know by id: the main window and the tray's pop-up.
    void setOwnWindowsSource(std::function<QSet<WId>()> source) { m_ownWindows = std::move(source); }
    /// Hands the running session's sharing rules to the curtain and both selectors: the five visibility switches,
    /// the window filter, the program's own windows. Returns whether the filter is usable; when it is not, nothing
    /// is shared and the curtain covers everything until rules that are usable arrive.
    bool initializeCurtain();
    /// The running session's selection preferences become the application's, and the curtain is set up from the
    /// session: `ownSession` when the local user's own session was created (its choice whether new applications are
    /// shown is kept), otherwise when the local user becomes presenter or applies the organizer's settings.
    /// Returns what `initializeCurtain` does.
    bool takeSessionRules(bool ownSession);
    /// Whether the session's rules were usable when last handed to the curtain.
    bool rulesValid() const { return m_rulesValid; }

    /// The local user starts presenting: the selectors read the windows afresh. What was chosen in the
    /// become-presenter dialog is shared; without a choice, one application at a time starts on "Stop Sharing"
    /// and the whole screen on the desktop.
    void startSharing();
    /// The local user stops presenting: nothing is shared.
    void stopSharing();
    /// Whether the session lets the presenter share one application; otherwise the whole desktop is shared.
    bool singleApplication();
    int viewersCount();
    /// The id of what the stream shares: -1 nothing, 0 the desktop, else a window.
    long sharedId() const { return m_sharedId; }

    /// A frame that the stream captured and filtered for the viewers: the preview of the selector in use while
    /// viewers watch. The stream's thread.
    void offerStreamFrame(const VideoFrame& frame, bool changed);

    /// Hands a preview picture to the panels, later, on the GUI thread; any thread may call it.
    void postPreview(QImage image);
    /// Whether the preview must carry the pause cover now.
    bool isPaused();
    /// The colour that covers what viewers must not see.
    unsigned int curtainColour();
    /// Paints the pause cover over a preview of `width` x `height`: the picture darkened by half under two bars.
    static void coverPause(QPainter& painter, int width, int height);

signals:
    void previewReady(const QImage& image);
    /// Sharing began, or the session's features changed while sharing: the panel shows the page for `single`.
    void modeChanged(bool singleApplication);
    /// The stream shares something else now; the whiteboard drawn over the old picture no longer fits; `id` as
    /// `sharedId()`.
    void sharedItemChanged(long id);
    /// The viewers were told of the presenter's pause: the previews, which the paused stream no longer feeds, get
    /// the pause cover over the picture they show.
    void pauseResponseSent();
    /// The local user took the presenter role and shares nothing yet: the sharing choice should be in sight.
    void choiceNeeded();

private:
    bool isGUIVisible() override { return false; }
    void onItemAdded(long, const QString&, const QString&, QIcon, bool) override {}
    void onItemRemoved(int row) override;
    void onItemChanged(int, const QString&, const QString&, const QIcon&, bool) override {}
    void onItemClicked(int row) override;
    void share(long id);
    void applyMode();
    /// Clicks the single-window selector's row of `id`, when it has one; whether it did.
    bool clickRowOf(long id);

    Orv& m_orv;
    std::unique_ptr<session::view::selector::SingleWindowSelector> m_single;
    std::unique_ptr<session::view::selector::MultipleWindowSelector> m_screen;
    long m_sharedId = -1;
    bool m_sharing = false;
    /// What the user chose to share before presenting (in the become-presenter dialog); -1 for no choice.
    long m_chosenBeforeSharing = -1;
    bool m_rulesValid = true;
    std::function<QSet<WId>()> m_ownWindows;
    /// The selector whose page the panels show while sharing, for the stream's thread; null otherwise.
    std::atomic<session::view::selector::IWindowSelector*> m_streamSelector = nullptr;
};

} // namespace controller
