#pragma once

#include <QWidget>

#include <functional>

/// What the desktop adds around the main window. This desktop has no activation policy, no spaces and no dock, so
/// those steps do nothing here. What remains is stepping aside: while the local user presents and a full-screen
/// presentation is in front, the window and its help balloons are hidden, and they come back (restored when the
/// window was minimised) as soon as it is gone or the local user views instead.
///
/// The main window ticks it once a second during a session. GUI thread.
class MainWindowPlatform {
public:
    /// Whether a full-screen presentation of another program is in front.
    using FullScreenCheck = std::function<bool()>;

    static constexpr int kTickMs = 1000;

    /// `window` must outlive this; `hideBalloons` hides every visible help balloon.
    MainWindowPlatform(QWidget& window, std::function<void()> hideBalloons);

    /// Without a check, no presentation is ever taken to be in front.
    void setFullScreenCheck(FullScreenCheck check) { m_fullScreen = std::move(check); }

    /// One tick: steps aside or comes back as the state asks (0 idle, 1 presenting, 2 viewing). Nothing while idle.
    void updateActivationPolicy(unsigned state);
    /// Brings the window to the front unless a full-screen presentation is there, then ticks.
    void bringToFront(unsigned state);
    /// Puts the window on the active space again; there are no spaces here.
    void resetScreenActiveSpace() {}
    /// Whether another program's window covers the main window; not known here.
    bool isOverlapped() const { return false; }

    bool isHiddenForFullScreen() const { return m_hiddenForFullScreen; }

private:
    bool fullScreenInFront() const { return m_fullScreen && m_fullScreen(); }
    void comeBack();

    QWidget& m_window;
    std::function<void()> m_hideBalloons;
    FullScreenCheck m_fullScreen;
    bool m_hiddenForFullScreen = false;
};
