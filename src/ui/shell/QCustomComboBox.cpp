/*
 * Draws a closed combo box from a stored text and icon, and opens a list widget as the pop-up that
 * holds the entries. Mouse and key input on the closed box opens the list or steps through it,
 * while an event filter handles keys, outside presses and the hiding of the open list. Both ways
 * of choosing go through `makeCurrent`, which sets the shown text and icon before the index, and
 * then emit `itemClicked` and `activated`. The box's `m_currentIndex` is kept apart from the
 * list's own current row, which is only the highlight while the list is open. Changes to the
 * entries must keep the index, the shown text and the list height in step.
 */
#include "ui/shell/QCustomComboBox.h"

#include "ui/shell/DPI.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace {

/// The smallest height of a pop-up row at 96 DPI.
constexpr int kMinimumRowHeight = 17;

// Null counts as not enabled, so callers may pass the result of `item()` for a row outside the
// list.
bool isEnabledItem(const QListWidgetItem* item)
{
    return item && item->flags().testFlag(Qt::ItemIsEnabled);
}

// F4 counts with any modifiers; Up and Down count only together with Alt, which leaves the plain
// arrows free for stepping.
bool isOpenOrCloseKey(const QKeyEvent& event)
{
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    return event.key() == Qt::Key_F4 || (alt && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up));
}

} // namespace

QCustomComboBox::QCustomComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_list(new QListWidget(this))
{
    // The popup flag makes this child a window of its own, so it can reach beyond the box and is
    // positioned in global coordinates.
    m_list->setWindowFlags(Qt::Popup);
    // The application's style sheet passes over a frame inside a combo box, taking it for the base class's own
    // pop-up, unless the frame has a style sheet of its own.
    m_list->setStyleSheet(QStringLiteral("/* styled by the application's style sheet */"));
    m_list->setObjectName(QStringLiteral("comboPopup"));
    m_list->setProperty("class", QStringLiteral("combo popup"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, `itemEntered` would come only while a mouse button is held, and the
    // highlight would not follow the pointer.
    m_list->setMouseTracking(true);
    m_list->viewport()->setMouseTracking(true);
    m_list->setFixedHeight(m_listHeight);
    m_list->hide();
    // The filter is what gives the box the open list's key presses, the presses outside it and its
    // hiding.
    m_list->installEventFilter(this);

    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* clicked) {
        if (isEnabledItem(clicked))
            choose(m_list->row(clicked));
    });
    // The pointer moves the highlight, as in any drop-down list; only a click or Return chooses.
    connect(m_list, &QListWidget::itemEntered, this, [this](QListWidgetItem* entered) {
        // This moves the list's own row and leaves `m_currentIndex` alone, so closing the list
        // without a choice changes nothing.
        if (isEnabledItem(entered))
            m_list->setCurrentItem(entered);
    });
}

void QCustomComboBox::addItem(const QString& text, const QVariant& data)
{
    auto* entry = new QListWidgetItem(text);
    entry->setData(Qt::UserRole, data);
    addItem(entry);
}

void QCustomComboBox::addItem(const QIcon& icon, const QString& text, const QVariant& data)
{
    auto* entry = new QListWidgetItem(icon, text);
    entry->setData(Qt::UserRole, data);
    addItem(entry);
}

void QCustomComboBox::addItem(QListWidgetItem* item)
{
    insertItem(count(), item);
}

// The first entry of an empty list becomes current and shown at once. An insertion at or before
// the current entry moves the index along: with 2 current, inserting at 1 gives 3 and emits
// `currentIndexChanged(3)`, though the entry and the shown text stay the same.
void QCustomComboBox::insertItem(int index, QListWidgetItem* item)
{
    if (!item)
        return;
    if (index < 0 || index > count())
        index = count();
    m_list->insertItem(index, item);
    if (count() == 1)
        makeCurrent(0);
    else if (index <= m_currentIndex)
        setCurrentRowOnly(m_currentIndex + 1);
    updateListHeight();
}

