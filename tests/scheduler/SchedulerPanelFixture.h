#pragma once

#include "controller/OrvFixture.h"
#include "scheduler/SchedulerPanel.h"
#include "ui/PanelStackWindow.h"
#include "ui/start/StartSessionPanel.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QMessageBox;
class ScheduledSessionEdit;

namespace test {

/// Answers every modal message box as it opens: `choose` is told the box and clicks a button of its choice; each
/// box's text is kept, in order.
class ModalAnswerer {
public:
    using Choice = std::function<void(QMessageBox&)>;
    explicit ModalAnswerer(Choice choose);
    ~ModalAnswerer();

    QStringList texts;

private:
    Choice m_choose;
    QTimer m_timer;
};

/// The scheduler panel and the start panel of a controller of the case's own, in the tests' stacking window.
class SchedulerPanelFixture : public OrvFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void setWebServiceAddress(const QString& address);
    /// Shows the scheduler; its list exists from then on.
    SchedulerSessionsList& openScheduler();
    SchedulerSessionsList& list() const { return *scheduler->schedulerList(); }
    /// The "Connecting..." box is up.
    bool loading() const;
    /// Opens the editor with New and fills the form.
    ScheduledSessionEdit& fillNewMeeting(const QString& topic, const QDate& date, const QTime& time,
                                         const QString& password);
    void clickSave();
    void screenshot(const QString& name);

    std::unique_ptr<PanelStackWindow> window;
    QSharedPointer<SchedulerPanel> scheduler;
    QSharedPointer<StartSessionPanel> start;
};

} // namespace test
