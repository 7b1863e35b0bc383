/*
 * Lets the presenter choose one window, the whole screen or nothing to share. `select` is where a
 * choice takes effect: it sets the curtain's switches, points the stream's monitor and the preview
 * at the same id, marks the row and then tells the listeners. The filtering rules decide whether
 * the whole screen is offered and which titles may be listed.
 */
#include "session/presenter/SingleWindowSelector.h"

#include "session/presenter/DesktopMonitor.h"

namespace session::view::selector {

SingleWindowSelector::SingleWindowSelector(curtain::CurtainManager& curtain, std::shared_ptr<WindowMonitor> monitor,
                                           QObject* parent)
    : IWindowSelector(curtain, parent)
    , m_monitor(std::move(monitor))
{
    // The check holds a reference to the curtain, and both captures ask it, so the stream and the
    // preview judge a title alike.
    const WindowMonitor::TitleCheck check = [&curtain](const QString& title) { return curtain.mayShareTitle(title); };
    if (m_monitor != nullptr)
        m_monitor->setTitleCheck(check);
    m_preview.setTitleCheck(check);
}

SingleWindowSelector::~SingleWindowSelector()
{
    // The stream's capture outlives the selector and its curtain.
    if (m_monitor != nullptr)
        m_monitor->setTitleCheck({});
}

void SingleWindowSelector::setFilteringRules(const settings::preferences::ApplicationFilteringRules& rules)
{
    // Stored before the list is built again, because `leadingRows` and `isShareable` read the
    // rules from here.
    m_rules = rules;
    m_curtain.setFilteringRules(rules);
    if (isInitialized())
        initialize();
}

int SingleWindowSelector::getRowAppsStart() const
{
    // The index of the first window row: 2 when the whole screen is offered, otherwise 1.
    // `leadingRows` asks this too, so the index and the fixed rows agree.
    return m_rules.getFilteringBehavior() == 0 ? 2 : 1;
}

QList<IWindowSelector::Row> SingleWindowSelector::leadingRows() const
{
    QList<Row> rows;
    rows.append({WindowMonitor::kNothing,
                 tr("Stop Sharing"),
                 {},
                 QIcon(QStringLiteral(":/images/app_sel/share_nothing.svg")),
                 true,
                 false});
    if (getRowAppsStart() == 2)
        rows.append({WindowMonitor::kDesktop,
                     tr("Share My Screen"),
                     {},
                     QIcon(QStringLiteral(":/images/app_sel/share_screen.svg")),
                     false,
                     false});
    return rows;
}

bool SingleWindowSelector::isShareable(const platform::WindowInfo& window) const
{
    return IWindowSelector::isShareable(window) && m_rules.validateWindowTitle(window.title);
}

void SingleWindowSelector::setItemClicked(int row)
{
    // A row outside the list is ignored, so `select` can index without a check of its own.
    if (row < 0 || row >= rowCount())
        return;
    select(row);
    refreshRows();
}

void SingleWindowSelector::refreshRows()
{
    // Remembered before the list is rebuilt: if the shared window's row is gone afterwards, the
    // choice falls back to Stop Sharing. If nothing was chosen before, nothing is chosen now.
    const bool shared = clickedRow() >= 0;
    IWindowSelector::refreshRows();
    if (shared && clickedRow() < 0 && rowCount() > kStopSharingRow)
        select(kStopSharingRow);
}

void SingleWindowSelector::select(int row)
{
    const long id = m_rows[row].id;
    // Only the whole screen shows the desktop's own parts; one window shows nothing else.
    curtain::CurtainManager::Switches switches = m_curtain.switches();
    const bool wholeScreen = id == WindowMonitor::kDesktop;
    switches.desktop = switches.taskbarAndSystem = switches.wallpaper = switches.ownWindows = wholeScreen;
    // The switches are in place before the monitor gets the new id. The listeners come last, when
    // rows, curtain and captures already agree.
    m_curtain.setSwitches(switches);
    if (m_monitor != nullptr)
        m_monitor->setSelectedWId(id);
    m_preview.setSelectedWId(id);
    for (int n = 0; n < rowCount(); ++n)
        m_rows[n].clicked = n == row;
    forEachListener([row](EventListener* listener) { listener->onItemClicked(row); });
}

int SingleWindowSelector::clickedRow() const
{
    for (int n = 0; n < rowCount(); ++n)
        if (m_rows[n].clicked)
            return n;
    return -1;
}

void SingleWindowSelector::onRetranslate()
{
    const QList<Row> fixed = leadingRows();
    // The fixed rows lead the list, so the index matches them up. Only the name is replaced; the
    // row's other values, such as its clicked mark, stay.
    for (int n = 0; n < fixed.size() && n < rowCount(); ++n) {
        Row row = m_rows[n];
        row.name = fixed[n].name;
        changeRow(n, row);
    }
}

FrameProducer* SingleWindowSelector::previewProducer()
{
    const long selected = m_preview.selectedWId();
    if (selected == WindowMonitor::kDesktop) {
        // Made on first use and kept. If that throws, the pointer stays null, so there is no
        // preview now and the next call tries again. The caller gets a pointer this selector still
        // owns.
        if (m_desktopPreview == nullptr) {
            try {
                m_desktopPreview = std::make_unique<DesktopMonitor>();
            } catch (const platform::PlatformException&) {
                return nullptr;
            }
        }
        static_cast<DesktopMonitor*>(m_desktopPreview.get())->followSharedMonitorChoice();
        return m_desktopPreview.get();
    }
    return selected == WindowMonitor::kNothing ? nullptr : &m_preview;
}

} // namespace session::view::selector
