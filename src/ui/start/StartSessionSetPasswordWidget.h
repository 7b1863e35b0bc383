#pragma once

#include "ui/shell/IPanelWidget.h"

class QLabel;
class QLineEdit;
class QPushButton;
class StartSessionPanel;

/// The start panel's page for a profile that protects its sessions with a password: OK (or Return) hands the start
/// with the typed password to the session worker and empties the field. GUI thread.
class StartSessionSetPasswordWidget : public IPanelWidget {
    Q_OBJECT

public:
    StartSessionSetPasswordWidget(StartSessionPanel& panel, QWidget* parent);

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

signals:
    void startSessionKey(const QString& key, const QString& password, const QString& screenName, bool flag = false);

public slots:
    void onBtnOk();
    void onBtnClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    StartSessionPanel& m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblPassword;
    QLineEdit* m_editPassword;
    QPushButton* m_btnOk;
};
