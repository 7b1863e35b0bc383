/*
 * Builds a fixed-size frame with two wrapping labels, the failure and its reason, placed by
 * rectangles scaled for the display. The wording is set apart from the construction, in
 * retranslate(), which changeEvent() calls again when the language changes.
 */
#include "scheduler/SchedulerErrorDialog.h"

#include "ui/shell/DPI.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr QSize kSize{240, 70};
constexpr QRect kErrorRect{10, 8, 220, 32};
constexpr QRect kReasonRect{10, 40, 221, 22};
constexpr double kOpacity = 0.99;

} // namespace

SchedulerErrorDialog::SchedulerErrorDialog()
    : lblError(new QLabel(this))
    , lblErrorReason(new QLabel(this))
{
    setObjectName(QStringLiteral("SchedulerErrorDialog"));
    lblError->setObjectName(QStringLiteral("lblError"));
    lblErrorReason->setObjectName(QStringLiteral("lblErrorReason"));
    setProperty("class", QStringLiteral("settings_viewer info"));
    setFrameShape(QFrame::StyledPanel);
    // A plain frame takes no focus by default; this lets the box take it by click and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setWindowOpacity(kOpacity);
    // No layout manages the labels, so they would not follow a resize; the size is fixed to match
    // their rectangles.
    setFixedSize(tools::DPI::scaled(kSize));
    lblError->setGeometry(tools::DPI::scaled(kErrorRect));
    lblErrorReason->setGeometry(tools::DPI::scaled(kReasonRect));
    lblError->setWordWrap(true);
    lblErrorReason->setWordWrap(true);
    retranslate();
}

SchedulerErrorDialog::~SchedulerErrorDialog() = default;

void SchedulerErrorDialog::retranslate()
{
    lblError->setText(tr("Scheduler failed to establish a connection."));
    lblErrorReason->setText(tr("Incorrect Username or Password."));
}

void SchedulerErrorDialog::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
