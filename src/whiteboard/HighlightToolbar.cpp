/*
 * Runs the whiteboard's tool bar: its buttons open popups, and what is picked there goes on to the
 * drawing layer as a tool, a colour or a pen width. The popups are separate windows without a
 * parent, so this class places them on the screen, hides them and deletes them itself. It also
 * saves a picture of the screen or of the viewer's window. The ticks in the participants menu are
 * the only record kept here of who may draw; changes that the user makes there are sent through
 * the callback passed to the constructor.
 */
#include "whiteboard/HighlightToolbar.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "session/viewer/ViewerDlg.h"
#include "session/wire/MessageIds.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/ResourceIcon.h"
#include "whiteboard/ColorWindow.h"
#include "whiteboard/GObjectType.h"
#include "whiteboard/LayeredWindow.h"
#include "whiteboard/PenWidthWindow.h"
#include "whiteboard/PickerWindowFlags.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace {

using namespace session::communicator::channel::modules;

// The form at 96 DPI.
constexpr int kWidth = 250;
constexpr int kHeight = 60;
constexpr int kTitleHeight = 23;
constexpr int kButtonsTop = 25;
constexpr int kButtonsHeight = 35;
constexpr int kFirstButtonX = 4;
constexpr int kButtonPitch = 33;
constexpr int kButtonSide = 30;
// The data value of the "All users" entry; the other entries carry a participant's id. A separator
// has no data and also reads as 0, so searches have to test for separators first.
constexpr int kAllUsers = 0;
/// What a menu taller than the screen leaves free above and below it, where the menu itself keeps a frame.
constexpr int kMenuScreenMargin = 4;

// One row of the tool menu. The tip is only marked for translation here; retranslate() looks it
// up, so that a change of language reaches it.
struct ToolEntry {
    GObjectType tool;
    const char* tip;
    /// What the Tools button shows while the tool is in use.
    const char* icon;
    /// The tool's entry in the tool menu.
    const char* entry;
};

// The tool menu, in its order.
constexpr std::array kTools{
    ToolEntry{GObjectType::FreeHand, QT_TRANSLATE_NOOP("HighlightToolbar", "Free Hand"), "tool_freehand", "btn_pen"},
    ToolEntry{GObjectType::Line, QT_TRANSLATE_NOOP("HighlightToolbar", "Line"), "tool_line", "btn_line"},
    ToolEntry{GObjectType::Rectangle, QT_TRANSLATE_NOOP("HighlightToolbar", "Rectangle"), "tool_rectangle",
              "btn_frame"},
    ToolEntry{GObjectType::FilledRectangle, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled rectangle"),
              "tool_rectangle_full", "btn_rect"},
    ToolEntry{GObjectType::Ellipse, QT_TRANSLATE_NOOP("HighlightToolbar", "Ellipse"), "tool_ellipse", "btn_ellipse"},
    ToolEntry{GObjectType::FilledEllipse, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled ellipse"), "tool_ellipse_full",
              "btn_ellipseFill"},
    ToolEntry{GObjectType::RightArrow, QT_TRANSLATE_NOOP("HighlightToolbar", "Right arrow"), "tool_arrow_right",
              "btn_rightarrow"},
    ToolEntry{GObjectType::LeftArrow, QT_TRANSLATE_NOOP("HighlightToolbar", "Left arrow"), "tool_arrow_left",
              "btn_leftarrow"},
    ToolEntry{GObjectType::FilledRightArrow, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled right arrow"),
              "tool_arrow_right_full", "btn_frightarrow"},
    ToolEntry{GObjectType::FilledLeftArrow, QT_TRANSLATE_NOOP("HighlightToolbar", "Filled left arrow"),
              "tool_arrow_left_full", "btn_fleftarrow"},
    ToolEntry{GObjectType::Pointer, QT_TRANSLATE_NOOP("HighlightToolbar", "Laser pointer"), "tool_laser_pointer",
              "btn_laserpointer"},
};

