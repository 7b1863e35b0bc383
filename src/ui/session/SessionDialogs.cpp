/*
 * Turns the controller's signals into dialogs and carries the answers back to it. Most dialogs
 * open without blocking, delete themselves on closing and answer from their finished signal; the
 * two questions about leaving a session block instead. A question that has lost its point is first
 * cut off from this object and then closed, so that closing it sends no answer. Pointers to open
 * questions are kept to find them again for a repeated or withdrawn request.
 */
#include "ui/session/SessionDialogs.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/RemoteControl.h"
#include "controller/SessionLifecycle.h"
#include "controller/SharingSelection.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/SingleWindowSelector.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/session/BecomePresenterRequestDialog.h"
#include "ui/session/OrganizerSwitchRequestDialog.h"
#include "ui/session/PresenterSwitchProgressDialog.h"
#include "ui/session/RemoteControlRequestDialog.h"
#include "ui/session/SessionEndNotificationDialog.h"
#include "ui/session/SessionPasswordRequestDialog.h"
#include "ui/settings/ApplicationSelectionWidget.h"
#include "ui/settings/ApplicationSelectionWindowWidget.h"
#include "ui/shell/DialogPlacement.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {

constexpr qsizetype kKeyLength = 9;
constexpr qsizetype kKeyGroup = 3;

} // namespace

SessionDialogs::SessionDialogs(Orv& orv, QWidget* parent)
    : m_orv(orv)
    , m_parent(parent)
{
    // A direct request to become presenter and a participant's wish to take the role over are
    // separate signals with separate dialogs; a cancellation closes whichever of the two is open.
    connect(&orv, &Orv::becomePresenterRequested, this, &SessionDialogs::onBecomePresenterRequested);
    connect(&orv, &Orv::presenterRoleRequested, this,
            [this](int, const QString& name) { onPresenterRoleRequested(name); });
    connect(&orv, &Orv::becomePresenterCancelled, this, [this] {
        if (auto* dialog = m_becomePresenter.data()) {
            // Withdrawn: the answer is no longer wanted.
            m_becomePresenter = nullptr;
            // done() emits finished, and the handler tied to this object would send a refusal. The
            // connection whose receiver is the sharing selection stays and still resets the
            // selectors.
            dialog->disconnect(this);
            dialog->done(QDialog::Rejected);
        }
        // The member is cleared before the box closes, and the cut connection keeps the closing
        // from being sent as an answer.
        if (QMessageBox* question = std::exchange(m_roleRequest, nullptr)) {
            question->disconnect(this);
            question->done(QMessageBox::No);
        }
    });
    // The switch's own end, not another request's.
    connect(&orv, &Orv::busy, this, [this](bool on, const QString&, const QString& sender) {
        // The end of some other busy operation leaves the notice up.
        if (!on && sender == controller::PresenterSwitch::kBusySender)
            hideProgress();
    });
    connect(&orv, &Orv::stateChangedPresenter, this, &SessionDialogs::hideProgress);
    connect(&orv, &Orv::clearSessionPanels, this, &SessionDialogs::hideProgress);
    connect(&orv, &Orv::remoteControlRequested, this, &SessionDialogs::onRemoteControlRequested);
    // A question outlives neither its asker nor the local user's role. The list may change on any thread, and under
    // its lock: the question closes afterwards, here.
    connect(
        &orv.participants(), &session::settings::participant::ParticipantsManager::participantRemoved, this,
        [this](const QSharedPointer<session::settings::participant::ParticipantInfo>& participant) {
            // The queued call holds its own reference to the record, so the id can still be read
            // after the list has let go of it.
            if (participant)
                dropRemoteControlQuestion(participant->getId());
        },
        Qt::QueuedConnection);
    // Starts from begin() on each round because dropRemoteControlQuestion() erases the entry and
    // with it the iterator. That erasure also ends the loop.
    const auto dropAllQuestions = [this] {
        while (!m_remoteControlQuestions.empty())
            dropRemoteControlQuestion(m_remoteControlQuestions.begin()->first);
    };
    connect(&orv, &Orv::clearSessionPanels, this, dropAllQuestions);
    connect(&orv, &Orv::stateChangedPresenter, this, [dropAllQuestions](bool presenter) {
        if (!presenter)
            dropAllQuestions();
    });
    connect(&orv, &Orv::sessionEndNotice, this, [this] { openDialog(new SessionEndNotificationDialog(m_parent)); });
    connect(&orv, &Orv::sessionPasswordRequested, this, &SessionDialogs::onSessionPasswordRequested);
    connect(&orv, &Orv::confirmLeaveSession, this, &SessionDialogs::onConfirmLeaveSession);
    // This prompt has to return a decision to its caller, so it runs a modal loop instead of
    // opening and answering later. Dismissing the dialog means staying.
    orv.setOrganizerQuitPrompt([this] {
        OrganizerSwitchRequestDialog dialog(m_orv, m_parent);
        if (dialog.exec() != QDialog::Accepted)
            return Orv::OrganizerQuit::Stay;
        return dialog.choice() == OrganizerSwitchRequestDialog::EndForAll ? Orv::OrganizerQuit::EndedForAll
                                                                          : Orv::OrganizerQuit::Leave;
    });
}

