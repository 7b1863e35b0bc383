#pragma once

#include "session/codec/VideoFrame.h"
#include "session/presenter/OverlayImage.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace session::view {

namespace curtain {
class CurtainManager;
}

/// Turns the captured picture into the one viewers get: the welcome picture while it shows, covers over what is
/// not shared, the overlays, the viewers' click pointers, and the colour reduction of the picture quality.
///
/// The raw capture stays as it was. While the filter has something to draw it keeps its own output frame and redraws
/// only what changed; while it has nothing, it hands back the capture itself and holds no frame of its own, which
/// spares a screen's worth of memory and a copy a frame. Setters may be called from any thread; `apply` runs on the
/// screen thread.
class FrameFilter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kBestQuality = 4;
    /// How long a viewer's click pointer stays.
    static constexpr std::chrono::milliseconds kPointerLifetime{3000};

    explicit FrameFilter(curtain::CurtainManager* curtain = nullptr);

    /// Whether the filter reads the window list itself, before and after each capture (the default), or takes the
    /// curtain as its owner keeps it.
    void setRefreshesCurtain(bool on) { m_refreshCurtain = on; }
    /// Whether the frames show what lies on the screen over the shared area, so that hidden windows there are
    /// covered (the default); one window's own picture holds no other window, and is shown whole. Screen thread.
    void setCoversHiddenWindows(bool on) { m_coverHidden = on; }
    /// Reads the covers before a capture; `apply` reads them again and covers all it read since the last one.
    /// Screen thread.
    void prepare();

    /// 0 16 grey levels, 1 9-bit, 2 12-bit, 3 15-bit colour, 4 the colours as they are.
    void setPictureQuality(int level);
    int pictureQuality() const;
    /// Shown instead of the screen, centred on black with a dot for each second left, for `duration` from the next
    /// `startWelcome`; without a picture or a duration, `startWelcome` ends one that shows.
    void setWelcomePicture(const QImage& picture, std::chrono::milliseconds duration);
    void startWelcome();
    void setOverlays(const QList<overlay::Image>& overlays);
    /// A viewer pointed at (x, y) of the shared area (frame coordinates).
    void onViewerClick(int partyId, QPoint position);
    void onViewerNameChanged(int partyId, const QString& name, std::uint32_t colour);

    /// Whether something of the filter's own changed since the last `apply`: it then has something to send even when
    /// the screen is still.
    bool hasChanges() const;
    /// When the filter will change by itself (a pointer fading, the welcome countdown); empty when it will not.
    std::optional<Clock::time_point> nextChange() const;

    /// Brings the output up to date with `raw`, whose top-left corner lies at `origin` in root coordinates, and
    /// returns it: the filter's own frame, or `raw` itself when nothing is drawn over it, valid until the next call
    /// or until `raw` changes. `changed` holds the rectangles of `raw` that changed, and on return those of the
    /// output that did; `full` redraws everything.
    const VideoFrame& apply(const VideoFrame& raw, QPoint origin, QList<QRect>& changed, bool full);

    /// A viewer's click pointer as the viewers see it, transparent around it; `hotSpot` is where in the picture the
    /// viewer pointed.
    static QImage pointerFace(const QString& name, std::uint32_t colour, QPoint& hotSpot);

private:
    struct Pointer {
        QString name;
        std::uint32_t colour = 0xE04040;
        QPoint position;
        Clock::time_point shownAt;
        bool visible = false;
    };

    static QRect pointerRect(const Pointer& pointer);
    void drawPointer(const Pointer& pointer);
    static void drawPointer(VideoFrame& frame, QPoint at, const QString& name, std::uint32_t colour);
    void drawOverlay(const overlay::Image& overlay, QPoint origin, const QRect& area);
    void drawWelcome(Clock::time_point now);
    /// Reduces the colours of `area` of the output to `quality`, the level taken for this frame.
    void reduceColours(const QRect& area, int quality);

    curtain::CurtainManager* m_curtain;
    QRegion m_coversBefore;
    bool m_refreshCurtain = true;
    bool m_coverHidden = true;
    mutable std::mutex m_mutex;
    int m_quality = kBestQuality;
    QImage m_welcome;
    std::chrono::milliseconds m_welcomeDuration{0};
    std::optional<Clock::time_point> m_welcomeStart;
    int m_welcomeDotsShown = -1;
    QList<overlay::Image> m_overlays;
    bool m_overlaysChanged = false;
    std::map<int, Pointer> m_pointers;
    bool m_pointersChanged = false;
    bool m_qualityChanged = false;

    // The screen thread's own.
    VideoFrame m_output;
    QRegion m_lastCovers;
    QList<QRect> m_lastPointers;
    bool m_hadOverlays = false;
    bool m_welcomeShown = false;
};

} // namespace session::view
