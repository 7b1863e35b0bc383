#pragma once

#include "settings/ProfileStore.h"
#include "ui/shell/IPanelWidget.h"

#include <QList>
#include <QString>

#include <array>

class Orv;
class Panel;
class PanelTitle;
class PictureQualitySlider;
class QButtonGroup;
class QCheckBox;
class QCustomLineEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

/// The profile manager's content: a list of the account's profiles with New, Delete, Make Default and Edit, and an
/// editor for one profile that takes the list's place while it is open (list mode and edit mode). The widget never
/// talks to the web service: it changes the profiles through the configuration store, whose answers refill the
/// list. GUI thread.
class ProfileManagerWidget : public IPanelWidget {
    Q_OBJECT

public:
    using Profile = session::settings::Profile;

    /// The list rows' item data: the profile's id and its standard flag.
    static constexpr int kIdRole = Qt::UserRole;
    static constexpr int kStandardRole = Qt::UserRole + 1;
    /// The background of the default profile's row.
    static const QColor kDefaultRowColor;

    /// `panel` and `orv` must outlive the widget.
    ProfileManagerWidget(Panel& panel, Orv& orv, QWidget* parent);

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    /// Fills the list from the store, sorted, and makes the selected (else the default) profile's row current.
    void updateProfileList();
    void setListMode();
    void setEditMode();
    bool isListMode() const { return m_listMode; }
    /// Makes the first row with this id current; nothing when none has it.
    void selectProfile(int id);
    /// The default profile's id, 0 when the store has no profile with the stored default id.
    int getDefaultProfileId() const;
    void setDefaultProfileColor();

    /// The profile the editor shows; null while it shows a profile that does not exist yet.
    const ProfileStore::ProfilePointer& editedProfile() const { return m_editedProfile; }

public slots:
    void onBtnCreateProfile();
    void onBtnDeleteProfile();
    void onBtnClose();
    void onBtnSaveProfile();
    void onBtnCancelProfileEdit();
    void onBtnMakeDefault();
    void onItemClicked(QListWidgetItem* item);
    void onBtnEditProfile();
    void onBtnEditProfile(bool newProfile);
    void onProfileNameChanged(const QString& text);
    void onItemSelectionChanged();

signals:
    /// Save is about to change the stored profile `id`: `before` holds its values until then, for a refused save.
    void profileAboutToBeSaved(int id, const ProfileStore::ProfilePointer& before);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// One row of the editor: a check box and the profile's switch it stands for.
    struct SwitchRow {
        QCheckBox* box = nullptr;
        /// The text beside a box that carries none itself; null for the others.
        QLabel* label = nullptr;
        bool (*read)(const Profile&) = nullptr;
        void (*write)(Profile&, bool) = nullptr;
    };

    void buildListFrame();
    void buildEditFrame();
    QWidget* buildPreferencesTab();
    QWidget* buildFeaturesTab();
    QGroupBox* addFeatureGroup(QWidget* tab, const char* objectName, int firstRow, int rowCount);
    void connectControls();
    /// Moves the panel to `height`, telling the main window when it shows.
    void applyHeight(int height);
    ProfileStore& store() const;

    /// Shows the profile's values in the editor; the defaults of a new profile when `profile` is null.
    void fillEditor(const Profile* profile);
    /// Writes the editor's values into the profile: everything the editor shows, and nothing else.
    void writeEditor(Profile& profile) const;

    Panel& m_panel;
    Orv& m_orv;
    bool m_listMode = true;
    int m_listModeHeight = 0;
    int m_editModeHeight = 0;
    int m_listFrameTop = 0;
    int m_editFrameTop = 0;
    /// The profile being edited, held so that a refill of the list during editing cannot change what Save writes.
    ProfileStore::ProfilePointer m_editedProfile;

    PanelTitle* m_frTitle;
    QFrame* m_frameProfileList;
    QListWidget* m_Profiles;
    QToolButton* m_New;
    QToolButton* m_Delete;
    QToolButton* m_makeDefault;
    QToolButton* m_Edit;

    QFrame* m_frameProfileEdit;
    QLabel* m_lblProfileName;
    QCustomLineEdit* m_lineEditProfileName;
    QTabWidget* m_tabWidget;
    QPushButton* m_Save;
    QPushButton* m_Cancel;

    QGroupBox* m_grpQuality = nullptr;
    QLabel* m_lblHSpeed = nullptr;
    PictureQualitySlider* m_sliderQuality = nullptr;
    QLabel* m_lblHQuality = nullptr;
    QGroupBox* m_grpApplication = nullptr;
    QGroupBox* m_grpConfiguration = nullptr;
    QGroupBox* m_grpPresenter = nullptr;
    QGroupBox* m_grpViewer = nullptr;
    QGroupBox* m_grpDirection = nullptr;
    QButtonGroup* m_directionGroup = nullptr;
    QList<SwitchRow> m_switchRows;
    std::array<QRadioButton*, 4> m_directionRadios{};
    std::array<QLabel*, 4> m_directionLabels{};
};
