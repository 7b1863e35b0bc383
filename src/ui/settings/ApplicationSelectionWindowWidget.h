#pragma once

#include "ui/settings/SharingPreviewWidget.h"

class QCustomComboBox;
class QListWidgetItem;

namespace session::view::selector {
class SingleWindowSelector;
}

/// The sharing page for one thing at a time: a drop-down of "Stop Sharing", "Share My Screen" (while no filtering
/// rules apply) and the windows that may be shared, newest first, kept row for row in step with the controller's
/// single-window selector while the page is shown; below it the preview and the monitor boxes.
///
/// Choosing a row hands it to the selector, which changes what the presenter shares; sharing the whole screen also
/// shows viewers new applications, the desktop, the taskbar and the program's own windows, anything else hides them.
/// GUI thread.
class ApplicationSelectionWindowWidget : public SharingPreviewWidget {
    Q_OBJECT

public:
    static constexpr int kPreviewTop = 59;
    /// Just under the preview at its full height.
    static constexpr int kMonitorBoxesTop = 239;
    static constexpr int kMaxVisibleItems = 20;

    ApplicationSelectionWindowWidget(PanelID id, IPanelHost& host, controller::SharingSelection& sharing,
                                     QWidget* parent = nullptr);
    ~ApplicationSelectionWindowWidget() override;

    void setupObjectsWithScaleFactorDPI() override;
    QString getTranslatedText() const override;
    void retranslate() override;

    void onItemAdded(long id, const QString& name, const QString& tooltip, QIcon icon, bool clicked) override;
    void onItemRemoved(int row) override;
    void onItemChanged(int row, const QString& name, const QString& tooltip, const QIcon& icon, bool clicked) override;
    void onItemClicked(int row) override;
    void onListStateChanged(bool enabled) override;
    void onListCleared() override;
    /// Ignored while nothing is shared: the page then says so, and the viewers' empty picture would hide it.
    void onPreviewUpdated(VideoFrame* frame) override;

    QCustomComboBox* comboBox() const { return m_combo; }

protected:
    session::view::selector::IWindowSelector& selector() override;
    const char* formContext() const override { return "ApplicationSelectionWindowWndClass"; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    session::view::selector::SingleWindowSelector& single();
    void onListComboBoxCliked(QListWidgetItem* item);
    void setClickedRowState(int row);
    /// Sets the visibility switches that go with the choice. The whiteboard is cleared by the controller, and only
    /// when what is shared really changes: showing the page replays the clicked row, which must leave it alone.
    void setSelectedWindowState(bool wholeScreen);
    /// While nothing is shared no preview comes: the page says so instead.
    void showNothingShared();

    QCustomComboBox* m_combo;
};