// The prompt captures this object and has to be withdrawn before it goes. The progress dialog has
// no parent that would delete it.
SessionDialogs::~SessionDialogs()
{
    m_orv.setOrganizerQuitPrompt({});
    delete m_progress.data();
}

// Splits a key of nine characters into groups of three: "123456789" becomes "123-456-789". A key
// of any other length is returned unchanged.
QString SessionDialogs::displayKey(const QString& key)
{
    if (key.size() != kKeyLength)
        return key;
    return QStringList{key.mid(0, kKeyGroup), key.mid(kKeyGroup, kKeyGroup), key.mid(2 * kKeyGroup)}.join(u'-');
}

// Returns at once; the result arrives through finished, so callers that need it connect before
// calling this. The dialog deletes itself after closing and must not be used afterwards.
void SessionDialogs::openDialog(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
}

void SessionDialogs::onBecomePresenterRequested(int, const QString&, bool remoteControl)
{
    // The earlier dialog is still connected here, so closing it refuses the earlier request before
    // the new dialog takes its place.
    if (m_becomePresenter)
        m_becomePresenter->done(QDialog::Rejected);
    const bool selection =
        m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isApplicationSelectionEnabled();
    BecomePresenterRequestDialog::PageFactory makePage;
    // Without a sharing host there is nothing to build a selection page with, and the dialog
    // receives an empty factory.
    if (m_sharingHost != nullptr)
        makePage = [this](QWidget* container) { return makeSelectionPage(container); };
    auto* dialog = new BecomePresenterRequestDialog(remoteControl, selection, m_parent, std::move(makePage));
    m_becomePresenter = dialog;
    controller::SharingSelection& sharing = m_orv.sharing();
    // With the dialog as context the connection ends when it is destroyed. The picture is a local
    // variable, so the pointer is valid only during the call.
    connect(&sharing, &controller::SharingSelection::previewReady, dialog, [dialog](const QImage& image) {
        QPixmap picture = QPixmap::fromImage(image);
        dialog->updateSelectionPreview(&picture);
    });
    // The dialog's preview keeps the selectors ticking while viewers watch; afterwards they tick as before.
    const bool singleForced = sharing.singleSelector().isForced();
    const bool screenForced = sharing.screenSelector().isForced();
    // Also when the asker withdraws, which cuts the dialog's ties to this object before closing it.
    connect(dialog, &QDialog::finished, &sharing, [&sharing, singleForced, screenForced] {
        sharing.singleSelector().setForced(singleForced);
        sharing.screenSelector().setForced(screenForced);
    });
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // By now the member may be null or belong to a newer dialog, which must not be forgotten.
        if (m_becomePresenter == dialog)
            m_becomePresenter = nullptr;
        // Closing the dialog in any way other than accepting it counts as a refusal, so the asker
        // is not left without an answer.
        if (result == QDialog::Accepted) {
            m_orv.presenterSwitch().acceptBecomePresenter();
            showProgress();
        } else {
            m_orv.presenterSwitch().denyBecomePresenter();
        }
    });
    openDialog(dialog);
}

// Builds the page the dialog shows for choosing what to share. The session's user features decide
// between the selector for a single application and the one for the screen, and the matching
// widget is returned as a child of `container`.
SharingPreviewWidget* SessionDialogs::makeSelectionPage(QWidget* container)
{
    controller::SharingSelection& sharing = m_orv.sharing();
    const bool single =
        m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isSpecificApplicationSharingEnabled();
    // The two selectors have different types; casting one arm to the interface gives the
    // conditional expression a common type.
    session::view::selector::IWindowSelector& selector =
        single ? static_cast<session::view::selector::IWindowSelector&>(sharing.singleSelector())
               : sharing.screenSelector();
    // The preview follows the session's rules: the application takes the session's choices and the curtain its
    // filter. Not yet presenting, the selector may never have listed the windows.
    sharing.takeSessionRules(false);
    if (!selector.isInitialized())
        selector.initialize();
    selector.setForced(true);
    // The host can be dereferenced because onBecomePresenterRequested() passes this function on
    // only when one is set.
    constexpr auto id = session::view::panel::IPanel::PANEL_APPLICATION_SELECTION;
    if (single)
        return new ApplicationSelectionWindowWidget(id, *m_sharingHost, sharing, container);
    return new ApplicationSelectionWidget(id, *m_sharingHost, sharing, container);
}

// The dialog is created on first use and reused while it exists. It has no parent, so
// hideProgress() or the destructor has to delete it.
void SessionDialogs::showProgress()
{
    if (!m_progress)
        m_progress = new PresenterSwitchProgressDialog(nullptr);
    centerOnPrimaryScreen(*m_progress, true, true);
    m_progress->showNormal();
    m_progress->activateWindow();
}

// May be called several times for one switch, since several signals lead here. Deletion waits for
// the event loop, while the pointer is cleared at once so that a following showProgress() builds a
// new dialog instead of reviving the old one.
void SessionDialogs::hideProgress()
{
    if (m_progress)
        m_progress->deleteLater();
    m_progress = nullptr;
}

