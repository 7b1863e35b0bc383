/*
 * Shows a spinner beside a text in a fixed-size frame, both placed by rectangles scaled for the
 * display. The constructor sets everything up and ends with retranslate(), which changeEvent()
 * repeats on a language change.
 */
#include "scheduler/SchedulerLoadingDialog.h"

#include "ui/shell/BusySpinner.h"
#include "ui/shell/DPI.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr QSize kSize{190, 60};
constexpr QRect kSpinnerRect{10, 14, 32, 32};
constexpr QRect kTextRect{50, 10, 140, 41};

} // namespace

SchedulerLoadingDialog::SchedulerLoadingDialog()
    : m_Connecting(new BusySpinner(this))
    , m_Connecting_2(new QLabel(this))
{
    setObjectName(QStringLiteral("SchedulerLoadingDialog"));
    m_Connecting->setObjectName(QStringLiteral("m_Connecting"));
    m_Connecting_2->setObjectName(QStringLiteral("m_Connecting_2"));
    setProperty("class", QStringLiteral("settings_viewer info"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The children have fixed geometry and no layout, so the frame must not be resized.
    setFixedSize(tools::DPI::scaled(kSize));
    m_Connecting->setGeometry(tools::DPI::scaled(kSpinnerRect));
    m_Connecting_2->setGeometry(tools::DPI::scaled(kTextRect));
    // Started once here; showing or hiding the box does not start or stop it in this class.
    m_Connecting->start();
    retranslate();
}

SchedulerLoadingDialog::~SchedulerLoadingDialog() = default;

void SchedulerLoadingDialog::retranslate()
{
    setWindowTitle(tr("Scheduler"));
    m_Connecting_2->setText(tr("Connecting..."));
}

void SchedulerLoadingDialog::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
