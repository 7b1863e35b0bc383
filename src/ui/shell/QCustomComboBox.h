#pragma once

#include <QComboBox>
#include <QIcon>
#include <QListWidget>

/// The panels' drop-down list. It looks like a `QComboBox` but keeps its entries in a list widget of its own, which
/// opens as a pop-up under the closed box: each entry has an icon, a text, a tooltip, a user value (`Qt::UserRole`)
/// and an enabled flag; the pop-up grows with its entries up to `maxListRows()` rows and scrolls beyond. Panels use
/// only the operations declared here, never the item functions of `QComboBox`, whose own model stays empty.
///
/// Choosing an entry (a click, or Return in the pop-up) makes it current and shown, closes the pop-up and emits
/// `itemClicked` and `activated`. The arrow keys and the wheel on the closed box step to the next enabled entry and
/// choose it: it becomes current and shown, and `itemClicked` and `activated` are emitted, so that what the box shows
/// is always what was applied. Disabled entries cannot be chosen or stepped to. The current index stays on its entry
/// when others are inserted or removed, and becomes -1 with an empty shown text when its own entry goes. The shown text
/// and icon may also be set on their own (`setEditText`), as the participant list does. A list whose entries act at
/// once on somebody else (hand over a role, give control) turns stepping off (`setStepsWhenClosed`): there only a
/// pick in the open pop-up chooses. GUI thread.
class QCustomComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kDefaultMaxListRows = 8;

    explicit QCustomComboBox(QWidget* parent = nullptr);

    // Entries. The list takes ownership of the items handed in.

    void addItem(const QString& text, const QVariant& data = {});
    void addItem(const QIcon& icon, const QString& text, const QVariant& data = {});
    void addItem(QListWidgetItem* item);
    /// An index outside the list appends.
    void insertItem(int index, QListWidgetItem* item);
    /// A missing entry is ignored.
    void removeItem(int index);
    /// Removes every entry and empties the shown text and icon.
    void clear();
    /// A null item is ignored.
    void setItemEnabled(QListWidgetItem* item, bool enabled);
    /// With `updateShown`, the current entry's new text and its icon become the shown ones. A missing entry is
    /// ignored.
    void setItemText(int index, const QString& text, const QString& tooltip, bool updateShown);

    int count() const { return m_list->count(); }
    /// Null for a missing entry.
    QListWidgetItem* item(int index) const { return m_list->item(index); }
    /// The first entry with exactly this text; -1 when there is none. `itemIndex(QString)` is the same.
    int findText(const QString& text) const;
    int itemIndex(const QString& text) const { return findText(text); }
    /// The first entry whose user value equals `data`; -1 when there is none.
    int findData(const QVariant& data) const;
    /// The entry's row; -1 for null or an item of no entry.
    int itemIndex(QListWidgetItem* item) const;
    /// The entry's user value; invalid for a missing entry.
    QVariant itemData(int index) const;

    // The current entry and what the closed box shows.

    /// -1 when no entry is current.
    int currentIndex() const { return m_currentIndex; }
    /// Makes the entry current and shows its text and icon; an index without an entry makes none current and shows
    /// nothing.
    void setCurrentIndex(int index);
    /// Sets the shown text or icon alone; the current index stays.
    void setEditText(const QString& text);
    void setEditIcon(const QIcon& icon);
    const QString& shownText() const { return m_shownText; }
    const QIcon& shownIcon() const { return m_shownIcon; }

    /// Whether the arrow keys and the wheel on the closed box step to the next entry and choose it (the default).
    /// Off, they leave the box alone and the wheel goes on to the parent.
    bool stepsWhenClosed() const { return m_stepsWhenClosed; }
    void setStepsWhenClosed(bool steps) { m_stepsWhenClosed = steps; }

    // The pop-up.

    int maxListRows() const { return m_maxListRows; }
    /// At least 1.
    void setMaxListRows(int rows);
    /// The height the pop-up takes: its rows up to `maxListRows()` and its frame.
    int listHeight() const { return m_listHeight; }
    QListWidget* popupList() const { return m_list; }
    bool isPopupVisible() const { return m_list->isVisible(); }
    /// Opens the pop-up under the box (above it when the screen ends below); an empty list does not open.
    void showPopup() override;
    void hidePopup() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// An enabled entry was chosen in the pop-up, or stepped to by key or wheel on the closed box: it is now current
    /// and shown, and the pop-up closed.
    void itemClicked(QListWidgetItem* item);
    /// The closed box was pressed with any button or opened by key, before the pop-up opens: the last moment to
    /// fill it.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isEnabledRow(int row) const;
    /// The nearest enabled entry after `from` in `direction` (+1 down, -1 up); -1 when there is none.
    int nextEnabledRow(int from, int direction) const;
    /// The pop-up's key handling; true when the key was taken.
    bool popupKeyPress(const QKeyEvent& event);
    void openOrClose();
    void choose(int row);
    void step(int direction);
    /// Makes the entry current (or none, for a missing one) with its text and icon shown.
    void makeCurrent(int index);
    void setCurrentRowOnly(int index);
    void updateListHeight();
    int popupWidth() const;

    /// A window of its own, and a child of the box, whose font and lifetime it shares.
    QListWidget* m_list;
    QString m_shownText;
    QIcon m_shownIcon;
    int m_currentIndex = -1;
    int m_listHeight = 1;
    int m_maxListRows = kDefaultMaxListRows;
    bool m_stepsWhenClosed = true;
};
