#pragma once

#include <QWidget>

class PanelTitle;
class QCustomComboBox;
class StartSessionPanel;

/// The top of the instant-session page: the title strip and, when the account has two profiles or more, the choice
/// of the profile a session starts with. GUI thread.
class SSProfileWidget : public QWidget {
    Q_OBJECT

public:
    SSProfileWidget(StartSessionPanel& panel, QWidget* parent);

    void onProfileListChanged() { updateComboProfiles(); }
    /// Refills the combo from the loaded profiles, sorted by name with the standard profile first, and makes the
    /// default profile current.
    void updateComboProfiles();
    void updateComboIndex();
    /// The chosen profile's id; 0 without profiles.
    int getCurrentProfileId() const;
    QString getCurrentProfileName() const;
    int getLabelHeight() const;
    PanelTitle* getWidgetTitle() const { return m_frTitle; }
    bool isComboShown() const { return m_comboShown; }
    void retranslate();

public slots:
    void onComboSelectedItemChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    StartSessionPanel& m_panel;
    PanelTitle* m_frTitle;
    QCustomComboBox* m_comboProfile;
    int m_fullHeight;
    bool m_comboShown = false;
};
