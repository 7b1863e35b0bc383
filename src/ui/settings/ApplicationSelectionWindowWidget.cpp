/*
 * Mirrors the single-window selector in a drop-down. The selector's callbacks add, change, remove
 * and select rows, while a user's pick travels the other way, through onListComboBoxCliked to the
 * selector. Both directions meet in setClickedRowState, which turns the row into a whole-screen
 * yes or no and sets the visibility switches. Rows are addressed by number on both sides, so the
 * list must keep the selector's order exactly. While nothing is shared, a message takes the place
 * of the preview.
 */
#include "ui/settings/ApplicationSelectionWindowWidget.h"

#include "controller/SharingSelection.h"
#include "session/presenter/SingleWindowSelector.h"
#include "session/presenter/WindowMonitor.h"
#include "ui/shell/ApplicationSettings.h"
#include "ui/shell/QCustomComboBox.h"

#include <QFrame>
#include <QLabel>

namespace {

/// The row's id travels as an unsigned 32-bit user value.
QVariant idData(long id)
{
    // The width of long differs between platforms, so the cast fixes it; readers must take the
    // value back as quint32. An id of -1 is stored as 4294967295.
    return QVariant::fromValue(static_cast<quint32>(id));
}

} // namespace

ApplicationSelectionWindowWidget::ApplicationSelectionWindowWidget(PanelID id, IPanelHost& host,
                                                                   controller::SharingSelection& sharing,
                                                                   QWidget* parent)
    : SharingPreviewWidget(id, host, sharing, kPreviewTop, kMonitorBoxesTop, parent)
    , m_combo(new QCustomComboBox(body()))
{
    setObjectName(QStringLiteral("ApplicationSelectionWindowWndClass"));
    m_combo->setObjectName(QStringLiteral("m_comboSwitchApplication"));
    m_combo->setMaxListRows(kMaxVisibleItems);
    connect(m_combo, &QCustomComboBox::itemClicked, this, &ApplicationSelectionWindowWidget::onListComboBoxCliked);
    setupObjectsWithScaleFactorDPI();
    // A hidden page skips this, because showEvent makes the same check when the page appears.
    connect(&sharing, &controller::SharingSelection::sharedItemChanged, this, [this] {
        if (isGUIVisible())
            showNothingShared();
    });
    // The box is found by its object name, so renaming it means changing this line too.
    setTabOrder(m_combo, body()->findChild<QWidget*>(QStringLiteral("m_chkbPrimary")));
}

ApplicationSelectionWindowWidget::~ApplicationSelectionWindowWidget() = default;

void ApplicationSelectionWindowWidget::setupObjectsWithScaleFactorDPI()
{
    m_combo->setGeometry(scaled(kMargin, 29, kPreviewSize.width(), 22));
    finishSetup();
}

QString ApplicationSelectionWindowWidget::getTranslatedText() const
{
    QString text = tr("With the application sharing feature, you can select an application that is shown to your "
                      "participants.[newline][newline]Simply select a specific application window via the "
                      "drop-down-menu.[newline][newline]The preview window will show exactly what your participants "
                      "will see.[newline][newline]");
    // Replaced after tr(), so the source text and its translations must keep the [newline] marks
    // literally.
    return text.replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
}

void ApplicationSelectionWindowWidget::retranslate()
{
    SharingPreviewWidget::retranslate();
}

session::view::selector::SingleWindowSelector& ApplicationSelectionWindowWidget::single()
{
    return sharing().singleSelector();
}

session::view::selector::IWindowSelector& ApplicationSelectionWindowWidget::selector()
{
    return single();
}

void ApplicationSelectionWindowWidget::showEvent(QShowEvent* event)
{
    // Emptied before the base handles the show, so that rows added during it start at 0 and not
    // behind stale ones.
    m_combo->clear();
    SharingPreviewWidget::showEvent(event);
    showNothingShared();
}

// Leaves the preview alone while something is shared. The first application row decides the
// wording: when it lies beyond kShareScreenRow, the list has a row for the screen and the message
// may mention it.
void ApplicationSelectionWindowWidget::showNothingShared()
{
    if (sharing().sharedId() != session::view::WindowMonitor::kNothing)
        return;
    // While the session's window filter is in force the whole screen is not offered.
    if (single().getRowAppsStart() > session::view::selector::SingleWindowSelector::kShareScreenRow)
        clearSelectionPreview(tr("Nothing is shared. Choose a window or your screen above."));
    else
        clearSelectionPreview(tr("Nothing is shared. Choose a window above."));
}

