#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMouseEvent;
class QWidget;

/// The pop-up list of the sound devices of one side (loudspeakers or microphones) that the voice tools page and the
/// device dialog open from a small button: one entry per device, by display name, the one in use marked. Choosing an
/// entry emits `chosen` with the device's descriptor, the voice library's name for it. GUI thread.
class DeviceMenu : public QObject {
    Q_OBJECT

public:
    /// The menu is a child of `anchor`, the button it opens from.
    explicit DeviceMenu(QWidget* anchor);
    ~DeviceMenu() override;

    /// Removes every entry.
    void clear();
    /// Adds one entry for each index present in both lists, in list order, marking the one whose descriptor equals
    /// a non-empty `inUse`. True when an entry was marked.
    bool rebuild(const QStringList& descriptors, const QStringList& names, const QString& inUse);
    /// Runs the menu modally, opening left of `cursor` and 10 pixels below it, never off the screen's top-left.
    void exec(const QPoint& cursor);

    QMenu* menu() const { return m_menu; }
    const QList<QAction*>& entries() const { return m_entries; }
    /// The descriptor of the marked entry; empty when none is marked.
    QString markedDescriptor() const;

    /// Where `exec` opens the menu for a menu of `menuWidth` at `cursor`.
    static QPoint popupPosition(const QPoint& cursor, int menuWidth);

signals:
    void chosen(const QString& descriptor);

private:
    QMenu* m_menu;
    QIcon m_iconSelected;
    QIcon m_iconNotSelected;
    QList<QAction*> m_entries;
};

/// Device descriptors are stored with every "ts3." written as "audiodummy"; these turn one form into the other.
QString toStoredDescriptor(QString descriptor);
QString fromStoredDescriptor(QString stored);

/// The level 0..99 that a press at `x` on a level bar `width` pixels wide sets: x × 100 / width.
int levelAtPress(int x, int width);
/// How far from a level bar's start a press lies, in pixels: from its left edge, or from its right edge on a
/// right-to-left page, where the bar fills from the right.
int pressOffset(const QWidget& bar, const QMouseEvent& press);
