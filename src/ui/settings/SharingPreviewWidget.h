#pragma once

#include "controller/SharingSelection.h"
#include "session/codec/VideoFrame.h"
#include "session/presenter/IWindowSelector.h"
#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <array>

class IPanelHost;
class PanelTitle;
class QCheckBox;
class QFrame;
class QLabel;

/// What both sharing pages have in common: the title strip "Back Monitor", a live preview of what viewers receive
/// (fitted into a fixed area, with the pause cover while the session is paused) and, with two to four monitors, one
/// check box per monitor that switches its capture on or off.
///
/// The page listens to one of the controller's window selectors while it is shown, and only then: the selector
/// hands it preview frames, which it reduces and posts through the controller, so the label changes later, outside
/// the selector's lock. Its height is the lowest shown element plus the gap under the title strip; a change is
/// reported to the main window while the panel is shown at full size. GUI thread.
class SharingPreviewWidget : public IPanelWidget, public session::view::selector::IWindowSelector::EventListener {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// Form sizes at 96 DPI.
    static constexpr int kWidth = 250;
    static constexpr int kTitleHeight = 23;
    static constexpr QSize kPreviewSize{230, 170};
    static constexpr int kMargin = 10;
    static constexpr int kMaxMonitorBoxes = 4;

    ~SharingPreviewWidget() override;

    /// Shows a new preview picture; a null or empty one is ignored. The picture is borrowed.
    void updateSelectionPreview(QPixmap* picture);
    /// Leaves the preview without picture.
    void resetSelectionPreview();
    /// Covers the picture shown with the pause cover, once.
    void onPauseResponseSent();
    /// Shows and checks the monitor boxes for the desktop's monitors, and sets the height.
    void updateMonitorCheckboxes();
    /// Moves the page to another parent; the caller shows it there.
    void setNewParent(QWidget* parent, bool showTitle);

    PanelTitle* getWidgetTitle() override { return m_title; }
    QString getBalloonConfigItem() const override;
    IBalloonTooltip* getBalloon() const override { return nullptr; }
    void retranslate() override;

    bool isGUIVisible() override { return m_visible; }
    void onPreviewUpdated(VideoFrame* frame) override;

    /// The largest size of the frame's proportions inside `area`, each side at least 1.
    static QSize fitSize(QSize area, int width, int height);
    /// Reduces `frame` to `target` through `working` (halving by 2 x 2 averages while a half still exceeds the
    /// target, then one resampling) and returns it as an RGB32 image. `working` is kept between calls and holds at
    /// most the halved picture: the frame itself is never copied.
    static QImage reduce(const VideoFrame& frame, QSize target, VideoFrame& working);
    /// Paints the pause cover over the whole picture.
    static void paintCover(QPixmap& picture);

    int previewHeight() const { return m_previewHeight; }
    bool isPauseCovered() const { return m_pauseCovered; }
    /// The application's three selection options as they stood when the page laid out its controls.
    const std::array<bool, 3>& rememberedOptions() const { return m_rememberedOptions; }

signals:
    /// The page's height changed while it lies outside the main window; its holder resizes by the difference.
    void heightChanged(int oldHeight, int newHeight);

protected:
    /// `previewTop` is the preview's top edge at 96 DPI: what lies between the title strip and it is the page's own.
    /// `boxesTop` is the first row of monitor boxes at 96 DPI, for the preview's full height; a shorter picture
    /// moves the boxes up by as much.
    SharingPreviewWidget(PanelID id, IPanelHost& host, controller::SharingSelection& sharing, int previewTop,
                         int boxesTop, QWidget* parent);

    virtual session::view::selector::IWindowSelector& selector() = 0;
    /// The translation context of the form's monitor check boxes.
    virtual const char* formContext() const = 0;
    /// The page's form: called once by the constructor of the concrete page, after its own controls exist.
    void finishSetup();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    /// The frame that holds the controls below the title strip.
    QFrame* body() const { return m_body; }
    QLabel* previewLabel() const { return m_preview; }
    controller::SharingSelection& sharing() const { return *m_sharing; }
    IPanelHost& host() const { return m_host; }
    PanelID panelId() const { return m_id; }
    /// Scales a rectangle laid out at 96 DPI.
    static QRect scaled(int x, int y, int width, int height);
    /// Fills the preview with the curtain colour at its current size, with `text` in its middle.
    void clearSelectionPreview(const QString& text = {});

private:
    void relayout(int oldHeight, int newHeight, bool reportFirstLayout);
    void unregister();

    PanelID m_id;
    IPanelHost& m_host;
    /// The controller's; it may go first at shutdown.
    QPointer<controller::SharingSelection> m_sharing;
    int m_previewTop;
    int m_boxesTop;
    PanelTitle* m_title;
    QFrame* m_body;
    QLabel* m_preview;
    std::array<QCheckBox*, kMaxMonitorBoxes> m_monitors{};
    VideoFrame m_working;
    QRect m_previewRect;
    int m_previewHeight = 0;
    int m_titleGap = 0;
    bool m_visible = false;
    bool m_registered = false;
    bool m_firstLayout = true;
    bool m_pauseCovered = false;
    std::array<bool, 3> m_rememberedOptions{};
};
