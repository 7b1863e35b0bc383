#pragma once

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>

#include <array>

namespace session::settings {

/// Which pointer colour each participant of the session has: the mark beside a name, the viewer-click pointer, the
/// whiteboard pen. New participants get the colours of `POINTER_COLORS` in turn, starting over after the last.
///
/// The controller owns the one instance and clears it when the local user creates a session or becomes organizer.
/// Every member may be called from any thread: the viewer-click pointers ask for colours on their own thread.
class ColorManager : public QObject {
public:
    /// The colours handed out in turn, by their SVG names.
    static constexpr std::array<const char*, 21> POINTER_COLORS = {
        "blue",     "red",       "green",     "violet",     "orange",     "brown",       "yellow",
        "cyan",     "lightblue", "tomato",    "lightgreen", "orchid",     "lightyellow", "lightcyan",
        "darkblue", "darkred",   "darkgreen", "darkviolet", "darkorange", "goldenrod",   "darkcyan",
    };

    explicit ColorManager(QObject* parent = nullptr);

    /// Entry `index` of `POINTER_COLORS` as a colour.
    static QColor pointerColor(int index);

    /// The id's colour; an id without one gets the next pointer colour, which only new ids move on.
    QColor assignColor(int id);
    /// The same as `assignColor`.
    QColor getParticipantColor(int id);
    /// Sets the id's colour, adding the id when it has none; the turn of the pointer colours stays where it is.
    void setParticipantColor(int id, const QColor& color);
    /// Forgets the id: asked again, it gets the next colour in turn.
    void removeParticipant(int id);
    /// Forgets every id and starts the pointer colours again from the first.
    void clear()
    {
        const QMutexLocker locker(&m_lock);
        m_entries.clear();
        m_nextColor = 0;
    }

private:
    struct Entry {
        int id = 0;
        QColor color;
    };

    /// The index of the id's entry, or -1. The caller holds `m_lock`.
    qsizetype indexOf(int id) const;

    /// Guards the two members below; nothing is called while it is held.
    QMutex m_lock;
    QList<Entry> m_entries;
    /// The index into `POINTER_COLORS` of the next colour to hand out.
    int m_nextColor = 0;
};

} // namespace session::settings