void QCustomComboBox::removeItem(int index)
{
    if (!item(index))
        return;
    // `takeItem` gives up the list's ownership, so the item has to be deleted here; pointers to it
    // held elsewhere end with it. With 3 current, removing row 1 makes the index 2.
    delete m_list->takeItem(index);
    if (index == m_currentIndex)
        makeCurrent(-1);
    else if (index < m_currentIndex)
        setCurrentRowOnly(m_currentIndex - 1);
    // A text set by `setEditText` can be showing while no entry is current. Removing the last
    // entry then takes neither branch above, so the shown text and icon are emptied here.
    if (count() == 0) {
        m_shownText.clear();
        m_shownIcon = QIcon();
        update();
    }
    updateListHeight();
}

void QCustomComboBox::clear()
{
    m_list->clear();
    makeCurrent(-1);
    m_shownText.clear();
    m_shownIcon = QIcon();
    update();
    updateListHeight();
}

// Disabling the current entry leaves it current and shown; the flag matters only for choosing and
// stepping. `setCurrentIndex` does not look at it either.
void QCustomComboBox::setItemEnabled(QListWidgetItem* item, bool enabled)
{
    if (!item)
        return;
    item->setFlags(item->flags().setFlag(Qt::ItemIsEnabled, enabled));
}

// Without `updateShown` the closed box keeps its old text even for the current entry. The list
// height is not measured again here, as `showPopup` does that at each opening.
void QCustomComboBox::setItemText(int index, const QString& text, const QString& tooltip, bool updateShown)
{
    QListWidgetItem* entry = item(index);
    if (!entry)
        return;
    entry->setText(text);
    entry->setToolTip(tooltip);
    if (updateShown && index == m_currentIndex) {
        m_shownText = text;
        m_shownIcon = entry->icon();
        update();
    }
}

int QCustomComboBox::findText(const QString& text) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->text() == text)
            return row;
    }
    return -1;
}

int QCustomComboBox::findData(const QVariant& data) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(Qt::UserRole) == data)
            return row;
    }
    return -1;
}

int QCustomComboBox::itemIndex(QListWidgetItem* item) const
{
    return item && count() > 0 ? m_list->row(item) : -1;
}

QVariant QCustomComboBox::itemData(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(Qt::UserRole) : QVariant();
}

// Emits neither `itemClicked` nor `activated`, so setting the index from code does not count as a
// user's choice. `currentIndexChanged` comes only if the index differs, but the entry's text and
// icon are shown again in either case, replacing what `setEditText` put there.
void QCustomComboBox::setCurrentIndex(int index)
{
    makeCurrent(index);
}

// The text stays until an entry is made current again or the list is emptied; moving the index for
// an insertion or removal elsewhere keeps it.
void QCustomComboBox::setEditText(const QString& text)
{
    m_shownText = text;
    update();
}

void QCustomComboBox::setEditIcon(const QIcon& icon)
{
    m_shownIcon = icon;
    update();
}

void QCustomComboBox::setMaxListRows(int rows)
{
    m_maxListRows = std::max(1, rows);
    updateListHeight();
}

void QCustomComboBox::showPopup()
{
    if (count() == 0 || isPopupVisible())
        return;
    // The style sheet must be applied before the rows and the frame are measured, or the height
    // would belong to the unstyled list.
    m_list->ensurePolished();
    updateListHeight();
    // The list overlaps the box by one pixel. Take a box at y 700 with height 24, a list of 100
    // and a screen ending at 767: the list would start at 723 and end at 822, so it moves up to
    // 601 and ends at 700, on the box's first line.
    QPoint position = mapToGlobal(QPoint(0, height() - 1));
    const int listWidth = popupWidth();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (position.y() + m_listHeight - 1 > area.bottom())
            position.setY(mapToGlobal(QPoint(0, 0)).y() - m_listHeight + 1);
        // A list wider than the box grows to the right, or to the left where the screen ends.
        if (position.x() + listWidth - 1 > area.right())
            position.setX(std::max(area.left(), area.right() - listWidth + 1));
    }
    m_list->setGeometry(QRect(position, QSize(listWidth, m_listHeight)));
    // Puts the highlight back on the current entry, since the pointer or the arrow keys may have
    // left it elsewhere at the last opening.
    m_list->setCurrentRow(m_currentIndex);
    if (m_list->currentItem())
        m_list->scrollToItem(m_list->currentItem());
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
    // With the focus on the list, its key presses pass through `eventFilter` and not through the
    // box's `keyPressEvent`.
    m_list->setFocus(Qt::OtherFocusReason);
    update();
}

