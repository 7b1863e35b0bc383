#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

#include <QStringList>

class IPanelHost;
class IVoiceController;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

/// The voice panel's page while a telephone dial-in conference runs: the country to call from with its flag, that
/// row's dial-in number, the access code (the session key) with the key that closes it, the telephone feature keys,
/// a link to the conference instructions, and for the initiator a button that ends the telephone conference.
///
/// Two roles: the master (who started it) closes the code with "*" and sees three feature keys and the end button;
/// everyone else closes it with "#" and sees one feature key. The chosen country is remembered as its flag's resource
/// path under "TELCO_DEFAULT_COUNTRY". GUI thread.
class TelcoSessionToolsWidget : public IPanelWidget {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// `host` and `controller` must outlive the page.
    TelcoSessionToolsWidget(IPanelHost& host, IVoiceController& controller, PanelID id, bool master,
                            QWidget* parent = nullptr);
    ~TelcoSessionToolsWidget() override;

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    bool isTelcoMaster() const { return m_isTelcoMaster; }
    /// The key as the access code shows it: without "-", a blank after the third and the sixth character.
    static QString formatAccessCode(QString sessionKey);

signals:
    /// The user confirmed the end of the telephone conference.
    void telcoSessionEnd();

public slots:
    void onBtnClose();
    /// Shows the row's number; any row but the first placeholder is remembered.
    void onComboCountryItemClicked(int row);
    /// Asks for confirmation, then emits `telcoSessionEnd()`.
    void onTelcoSessionEnd();
    /// Takes the role, refills the countries and shows the access code again.
    void onUpdateTelcoWidgetDisplay(bool master);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updatePanelHeight(bool master);
    void addComboboxContents();
    void arrangeAlphabeticalOrderOfCountryNames();
    void preselectSystemCountry();
    void displayAccessCode();
    /// Lays out the keys for the role; the height the content needs.
    int displayFeatureKeys();
    void retranslateBalloon();
    void reselectCurrentRow();

    IPanelHost& m_host;
    IVoiceController& m_controller;

    PanelTitle* m_frTitle = nullptr;
    QPushButton* m_btnTelcoSessionEnd = nullptr;
    QLabel* m_numberLabel = nullptr;
    QComboBox* m_countryDropdown = nullptr;
    QLabel* m_numberField = nullptr;
    QLabel* m_accessCodeLabel = nullptr;
    QLabel* m_accessCodeField = nullptr;
    QPushButton* PhoneButtonAccessCode = nullptr;
    QGroupBox* m_keysGroup = nullptr;
    QLabel* m_muteLabel = nullptr;
    QLabel* m_selfmuteLabel = nullptr;
    QLabel* m_lockLabel = nullptr;
    /// Rows 1 to 3, columns 1 to 3 of the feature keys.
    QPushButton* m_phoneButtons[3][3] = {};
    QLabel* m_instructionsLabel = nullptr;

    int m_scaledFormHeight = 0;
    bool m_isTelcoMaster;
    PanelID m_panelId;
    QStringList m_countryNames;
    QStringList m_dialInNumbers;
    QStringList m_flagIcons;
};