QIcon icon(const char* name)
{
    return tools::resourceIcon(QStringLiteral(":/images/whiteboard/%1.svg").arg(QLatin1StringView(name)));
}

/// The side of a button and of its picture on this display: the buttons stay square.
int buttonSide()
{
    // Truncated, not rounded: a factor of 1.25 gives 37.
    return static_cast<int>(kButtonSide * tools::DPI::getWScaleFactorDPI());
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setFlat(true);
    // Without focus, a click on the bar leaves the keyboard with whichever widget had it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

/// The picture with the marker of a button that opens a menu drawn over it, at the button's picture size.
QIcon withMarker(const QPixmap& picture)
{
    // Both pictures are brought to the same size, so the marker drawn at 0, 0 covers the whole
    // button.
    QPixmap marked = picture.scaled(buttonSide(), buttonSide(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&marked);
    painter.drawPixmap(0, 0, icon("submenu").pixmap(QSize(buttonSide(), buttonSide())));
    // The painter has to let go of the pixmap before the icon copies it.
    painter.end();
    return QIcon(marked);
}

QIcon withMarker(const char* name)
{
    return withMarker(icon(name).pixmap(QSize(buttonSide(), buttonSide())));
}

/// `text` as a run of its own direction inside a sentence (first strong isolate ... pop directional isolate).
QString isolated(const QString& text)
{
    // Without the isolates, a right-to-left file name could reorder the words and punctuation
    // around it.
    return QChar(0x2068) + text + QChar(0x2069);
}

// The filter is the tool bar, whose eventFilter() hides the popup when the mouse leaves it.
void preparePopup(QWidget* popup, QObject* filter)
{
    popup->setWindowFlags(kPickerWindowFlags);
    popup->installEventFilter(filter);
    popup->hide();
}

} // namespace

// The order matters here: the buttons have to exist before they are laid out, the popups before
// retranslate() fills in their texts, and the connections to the layer before the first pen width
// is announced at the end.
HighlightToolbar::HighlightToolbar(Orv& orv, LayeredWindow& layer, RightsSender sendRights, QWidget* parent)
    : IPanelWidget(parent)
    , m_orv(orv)
    , m_layer(layer)
    , m_sendRights(std::move(sendRights))
    , m_title(new PanelTitle(this))
{
    setObjectName(QStringLiteral("HighlightWndClass"));
    m_title->setObjectName(QStringLiteral("m_frTitle"));
    m_buttons = new QFrame(this);
    m_buttons->setObjectName(QStringLiteral("m_frameWBBtns"));
    m_btnTools = makeButton(m_buttons, "m_btnTools");
    m_btnColor = makeButton(m_buttons, "m_btnColor");
    m_btnStrength = makeButton(m_buttons, "m_btnStrength");
    m_btnText = makeButton(m_buttons, "m_btnText");
    m_btnEraser = makeButton(m_buttons, "m_btnEraser");
    m_btnSave = makeButton(m_buttons, "m_btnSave");
    m_btnParticipants = makeButton(m_buttons, "m_btnParticipants");
    setupObjectsWithScaleFactorDPI();

    m_toolsPopup = new QToolBar;
    m_toolsPopup->setObjectName(QStringLiteral("WhiteboardTools"));
    m_toolsPopup->setOrientation(Qt::Vertical);
    m_toolsPopup->setStyleSheet(QStringLiteral("background-color: white"));
    m_toolsPopup->setIconSize(QSize(kButtonSide - 6, kButtonSide - 6));
    for (const ToolEntry& entry : kTools) {
        // Added without text; retranslate() finds the entry again by its data value.
        QAction* action = m_toolsPopup->addAction(icon(entry.entry), QString());
        action->setData(static_cast<int>(entry.tool));
        connect(action, &QAction::triggered, this, [this, tool = static_cast<int>(entry.tool)] {
            // Hidden first: where the layer shows a snapshot of the desktop, the menu must not be in it.
            m_toolsPopup->hide();
            m_layer.setUsedTool(tool);
            onUsedTool(tool);
        });
    }
    preparePopup(m_toolsPopup, this);

    m_colorWindow = new ColorWindow;
    m_colorWindow->installEventFilter(this);
    connect(m_colorWindow.data(), &ColorWindow::newChosenColor, this, &HighlightToolbar::newChosenColor);
    m_penWidthWindow = new PenWidthWindow;
    m_penWidthWindow->installEventFilter(this);
    connect(m_penWidthWindow.data(), &PenWidthWindow::newChosenWidth, this, &HighlightToolbar::newChosenWidth);

    m_eraserMenu = new QMenu;
    m_eraserMenu->setObjectName(QStringLiteral("WhiteboardEraserMenu"));
    QAction* eraseAll = m_eraserMenu->addAction(QString());
    // The values 0 and 1 tell retranslate() which of the two texts an entry gets.
    eraseAll->setData(0);
    connect(eraseAll, &QAction::triggered, this, [this] {
        m_eraserMenu->hide();
        // Erasing everything is a single command and not a tool to go on with, so the Tools button
        // is not changed here.
        m_layer.setUsedTool(static_cast<int>(GObjectType::EraseAll));
    });
    QAction* eraser = m_eraserMenu->addAction(QString());
    eraser->setData(1);
    connect(eraser, &QAction::triggered, this, [this] {
        m_eraserMenu->hide();
        m_layer.setUsedTool(static_cast<int>(GObjectType::Eraser));
        onUsedTool(static_cast<int>(GObjectType::Eraser));
    });
    preparePopup(m_eraserMenu, this);

    createParticipantList();

    // The layer can also report a tool itself; the button then follows without a click on the bar.
    connect(&m_layer, &LayeredWindow::usedTool, this, &HighlightToolbar::onUsedTool);
    connect(m_btnTools, &QPushButton::clicked, this, [this] { openPopup(m_toolsPopup, m_btnTools); });
    connect(m_btnColor, &QPushButton::clicked, this, [this] { openPopup(m_colorWindow, m_btnColor); });
    connect(m_btnStrength, &QPushButton::clicked, this, [this] { openPopup(m_penWidthWindow, m_btnStrength); });
    connect(m_btnEraser, &QPushButton::clicked, this, [this] { openPopup(m_eraserMenu, m_btnEraser); });
    connect(m_btnText, &QPushButton::clicked, this, [this] {
        hidePopups();
        m_layer.setUsedTool(static_cast<int>(GObjectType::Text));
        onUsedTool(static_cast<int>(GObjectType::Text));
    });
    connect(m_btnSave, &QPushButton::clicked, this, &HighlightToolbar::onBtnSaveClicked);
    connect(m_btnParticipants, &QPushButton::clicked, this, [this] {
        hidePopups();
        if (!m_participantsMenu)
            return;
        // Under the button, moved left and up as far as the screen needs: the tool bar may lie in its corner.
        QPoint point = m_btnParticipants->mapToGlobal(QPoint(10, 10));
        // Applies the style sheet before the size is asked for, so that sizeHint() already counts
        // it.
        m_participantsMenu->ensurePolished();
        if (const QScreen* screen = QGuiApplication::screenAt(point)) {
            const QRect area = screen->availableGeometry();
            // A scrolling menu may need the whole height: 1040 available pixels leave it at most
            // 1032.
            m_participantsMenu->setMaximumHeight(area.height() - 2 * kMenuScreenMargin);
            const QSize size = m_participantsMenu->sizeHint().boundedTo(area.size());
            // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919,
            // a menu 200 wide asked for at 1800 moves to 1720. The left edge is applied last, so
            // it wins when the menu is wider than the screen.
            point.setX(std::max(area.left(), std::min(point.x(), area.right() + 1 - size.width())));
            point.setY(std::max(area.top(), std::min(point.y(), area.bottom() + 1 - size.height())));
        }
        m_participantsMenu->popup(point);
        m_participantsMenu->raise();
    });
    connect(this, &HighlightToolbar::colorChanged, &m_layer, &LayeredWindow::onColorChanged);
    connect(this, &HighlightToolbar::penWidthChanged, &m_layer, &LayeredWindow::onPenWidthChanged);
    connect(m_title, &PanelTitle::btnClosePanel, this, &HighlightToolbar::btnCloseClicked);
    connect(m_title, &PanelTitle::btnRollPanel, this, [this] { hidePopups(); });

    onUsedTool(static_cast<int>(GObjectType::FreeHand));
    // Goes through the signal, so the layer receives its own width back, while the colour below is
    // only painted on the button and not announced.
    newChosenWidth(m_layer.penWidth());
    paintColorButton(m_layer.currentColorValue());
    retranslate();
}

HighlightToolbar::~HighlightToolbar()
{
    // None of these has a parent that would delete it. A popup that is already gone has left its
    // QPointer null, for which delete does nothing.
    delete m_toolsPopup.data();
    delete m_colorWindow.data();
    delete m_penWidthWindow.data();
    delete m_eraserMenu.data();
    delete m_participantsMenu.data();
}

// Lays the bar out from the 96 DPI measures. At a factor of 1.5 both ways the form is 375 by 90,
// the title 34 high, and the third button starts at (4 + 2 * 33) * 1.5 = 105.
void HighlightToolbar::setupObjectsWithScaleFactorDPI()
{
    const double w = tools::DPI::getWScaleFactorDPI();
    const double h = tools::DPI::getHScaleFactorDPI();
    const auto byW = [w](int length) { return static_cast<int>(length * w); };
    const auto byH = [h](int length) { return static_cast<int>(length * h); };
    // The height follows the width factor, as the square buttons do.
    setFixedSize(byW(kWidth), byW(kHeight));
    m_title->setGeometry(0, 0, byW(kWidth), byH(kTitleHeight));
    m_buttons->setGeometry(0, byH(kButtonsTop), byW(kWidth + 1), byW(kButtonsHeight));
    QPushButton* const row[] = {m_btnTools,  m_btnColor, m_btnStrength,    m_btnText,
                                m_btnEraser, m_btnSave,  m_btnParticipants};
    for (int index = 0; index < int(std::size(row)); ++index) {
        row[index]->setGeometry(byW(kFirstButtonX + index * kButtonPitch), 0, buttonSide(), buttonSide());
        row[index]->setIconSize(QSize(buttonSide(), buttonSide()));
    }
    // The panel base is told the heights after setFixedSize() and setGeometry(), because they are
    // read back from the widgets.
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_title->height());
}

