/*
 * Builds a pop-up list of sound devices and reports the chosen one by descriptor. Each rebuild
 * replaces all entries, and each entry carries its descriptor both as data and in its click
 * handler. Choosing an entry does not move the mark; that takes another rebuild. The free
 * functions convert descriptors for storage and turn a press on a level bar into a level.
 */
#include "audio/ui/DeviceMenu.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace {

/// The menu opens this far below the cursor.
constexpr int kPopupDrop = 10;
/// Menus are a shade translucent where a compositor runs.
constexpr double kMenuOpacity = 0.99;

const QString kEngineMark = QStringLiteral("ts3.");
const QString kStoredMark = QStringLiteral("audiodummy");

} // namespace

DeviceMenu::DeviceMenu(QWidget* anchor)
    : QObject(anchor)
    , m_menu(new QMenu(anchor))
    , m_iconSelected(QStringLiteral(":/images/app_sel/showAll.svg"))
    , m_iconNotSelected(QStringLiteral(":/images/app_sel/hideall.svg"))
{
    m_menu->setWindowOpacity(kMenuOpacity);
}

DeviceMenu::~DeviceMenu() = default;

void DeviceMenu::clear()
{
    // The menu deletes the actions it created, so both are emptied together to leave no dangling
    // pointers in the list.
    m_entries.clear();
    m_menu->clear();
}

bool DeviceMenu::rebuild(const QStringList& descriptors, const QStringList& names, const QString& inUse)
{
    clear();
    bool marked = false;
    // Surplus items in the longer list are ignored: three descriptors and two names give two
    // entries.
    const qsizetype count = std::min(descriptors.size(), names.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString& descriptor = descriptors.at(i);
        const bool selected = !inUse.isEmpty() && inUse == descriptor;
        marked = marked || selected;
        // A lone "&" in a device's name ("Line Out & Headphones") would be taken as a shortcut mark.
        QString shown = names.at(i);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = m_menu->addAction(selected ? m_iconSelected : m_iconNotSelected, shown);
        action->setData(descriptor);
        action->setCheckable(false);
        action->setProperty("selected", selected);
        connect(action, &QAction::triggered, this, [this, descriptor] { emit chosen(descriptor); });
        m_entries.append(action);
    }
    return marked;
}

void DeviceMenu::exec(const QPoint& cursor)
{
    m_menu->exec(popupPosition(cursor, m_menu->sizeHint().width()));
}

QString DeviceMenu::markedDescriptor() const
{
    for (const QAction* action : m_entries) {
        if (action->property("selected").toBool())
            return action->data().toString();
    }
    return {};
}

QPoint DeviceMenu::popupPosition(const QPoint& cursor, int menuWidth)
{
    // For a menu 200 wide, a cursor at (500, 300) gives (300, 310); at x = 120 the result -80 is
    // raised to 1.
    return {std::max(1, cursor.x() - menuWidth), std::max(1, cursor.y() + kPopupDrop)};
}

QString toStoredDescriptor(QString descriptor)
{
    return descriptor.replace(kEngineMark, kStoredMark);
}

QString fromStoredDescriptor(QString stored)
{
    // Restores the original only if that did not itself contain the stored mark.
    return stored.replace(kStoredMark, kEngineMark);
}

int levelAtPress(int x, int width)
{
    if (x <= 0 || width <= 0)
        return 0;
    // The cap keeps a press past the end below 100: at width 200, x = 50 gives 25 and x = 250
    // gives 99.
    return std::min(x, width - 1) * 100 / width;
}

int pressOffset(const QWidget& bar, const QMouseEvent& press)
{
    const int x = static_cast<int>(press.position().x());
    // On a bar 200 wide, a press at x = 30 counts as 169 from the right edge.
    return bar.isRightToLeft() ? bar.width() - 1 - x : x;
}
