#pragma once

#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/IWindowSelector.h"

namespace session::view::selector {

/// Sharing the whole screen with some applications hidden: one row per window, whose state says whether viewers
/// see it. A hidden window is covered in every frame.
class MultipleWindowSelector : public IWindowSelector {
    Q_OBJECT

public:
    explicit MultipleWindowSelector(curtain::CurtainManager& curtain, QObject* parent = nullptr);
    ~MultipleWindowSelector() override;

    int getRowAppsStart() const override { return 0; }
    /// Shows (true) or hides a row's window. GUI thread only.
    void setItemState(int row, bool shown);
    bool itemState(int row) const { return row >= 0 && row < rowCount() && m_rows[row].state; }
    void onRetranslate() {}

protected:
    QList<Row> leadingRows() const override { return {}; }
    FrameProducer* previewProducer() override;
    Row windowRow(const platform::WindowInfo& window) const override;

private:
    std::unique_ptr<DesktopMonitor> m_preview;
};

} // namespace session::view::selector
