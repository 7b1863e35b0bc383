#pragma once

#include <QDialog>

class Orv;
class QComboBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;

/// The presenter sends a web link to one viewer or to all of them. Opened on a participant's row: on the presenter's
/// own row the recipient is free, with "All" first; on a viewer's row it is locked on that viewer. A viewer who cannot
/// receive links is not listed, and a row locked on him sends nothing. GUI thread.
class PushUrlDialog : public QDialog {
    Q_OBJECT

public:
    PushUrlDialog(Orv& orv, QWidget* parent = nullptr);

    /// Runs the dialog modally for the participant's row; what the participant list's "URL Push" asks for.
    static void run(Orv& orv, int participantId, QWidget* parent);

    void initialize(int participantId);
    void retranslate();

public slots:
    void onBtnSend();

protected:
    void changeEvent(QEvent* event) override;

private:
    Orv& m_orv;
    QCustomLineEdit* m_leditUrl;
    QLabel* m_lblTo;
    QComboBox* m_cmbParticipants;
    QPushButton* m_btnSend;
    /// Set when the row's participant cannot receive links: nobody is addressed.
    bool m_nobody = false;
};
