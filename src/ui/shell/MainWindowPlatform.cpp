#include "ui/shell/MainWindowPlatform.h"

#include "ui/shell/ApplicationState.h"

MainWindowPlatform::MainWindowPlatform(QWidget& window, std::function<void()> hideBalloons)
    : m_window(window)
    , m_hideBalloons(std::move(hideBalloons))
{
}

void MainWindowPlatform::updateActivationPolicy(unsigned state)
{
    switch (state) {
    case ApplicationState::STATE_PRESENTING:
        if (fullScreenInFront()) {
            if (m_hiddenForFullScreen)
                return;
            m_hiddenForFullScreen = true;
            if (m_window.isVisible())
                m_window.hide();
            if (m_hideBalloons)
                m_hideBalloons();
        } else if (m_hiddenForFullScreen) {
            comeBack();
        }
        return;
    case ApplicationState::STATE_VIEWING:
        if (m_hiddenForFullScreen)
            comeBack();
        return;
    default:
        return;
    }
}

void MainWindowPlatform::bringToFront(unsigned state)
{
    if (!fullScreenInFront()) {
        m_hiddenForFullScreen = false;
        m_window.raise();
        m_window.activateWindow();
    }
    updateActivationPolicy(state);
}

void MainWindowPlatform::comeBack()
{
    m_hiddenForFullScreen = false;
    if (m_window.isHidden())
        m_window.show();
    if (m_window.isMinimized())
        m_window.showNormal();
}