void ApplicationSelectionWindowWidget::hideEvent(QHideEvent* event)
{
    SharingPreviewWidget::hideEvent(event);
    // Drops the last picture, so the next show does not begin with an outdated one.
    clearSelectionPreview();
}

void ApplicationSelectionWindowWidget::onItemAdded(long id, const QString& name, const QString& tooltip, QIcon icon,
                                                   bool clicked)
{
    auto* item = new QListWidgetItem(icon, name);
    item->setToolTip(tooltip);
    item->setData(Qt::UserRole, idData(id));
    const int appsStart = single().getRowAppsStart();
    // Fixed rows come first and are appended until appsStart is reached; after that each window
    // goes in at appsStart. With appsStart 2, the first two items land on rows 0 and 1, the third
    // on 2, and the fourth also on 2, moving the third down to 3. This keeps the newest window on
    // top.
    const int row = m_combo->count() < appsStart ? m_combo->count() : appsStart;
    m_combo->insertItem(row, item);
    if (clicked) {
        m_combo->setCurrentIndex(row);
        setClickedRowState(row);
    }
}

void ApplicationSelectionWindowWidget::onItemRemoved(int row)
{
    m_combo->removeItem(row);
}

// The new icon is not used, so the row keeps the one it was added with. The last argument to
// setItemText is true only if the selector reports the row as clicked and it is also the current
// row here.
void ApplicationSelectionWindowWidget::onItemChanged(int row, const QString& name, const QString& tooltip,
                                                     const QIcon& icon, bool clicked)
{
    Q_UNUSED(icon);
    if (m_combo->item(row) == nullptr)
        return;
    m_combo->setItemText(row, name, tooltip, clicked && row == m_combo->currentIndex());
}

void ApplicationSelectionWindowWidget::onItemClicked(int row)
{
    // Reporting the current row again changes nothing and does not write the preferences a second
    // time.
    if (m_combo->item(row) == nullptr || row == m_combo->currentIndex())
        return;
    m_combo->setCurrentIndex(row);
    setClickedRowState(row);
}

void ApplicationSelectionWindowWidget::onListStateChanged(bool enabled)
{
    m_combo->setEnabled(enabled);
}

void ApplicationSelectionWindowWidget::onListCleared()
{
    m_combo->clear();
}

void ApplicationSelectionWindowWidget::onPreviewUpdated(VideoFrame* frame)
{
    if (sharing().sharedId() == session::view::WindowMonitor::kNothing)
        return;
    SharingPreviewWidget::onPreviewUpdated(frame);
}

// Here the choice starts on the page, so the selector has to be told; onItemClicked handles a
// choice reported by the selector. An item that is not in the list gives a negative row and is
// ignored.
void ApplicationSelectionWindowWidget::onListComboBoxCliked(QListWidgetItem* item)
{
    const int row = m_combo->itemIndex(item);
    if (row < 0)
        return;
    single().setItemClicked(row);
    setClickedRowState(row);
}

// The row number alone does not prove that the screen was chosen: under filtering rules the screen
// is not offered, and the same number can belong to a window. Hence the filtering behavior must be
// 0 as well.
void ApplicationSelectionWindowWidget::setClickedRowState(int row)
{
    const bool wholeScreen = row == session::view::selector::SingleWindowSelector::kShareScreenRow &&
                             single().filteringRules().getFilteringBehavior() == 0;
    setSelectedWindowState(wholeScreen);
}

// One value drives every switch, so choosing a window after the screen turns them all off again.
// Whether new applications are shown is held both in the preferences and in the selector, and the
// two must be set alike.
void ApplicationSelectionWindowWidget::setSelectedWindowState(bool wholeScreen)
{
    auto* preferences = application::settings::ApplicationSettings::Instance()->getApplicationSelectionPreferences();
    preferences->setShowNewApps(wholeScreen);
    single().setShowNewApps(wholeScreen);
    // Comes after setShowNewApps, so the selector already holds the new value when it updates.
    single().updateProperties();
    preferences->setDesktopIsVisible(wholeScreen);
    preferences->setTaskbarAndSystemAreVisible(wholeScreen);
    preferences->setOrvendaleIsVisible(wholeScreen);
}
