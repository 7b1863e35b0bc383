#pragma once

#include "settings/ProxyInfo.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QButtonGroup;
class QComboBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class ConfigurationManager;

/// The modal dialog shown when the program cannot reach its servers. It explains the usual causes, marks the way of
/// connecting that has just failed, and lets the user choose automatic detection or a proxy server given by hand.
/// OK stores the choice in the stored connection settings, asks for the forgotten configurations to be tried again
/// (`clearBlacklists`) and accepts; Cancel, Escape and closing the window store nothing.
///
/// Each opening reads the stored settings anew; the dialog keeps no state besides its widgets. GUI thread.
class ConnectionFailureNotificationDialog : public QDialog {
    Q_OBJECT

public:
    /// `clearBlacklists` runs when the user confirms, before the dialog closes; may be empty.
    ConnectionFailureNotificationDialog(QWidget* parent, ConfigurationManager& settings,
                                        std::function<void()> clearBlacklists);
    ~ConnectionFailureNotificationDialog() override;

    /// The chosen proxy type while "Use a proxy server" is chosen, otherwise `PT_AUTO`.
    int getProxyType() const;
    /// Checks the choice that belongs to a stored source and marks it as the one that failed.
    void setProxySource(ProxyInfo::ProxySource source);
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    void setupObjectsWithScaleFactorDPI();
    void initProxyInfo();
    void fitTexts();
    void onBtnOk();
    void onBtnCancel();
    void onRadioButtonUseManualProxyToggled(bool on);
    void onRadioButtonUseUseScriptProxyToggled(bool on);
    void onRadioButtonUseUseAutomaticProxyToggled(bool on);

    ConfigurationManager& m_settings;
    std::function<void()> m_clearBlacklists;
    std::unique_ptr<Form> m_ui;
    /// Each widget's place once the form is laid out for the display, before the texts are fitted.
    std::vector<std::pair<QWidget*, QRect>> m_laidOut;
    int m_laidOutHeight = 0;
};
