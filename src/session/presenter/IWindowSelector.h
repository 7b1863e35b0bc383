#pragma once

#include "platform/WindowList.h"
#include "session/codec/VideoFrame.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/FrameFilter.h"
#include "session/presenter/FrameProducer.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

class QSocketNotifier;

namespace session::view::selector {

/// A list of what the presenter can share, for the sharing panels, with a preview of what viewers would see.
///
/// Lives on the GUI thread. Listeners are called on it, with the selector's recursive listener lock held; they may
/// call back into the selector.
class IWindowSelector : public QObject {
    Q_OBJECT

public:
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual bool isGUIVisible() = 0;
        virtual void lockGUI() {}
        virtual void unlockGUI() {}
        virtual void onItemAdded(long id, const QString& name, const QString& tooltip, QIcon icon, bool clicked) = 0;
        virtual void onItemRemoved(int row) = 0;
        virtual void onItemChanged(int row, const QString& name, const QString& tooltip, const QIcon& icon,
                                   bool clicked) = 0;
        virtual void onItemStateChanged(int row, bool state)
        {
            Q_UNUSED(row);
            Q_UNUSED(state);
        }
        virtual void onItemClicked(int row) { Q_UNUSED(row); }
        virtual void onListStateChanged(bool enabled) { Q_UNUSED(enabled); }
        virtual void onListCleared() {}
        /// The frame stays the selector's.
        virtual void onPreviewUpdated(VideoFrame* frame) { Q_UNUSED(frame); }
        virtual void onPropertiesUpdated() {}
        virtual void onColorChanged(unsigned int rgb) { Q_UNUSED(rgb); }
    };

    /// How often the preview is refreshed: by the selector's own tick while nobody watches the real stream, and at
    /// most from the stream's frames while viewers watch.
    static constexpr int kPreviewIntervalMs = 300;
    static constexpr int kFirstTickMs = 10;
    /// Ticks without a change on the display after which the rows are read all the same.
    static constexpr int kQuietTicksBeforeRefresh = 5;
    /// The rows follow what the display reports at once, but are read no more often than this, however busy the
    /// display is (a window being dragged reports every step).
    static constexpr int kChangeRefreshGapMs = 50;

    /// `curtain` is the presenter's, shared with the stream; not owned.
    explicit IWindowSelector(curtain::CurtainManager& curtain, QObject* parent = nullptr);
    ~IWindowSelector() override;

    void addEventListener(EventListener* listener);
    void removeEventListener(EventListener* listener);
    void notifyPreviewUpdated(VideoFrame* frame);
    /// A frame that the presenter captured and filtered for the viewers, offered as the preview while viewers
    /// watch; `changed` says whether it differs from the frame before. Any thread (the stream's): the frame is
    /// copied only when a listener shows the preview, at most once in `kPreviewIntervalMs`, and the listeners get
    /// it on the GUI thread. The latest change reaches them with a later frame of the stream, which looks again at
    /// a still screen now and then.
    void offerStreamFrame(const VideoFrame& frame, bool changed);

    bool isInitialized() const { return m_initialized; }
    /// Sets the selector up for a new sharing: the rows are read afresh, and from now on again whenever the display
    /// reports a change, such as a window's new title.
    virtual void initialize();
    void setForced(bool forced) { m_forced = forced; }
    bool isForced() const { return m_forced; }
    void onUpdateParticipantList(int viewers) { m_viewers = viewers; }

    void ignoreWindow(long window) { m_curtain.ignoreWindow(static_cast<WId>(window)); }
    void registerViewerClickPointer(long window) { m_curtain.registerViewerClickPointer(static_cast<WId>(window)); }
    void unregisterViewerClickPointer(long window) { m_curtain.unregisterViewerClickPointer(static_cast<WId>(window)); }
    void setCoverLayeredWindows(bool on) { m_coverLayered = on; }
    /// The wallpaper is what the curtain's wallpaper switch says; nothing is changed on the desktop itself.
    bool doHideWallpaper() const { return !m_curtain.effectiveSwitches().wallpaper; }
    void enableSASMode(bool on) { m_sasMode = on; }
    bool isSASMode() const { return m_sasMode; }
    void setShowNewApps(bool on);
    void updateProperties();
    unsigned int getCurtainColor() const { return m_curtain.colour(); }
    virtual int getRowAppsStart() const = 0;
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    long rowId(int row) const { return row >= 0 && row < rowCount() ? m_rows[row].id : -1; }

    /// The preview tick: refreshes the rows and, when a listener shows and nobody watches the stream (or the
    /// selector is forced), passes a covered frame to it. While viewers watch, the stream's frames are the preview.
    void onTimer();

signals:
    void filterScreen(VideoFrame* frame);

protected:
    struct Row {
        long id = 0;
        QString name;
        QString tooltip;
        QIcon icon;
        bool clicked = false;
        bool state = false;
    };

    /// Reads the windows and brings the rows up to date, telling the listeners.
    virtual void refreshRows();
    /// Whether a window of the list gets a row.
    virtual bool isShareable(const platform::WindowInfo& window) const;
    /// The fixed rows in front of the windows.
    virtual QList<Row> leadingRows() const = 0;
    virtual FrameProducer* previewProducer() = 0;
    virtual Row windowRow(const platform::WindowInfo& window) const;
    /// The text of a window's row: its title, or its application when it has none.
    static QString rowName(const platform::WindowInfo& window)
    {
        return window.title.isEmpty() ? window.application : window.title;
    }

    void insertRow(int row, const Row& item);
    void removeRow(int row);
    void changeRow(int row, const Row& item);
    QIcon iconOf(WId window) const;

    template <typename Call>
    void forEachListener(Call call)
    {
        std::lock_guard lock(m_listenerMutex);
        const QList<EventListener*> listeners = m_listeners;
        for (EventListener* listener : listeners)
            call(listener);
    }

    curtain::CurtainManager& m_curtain;
    QList<Row> m_rows;
    std::unique_ptr<platform::WindowList> m_windowList;

private:
    void deliverStreamFrame();
    /// The display reported something: the rows are read now, or once the gap since the last reading has passed.
    void onDisplayChanged();

    std::recursive_mutex m_listenerMutex;
    QList<EventListener*> m_listeners;
    QTimer m_timer;
    FrameFilter m_previewFilter;
    bool m_initialized = false;
    bool m_forced = false;
    bool m_coverLayered = false;
    bool m_sasMode = false;
    int m_viewers = 0;
    int m_quietTicks = 0;
    std::unique_ptr<QSocketNotifier> m_changeNotifier;
    QTimer m_changeRefresh;
    std::chrono::steady_clock::time_point m_lastRefresh;
    /// A look at what the display reported while the rows were read is on its way.
    bool m_recheckQueued = false;

    /// Whether a listener showed the preview at the last tick; read by the stream's thread.
    std::atomic<bool> m_previewShown = false;
    /// The stream's frames, between the stream's thread and the GUI thread.
    std::mutex m_streamMutex;
    VideoFrame m_streamFrame;
    std::chrono::steady_clock::time_point m_lastStreamCopy;
    /// A frame of the stream went by uncopied, or the preview has only just been shown: the next one is taken.
    bool m_streamStale = true;
    bool m_streamPending = false;
};

} // namespace session::view::selector
