#pragma once

#include "ui/session/BecomePresenterRequestDialog.h"
#include "ui/session/PresenterSwitchProgressDialog.h"

#include <QObject>
#include <QPointer>

class Orv;
class QDialog;
class QWidget;

/// Opens the session's questions and notices when the controller asks for them, and hands the answers back:
/// the request to present (closed with a refusal when the asker withdraws), the switch's progress, the request for
/// remote control, the end notice, the session password, the organizer's way out, and the question before a
/// viewer's window closes the session.
///
/// The questions that the controller waits for run modally; the others open without blocking, so the session's
/// events go on while they are shown. GUI thread; `orv` must outlive the object.
class SessionDialogs : public QObject {
    Q_OBJECT

public:
    /// Dialogs open over `parent` (the main window's central widget), which is not the owner; null for none.
    SessionDialogs(Orv& orv, QWidget* parent);
    ~SessionDialogs() override;

    /// Key of nine digits in three groups joined by "-"; other keys unchanged.
    static QString displayKey(const QString& key);

    /// The open request to present, if any.
    BecomePresenterRequestDialog* becomePresenterDialog() const { return m_becomePresenter; }
    PresenterSwitchProgressDialog* progressDialog() const { return m_progress; }

private:
    void onBecomePresenterRequested(int participant, const QString& name, bool remoteControl);
    void onRemoteControlRequested(int participant, const QString& name);
    void onSessionPasswordRequested(const QString& key);
    void onConfirmLeaveSession(bool organizer);
    void showProgress();
    void hideProgress();
    /// Deleted when it closes.
    void openDialog(QDialog* dialog);

    Orv& m_orv;
    QPointer<QWidget> m_parent;
    QPointer<BecomePresenterRequestDialog> m_becomePresenter;
    QPointer<PresenterSwitchProgressDialog> m_progress;
};
