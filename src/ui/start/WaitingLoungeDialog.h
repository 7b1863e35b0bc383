#pragma once

#include "ui/start/WaitingLoungePicture.h"
#include "web/ICommThreadReceivers.h"
#include "web/IWaitingLoungePicture.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class DownloadManager;
class Orv;
class QCustomTextEdit;
class QFrame;
class QLabel;

/// The window a viewer sees while a join waits for a planned meeting's organizer: the meeting's facts, its dial-in
/// text and its picture, until the join succeeds, fails or is left. Closing it leaves the pending join.
///
/// It follows the controller by itself: each report of the waiting join hands it the meeting's description as text
/// (on the GUI thread, so no other thread ever touches what it shows); the first opens it. GUI thread.
class WaitingLoungeDialog : public QDialog, public ICommThreadReceivers::WaitingLounge, public IWaitingLoungePicture {
    Q_OBJECT

public:
    static constexpr int kWidth = 622;
    static constexpr int kHeight = 592;
    /// How often a failed dial-in request is repeated in one waiting period, and after how long.
    static constexpr int kMaxTelcoRetries = 10;
    static constexpr int kTelcoRetryDelayMs = 1000;
    /// The request code of the dial-in list for a planned meeting.
    static constexpr int kTelcoListRequest = 62;

    /// Registers with the controller's web host and, when given, with the picture downloads; both must outlive it.
    WaitingLoungeDialog(Orv& orv, DownloadManager* downloads, QWidget* parent = nullptr);
    ~WaitingLoungeDialog() override;

    /// The meeting's description (its "session" element); null or empty text is ignored.
    void setSessionInfo(const QString& xml);
    /// Picture, then facts.
    void update();
    void updateInfo();
    /// The key without dashes, for the dial-in request.
    QString retrieveSessionKeyForTelcoListRequest() const;
    /// Opens the lounge for a new waiting period, unless it shows already.
    void open() override;
    void showCallInfo(bool show);
    bool isCallInfoShown() const;

    int m_telcoRetryCount = 0;

    // ICommThreadReceivers::WaitingLounge
    void onCommThreadResponse(int code, XMLItem& answer) override;
    void onCommThreadError(int error) override;

    // IWaitingLoungePicture
    QString getFilePath() const override;
    void setPicturePending(bool pending) override { m_picturePending = pending; }
    void updateImage() override;

    bool usesDefaultPicture() const { return m_useDefaultPicture; }
    const QPixmap& picture() const { return m_picture; }

public slots:
    void onTimerGetTelcoListForWaitingLounge();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    /// A child of the meeting's element, compared without case; empty when missing.
    QString field(const char* name) const;
    bool flag(const char* name) const;
    /// The meeting's own call text: decoded, its key filled in, emptied unless call information is included.
    QString meetingCallText() const;
    QString callText(const QString& key) const;
    void applyCallText(const QString& key);
    void retranslate();
    void setupObjectsWithScaleFactorDPI();
    void setMacLabelProperties();

    Orv& m_orv;
    DownloadManager* m_downloads;
    QString m_sessionXml;
    WaitingLoungePicture m_pictures;
    QPixmap m_picture;
    bool m_useDefaultPicture = true;
    bool m_picturePending = false;

    QLabel* m_lblPicture;
    QFrame* m_frSessionInformation;
    QLabel* m_lblTopicVar;
    QLabel* m_lblOrganizerVar;
    QLabel* m_lblParticipantVar;
    QLabel* m_lblStartVar;
    QLabel* m_lblTimeZoneVar;
    QLabel* m_lblDurationVar;
    QLabel* m_lblSessionIDVar;
    QList<QLabel*> m_captions;
    QLabel* m_lblPleaseWait;
    QLabel* m_lblSessionNotStarted;
    QLabel* m_lblInformation;
    QLabel* m_lblConfereneceCallInfo;
    QFrame* m_frameCallInfo;
    QCustomTextEdit* m_editCallInfo;
};
