/*
 * Fits the common preview page to whole-screen sharing by giving the base its vertical positions
 * and naming the controller's screen selector as the source.
 */
#include "ui/settings/ApplicationSelectionWidget.h"

#include "controller/SharingSelection.h"
#include "session/presenter/MultipleWindowSelector.h"

ApplicationSelectionWidget::ApplicationSelectionWidget(PanelID id, IPanelHost& host,
                                                       controller::SharingSelection& sharing, QWidget* parent)
    : SharingPreviewWidget(id, host, sharing, kPreviewTop, kMonitorBoxesTop, parent)
{
    setObjectName(QStringLiteral("ApplicationSelectionWndClass"));
    // Called from this constructor because a virtual call made while the base is being constructed
    // would not reach this override.
    setupObjectsWithScaleFactorDPI();
}

ApplicationSelectionWidget::~ApplicationSelectionWidget() = default;

void ApplicationSelectionWidget::setupObjectsWithScaleFactorDPI()
{
    finishSetup();
}

session::view::selector::IWindowSelector& ApplicationSelectionWidget::selector()
{
    return sharing().screenSelector();
}