void QCustomComboBox::hidePopup()
{
    m_list->hide();
}

// Measures every entry as well as the shown text, so the hint does not change with the choice. One
// icon anywhere reserves room for all: a widest text of 80 and icons of 16 give 80 + 16 + 4 = 100,
// to which the style adds its frame and arrow.
QSize QCustomComboBox::sizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    int textWidth = metrics.horizontalAdvance(m_shownText);
    bool hasIcon = !m_shownIcon.isNull();
    for (int row = 0; row < count(); ++row) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(item(row)->text()));
        hasIcon = hasIcon || !item(row)->icon().isNull();
    }
    const int iconWidth = hasIcon ? iconSize().width() + 4 : 0;
    const QSize contents(textWidth + iconWidth, std::max(metrics.height(), hasIcon ? iconSize().height() : 0));
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize QCustomComboBox::minimumSizeHint() const
{
    return sizeHint();
}

// The base class is not called, because it would open its own pop-up. `Clicked` goes out first, so
// a slot can fill the list before `openOrClose` looks at the count.
void QCustomComboBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit Clicked();
    if (event->button() == Qt::LeftButton)
        openOrClose();
}

void QCustomComboBox::keyPressEvent(QKeyEvent* event)
{
    if (isOpenOrCloseKey(*event) || (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)) {
        emit Clicked();
        openOrClose();
    } else if (m_stepsWhenClosed && event->key() == Qt::Key_Up && event->modifiers() == Qt::NoModifier) {
        step(-1);
    } else if (m_stepsWhenClosed && event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        step(1);
    } else {
        // Return and the rest belong to the form: its default button, its shortcuts.
        event->ignore();
        return;
    }
    event->accept();
}

// Each event makes one step, however large its delta: 120 goes to the entry above, -120 to the one
// below. A purely horizontal turn has a delta of 0 and is passed on.
void QCustomComboBox::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0 || !m_stepsWhenClosed) {
        event->ignore();
        return;
    }
    step(delta > 0 ? -1 : 1);
    event->accept();
}

void QCustomComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    m_list->resize(width(), m_listHeight);
}

// The list is a window, which Qt does not hide along with its parent widget.
void QCustomComboBox::hideEvent(QHideEvent* event)
{
    hidePopup();
    QComboBox::hideEvent(event);
}

void QCustomComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The base class would fill in the text and icon from its own model, which is empty.
    option.currentText = m_shownText;
    option.currentIcon = m_shownIcon;
    if (isPopupVisible())
        option.state |= QStyle::State_On;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool QCustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list)
        return QComboBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return popupKeyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: {
        // A press outside the pop-up closes it. On the box itself it must not open it again at once.
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press inside the list, in its own coordinates, goes on to normal handling and may end
        // in `itemClicked`.
        if (m_list->rect().contains(press->position().toPoint()))
            return false;
        // Qt can replay the press that closed a pop-up to the widget below. On the box that would
        // reach `mousePressEvent` and open the list again.
        if (rect().contains(mapFromGlobal(press->globalPosition().toPoint())))
            m_list->setAttribute(Qt::WA_NoMouseReplay);
        hidePopup();
        return true;
    }
    // Handled here and not in `hidePopup`, so it also covers a list that is hidden in some other
    // way. The repaint takes the open state off the box.
    case QEvent::Hide:
        if (isVisible())
            setFocus(Qt::OtherFocusReason);
        update();
        return false;
    default:
        return false;
    }
}

