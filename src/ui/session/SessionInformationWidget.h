#pragma once

#include "ui/shell/IPanelWidget.h"

#include <QString>

class PanelTitle;
class ParticipantListWidget;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class SessionInformationPanel;

/// The content of the participant-list panel, from the top: the title strip; the session details (key, password,
/// login page) that guests need to join; the participant area; the invitation strip with its menu and, for the
/// presenter, the expiry countdown; and for the organizer the account holder.
///
/// The participant area is a `ParticipantListWidget` of its own, which follows the controller by itself; this widget
/// places it below the details, follows its height and keeps the invitation strip right below it.
///
/// Laid out at 96 DPI and scaled once. Every height change is passed to the main window while the panel shows and
/// is not processing. GUI thread.
class SessionInformationWidget : public IPanelWidget {
    Q_OBJECT

public:
    /// The entries of the invitation menu, in menu order.
    enum InvitationEntry { EMAIL_INVITATION = 0, COPY_INVITATION = 1, COPY_SESSION_ID = 2 };

    /// The widget and its form at 96 DPI.
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 380;
    /// In the last five minutes before the session expires, the presenter sees the time left.
    static constexpr qint64 kCountdownSeconds = 300;
    /// Account-holder names longer than this are cut to `kLicenseeShownLength` characters and "...".
    static constexpr int kLicenseeMaxLength = 23;
    static constexpr int kLicenseeShownLength = 20;

    /// The account holder as the organizer's strip shows it: cut when long; empty, hiding the strip, for blanks.
    static QString shownAccountHolder(const QString& holder);

    /// `panel` must outlive the widget.
    SessionInformationWidget(SessionInformationPanel& panel, QWidget* parent);
    ~SessionInformationWidget() override;

    ParticipantListWidget* participantList() const { return m_participantList; }

    /// Shows the key in three groups of digits, whether it comes with dashes or not.
    void setSessionID(const QString& key);
    void setSessionPassword(const QString& password);
    /// Arranges the detail rows, which depend on the password, the role and how the session was started, and places
    /// the participant area and the invitation strip below them.
    void viewSessionPassword();
    /// Which rows and strips show, from the local user's role.
    void updateGUI();
    /// The end of a session: the countdown and the choices' texts go; the key and password stay until new ones come.
    void clearFields();
    /// After the participants changed: the login row and the heights.
    void updateParticipantList();

    /// The invitation as it is mailed and copied.
    QString getEmailBody(bool withDialInNumbers) const;
    /// The mail link of the invitation, already encoded.
    QString emailLink() const;

    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    IBalloonTooltip* getBalloon() const override;
    PanelTitle* getWidgetTitle() override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

public slots:
    /// The time left before the session expires: shown to the presenter in its last five minutes, hidden at 0 or
    /// less.
    void onCheckExpiredTime(qint64 remainingSeconds);
    void onBtnInvitation();
    void onMenuInvitationChange(int entry);
    void onBtnEmailInvite();
    /// Copies the whole invitation.
    void onBtnCopySessionUrl();
    /// Copies the key exactly as the controller holds it.
    void onBtnCopySessionID();
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void createInvitationMenuActions();
    void retranslateBalloon();
    void updateLicensee();
    /// The login page without the "http://" of a plain address.
    QString loginAddressShown() const;
    QString sessionLoginAddress() const;
    /// Gives the participant area the height its rows need.
    void fitParticipantList();
    /// Gives the widget the height its strips add up to, and tells the main window.
    void resizeToContent();
    /// The area's height including its divider above.
    int participantFrameHeight() const;

    SessionInformationPanel& m_panel;

    PanelTitle* m_frTitle;
    QFrame* m_frameSessionInformation;
    QLabel* m_lblSession;
    QLabel* m_lblPasswordTxt;
    QLabel* m_lblLoginTxt;
    QLabel* m_lblSessionID;
    QLabel* m_lblPassword;
    QLabel* m_lblLogin;
    QFrame* m_frameParticipantList;
    QFrame* m_lblSplitter;
    QFrame* m_frameInvite;
    QToolButton* m_btnInvitation;
    QLabel* m_lblTimeLeft;
    QFrame* m_frLicense;
    QFrame* m_lblSplitterLicense;
    QLabel* m_lblAccountHolderTxt;
    QLabel* m_lblLicensee;
    QMenu* m_invitationMenu = nullptr;
    ParticipantListWidget* m_participantList;

    QString m_sessionKeyShown;
    QString m_sessionPassword;

    // Vertical places taken right after scaling: the participant area's top for each arrangement of the detail
    // rows, and the rows' own places within the details.
    int m_fullTop = 0;
    int m_oneRowTop = 0;
    int m_twoRowTop = 0;
    int m_detailsTop = 0;
    int m_sessionRow = 0;
    int m_passwordRow = 0;
    int m_loginRow = 0;
    int m_currentTop = 0;
};