QString HighlightToolbar::getBalloonConfigItem() const
{
    return QStringLiteral("SHOW_WHITEBOARD");
}

QString HighlightToolbar::getTranslatedText() const
{
    return formatBalloonText(
        tr("The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere "
           "on your screen to switch back to your normal mouse cursor.[newline][newline]You can "
           "also allow other participants to use the whiteboard.[newline][newline]"));
}

QString HighlightToolbar::formatBalloonText(QString text)
{
    // The placeholder keeps markup out of the translated sentences: "a[newline]b" becomes
    // "a<br/>b".
    return text.replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
}

// Sets every text and the fixed pictures, both at construction and after each language change, so
// it must be repeatable. Menu entries are recognised by their data and not by position.
void HighlightToolbar::retranslate()
{
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    m_title->setTitle(tr("Whiteboard"));
    m_btnTools->setToolTip(tr("Tools"));
    m_btnColor->setToolTip(tr("Color"));
    m_btnStrength->setToolTip(tr("Strength"));
    m_btnText->setToolTip(tr("Text"));
    m_btnEraser->setToolTip(tr("Eraser"));
    m_btnSave->setToolTip(tr("Save"));
    m_btnParticipants->setToolTip(tr("Participants"));
    m_btnText->setIcon(icon("tool_text"));
    m_btnEraser->setIcon(withMarker("tool_erase"));
    m_btnSave->setIcon(icon("tool_save"));
    m_btnParticipants->setIcon(withMarker("tool_participants"));
    for (QAction* action : m_toolsPopup->actions())
        for (const ToolEntry& entry : kTools)
            if (action->data().toInt() == static_cast<int>(entry.tool)) {
                action->setToolTip(tr(entry.tip));
                action->setText(tr(entry.tip));
            }
    for (QAction* action : m_eraserMenu->actions())
        action->setText(action->data().toInt() == 0 ? tr("Erase all") : tr("Eraser"));
    // Participant entries keep their text, which includes the "View only: " prefix in the language
    // they were added in.
    if (QAction* all = getAllUsersAction())
        all->setText(tr("All users"));
}

void HighlightToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void HighlightToolbar::hideEvent(QHideEvent* event)
{
    IPanelWidget::hideEvent(event);
    // The popups are windows of their own and would stay on the screen when the bar disappears.
    hidePopups();
}

bool HighlightToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // Closes a popup as soon as the mouse leaves it. The participants menu is left out, so it
    // stays open until the menu itself or hidePopups() closes it. The event still goes on to the
    // base class.
    if (event->type() == QEvent::Leave && watched != m_participantsMenu)
        if (auto* popup = qobject_cast<QWidget*>(watched); popup != nullptr && popup->isWindow())
            popup->hide();
    return IPanelWidget::eventFilter(watched, event);
}

// Skips null pointers, so it can be called while the popups are still being created. The popup
// passed as the exception keeps its present state.
void HighlightToolbar::hidePopups(QWidget* except)
{
    for (QWidget* popup : std::initializer_list<QWidget*>{m_toolsPopup, m_colorWindow, m_penWidthWindow, m_eraserMenu,
                                                          m_participantsMenu})
        if (popup != nullptr && popup != except)
            popup->hide();
}

void HighlightToolbar::openPopup(QWidget* popup, QPushButton* button)
{
    hidePopups(popup);
    // Under the button, unless that would take it off the screen: the tool bar may lie low, the menu is long.
    QPoint place = button->mapToGlobal(QPoint(10, 10));
    if (const QScreen* screen = QGuiApplication::screenAt(place)) {
        const QRect area = screen->availableGeometry();
        // A popup that was never shown has no settled size yet, so the place is worked out from
        // its hint and its minimum.
        const QSize size = popup->sizeHint().expandedTo(popup->minimumSize());
        // The same clamping as for the participants menu: the right and lower limits first, then
        // the left and upper ones, which win for an oversized popup.
        place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width())));
        place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height())));
    }
    popup->move(place);
    popup->show();
    popup->raise();
    if (popup == m_colorWindow || popup == m_penWidthWindow)
        popup->activateWindow();
}