// Only one such question is open at a time. A newer request replaces the older question, for which
// no answer is sent.
void SessionDialogs::onPresenterRoleRequested(const QString& name)
{
    if (QMessageBox* open = std::exchange(m_roleRequest, nullptr)) {
        open->disconnect(this);
        open->done(QMessageBox::No);
    }
    auto* question = new QMessageBox(m_parent);
    question->setObjectName(QStringLiteral("presenterRoleRequestBox"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowTitle(QObject::tr("Nevaro"));
    question->setIcon(QMessageBox::Question);
    // The asker's name is part of the text and must not be read as markup.
    question->setTextFormat(Qt::PlainText);
    question->setText(tr("%1 asks to present. Do you want to hand the presenter role over?").arg(name));
    QPushButton* yes = question->addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton* no = question->addButton(tr("No"), QMessageBox::NoRole);
    // The question may pop up while the presenter types: Enter and Escape keep the role.
    question->setDefaultButton(no);
    question->setEscapeButton(no);
    m_roleRequest = question;
    // The clicked button is compared because the result code of a box with custom buttons does not
    // tell which one it was. Escape counts as a click on No.
    connect(question, &QMessageBox::finished, this, [this, question, yes] {
        if (m_roleRequest == question)
            m_roleRequest = nullptr;
        m_orv.presenterSwitch().answerRoleRequest(question->clickedButton() == yes);
    });
    // Like the session's other questions: in the middle of the screen, above the windows the presenter shares.
    question->setWindowFlags(question->windowFlags() | Qt::WindowStaysOnTopHint);
    // Opened only after the flags are final, since changing them hides a window that is already
    // visible.
    question->open();
    centerOnPrimaryScreen(*question, true, true);
}

// Keeps at most one open question per participant, while different participants may each have one.
// Every way of answering ends in either a grant or a denial.
void SessionDialogs::onRemoteControlRequested(int participant, const QString& name)
{
    if (const auto open = m_remoteControlQuestions.find(participant);
        open != m_remoteControlQuestions.end() && open->second) {
        logInfo("SessionDialogs: participant %1 asked for remote control again; the open question stands for it",
                participant);
        return;
    }
    auto* dialog = new RemoteControlRequestDialog(name, m_parent);
    // Entered before the dialog opens, so that a repeated request finds it.
    m_remoteControlQuestions[participant] = dialog;
    connect(dialog, &QDialog::finished, this, [this, participant](int result) {
        // The entry goes first, so a new request from the same participant can open a new
        // question.
        m_remoteControlQuestions.erase(participant);
        auto& remote = m_orv.remoteControl();
        if (result != QDialog::Accepted) {
            remote.denyRemoteControl(participant);
            return;
        }
        // The asker may have left, or the role moved on, while the question was open.
        if (m_orv.participants().hasParticipantById(participant) && Orv::isPresenter()) {
            remote.grantRemoteControl(participant);
            return;
        }
        // A Yes that came too late is answered with a denial, and the local user is told that
        // control was not handed over.
        remote.denyRemoteControl(participant);
        m_orv.notify(QCoreApplication::translate("Orv", "Remote keyboard and mouse control disabled."));
    });
    openDialog(dialog);
}

// Closes a participant's question without answering it. Does nothing when none is open, so it may
// be called for anyone who leaves.
void SessionDialogs::dropRemoteControlQuestion(int participant)
{
    const auto open = m_remoteControlQuestions.find(participant);
    if (open == m_remoteControlQuestions.end())
        return;
    // Copied before the erase, which destroys the map's own pointer.
    QPointer<QDialog> dialog = open->second;
    m_remoteControlQuestions.erase(open);
    if (dialog) {
        // Otherwise the finished handler would send a denial.
        dialog->disconnect(this);
        dialog->done(QDialog::Rejected);
    }
}

void SessionDialogs::onSessionPasswordRequested(const QString& key)
{
    auto* dialog = new SessionPasswordRequestDialog(displayKey(key), m_parent);
    centerOnPrimaryScreen(*dialog, true, true);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // The dialog still exists while finished is emitted, so the password can be read here but
        // not later.
        if (result == QDialog::Accepted)
            m_orv.lifecycle().supplySessionPassword(dialog->getPassword());
        else
            m_orv.lifecycle().cancelSessionPassword();
    });
    openDialog(dialog);
}

void SessionDialogs::onConfirmLeaveSession(bool organizer)
{
    // leaveSession() reaches the prompt installed in the constructor, so a second question here
    // would ask the organizer twice.
    if (organizer) {
        // The organizer's own way out asks what becomes of the session.
        m_orv.leaveSession();
        return;
    }
    QMessageBox box(m_parent);
    box.setObjectName(QStringLiteral("quitSessionBox"));
    box.setWindowTitle(QObject::tr("Nevaro"));
    box.setText(tr("Are you sure you want to quit the session?"));
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.exec();
    // Anything but a click on Yes keeps the user in the session.
    if (box.clickedButton() == yes)
        m_orv.leaveSession();
}