bool QCustomComboBox::popupKeyPress(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        hidePopup();
        return true;
    // On a disabled row the key is swallowed and the list stays open.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isEnabledRow(m_list->currentRow()))
            choose(m_list->currentRow());
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (isOpenOrCloseKey(event)) {
            hidePopup();
            return true;
        }
        // Moves only the highlight and skips disabled rows; at either end it stays where it is.
        const int row = nextEnabledRow(m_list->currentRow(), event.key() == Qt::Key_Up ? -1 : 1);
        if (row >= 0)
            m_list->setCurrentRow(row);
        return true;
    }
    case Qt::Key_F4:
        hidePopup();
        return true;
    // Other keys, such as Home and End, keep the list widget's own behaviour.
    default:
        return false;
    }
}

bool QCustomComboBox::isEnabledRow(int row) const
{
    return isEnabledItem(item(row));
}

// Does not wrap round. With row 1 disabled, going down from 0 gives 2. From -1, going down starts
// at row 0, and going up finds nothing.
int QCustomComboBox::nextEnabledRow(int from, int direction) const
{
    for (int row = from + direction; row >= 0 && row < count(); row += direction) {
        if (isEnabledRow(row))
            return row;
    }
    return -1;
}

void QCustomComboBox::openOrClose()
{
    if (isPopupVisible())
        hidePopup();
    else
        showPopup();
}

// The index, the shown text and the closed list are settled before the two signals go out, so
// slots see the final state. Choosing the entry that is already current still emits both; only
// `currentIndexChanged` is left out.
void QCustomComboBox::choose(int row)
{
    QListWidgetItem* chosen = item(row);
    makeCurrent(row);
    hidePopup();
    emit itemClicked(chosen);
    emit activated(row);
}

void QCustomComboBox::step(int direction)
{
    const int row = nextEnabledRow(m_currentIndex, direction);
    if (row < 0)
        return;
    // Stepping chooses, as a click does: panels apply what the box shows on these signals alone.
    makeCurrent(row);
    emit itemClicked(item(row));
    emit activated(row);
}

// The shown text and icon are set before `currentIndexChanged` can be emitted, so a slot reads the
// new ones, and a text that the slot sets itself is not overwritten. Index 7 in a list of 3
// becomes -1 with nothing shown.
void QCustomComboBox::makeCurrent(int index)
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        index = -1;
    m_shownText = entry ? entry->text() : QString();
    m_shownIcon = entry ? entry->icon() : QIcon();
    update();
    setCurrentRowOnly(index);
}

void QCustomComboBox::setCurrentRowOnly(int index)
{
    // Comes before the comparison because the list's row may have moved by itself, through the
    // highlight or a removed item, while `m_currentIndex` stayed.
    m_list->setCurrentRow(index);
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged(index);
}

int QCustomComboBox::popupWidth() const
{
    // Entries keep their whole text: the list is at least as wide as the box, and as wide as its widest entry.
    int widest = m_list->sizeHintForColumn(0);
    // The scroll bar takes its width from the rows, and it is needed only when there are more
    // entries than the list shows.
    if (count() > m_maxListRows)
        widest += m_list->verticalScrollBar()->sizeHint().width();
    return std::max(width(), widest + 2 * m_list->frameWidth());
}

// Adds up the first visible rows and the frame, each row at least the scaled minimum. Three rows
// of 20 with a frame of 1 give 62; with 10 entries and a limit of 8, only the first 8 count. An
// empty list gets a height of 1.
void QCustomComboBox::updateListHeight()
{
    const int rows = std::min(count(), m_maxListRows);
    if (rows == 0) {
        m_listHeight = 1;
    } else {
        const int smallest = tools::DPI::scaledWidth(kMinimumRowHeight);
        int height = 2 * m_list->frameWidth();
        for (int row = 0; row < rows; ++row)
            height += std::max(m_list->sizeHintForRow(row), smallest);
        m_listHeight = height;
    }
    m_list->setFixedHeight(m_listHeight);
}
