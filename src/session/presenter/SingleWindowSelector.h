#pragma once

#include "session/presenter/IWindowSelector.h"
#include "session/presenter/WindowMonitor.h"
#include "settings/ApplicationFilteringRules.h"

namespace session::view::selector {

/// Sharing one application: "Stop Sharing", "Share My Screen" while no filtering rules apply, then one row per
/// window that may be shared, the newest first. The clicked row decides what `WindowMonitor` captures.
class SingleWindowSelector : public IWindowSelector {
    Q_OBJECT

public:
    static constexpr int kStopSharingRow = 0;
    static constexpr int kShareScreenRow = 1;

    /// Both captures of the shared window, the stream's and the preview's, ask the curtain before every frame
    /// whether the window's title may still be shared.
    SingleWindowSelector(curtain::CurtainManager& curtain, std::shared_ptr<WindowMonitor> monitor,
                         QObject* parent = nullptr);
    ~SingleWindowSelector() override;

    /// The rules that decide which windows may be listed; copied.
    void setFilteringRules(const settings::preferences::ApplicationFilteringRules& rules);
    const settings::preferences::ApplicationFilteringRules& filteringRules() const { return m_rules; }

    int getRowAppsStart() const override;
    /// GUI thread only. Rows outside the list are ignored.
    void setItemClicked(int row);
    int clickedRow() const;
    /// Sets the translated texts of the fixed rows again.
    void onRetranslate();

protected:
    /// A shared window that closed takes its row with it: "Stop Sharing" becomes the clicked row.
    void refreshRows() override;
    QList<Row> leadingRows() const override;
    FrameProducer* previewProducer() override;
    bool isShareable(const platform::WindowInfo& window) const override;

private:
    /// Shares the row's choice and tells the listeners, without reading the windows.
    void select(int row);

    std::shared_ptr<WindowMonitor> m_monitor;
    /// The preview's own capture of the same selection: the stream's belongs to the screen thread.
    WindowMonitor m_preview;
    std::unique_ptr<FrameProducer> m_desktopPreview;
    settings::preferences::ApplicationFilteringRules m_rules;
};

} // namespace session::view::selector
