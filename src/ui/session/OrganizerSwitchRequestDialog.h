#pragma once

#include <QDialog>

class Orv;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

/// Asked when the organizer leaves a running session: go back to it, end it for everybody, or hand the organizer
/// role to a participant who may organize and then leave while the session goes on. The dialog carries out the end
/// or the hand-over itself through the controller; the leave that follows a hand-over is the caller's.
///
/// The candidates are listed once, by participant id: the presenter first (marked), then whoever may organize.
/// The local participant is never among them, and a hand-over goes only to a candidate still in the session.
/// GUI thread; modal.
class OrganizerSwitchRequestDialog : public QDialog {
    Q_OBJECT

public:
    enum Choice { Stay = 0, EndForAll = 1, HandOver = 2 };

    /// `orv` must outlive the dialog.
    explicit OrganizerSwitchRequestDialog(Orv& orv, QWidget* parent = nullptr);

    Choice choice() const { return m_choice; }
    QListWidget* participantList() const { return m_listParticipants; }

public slots:
    void onBtnOk();
    void onBtnCancel();
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initParticipantList();
    void selectHandOver();
    /// Hands the role to the current candidate; false when there is none or it has left meanwhile.
    bool switchOrganizer();
    void handOverAndLeave();

    Orv& m_orv;
    Choice m_choice = Stay;
    QLabel* m_label;
    QLabel* m_label2;
    QRadioButton* m_radioButton1;
    QRadioButton* m_radioButton2;
    QRadioButton* m_radioButton3;
    QListWidget* m_listParticipants;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};
