#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

#include <qwindowdefs.h>

struct _XDisplay;

namespace test {

/// A top-level window on the display in DISPLAY, made, drawn and watched with plain Xlib through a connection of its
/// own, so that the tests see what the display did and not what the code under test says it did.
class TestWindow {
public:
    struct Options {
        QRect geometry{40, 30, 200, 100};
        std::uint32_t colour = 0x000000;
        QString title = QStringLiteral("Test window");
        /// WM_CLASS: the instance's name and the class.
        QByteArray instanceName = "nevaro-test";
        QByteArray className = "NevaroTest";
        qint64 processId = 0;
        /// The end of a _NET_WM_WINDOW_TYPE_ atom, such as "DOCK"; none when empty.
        QByteArray type{};
        QList<QImage> icons{};
        /// Names a bitmap as the window's picture in its hints instead.
        bool bitmapIcon = false;
        bool overrideRedirect = false;
        /// A 32-bit visual with alpha, whose pixels have a top byte of 0xFF where they are opaque.
        bool alphaVisual = false;
        /// The border the window asks for; a window manager may take it away while it frames the window.
        unsigned int borderWidth = 0;
        /// Waits until the window is shown and has the input focus.
        bool show = true;
    };

    struct Key {
        unsigned long keysym = 0;
        unsigned int state = 0;
        bool down = true;
    };
    struct Click {
        unsigned int button = 0;
        QPoint position;
        bool down = true;
    };

    explicit TestWindow(const Options& options);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    WId id() const { return m_window; }
    _XDisplay* display() const { return m_display; }

    /// Maps the window and waits until it is drawn and focused.
    void show();
    void hide();
    void iconify();
    void raise();
    /// Renames the window, both names as tool kits set them, and returns once the display has taken the new title.
    void setTitle(const QString& title);
    /// Asks for the window's top-left corner to go to `position`, as a program moves its own window.
    void move(QPoint position);
    void destroy();
    /// Paints a rectangle of the window and returns once the display has drawn it. The window paints it again
    /// whenever the display asks it to, as programs do.
    void fill(const QRect& area, std::uint32_t colour);
    /// Gives the window the pointer shape of the cursor font's `shape`.
    void setCursorShape(unsigned int shape);

    /// Handles what the display sent; call it while waiting.
    void processEvents();
    /// Text typed into the window so far, Latin-1.
    const QString& text() const { return m_text; }
    const QList<Key>& keys() const { return m_keys; }
    const QList<Click>& clicks() const { return m_clicks; }
    bool isShown() const { return m_mapped && m_exposed; }

private:
    void setProperties(const Options& options);
    void storeTitle(const QString& title);
    void paint(const QRect& area, std::uint32_t colour);

    _XDisplay* m_display = nullptr;
    WId m_window = 0;
    std::uint32_t m_opaque = 0;
    unsigned long m_cursor = 0;
    bool m_mapped = false;
    bool m_exposed = false;
    bool m_focused = false;
    QString m_text;
    QList<Key> m_keys;
    QList<Click> m_clicks;
    QList<std::pair<QRect, std::uint32_t>> m_painting;
};

/// The pixel at a point of the screen, read with plain Xlib, in 0x00RRGGBB.
std::uint32_t screenPixel(QPoint point);

} // namespace test