void HighlightToolbar::onUsedTool(int tool)
{
    // The picture for every tool that is not in the table, such as the text box and the eraser.
    const char* name = "tool_cursor";
    for (const ToolEntry& entry : kTools)
        if (static_cast<int>(entry.tool) == tool)
            name = entry.icon;
    m_btnTools->setIcon(withMarker(name));
}

// Gives a border that stands out from the colour: dark colours are lightened by 120 and light ones
// darkened. (200, 100, 50) adds up to 350 and becomes (255, 220, 170); white becomes (135, 135,
// 135).
QColor HighlightToolbar::modifyColor(const QColor& color)
{
    const int shift = color.red() + color.green() + color.blue() < 387 ? 120 : -120;
    return QColor(std::clamp(color.red() + shift, 0, 255), std::clamp(color.green() + shift, 0, 255),
                  std::clamp(color.blue() + shift, 0, 255));
}

void HighlightToolbar::paintColorButton(const QColor& color)
{
    QPixmap picture = icon("tool_color").pixmap(QSize(buttonSide(), buttonSide()));
    QPainter painter(&picture);
    // Filled, this is 6 by 6 from 2 to 7. drawRect() with a pen one wide runs its outline from 2
    // to 8, which is why the hatching below also ends at 8.
    const QRect square(QPoint(2, 2), QPoint(7, 7));
    if (color.alpha() == 0) {
        // The eraser's colour: grey, hatched white.
        painter.fillRect(square, Qt::gray);
        painter.setPen(Qt::gray);
        painter.drawRect(square);
        painter.setPen(Qt::white);
        for (int step = 2; step <= 8; step += 2) {
            painter.drawLine(step, 2, step, 8);
            painter.drawLine(2, step, 8, step);
        }
    } else {
        painter.fillRect(square, color);
        painter.setPen(modifyColor(color));
        painter.drawRect(square);
    }
    // Ended before the icon is made, since the pixmap must not be in use by a painter when it is
    // copied.
    painter.end();
    m_btnColor->setIcon(QIcon(picture));
}

