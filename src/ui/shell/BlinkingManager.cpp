/*
 * Drives all blinking buttons from one timer and a list of entries. Each tick either advances an
 * entry's two countdowns, total and phase, or ends it when its total has run out. Ending restores
 * the saved checked state, and the timer stops once the list is empty, whether the last button was
 * stopped or destroyed.
 */
#include "ui/shell/BlinkingManager.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>

BlinkingManager::BlinkingManager(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &BlinkingManager::timerBlinkingEvent);
}

BlinkingManager::~BlinkingManager()
{
    m_timer->stop();
}

void BlinkingManager::startBlinking(QPushButton* button, const QPixmap& active, const QPixmap& inactive, int durationMs)
{
    Q_UNUSED(active);
    Q_UNUSED(inactive);
    if (!button)
        return;
    // Only the remaining time is reset; the saved checked state stays, since the button's present
    // state may be a blinked one.
    if (const auto entry = find(button); entry != m_buttons.end()) {
        entry->remainingMs = kRestartMs;
        return;
    }
    // `m_phase` decides whether the first switch checks or unchecks the button.
    m_buttons.append({button, button, durationMs, kCheckedPeriodMs, m_phase, button->isChecked()});
    connect(button, &QObject::destroyed, this, &BlinkingManager::onButtonDestroyed, Qt::UniqueConnection);
    if (!m_timer->isActive())
        m_timer->start();
}

void BlinkingManager::stopBlinking(QPushButton* button)
{
    if (const auto entry = find(button); entry != m_buttons.end()) {
        disconnect(button, &QObject::destroyed, this, &BlinkingManager::onButtonDestroyed);
        button->setChecked(entry->originalChecked);
        m_buttons.erase(entry);
    }
    stopTimerWhenIdle();
}

bool BlinkingManager::isBlinking(const QPushButton* button) const
{
    return find(button) != m_buttons.cend();
}

void BlinkingManager::timerBlinkingEvent()
{
    // Counted by index because `stopBlinking` erases from the list being walked.
    for (qsizetype index = 0; index < m_buttons.size();) {
        // Tested before the countdown, so the end comes one tick after the time is used up: 100 ms
        // falls to 0 on the second tick and ends on the third, at 150 ms.
        if (m_buttons[index].remainingMs <= 0) {
            // The entry goes, so the same place holds the next one.
            stopBlinking(m_buttons[index].button);
            continue;
        }
        advance(m_buttons[index]);
        ++index;
    }
    m_phase = !m_phase;
}

void BlinkingManager::advance(BlinkingButton& entry)
{
    int phaseMs = entry.phaseMs;
    // Refilling `phaseMs` here keeps the next test from unchecking the button in the same tick.
    if (entry.uncheckedPhase && phaseMs <= 0) {
        entry.button->setChecked(true);
        entry.uncheckedPhase = false;
        phaseMs = kCheckedPeriodMs;
    }
    if (phaseMs <= 0) {
        entry.button->setChecked(false);
        entry.uncheckedPhase = true;
        phaseMs = kUncheckedPeriodMs;
    }
    entry.remainingMs -= kTickMs;
    entry.phaseMs = phaseMs - kTickMs;
}

void BlinkingManager::onButtonDestroyed(QObject* object)
{
    if (const auto entry = find(object); entry != m_buttons.end())
        m_buttons.erase(entry);
    stopTimerWhenIdle();
}

QList<BlinkingManager::BlinkingButton>::iterator BlinkingManager::find(const QObject* button)
{
    return std::find_if(m_buttons.begin(), m_buttons.end(),
                        [button](const BlinkingButton& entry) { return entry.identity == button; });
}

QList<BlinkingManager::BlinkingButton>::const_iterator BlinkingManager::find(const QObject* button) const
{
    return std::find_if(m_buttons.cbegin(), m_buttons.cend(),
                        [button](const BlinkingButton& entry) { return entry.identity == button; });
}

void BlinkingManager::stopTimerWhenIdle()
{
    if (m_buttons.isEmpty())
        m_timer->stop();
}
