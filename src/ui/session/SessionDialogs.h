#pragma once

#include "ui/session/BecomePresenterRequestDialog.h"
#include "ui/session/PresenterSwitchProgressDialog.h"

#include <QObject>
#include <QPointer>

#include <map>

class IPanelHost;
class Orv;
class QDialog;
class QMessageBox;
class QWidget;
class SharingPreviewWidget;

/// Opens the session's questions and notices when the controller asks for them, and hands the answers back:
/// the request to present (closed with a refusal when the asker withdraws), the switch's progress, the request for
/// remote control (one open at a time for each asker, closed when the asker leaves), the end notice, the session
/// password, the organizer's way out, and the question before a viewer's window closes the session.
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

    /// The main window, in which the back monitor's pages live: with it the request to present can unfold a
    /// preview of what viewers would see. It must outlive the object.
    void setSharingHost(IPanelHost* host) { m_sharingHost = host; }

    /// The open request to present, if any.
    BecomePresenterRequestDialog* becomePresenterDialog() const { return m_becomePresenter; }
    PresenterSwitchProgressDialog* progressDialog() const { return m_progress; }

private:
    void onBecomePresenterRequested(int participant, const QString& name, bool remoteControl);
    /// The organizer asks the local presenter for the role; one question at a time.
    void onPresenterRoleRequested(const QString& name);
    /// At most one question for each participant: a request that comes while that participant's is open is
    /// answered by it, and nothing else opens.
    void onRemoteControlRequested(int participant, const QString& name);
    /// Closes a question without answering it: its asker left, or the local user no longer presents.
    void dropRemoteControlQuestion(int participant);
    void onSessionPasswordRequested(const QString& key);
    void onConfirmLeaveSession(bool organizer);
    void showProgress();
    void hideProgress();
    /// Deleted when it closes.
    void openDialog(QDialog* dialog);

    /// The back monitor's page for the request's dialog, on the selector that matches the session's features.
    SharingPreviewWidget* makeSelectionPage(QWidget* container);

    Orv& m_orv;
    QPointer<QWidget> m_parent;
    IPanelHost* m_sharingHost = nullptr;
    QPointer<BecomePresenterRequestDialog> m_becomePresenter;
    QPointer<QMessageBox> m_roleRequest;
    QPointer<PresenterSwitchProgressDialog> m_progress;
    /// The open remote-control questions by asker.
    std::map<int, QPointer<QDialog>> m_remoteControlQuestions;
};
