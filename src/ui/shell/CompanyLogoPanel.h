#pragma once

#include "ui/shell/IPanelWidget.h"
#include "ui/shell/Panel.h"

#include <QPixmap>
#include <QPointer>

class CompanyLogoPanel;
class ConfigurationManager;
class MainWindow;
class QLabel;

/// The strip below the panels that shows the company's logo: the user's own, downloaded into the file named by the
/// setting "PFN_COMPANY_LOGO", or during a session the logo the organizer sent. Laid out at 96 DPI as 250 × 61, with
/// a one-pixel divider across its top. GUI thread.
class CompanyLogoWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{250, 61};

    CompanyLogoWidget(CompanyLogoPanel& panel, QWidget* parent);

    PanelTitle* getWidgetTitle() override { return nullptr; }
    void retranslate() override {}
    void setupObjectsWithScaleFactorDPI() override;

    /// The size a picture of `picture` is shown at in an area of `area`: kept when it is smaller both ways,
    /// otherwise scaled down to fit with its proportions.
    static QSize bestFitSize(QSize picture, QSize area);
    /// Scales the picture to fit the logo area.
    void bestFitLogo(QPixmap& picture) const;

    /// Shows the organizer's logo in place of the user's own, and the strip with it.
    void setOrganizerLogo(const QPixmap& logo);
    /// Back to the user's own logo once the session is over; without one the strip goes.
    void restoreOriginalLogo();
    /// The downloaded logo file is ready (or gone).
    void onCompanyLogoReady();

    /// What the logo label shows.
    QPixmap shownLogo() const;
    QSize logoArea() const;

private:
    void loadLocalLogo();

    CompanyLogoPanel& m_panel;
    QLabel* m_lblLogo;
    QLabel* m_lblDivider;
    QPixmap m_localLogo;
};

/// The company logo as a panel: a fixed bottom strip without a button of its own, there only while there is a
/// picture to show. GUI thread.
class CompanyLogoPanel : public Panel {
    Q_OBJECT

public:
    /// `window` and `configuration` must outlive the panel.
    CompanyLogoPanel(MainWindow& window, const ConfigurationManager& configuration);

    PanelID getID() const override { return PANEL_COMPANY_LOGO; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("company_logo"); }
    bool hasButton() const override { return false; }
    bool canShowInMainWindow() const override { return m_hasPicture || m_organizerLogo; }
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override;
    void showPanel() override;
    void hidePanel() override;

    bool hasPicture() const { return m_hasPicture; }
    void setHasPicture(bool hasPicture) { m_hasPicture = hasPicture; }
    /// Whether the logo file exists.
    void makePictureCheck();
    void setOrganizerLogoFlag(bool shown) { m_organizerLogo = shown; }
    /// The file named by "PFN_COMPANY_LOGO"; empty when none is set.
    QString logoFile() const;

    CompanyLogoWidget* logoWidget() const { return m_widget; }

private:
    MainWindow& m_window;
    const ConfigurationManager& m_configuration;
    QPointer<CompanyLogoWidget> m_widget;
    bool m_hasPicture = false;
    bool m_organizerLogo = false;
};
