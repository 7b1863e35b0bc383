#pragma once

#include "audio/ui/IVoiceController.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

class QTemporaryDir;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace test {

class StandInResources;

/// The session controller as the voice panels see it: a settings store of its own, the notices it was asked to show,
/// and switches for the role and the session's features. `initializeAudioClientLib` initialises the voice engine with
/// whatever library is mounted, unless `libraryAvailable` is false.
class FakeVoiceController : public IVoiceController {
public:
    FakeVoiceController();
    ~FakeVoiceController();

    ConfigurationManager& configuration() override { return m_configuration; }
    void showNotificator(const QString& text) override { notices << text; }
    bool initializeAudioClientLib() override;
    void rejectAudioFAQDialog() override { ++faqRejections; }
    bool isPresenter() const override { return presenter; }
    QString currentSessionKey() const override { return sessionKey; }
    bool isVoipEnabled() const override { return voip; }
    bool isTelcoEnabled() const override { return telco; }
    bool isAudioServiceEnabled() const override { return audioService; }

    /// A stored voice setting, as text.
    QString stored(const QString& key) const;

    QStringList notices;
    int faqRejections = 0;
    int initialisations = 0;
    bool libraryAvailable = true;
    bool presenter = false;
    QString sessionKey;
    bool voip = false;
    bool telco = false;
    bool audioService = false;

private:
    std::unique_ptr<QTemporaryDir> m_audioFolder;
    ConfigurationManager m_configuration;
};

/// The main window as far as the voice panel asks it: it holds one panel, stacks a shown widget, and writes down
/// what is shown, hidden and resized.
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
    /// The widgets put into and taken out of the stack, in order.
    QList<IPanelWidget*> shown;
    QList<IPanelWidget*> removed;
    QList<PanelID> hideRequests;

    QSharedPointer<Panel> getPanel(PanelID id) const override;
    /// Owns the pages the panel makes.
    QWidget* panelParent() const override { return m_parent.get(); }
    void setLastShownPanel(QSharedPointer<Panel>) override {}
    QSharedPointer<Panel> getLastShownPanel() const override { return {}; }
    void activateMainWindow() override {}
    void showInstant(QSharedPointer<Panel>, IPanelWidget* widget) override { shown << widget; }
    void hideInstant(QSharedPointer<Panel>, IPanelWidget* widget, bool remove) override;
    void hidePanel(PanelID id) override { hideRequests << id; }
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
    std::unique_ptr<QWidget> m_parent = std::make_unique<QWidget>();
};

/// Sets the application state for as long as it lives, then makes it idle again.
class SessionState {
public:
    explicit SessionState(unsigned state);
    ~SessionState();
};

/// Calls the stand-in library's hook that makes one listed device refuse to open ("" for none).
void breakStandInDevice(const char* descriptor);

/// The program's style sheets, so that a screenshot shows what the user sees.
QString programStyleSheet();
/// Saves a picture of the widget in the folder that NEVARO_SCREENSHOTS names, when it names one.
void keepScreenshot(QWidget& widget, const QString& name);

} // namespace test
