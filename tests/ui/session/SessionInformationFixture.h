#pragma once

#include "controller/OrvFixture.h"
#include "ui/PanelStackWindow.h"
#include "ui/session/SessionInformationPanel.h"

#include <QLabel>
#include <QSharedPointer>

#include <memory>

namespace test {

/// A controller of the case's own with the participant-list panel registered in the tests' stacking window.
class SessionInformationFixture : public OrvFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The panel's widget; fails the case when the panel has none yet.
    SessionInformationWidget& widget() const;
    /// A control of the widget by its object name; fails the case when there is none.
    template <typename Kind = QLabel>
    Kind& control(const char* name) const
    {
        auto* found = widget().findChild<Kind*>(QLatin1StringView(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    /// Whether the widget shows the control (the widget itself need not be on screen).
    bool shows(const char* name) const;
    /// The top of the participant area in the widget.
    int participantAreaTop() const;
    /// Writes a picture of the window to the build's screenshot folder and checks that it is not empty.
    void screenshot(const QString& name);

    std::unique_ptr<PanelStackWindow> window;
    QSharedPointer<SessionInformationPanel> panel;
};

} // namespace test
