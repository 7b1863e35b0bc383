#pragma once

#include "../../controller/OrvFixture.h"
#include "ui/PanelStackWindow.h"

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace test {

class AccountInformationPanel;

/// A controller and a small main window that hosts the start folder's panels. Modal boxes are closed as they
/// appear and their texts collected.
class StartFixture : public OrvFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Closes every message box that opens from now on, keeping its text in `boxes`.
    void closeBoxes();
    /// Saves a picture of the widget when NEVARO_SCREENSHOTS names a folder.
    static void screenshot(QWidget& widget, const QString& name);

    std::unique_ptr<PanelStackWindow> window;
    QStringList boxes;
    QTimer boxCloser;
};

} // namespace test
