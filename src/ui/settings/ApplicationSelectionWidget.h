#pragma once

#include "ui/settings/SharingPreviewWidget.h"

/// The sharing page while the whole desktop is shared: the preview of what viewers receive and the monitor boxes.
/// It lists no applications; it listens to the controller's whole-screen selector for its previews. GUI thread.
class ApplicationSelectionWidget : public SharingPreviewWidget {
    Q_OBJECT

public:
    static constexpr int kPreviewTop = 29;
    /// The monitor boxes keep a band of their own below the preview.
    static constexpr int kMonitorBoxesTop = 391;

    ApplicationSelectionWidget(PanelID id, IPanelHost& host, controller::SharingSelection& sharing,
                               QWidget* parent = nullptr);
    ~ApplicationSelectionWidget() override;

    void setupObjectsWithScaleFactorDPI() override;

    void onItemAdded(long, const QString&, const QString&, QIcon, bool) override {}
    void onItemRemoved(int) override {}
    void onItemChanged(int, const QString&, const QString&, const QIcon&, bool) override {}

protected:
    session::view::selector::IWindowSelector& selector() override;
    const char* formContext() const override { return "ApplicationSelectionWndClass"; }
};
