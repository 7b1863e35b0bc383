#pragma once

#include <QList>
#include <QObject>

class QPixmap;
class QPushButton;
class QTimer;

/// Makes tool-bar buttons blink, to draw the user's eye to a panel: it toggles each button's checked state, which
/// the style sheet draws differently. Any number of buttons blink at once on one 50 ms tick: each keeps its state for
/// 650 ms, then is checked for 600 ms and unchecked for 200 ms in turn, and gets its own state back at the end.
///
/// The timer runs exactly while some button blinks. One manager belongs to the controller. GUI thread.
class BlinkingManager : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 50;
    static constexpr int kCheckedPeriodMs = 600;
    static constexpr int kUncheckedPeriodMs = 200;
    /// What starting a button that blinks already leaves it, whatever was asked for.
    static constexpr int kRestartMs = 3000;

    explicit BlinkingManager(QObject* parent = nullptr);
    ~BlinkingManager() override;

    /// Blinks the button for `durationMs`; a button that blinks already goes on for `kRestartMs` from now. The
    /// pictures are the panel's button pictures (`Panel::getActiveIcon`, `getInactiveIcon`); the style sheet draws
    /// the button, so they are not shown.
    void startBlinking(QPushButton* button, const QPixmap& active, const QPixmap& inactive, int durationMs);
    /// Ends the button's blinking and gives it back the checked state it had before. Nothing for a button that does
    /// not blink.
    void stopBlinking(QPushButton* button);
    bool isBlinking(const QPushButton* button) const;

public slots:
    /// One tick: every button's time goes on by `kTickMs`.
    void timerBlinkingEvent();
    /// A destroyed button is forgotten without being touched.
    void onButtonDestroyed(QObject* object);

private:
    struct BlinkingButton {
        QPushButton* button = nullptr;
        /// The button as an object, taken while it was whole, to recognise it while it is destroyed.
        const QObject* identity = nullptr;
        int remainingMs = 0;
        /// The time left in the current phase.
        int phaseMs = kCheckedPeriodMs;
        bool uncheckedPhase = false;
        bool originalChecked = false;
    };

    /// The first entry of the button; end() for none.
    QList<BlinkingButton>::iterator find(const QObject* button);
    QList<BlinkingButton>::const_iterator find(const QObject* button) const;
    void stopTimerWhenIdle();
    static void advance(BlinkingButton& entry);

    QList<BlinkingButton> m_buttons;
    /// A child of the manager.
    QTimer* m_timer;
    /// Flips at every tick; a new button starts in the phase it shows.
    bool m_phase = false;
};
