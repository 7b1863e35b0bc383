#pragma once

#include "ui/shell/IPanelWidget.h"

#include <QString>

class Orv;
class Panel;
class PanelTitle;
class QPushButton;

/// Three buttons that ask the presenter's desktop to play a system key combination, labelled for the presenter's
/// platform. Only the viewer holding remote control is offered it. GUI thread.
class RemoteKeyboardWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 60;

    RemoteKeyboardWidget(Panel& panel, Orv& orv, QWidget* parent);

    /// "w", "m" or "l"; anything else disables the buttons and keeps their labels.
    void setRemotePlatform(const QString& platform);
    const QString& platform() const { return m_platform; }
    /// Sends combination `code` to the presenter; nothing without a presenter.
    void sendRemoteKeyEvent(unsigned long code);
    void onBtnAltF4() { sendRemoteKeyEvent(4); }

    /// The help balloon explains the missing combinations; it is offered only for a Linux presenter.
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    IBalloonTooltip* getBalloon() const override;
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    Panel& m_panel;
    Orv& m_orv;
    PanelTitle* m_frTitle;
    QPushButton* m_btnCtrlShiftEsc;
    QPushButton* m_btnAltEsc;
    QPushButton* m_btnWinE;
    QString m_platform = QStringLiteral("w");
};
