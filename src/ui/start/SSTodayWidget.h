#pragma once

#include "scheduler/ReservationData.h"
#include "web/ICommThreadReceivers.h"

#include <QDateTime>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <vector>

class Orv;
class QLabel;
class QTreeWidget;
class StartSessionPanel;

/// Today's planned meetings at the foot of the instant-session page, in local start order; a double click starts
/// one under its own key. It keeps itself current from the scheduler's web-service answers (list, new, update,
/// delete) and takes no room when there are none.
///
/// Rows hold copies of the records, so a scheduler that replaces or deletes its own records leaves them intact. GUI
/// thread.
class SSTodayWidget : public QWidget, public ICommThreadReceivers::Reservations {
    Q_OBJECT

public:
    /// Request codes of the scheduler's answers.
    enum SchedulerCode : int { List = 0, New = 1, Update = 2, Delete = 3 };
    /// The list is asked for again on show at the earliest this long after its last answer.
    static constexpr qint64 kRefreshSeconds = 600;
    /// Taller lists scroll.
    static constexpr int kMaxVisibleRows = 8;

    SSTodayWidget(StartSessionPanel& panel, QWidget* parent);
    ~SSTodayWidget() override;

    void onCommThreadResponse(int code, XMLItem& answer, ReservationData* record) override;
    void onCommThreadError(int code, XMLItem& answer, ReservationData* record, int error) override;

    /// Collapses until the next sort.
    void onProfileListChanged();
    /// Removes every row; the next show asks for the list again.
    void clearSessionsList();
    void clearList();
    /// Appends a row for a copy of `record` when it is today's and its key is not listed yet.
    void addNewSession(const ReservationData& record);
    /// The first row whose meeting has this key; -1 when none.
    int findReservation(const QString& key) const;
    /// The row's meeting; null for a missing row.
    const ReservationData* getItemData(int row) const;
    int getSelectedItemIndex() const;
    int rowCount() const { return static_cast<int>(m_records.size()); }
    void sortList();
    void updateRow(int row);
    void fitColumns();
    void updateWidgetHeight();
    /// Moves a weekly start to its next occurrence from today on.
    static void adjustWeeklyDate(QDateTime& start, const QDateTime& now = QDateTime::currentDateTime());
    /// The key by which rows sort: the local start, on today's date for a meeting listed today.
    static QDateTime sortKey(const ReservationData& record, const QDateTime& now = QDateTime::currentDateTime());
    void retranslate();

    QTreeWidget* list() const { return m_lstSessions; }

signals:
    void startTodaySession(int profileId, const QString& key, const QString& password, const QString& organizer,
                           const QString& callInfo, bool includeCallInfo);

public slots:
    void onTodaySessionClicked(const QModelIndex& index);
    void onShowMessage(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void requestList();
    void removeRow(int row);
    void enableStartSessionButton();

    StartSessionPanel& m_panel;
    /// Unregistered from its web host when the list goes, if the controller is still there.
    QPointer<Orv> m_orv;
    QLabel* m_lblTodaySessions;
    QTreeWidget* m_lstSessions;
    /// One per row, in row order.
    std::vector<ReservationData> m_records;
    qint64 m_nextRefreshTime = 0;
    QString m_lastTimeZone;
};
