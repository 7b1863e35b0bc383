#pragma once

#include "scheduler/ReservationData.h"

#include <QWidget>

class ConfigurationManager;
class Panel;
class PanelTitle;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class SchedulerSessionsList;

/// The form in which the user plans a new meeting or changes a planned one. The scheduler list shows it in place of
/// its list page and hands it a record; Save fills a copy of that record and hands the copy back to the list, which
/// sends it and adopts it once the web service has stored it, so that a refused change leaves the row as it was.
/// Cancel hands back nothing new. Either way the editor hides, and the list page comes back.
///
/// The form has no control for the meeting's own dial-in text: the own-text flag and its text, and the profile,
/// pass through an edit unchanged. GUI thread.
class ScheduledSessionEdit : public QWidget {
    Q_OBJECT

public:
    /// The minutes of the duration list's entries, in list order.
    static constexpr int DURATIONS[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 420, 480, 540, 600};
    static constexpr int kDurationCount = int(std::size(DURATIONS));
    static constexpr int kDefaultDurationIndex = 2;

    /// `list` is the parent and gets the editor's answers; `panel` rolls up from the title strip.
    ScheduledSessionEdit(Panel& panel, SchedulerSessionsList& list, ConfigurationManager& configuration);
    ~ScheduledSessionEdit() override;

    /// Fills the form with the defaults of a new meeting, focuses the topic and shows the editor.
    void createNewReservation(const ReservationData::Pointer& record);
    /// Fills the form from the meeting; the caller shows the editor.
    void editReservation(const ReservationData::Pointer& record);

    /// The form's fixed height at 96 DPI before scaling.
    static constexpr int kDesignedHeight = 343;

    PanelTitle* title() const { return m_frTitle; }

public slots:
    void saveChangesAndClose();
    void discardChangesAndClose();
    void enableEmailReminder(bool on);
    void includeCallInfoAndEnableCallInfoSection(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void retranslate();
    /// Shares the reminder's row between the address label and its field, so that the label shows whole.
    void fitEmailRow();
    /// Puts the working record into the controls.
    void fillForm();
    /// The start as the controls give it, on the 24-hour clock.
    QTime formTime() const;
    /// The offset text of the meeting's zone at the start in the form.
    QString offsetTextFor(const QDate& date, const QTime& time) const;

    Panel& m_panel;
    SchedulerSessionsList& m_list;
    ConfigurationManager& m_configuration;
    /// The record the editor was given; never written.
    ReservationData::Pointer m_reservation;
    /// The values in the form; starts as a copy of the given record.
    ReservationData m_work;
    bool m_editMode = false;
    /// The start the form opened with: an edit that keeps it keeps the stored offset text.
    QDateTime m_openedStart;

    PanelTitle* m_frTitle;
    QLabel* m_lblTopic;
    QLineEdit* m_Topic;
    QDateEdit* m_Date;
    QTimeEdit* m_Time;
    QComboBox* m_AMPM;
    QLabel* m_lblLocalTimeZone;
    QLineEdit* m_LocalTimeZone;
    QLabel* m_lblDuration;
    QComboBox* m_ExpectedDuration;
    QLabel* m_lblRecurrence;
    QComboBox* m_RecurrencePattern;
    QLabel* m_lblYourName;
    QLineEdit* m_Name;
    QLabel* m_lblSessionPassword;
    QLineEdit* m_SessionPassword;
    QCheckBox* m_IncludeConferenceCallInformation;
    QLabel* m_IncludePhoneConferenceInformation;
    QCheckBox* m_RemindMe;
    QLabel* m_lblEmailAddress;
    QLineEdit* m_EmailAddress;
    QPushButton* m_Save;
    QPushButton* m_Cancel;
};

/// The minutes of a duration index; 15 outside the list.
int getDuration(int index);
/// The first index whose minutes are at least `minutes`; 3 (20 minutes) above the longest entry.
int getDurationIdx(int minutes);
/// A reminder address: a letter first, one "@" (not first), a "." at least two characters after it and at least two
/// characters after the last ".".
bool validateEmailAddress(const QString& address);
