#pragma once

#include "scheduler/ReservationData.h"
#include "scheduler/SchedulerErrorDialog.h"
#include "scheduler/SchedulerLoadingDialog.h"
#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"
#include "web/ICommThreadReceivers.h"

#include <QHash>
#include <QModelIndex>
#include <QStringList>

#include <ctime>

class Orv;
class Panel;
class QAction;
class QFrame;
class QMenu;
class QTreeWidget;
class QToolButton;
class ScheduledSessionEdit;
class SchedulerListItemDelegate;

/// The scheduler panel's content: the signed-in account's planned meetings as the web service keeps them, sorted by
/// their next occurrence, with buttons to plan, change, delete and invite, and a double click that starts one.
///
/// The list fetches at most once in 600 seconds (`getReservations`); a forced reload, a cleared list and a change of
/// the clock format lift that guard. Every answer of the four scheduler requests arrives here and at the start
/// page's list of today's meetings. The records are shared (`ReservationData::Pointer`): a row holds its record, and
/// every request under way holds the record it carries until its answer or failure has been handled, so removing a
/// row never leaves a request, the editor or the delete question with a record that is gone.
///
/// A request that fails on the way offers Retry, which sends that same request again. GUI thread.
class SchedulerSessionsList : public IPanelWidget, public ICommThreadReceivers::Reservations {
    Q_OBJECT

public:
    /// Request codes of the scheduler and of the dial-in list outside a session.
    enum RequestCode : int { List = 0, New = 1, Update = 2, Delete = 3, TelcoListOffline = 61 };
    /// Item data roles of a row, after Qt::UserRole which holds the record.
    enum Role : int {
        FirstLineRole = Qt::UserRole + 1,
        DurationRole,
        TimeRole,
        TopicRole,
        OrganizerRole,
        KeyRole,
    };
    static constexpr std::time_t kListRequestInterval = 600;
    /// At most this many dial-in list requests in one series.
    static constexpr int kOfflineTelcoRetries = 10;

    SchedulerSessionsList(session::view::panel::IPanel::PanelID panelId, Panel& panel, Orv& orv, QWidget* parent);
    ~SchedulerSessionsList() override;

    /// Sends the list request unless one went out within the last 600 seconds.
    void getReservations();
    /// Lifts the guard, fetches the dial-in list anew and sends the list request.
    void forceGetReservations();
    /// Removes every row; the next show fetches again.
    void clearSessionsList();
    void clearTelcoList();

    // ICommThreadReceivers::Reservations.
    void onCommThreadResponse(int code, XMLItem& answer, ReservationData* tag) override;
    void onCommThreadError(int code, XMLItem& answer, ReservationData* tag, int error) override;

    /// The editor's answers: a new or changed meeting to send, or nothing to do.
    void onAddReservation(const ReservationData::Pointer& record);
    void onEditReservation(const ReservationData::Pointer& record);
    void onDontAddReservation(const ReservationData::Pointer& record);
    void onDontEditReservation(const ReservationData::Pointer& record);
    /// The editor hid: the list page comes back.
    void onEditorHidden();

    /// The row's record; null for a missing row.
    ReservationData::Pointer getItemData(int row) const;
    /// The first row whose meeting has this key; -1 when none.
    int findReservation(const QString& key) const;
    int rowCount() const;
    /// The complete invitation of a meeting; `withDialInNumbers` lists the dial-in numbers.
    QString prepareEmailInfo(const ReservationData& record, bool withDialInNumbers);
    /// The key in groups of three: "123-456-789".
    static QString fixSessionKeyToDisplay(const QString& key);
    /// When the meeting sorts: its next occurrence from `now` in this machine's local time.
    static QDateTime sortKey(const ReservationData& record, const QDateTime& now = QDateTime::currentDateTime());

    QTreeWidget* list() const { return m_ScheduledSessions; }
    ScheduledSessionEdit* editor() const { return m_sessionEdit; }

    // IPanelWidget.
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    PanelTitle* getWidgetTitle() override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

signals:
    void startSessionScheduled(const QString& key, const QString& password, const QString& organizer,
                               const QString& callInfo, bool includeCallInfo);

public slots:
    void enableButtons();
    void startSelectedSession(const QModelIndex& index);
    void createNewReservation();
    void editCurrentReservation();
    void deleteSelectedReservation();
    void onClose();
    void onMenuInvitationChange(int entry);
    void onBtnInvitation();
    void onTimerOfflineTelcoList();
    void onBtnEmailInvitation();
    void onBtnCopyInvitation();
    void onBtnAddToCalendar();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void createInvitationMenuActions();
    void OnInitDialog();
    int addListItem(const ReservationData::Pointer& record);
    void setItemData(int row, const ReservationData::Pointer& record);
    void updateRow(int row);
    void sortList();
    void removeAllRows();
    void onLoadingStart();
    /// Puts one of the two boxes in the middle of the list, above it.
    void centreBox(QWidget& box);
    /// The record of the current row; null without one.
    ReservationData::Pointer currentRecord() const;
    void ensureEditor();
    /// Shows the editor in place of the list page, with the panel at the editor's height.
    void showEditor();
    void applyHeight(int height);
    /// Sends a new, update or delete request for the record and keeps it until its answer.
    void sendRequest(int code, const ReservationData::Pointer& record);
    /// Takes back the record that went with a finished request.
    ReservationData::Pointer finished(ReservationData* tag);
    void handleListAnswer(int errorCode, XMLItem& answer);
    void handleNewAnswer(int errorCode, XMLItem& answer, const ReservationData::Pointer& record);
    void handleUpdateAnswer(int errorCode, const ReservationData::Pointer& record);
    void handleDeleteAnswer(int errorCode, const ReservationData::Pointer& record);
    void showNotice(const QString& text);
    void scheduleOfflineTelcoList(int delayMs);

    Panel& m_panel;
    Orv& m_orv;
    PanelTitle* m_frTitle;
    QFrame* m_frameScheduler;
    QTreeWidget* m_ScheduledSessions;
    QToolButton* m_btnNew;
    QToolButton* m_btnDelete;
    QToolButton* m_btnEdit;
    QToolButton* m_btnInvitation;
    SchedulerListItemDelegate* m_delegate;
    ScheduledSessionEdit* m_sessionEdit = nullptr;
    SchedulerLoadingDialog m_loadingDialog;
    SchedulerErrorDialog m_errorDialog;
    int m_offlineTelcoRetries = 0;
    QString m_strMin;
    QString m_strHour;
    QString m_strHours;
    QString m_strDaily;
    bool m_ampmClock = false;
    bool m_listShown = false;
    QStringList m_dayNames;
    QMenu* m_invitationMenu = nullptr;
    QAction* m_actEmailInvitation = nullptr;
    QAction* m_actCopyInvitation = nullptr;
    QAction* m_actAddToCalendar = nullptr;
    std::time_t m_nextListRequestTime = 0;
    session::view::panel::IPanel::PanelID m_panelId;
    /// The list page's height: the panel's height while the editor is hidden.
    int m_listHeight = 0;
    /// The records of the new, update and delete requests under way, by the tag that comes back with the answer.
    QHash<const ReservationData*, ReservationData::Pointer> m_inFlight;
};
