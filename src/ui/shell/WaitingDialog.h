#pragma once

#include "ui/shell/BusySpinner.h"

#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

/// The busy overlay: while the program does something that takes a while, a half-transparent black layer over the
/// window it covers, with a small box of a spinning sign and one line of text in its middle. It appears only when
/// a request is still wanted a second after it reached the GUI thread, and only over a visible window; a request
/// that ends sooner shows nothing.
///
/// The overlay is a child widget of the covered window (the main window), so it follows it without a compositor.
/// While it shows it takes the focus and every mouse and key event. `showDialog` and `hideDialog` may be called from
/// any thread: the requests reach the GUI thread through queued signals, in the order made. Everything else runs
/// on the GUI thread.
class WaitingDialog : public QWidget {
    Q_OBJECT

public:
    /// How long a request must stay wanted before the overlay shows.
    static constexpr std::chrono::milliseconds kShowDelay{1000};

    /// Covers `covered`, which owns it and must outlive every request.
    explicit WaitingDialog(QWidget* covered);

    /// Requests the overlay for `sender`. An empty text keeps the text of the previous request. Any thread.
    void showDialog(const QString& text, const QString& sender);
    /// Ends the requests of `sender`; the overlay goes once no sender's request stands. A hide while nothing stands
    /// still reports `waitingFinished`; one of a sender without a request, while others stand, changes nothing.
    /// Any thread.
    void hideDialog(const QString& sender);
    /// Fits the overlay to the covered window again after its height changed; nothing while not requested.
    void refreshDialog();

    /// A request has reached the GUI thread and not been ended since.
    bool isWanted() const { return m_wanted; }
    /// The text the box shows.
    QString text() const { return m_lblText->text(); }

signals:
    /// The two requests on their way to the GUI thread; connected queued.
    void showWaitingDialog();
    void hideWaitingDialog();
    /// A show request was carried out, shown or not yet: the main window disables its tool-bar buttons, and the
    /// tray offers its waiting menu while the controller is busy.
    void waitingStarted();
    /// A hide request was carried out: the buttons and the tray menu come back.
    void waitingFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void onShowWaitingDialog();
    void onHideWaitingDialog();
    void onSingleShotTimer();
    /// Covers the window again and centres the box; the box grows with its text up to the window's width.
    void adjustPosition();
    void appear();

    QWidget* m_covered;
    QWidget* m_box;
    BusySpinner* m_spinner;
    QLabel* m_lblText;
    QTimer m_showTimer;
    /// Where the focus was before the overlay took it.
    QPointer<QWidget> m_focusBefore;
    bool m_wanted = false;

    /// Guards the two texts below, which any thread writes.
    mutable QMutex m_requestLock;
    QString m_text;
    QString m_sender;
    /// The senders whose request stands, each once: a sender's hide ends its own requests; guarded by m_requestLock.
    QStringList m_senders;
};
