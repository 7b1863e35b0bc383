#pragma once

#include "filetransfer/ui/IFileTransferController.h"
#include "settings/ParticipantInfo.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/IPanelWidget.h"
#include "ui/shell/Panel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <ostream>

// Failing expectations show texts as text. In the global namespace, where QString lives, so that GoogleTest finds it.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace test {

/// The controller as the file-transfer panel sees it: a participant table, and a journal of cancels and notices.
class FakeTransferController : public session::view::file::IFileTransferController {
public:
    QSharedPointer<ParticipantInfo> add(int id, const QString& name);
    void remove(int id) { m_participants.remove(id); }

    QSharedPointer<ParticipantInfo> getParticipantByID(int id) const override { return m_participants.value(id); }
    void cancelAllFileTransfers(int participantId) override { cancels << participantId; }
    void cancelAllFileTransfers() override { cancels << -1; }
    void showNotificator(const QString& text) override { notices << text; }
    QString getUserFilesDir() const override { return userFilesDir; }

    QList<int> cancels;
    QStringList notices;
    QString userFilesDir = QStringLiteral("/tmp/Files");

private:
    QHash<int, QSharedPointer<ParticipantInfo>> m_participants;
};

/// The file-transfer widget as far as its lists need one: a fixed 250 x 240 form.
class OwnerWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 240;

    explicit OwnerWidget(QWidget* parent = nullptr);

    PanelTitle* getWidgetTitle() override { return nullptr; }
    void retranslate() override {}
    void setupObjectsWithScaleFactorDPI() override {}
};

class OwnerPanel : public Panel {
    Q_OBJECT

public:
    OwnerPanel(IPanelHost& host, IPanelWidget& widget);

    PanelID getID() const override { return PANEL_FILE_TRANSFER; }
    bool canShowInMainWindow() const override { return true; }
    bool canShowInTrayMenu() const override { return true; }
    QString getToolbarTooltip() const override { return QStringLiteral("File Transfer"); }
    QString getStyleName() const override { return QStringLiteral("file_transfer"); }
    IPanelWidget* getWidget() override { return &m_widget; }
    IPanelWidget* createWidget(QWidget*) override { return &m_widget; }

private:
    IPanelWidget& m_widget;
};

/// The main window: holds the file-transfer panel when asked to, and writes down every height change it hears of.
class FakePanelHost : public IPanelHost {
public:
    struct HeightChange {
        PanelID id;
        int oldHeight;
        int newHeight;
        bool operator==(const HeightChange&) const = default;
    };

    QSharedPointer<Panel> panel;
    QList<HeightChange> heightChanges;

    QSharedPointer<Panel> getPanel(PanelID id) const override;
    QWidget* panelParent() const override { return nullptr; }
    void setLastShownPanel(QSharedPointer<Panel>) override {}
    QSharedPointer<Panel> getLastShownPanel() const override { return {}; }
    void activateMainWindow() override {}
    void showInstant(QSharedPointer<Panel>, IPanelWidget*) override {}
    void hideInstant(QSharedPointer<Panel>, IPanelWidget*, bool) override {}
    void hidePanel(PanelID) override {}
    void hideAllPanels() override {}
    void correctHeight(int) override {}
    void onPanelHeightChanged(PanelID id, int oldHeight, int newHeight) override
    {
        heightChanges << HeightChange{id, oldHeight, newHeight};
    }
    QObject* toolbarButtonFilter() override { return &m_filter; }
    void subscribeApplicationState(QObject*, std::function<void(unsigned)>) override {}

private:
    QObject m_filter;
};

/// The style sheet and pictures of the program, for tests that look at a window; empty when missing.
QString programStyleSheet();
/// Saves the picture under the name in the folder that NEVARO_SCREENSHOTS names, when it names one.
void keepScreenshot(const QWidget& widget, const QString& name);

} // namespace test
