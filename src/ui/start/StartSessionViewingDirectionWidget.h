#pragma once

#include "ui/shell/IPanelWidget.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class StartSessionPanel;

/// The start panel's page for a profile that lets the organizer choose at start who shows the screen: OK (or
/// Return) hands the start with the chosen direction to the session worker. The controller gives it the start's
/// key, password and screen name before it shows. GUI thread.
class StartSessionViewingDirectionWidget : public IPanelWidget {
    Q_OBJECT

public:
    StartSessionViewingDirectionWidget(StartSessionPanel& panel, QWidget* parent);

    void setSessionParameters(const QString& key, const QString& password, const QString& screenName);
    void getSessionParameters(QString& key, QString& password, QString& screenName) const;

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

signals:
    void startSessionViewingDirection(const QString& key, const QString& password, const QString& screenName,
                                      int viewingDirection);

public slots:
    void onBtnOkClicked();
    void onBtnCloseClicked();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StartSessionPanel& m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblViewingDirection;
    QGroupBox* m_groupBox;
    QRadioButton* m_rbShow;
    QRadioButton* m_rbView;
    QRadioButton* m_rbViewAndControl;
    QPushButton* m_btnOK;
    QString m_key;
    QString m_password;
    QString m_screenName;
};
