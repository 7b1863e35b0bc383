#pragma once

#include "ui/shell/IPanelWidget.h"
#include "whiteboard/ColorWindow.h"
#include "whiteboard/PenWidthWindow.h"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QToolBar>

#include <functional>

class LayeredWindow;
class Orv;
class PanelTitle;
class QFrame;
class QAction;
class QPushButton;

namespace session::settings::participant {
class ParticipantInfo;
}

/// The whiteboard panel's content: a title strip over seven buttons, Tools, Color, Strength, Text, Eraser, Save and
/// Participants. It drives the drawing layer and, on the presenter's side, grants and withdraws the other
/// participants' right to draw (messages 71 and 72) from its drawing-rights menu. GUI thread.
class HighlightToolbar : public IPanelWidget {
    Q_OBJECT

public:
    using ParticipantInfo = session::settings::participant::ParticipantInfo;
    /// Sends a grant or withdrawal without payload to one participant.
    using RightsSender = std::function<void(unsigned char type, int participant)>;

    /// `layer` must outlive the tool bar.
    HighlightToolbar(Orv& orv, LayeredWindow& layer, RightsSender sendRights, QWidget* parent = nullptr);
    ~HighlightToolbar() override;

    PanelTitle* getWidgetTitle() override { return m_title; }
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    /// The balloon's text as the balloon shows it: each "[newline]" a line break.
    static QString formatBalloonText(QString text);
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    /// Rebuilds the drawing-rights menu from the participant list, every entry unchecked.
    void createParticipantList();
    void addParticipant(const QSharedPointer<ParticipantInfo>& participant);
    void removeParticipant(const QSharedPointer<ParticipantInfo>& participant);
    void renameParticipant(int participant, const QString& name);
    void setParticipantBtnEnabled(bool enabled);
    QAction* getAllUsersAction() const;
    /// Whether the participant holds the right to draw: its entry, or "All users", is checked.
    bool isGranted(int participant) const;
    /// Withdraws every right given (72 to each holder) and unchecks the menu.
    void revokeAll();

    void onUsedTool(int tool);
    void newChosenColor(const QColor& color);
    void newChosenWidth(int width);
    /// The contrast colour of the colour square's outline.
    static QColor modifyColor(const QColor& color);
    /// The name to save under: the typed one, or with the suffix of the chosen filter (".png" without one).
    static QString fileNameWithSuffix(const QString& chosen, const QString& filter);
    /// The folder the save dialog starts in: the stored one, else the desktop folder, else the home folder; the first
    /// that exists, so that the dialog never opens in the program's working folder.
    static QString saveFolder(const QString& stored);
    /// The question whether to replace the picture file `fileName`. The name is set apart from the sentence, so that
    /// a sentence of a right-to-left language keeps its direction though it starts with the name.
    static QString replaceQuestion(const QString& fileName);

    QMenu* participantsMenu() const { return m_participantsMenu; }
    QToolBar* toolsPopup() const { return m_toolsPopup; }
    QMenu* eraserMenu() const { return m_eraserMenu; }
    ColorWindow* colorWindow() const { return m_colorWindow; }
    PenWidthWindow* penWidthWindow() const { return m_penWidthWindow; }

signals:
    void colorChanged(const QColor& color);
    void penWidthChanged(int width);
    void btnCloseClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hidePopups(QWidget* except = nullptr);
    void openPopup(QWidget* popup, QPushButton* button);
    void onParticipantActionTriggered(QAction* action);
    void onBtnSaveClicked();
    void paintColorButton(const QColor& color);
    QList<QAction*> participantEntries() const;

    Orv& m_orv;
    LayeredWindow& m_layer;
    RightsSender m_sendRights;
    PanelTitle* m_title;
    QPushButton* m_btnTools;
    QPushButton* m_btnColor;
    QPushButton* m_btnStrength;
    QPushButton* m_btnText;
    QPushButton* m_btnEraser;
    QPushButton* m_btnSave;
    QPushButton* m_btnParticipants;
    QFrame* m_buttons = nullptr;
    QPointer<QToolBar> m_toolsPopup;
    QPointer<ColorWindow> m_colorWindow;
    QPointer<PenWidthWindow> m_penWidthWindow;
    QPointer<QMenu> m_eraserMenu;
    QPointer<QMenu> m_participantsMenu;
};
