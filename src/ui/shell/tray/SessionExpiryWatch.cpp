/*
 * Compares each tick's remaining seconds with those of the tick before and returns the text for
 * the most urgent threshold passed between the two.
 */
#include "ui/shell/tray/SessionExpiryWatch.h"

#include <QCoreApplication>

#include <array>

namespace ui::tray {

namespace {

struct Threshold {
    qint64 seconds;
    const char* notice;
};

// The most urgent first.
constexpr std::array kThresholds{
    Threshold{60, QT_TRANSLATE_NOOP("ORVTray", "Session will expire in\none minute.")},
    Threshold{300, QT_TRANSLATE_NOOP("ORVTray", "Session will expire in\n5 minutes.")},
    Threshold{600, QT_TRANSLATE_NOOP("ORVTray", "Session will expire in\n10 minutes.")},
};

} // namespace

std::optional<QString> SessionExpiryWatch::onTick(qint64 remainingSeconds)
{
    const std::optional<qint64> previous = m_previous;
    m_previous = remainingSeconds;
    if (!previous || remainingSeconds <= 0)
        return std::nullopt;
    // Falling from 610 to 290 seconds passes both 600 and 300; the table's ascending order lets
    // the 5-minute notice win.
    for (const Threshold& threshold : kThresholds) {
        if (*previous > threshold.seconds && remainingSeconds <= threshold.seconds)
            return QCoreApplication::translate("ORVTray", threshold.notice);
    }
    return std::nullopt;
}

} // namespace ui::tray
