#pragma once

#include "controller/OrvFixture.h"
#include "settings/Profile.h"
#include "ui/PanelStackWindow.h"
#include "ui/start/StartSessionPanel.h"

#include <QSharedPointer>

#include <memory>

class IPanelWidget;

namespace test {

/// A controller of the case's own with the start panel registered in the tests' stacking window.
class StartPanelFixture : public OrvFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Points the web service at this address (no request leaves the machine).
    void setWebServiceAddress(const QString& address);
    /// Adds a loaded profile, as a profiles answer would.
    QSharedPointer<session::settings::Profile> addProfile(const QString& name, int id, bool standard = false);
    /// The page the panel shows in the window; null while hidden.
    IPanelWidget* shownPage() const;
    /// Writes a picture of the window to the build's screenshot folder and checks that it is not empty.
    void screenshot(const QString& name);

    std::unique_ptr<PanelStackWindow> window;
    QSharedPointer<StartSessionPanel> panel;
};

} // namespace test