// The layer learns the colour from the signal; the button only displays it.
void HighlightToolbar::newChosenColor(const QColor& color)
{
    hidePopups();
    emit colorChanged(color);
    paintColorButton(color);
}

void HighlightToolbar::newChosenWidth(int width)
{
    hidePopups();
    emit penWidthChanged(width);
    // The button shows the sample of the step that belongs to the width, so it follows the same
    // pictures as the picker.
    m_btnStrength->setIcon(withMarker(PenWidthWindow::sample(PenWidthWindow::stepOfWidth(width))));
}

// Keeps a name that already has a suffix, even one that differs from the chosen filter. "Untitled"
// with the filter "PNG (*.png)" becomes "Untitled.png".
QString HighlightToolbar::fileNameWithSuffix(const QString& chosen, const QString& filter)
{
    if (!QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The format's name is the first word of the filter, as onBtnSaveClicked() builds it. An empty
    // filter falls back to png.
    const QString suffix = words.isEmpty() ? QStringLiteral("png") : words.first().toLower();
    return chosen + QLatin1Char('.') + suffix;
}

QString HighlightToolbar::replaceQuestion(const QString& fileName)
{
    const QString sentence = tr("%1 already exists.\nDo you want to replace it?");
    // Labels take a paragraph's direction from its first strong character, even one inside an isolated run: a
    // right-to-left sentence opens with its own mark.
    const QString mark = sentence.isRightToLeft() ? QString(QChar(0x200F)) : QString();
    return mark + sentence.arg(isolated(fileName));
}

// Takes the first existing directory of the stored one and the desktop, so a folder that was
// deleted since the last save is passed over; the home directory is the last resort.
QString HighlightToolbar::saveFolder(const QString& stored)
{
    for (const QString& folder : {stored, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

void HighlightToolbar::onBtnSaveClicked()
{
    // The popups go first, and the picture is taken before any dialog opens, so that neither ends
    // up in it.
    hidePopups();
    QPixmap picture;
    if (m_layer.isPresenterMode()) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Spans all screens of the virtual desktop, whose origin can be negative when a screen
            // lies to the left of the primary one.
            const QRect desktop = screen->virtualGeometry();
            picture = screen->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height());
        }
    } else if (const session::view::ViewerDlg* viewer = m_orv.viewerWindow()) {
        picture = viewer->getScreenPixmap();
    }
    ConfigurationManager& configuration = m_orv.configuration();
    const QString folder = saveFolder(configuration.getWhiteboardFolder());
    QString filters;
    // Every supported format adds a part such as ";;PNG (*.png)". fileNameWithSuffix() relies on
    // the name coming first and being followed by a space.
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        filters += QStringLiteral(";;%1 (*.%2)")
                       .arg(QString::fromLatin1(format).toUpper(), QString::fromLatin1(format).toLower());
    // The layer takes the mouse again after the dialog as it did before: with a tool chosen, strokes stay its own.
    const bool catching = m_layer.isCatchingInput();
    m_layer.prehide();
    QString selected;
    // The overwrite question is asked below, about the name the picture is really written to.
    const QString chosen = QFileDialog::getSaveFileName(
        nullptr, tr("Save File"), folder + QDir::separator() + QStringLiteral("Untitled"), filters, &selected,
        QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // Comes before the test for an empty name, so the layer returns after a cancelled dialog as
    // well.
    m_layer.showLayeredWindow();
    m_layer.setInputCatching(catching);
    QCoreApplication::processEvents();
    if (chosen.isEmpty())
        return;
    // Remembered as soon as a name is chosen, even if the user then declines to replace the file
    // or the saving fails.
    configuration.setWhiteboardFolder(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
    logDebug("HighlightToolbar::onBtnSaveClicked: Selected format: %1", selected);
    const QString name = fileNameWithSuffix(chosen, selected);
    if (QFileInfo::exists(name) &&
        QMessageBox::question(nullptr, tr("Save File"), replaceQuestion(QFileInfo(name).fileName())) !=
            QMessageBox::Yes)
        return;
    // The picture is null when there was no screen or viewer window to take it from. save() picks
    // the format from the suffix and returns false for one it cannot write, so both cases end in
    // this message.
    if (picture.isNull() || !picture.save(name))
        QMessageBox::warning(nullptr, tr("Save File"), tr("The picture could not be saved as %1.").arg(isolated(name)));
}

// Drawing rights ----------------------------------------------------------------------------------------------------

void HighlightToolbar::setParticipantBtnEnabled(bool enabled)
{
    m_btnParticipants->setEnabled(enabled);
}

// Null until the menu exists, so callers have to test the result.
QAction* HighlightToolbar::getAllUsersAction() const
{
    if (!m_participantsMenu)
        return nullptr;
    for (QAction* action : m_participantsMenu->actions())
        if (!action->isSeparator() && action->data().toInt() == kAllUsers)
            return action;
    return nullptr;
}

// Returns a list of its own, so a caller may remove an action from the menu while walking through
// it.
QList<QAction*> HighlightToolbar::participantEntries() const
{
    QList<QAction*> entries;
    if (m_participantsMenu)
        for (QAction* action : m_participantsMenu->actions())
            if (!action->isSeparator() && action->data().toInt() != kAllUsers)
                entries.append(action);
    return entries;
}

// Starts over with a new menu, so earlier ticks are gone; no rights message is sent for them. The
// button's handler reads the member at each click and therefore finds the new menu.
void HighlightToolbar::createParticipantList()
{
    delete m_participantsMenu.data();
    m_participantsMenu = new QMenu;
    m_participantsMenu->setObjectName(QStringLiteral("WhiteboardParticipantsMenu"));
    // A meeting may have more participants than the screen has room for: the menu then scrolls.
    m_participantsMenu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    // triggered comes from a user's choice and not from setChecked(), so the code can change ticks
    // without sending messages or re-entering the handler.
    connect(m_participantsMenu.data(), &QMenu::triggered, this, &HighlightToolbar::onParticipantActionTriggered);
    QAction* all = m_participantsMenu->addAction(tr("All users"));
    all->setData(kAllUsers);
    all->setCheckable(true);
    m_participantsMenu->addSeparator();
    const auto& participants = m_orv.participants();
    for (const int id : participants.idKeys())
        if (id != m_orv.getParticipantID())
            addParticipant(participants.getParticipantById(id));
}

void HighlightToolbar::addParticipant(const QSharedPointer<ParticipantInfo>& participant)
{
    // Null, the user's own id and, below, an id that is already listed are ignored, so repeated
    // announcements do no harm.
    if (participant.isNull() || !m_participantsMenu || participant->getId() == m_orv.getParticipantID())
        return;
    for (QAction* entry : participantEntries())
        if (entry->data().toInt() == participant->getId())
            return;
    QAction* all = getAllUsersAction();
    // A newcomer gets no rights through "All users". With A and B listed and everyone granted, the
    // arrival of C turns that into single ticks for A and B, and C starts unticked. Nobody's
    // rights change, so nothing is sent. This has to happen before C's entry is added, or C would
    // be ticked too.
    if (all != nullptr && all->isChecked()) {
        all->setChecked(false);
        for (QAction* entry : participantEntries())
            entry->setChecked(true);
    }
    const QString text =
        participant->canPresenter() ? participant->getName() : tr("View only: ") + participant->getName();
    QAction* entry = m_participantsMenu->addAction(text);
    entry->setData(participant->getId());
    entry->setCheckable(true);
    // Greyed out when the participant cannot take part in drawing, so the user cannot tick this
    // entry.
    entry->setEnabled(participant->canMultiUserWhiteboard());
}

void HighlightToolbar::removeParticipant(const QSharedPointer<ParticipantInfo>& participant)
{
    if (participant.isNull())
        return;
    for (QAction* entry : participantEntries())
        if (entry->data().toInt() == participant->getId()) {
            m_participantsMenu->removeAction(entry);
            // removeAction() only takes the entry out of the menu. Deleting it later keeps it
            // valid for events that are still being handled.
            entry->deleteLater();
            return;
        }
}

void HighlightToolbar::renameParticipant(int participant, const QString& name)
{
    for (QAction* entry : participantEntries())
        if (entry->data().toInt() == participant) {
            entry->setText(name);
            return;
        }
}

// A right shows in one of two ways: the participant's own tick, or the tick at "All users", under
// which the single entries are unticked. An id that is not listed has no right.
bool HighlightToolbar::isGranted(int participant) const
{
    const QAction* all = getAllUsersAction();
    for (const QAction* entry : participantEntries())
        if (entry->data().toInt() == participant)
            return entry->isChecked() || (all != nullptr && all->isChecked());
    return false;
}

void HighlightToolbar::revokeAll()
{
    QAction* all = getAllUsersAction();
    if (all == nullptr)
        return;
    // Read before the loop: while everyone is granted the single entries carry no ticks, so all of
    // them need the message. Otherwise only ticked participants get one.
    const bool everyone = all->isChecked();
    for (QAction* entry : participantEntries())
        if (everyone || entry->isChecked()) {
            m_sendRights(MM_WHITEBOARD_VIEWER_DISABLE, entry->data().toInt());
            entry->setChecked(false);
        }
    all->setChecked(false);
}

// Keeps the rule that "All users" and single ticks are never set together, and sends messages only
// where a right changes or is withdrawn from everyone. Qt has already flipped the tick when this
// runs, so isChecked() gives the new state.
void HighlightToolbar::onParticipantActionTriggered(QAction* action)
{
    QAction* all = getAllUsersAction();
    if (action == nullptr || all == nullptr)
        return;
    const QList<QAction*> entries = participantEntries();
    if (action == all) {
        // Switching everyone off sends a withdrawal to each participant. Switching everyone on
        // sends a grant only to the unticked ones; a ticked one already has the right and just
        // loses the tick that "All users" now stands for.
        for (QAction* entry : entries) {
            if (!all->isChecked())
                m_sendRights(MM_WHITEBOARD_VIEWER_DISABLE, entry->data().toInt());
            else if (entry->isChecked())
                entry->setChecked(false);
            else
                m_sendRights(MM_WHITEBOARD_VIEWER_ENABLE, entry->data().toInt());
        }
        return;
    }
    const int id = action->data().toInt();
    if (!action->isChecked()) {
        m_sendRights(MM_WHITEBOARD_VIEWER_DISABLE, id);
        return;
    }
    // Picking one participant while everyone is granted narrows the right to that one. With A, B
    // and C listed, a click on B sends withdrawals to A and C; B keeps the right it already had,
    // so no grant is sent.
    if (all->isChecked()) {
        all->setChecked(false);
        for (QAction* entry : entries)
            if (entry != action)
                m_sendRights(MM_WHITEBOARD_VIEWER_DISABLE, entry->data().toInt());
        return;
    }
    m_sendRights(MM_WHITEBOARD_VIEWER_ENABLE, id);
}
