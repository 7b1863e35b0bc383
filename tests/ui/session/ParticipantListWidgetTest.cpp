#include "ui/session/ParticipantListWidget.h"

#include "controller/OrvFixture.h"
#include "controller/ParticipantService.h"
#include "controller/PresenterSwitch.h"
#include "controller/RemoteControl.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/UserFeatures.h"
#include "ui/session/ParticipantRowMenu.h"
#include "ui/session/ParticipantSigns.h"
#include "ui/session/ParticipantsListCustomDelegate.h"
#include "ui/shell/QCustomComboBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>

namespace {

using Participant = session::settings::participant::ParticipantInfo;

class ParticipantList : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        auto* features = orv->sessionCommunicator().getSessionSettings().getUserFeatures();
        features->setRemoteControlEnabled(true);
        features->setSwitchPresenterEnabled(true);
        features->setStatusSignalsEnabled(true);
        features->setURLPushEnabled(true);
    }

    /// Enters a session as `ownId`; participant 1 is the organizer who presents, unless the local user is.
    void startAs(int ownId, bool presenter)
    {
        enterSession(ownId, presenter);
        auto& list = orv->participants();
        if (!list.hasParticipantById(ownId))
            addParticipant(ownId, QStringLiteral("Me"));
        list.setNameById(ownId, QStringLiteral("Me"));
        orv->sessionCommunicator().setScreenName(QStringLiteral("Me"));
        if (presenter) {
            list.getParticipantById(ownId)->setPresenter(true);
            list.getParticipantById(ownId)->setOrganizer(true);
        } else {
            addParticipant(1, QStringLiteral("Ann"));
            list.getParticipantById(1)->setPresenter(true);
            list.getParticipantById(1)->setOrganizer(true);
        }
        widget = std::make_unique<ParticipantListWidget>(*orv);
        widget->updateParticipantList();
    }

    /// Row texts in row order, with each row's participant id.
    QStringList rows() const
    {
        QStringList shown;
        QTreeWidget* tree = widget->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const auto* row = tree->topLevelItem(i);
            shown << QStringLiteral("%1:%2")
                         .arg(ParticipantListWidget::participantOf(row)->getId())
                         .arg(row->text(ParticipantListWidget::ColName));
        }
        return shown;
    }

    std::unique_ptr<ParticipantListWidget> widget;
};

// Rows follow the list by id, whatever order joins and leaves come in; a rebuild never duplicates a row.
TEST_F(ParticipantList, RowsMatchTheParticipantListById)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    addParticipant(9, QStringLiteral("Cy"));
    EXPECT_EQ(rows(), (QStringList{"5:Me", "7:Bob", "9:Cy"}));

    orv->participants().removeParticipant(orv->participants().getParticipantById(7));
    EXPECT_EQ(rows(), (QStringList{"5:Me", "9:Cy"}));
    addParticipant(7, QStringLiteral("Bob"));
    widget->updateParticipantList();
    widget->updateParticipantList();
    EXPECT_EQ(rows(), (QStringList{"5:Me", "9:Cy", "7:Bob"}));

    // A row the list no longer holds goes even when its removal was never announced.
    orv->participants().blockSignals(true);
    orv->participants().removeParticipant(orv->participants().getParticipantById(9));
    orv->participants().blockSignals(false);
    widget->updateParticipantList();
    EXPECT_EQ(rows(), (QStringList{"5:Me", "7:Bob"}));

    emit orv->clearParticipantsList();
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ParticipantList, SignsAndVoiceCellsShowKnownCodesOnly)
{
    startAs(5, true);
    addParticipant(12, QStringLiteral("Dee"));
    QTreeWidgetItem* row = widget->itemToRenameFound(12);
    ASSERT_TRUE(row);
    const struct {
        int code;
        const char* tooltip;
    } signs[] = {{3, "Faster please"}, {7, "I have a question"}, {0, ""}, {10, ""}, {-1, ""}};
    for (const auto& sign : signs) {
        SCOPED_TRACE(sign.code);
        widget->displayEmotionStatus(12, sign.code);
        EXPECT_EQ(row->data(ParticipantListWidget::ColSign, ParticipantListWidget::SignRole).toInt(), sign.code);
        EXPECT_EQ(row->toolTip(ParticipantListWidget::ColSign), QLatin1String(sign.tooltip));
        EXPECT_EQ(row->icon(ParticipantListWidget::ColSign).isNull(), *sign.tooltip == 0);
    }
    EXPECT_TRUE(widget->itemToRenameFound(5)->icon(ParticipantListWidget::ColSign).isNull()) << "other rows stay";

    widget->setAudioStatus(row, 2);
    EXPECT_EQ(row->toolTip(ParticipantListWidget::ColVoice), QStringLiteral("Muted"));
    widget->setAudioStatus(row, 5);
    EXPECT_TRUE(row->toolTip(ParticipantListWidget::ColVoice).isEmpty());
}

// Only the local participant's own sign is set and sent; the record, the row and the controller agree.
TEST_F(ParticipantList, OwnStatusSignOnly)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    widget->setOwnStatusSign(7, 7);
    EXPECT_EQ(orv->participants().getParticipantById(7)->getEmotionStatus(), 0);
    widget->setOwnStatusSign(5, 7);
    EXPECT_EQ(orv->participants().getParticipantById(5)->getEmotionStatus(), 7);
    EXPECT_EQ(widget->itemToRenameFound(5)->toolTip(ParticipantListWidget::ColSign),
              QStringLiteral("I have a question"));
}

// A rename keeps commas and non-ASCII, cuts at 25 characters, and changes the named participant only, even when
// another has the same name.
TEST_F(ParticipantList, RenameChangesTheNamedParticipantOnly)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Me"));
    const QString name = QStringLiteral("Zoë, Ærøskøbing, 東京 and much more text");
    widget->applyRename(7, name);
    EXPECT_EQ(orv->participants().getParticipantById(7)->getName(), name.left(25));
    EXPECT_EQ(rows(), (QStringList{"5:Me", "7:" + name.left(25)}));
    EXPECT_EQ(orv->participants().getParticipantById(5)->getName(), QStringLiteral("Me"));

    EXPECT_EQ(orv->sessionCommunicator().getScreenName(), QStringLiteral("Me")) << "a namesake's rename";

    widget->applyRename(5, QStringLiteral("Ann, the host"));
    EXPECT_EQ(widget->presenterChoice()->shownText(), QStringLiteral("Ann, the host"));
    EXPECT_EQ(orv->sessionCommunicator().getScreenName(), QStringLiteral("Ann, the host"));
    EXPECT_EQ(orv->screenName(), QStringLiteral("Ann, the host")) << "the controller's own copy";

    // A name that looks like markup shows as it is, also in its tooltip.
    widget->applyRename(7, QStringLiteral("<b>Bo</b> & Co"));
    const QString tooltip = widget->itemToRenameFound(7)->toolTip(ParticipantListWidget::ColName);
    EXPECT_TRUE(tooltip.contains(QStringLiteral("&lt;b&gt;Bo&lt;/b&gt;"))) << tooltip.toStdString();
    EXPECT_TRUE(tooltip.contains(QStringLiteral("&amp;")));
    EXPECT_FALSE(tooltip.contains(QStringLiteral("<b>")));
}

// The rename dialog opens on the old name, comes back after an empty one, and keeps the first 25 characters.
TEST_F(ParticipantList, RenameDialogInsistsOnAName)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    QStringList answers{QString(), QStringLiteral("A name of thirty characters!!")};
    int shown = 0;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(0, answer);
            return;
        }
        if (++shown == 1) {
            EXPECT_EQ(dialog->textValue(), QStringLiteral("Bob"));
        }
        dialog->setTextValue(answers.takeFirst());
        dialog->accept();
        if (!answers.isEmpty())
            QTimer::singleShot(0, answer);
    };
    QTimer::singleShot(0, answer);
    widget->rename(7);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(orv->participants().getParticipantById(7)->getName(), QStringLiteral("A name of thirty characte"));
}

TEST_F(ParticipantList, OneRemoteControlMarkAtATime)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    addParticipant(9, QStringLiteral("Cy"));
    const auto marked = [this] {
        QStringList ids;
        for (const int id : {5, 7, 9})
            if (!widget->itemToRenameFound(id)->icon(ParticipantListWidget::ColRemoteControl).isNull())
                ids << QString::number(id);
        return ids.join(',');
    };
    widget->setRemoteControlIcon(7, true);
    widget->setRemoteControlIcon(9, true);
    EXPECT_EQ(marked(), QStringLiteral("9"));
    EXPECT_EQ(widget->controlChoice()->shownText(), QStringLiteral("Cy"));
    EXPECT_TRUE(widget->isRemoteControlActive());
    widget->setRemoteControlIcon(9, false);
    EXPECT_EQ(marked(), QString());
    EXPECT_EQ(widget->controlChoice()->shownText(), QStringLiteral("Me")) << "the presenter's name";
    EXPECT_FALSE(widget->isRemoteControlActive());
}

// The sign beside the control choice tells whether anyone holds control, also in a list built or rebuilt after control
// was given, as when remote control comes with the presenter role.
TEST_F(ParticipantList, TheControlSignFollowsWhoeverHoldsControl)
{
    const auto sign = [](const char* name) {
        return QIcon(QStringLiteral(":/images/participants/%1.svg").arg(QLatin1String(name)))
            .pixmap(participant_signs::kIconSize)
            .toImage();
    };
    const auto shows = [this, &sign](const char* name) {
        const auto* label = widget->findChild<QLabel*>(QStringLiteral("lblImgRemoteCtrl"));
        return label && label->pixmap().toImage() == sign(name);
    };
    ASSERT_NE(sign("remote_control"), sign("remote_control_active"));

    enterSession(5, true);
    addParticipant(5, QStringLiteral("Me"));
    addParticipant(7, QStringLiteral("Bob"));
    orv->participants().getParticipantById(7)->setRemoteControlStatus(true);
    widget = std::make_unique<ParticipantListWidget>(*orv);
    widget->updateParticipantList();
    EXPECT_TRUE(shows("remote_control_active"));
    EXPECT_EQ(widget->controlChoice()->shownText(), QStringLiteral("Bob"));

    orv->participants().getParticipantById(7)->setRemoteControlStatus(false);
    widget->updateParticipantList();
    EXPECT_TRUE(shows("remote_control"));

    orv->participants().getParticipantById(7)->setRemoteControlStatus(true);
    widget->updateParticipantList();
    orv->participants().removeParticipant(orv->participants().getParticipantById(7));
    EXPECT_TRUE(shows("remote_control")) << "the holder left";
}

TEST_F(ParticipantList, ChoicesFollowRoleSwitchesAndCount)
{
    startAs(5, true);
    EXPECT_FALSE(widget->presenterChoice()->isEnabled()) << "alone";
    addParticipant(7, QStringLiteral("Bob"));
    EXPECT_TRUE(widget->presenterChoice()->isEnabled());
    EXPECT_TRUE(widget->controlChoice()->isEnabled());
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setRemoteControlEnabled(false);
    widget->updateComboStates();
    EXPECT_FALSE(widget->controlChoice()->isEnabled());
    EXPECT_TRUE(widget->presenterChoice()->isEnabled());
}

// The Control box shows its name where the Presenter box shows its own, in either direction: the check pictures of
// its list's entries stay in the list.
TEST_F(ParticipantList, BothChoicesShowTheirNamesAtTheSameIndent)
{
    // The presenter, while Bob controls the screen: the Control box's list marks Bob.
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    orv->remoteControl().grantRemoteControl(7);
    widget->updateParticipantList();
    widget->resize(250, 300);
    widget->show();
    // Where the first pixel of text lies, from the side the text starts at; the arrow's side is left out.
    const auto textStart = [](QCustomComboBox* box) {
        const QImage picture = box->grab().toImage();
        const bool rightToLeft = box->layoutDirection() == Qt::RightToLeft;
        const int arrow = 24;
        for (int step = 3; step < picture.width() - arrow; ++step) {
            const int x = rightToLeft ? picture.width() - 1 - step : step;
            for (int y = 3; y < picture.height() - 3; ++y)
                if (qGray(picture.pixel(x, y)) < 200)
                    return step;
        }
        return -1;
    };
    for (const char* code : {"en", "de", "ar"}) {
        QTranslator translator;
        if (qstrcmp(code, "en") != 0) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_%1.qm").arg(QLatin1StringView(code))));
            QCoreApplication::installTranslator(&translator);
        }
        drainEvents();
        // Opening and closing each list fills it afresh.
        for (QCustomComboBox* box : {widget->presenterChoice(), widget->controlChoice()}) {
            QTest::mouseClick(box, Qt::LeftButton);
            box->hidePopup();
        }
        EXPECT_EQ(widget->controlChoice()->shownText(), QStringLiteral("Bob")) << code;
        EXPECT_TRUE(widget->controlChoice()->shownIcon().isNull()) << code;
        const int presenter = textStart(widget->presenterChoice());
        EXPECT_GT(presenter, 0) << code;
        EXPECT_EQ(textStart(widget->controlChoice()), presenter) << code;
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(ParticipantList, AViewerFindsBothChoicesDisabled)
{
    startAs(5, false);
    EXPECT_EQ(rows(), (QStringList{"5:Me", "1:Ann"}));
    EXPECT_FALSE(widget->presenterChoice()->isEnabled());
    EXPECT_FALSE(widget->controlChoice()->isEnabled());
    EXPECT_EQ(widget->presenterChoice()->shownText(), QStringLiteral("Ann"));
}

// An entry chosen acts only on the participant it names, and only while his entry is enabled in a fresh menu.
TEST_F(ParticipantList, PresenterChoiceActsOnTheRememberedParticipant)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    addParticipant(9, QStringLiteral("Cy"));
    for (const int id : {7, 9})
        orv->participants().getParticipantById(id)->setIsConnected(true);
    QCustomComboBox* choice = widget->presenterChoice();
    emit choice->Clicked();
    ASSERT_EQ(choice->count(), 2);
    ASSERT_EQ(choice->item(0)->data(Qt::UserRole).toInt(), 7);
    // Bob's entry as it was chosen, while the list changes under it.
    QListWidgetItem bob(*choice->item(0));

    orv->participants().removeParticipant(orv->participants().getParticipantById(7));
    emit choice->itemClicked(&bob);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0) << "Bob left; Cy is not asked in his place";

    // Cy may not present (no such right): his entry is disabled, and choosing it asks nobody.
    emit choice->Clicked();
    ASSERT_EQ(choice->count(), 1);
    EXPECT_FALSE(choice->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    emit choice->itemClicked(choice->item(0));
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
}

// What the list offered is chosen, whether or not the freshly built menu would show the entry; the cancel entry
// withdraws the request and forgets whom it asked.
TEST_F(ParticipantList, AChosenEntryActsWhateverTheRebuiltMenuWouldShow)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    orv->participants().getParticipantById(7)->setIsConnected(true);
    orv->participants().getParticipantById(7)->setFeatures("<f><can_presenter>yes</can_presenter></f>");
    QCustomComboBox* choice = widget->presenterChoice();
    emit choice->Clicked();
    ASSERT_EQ(choice->count(), 1);
    ASSERT_TRUE(choice->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    QListWidgetItem bob(*choice->item(0));
    // The session's switch is turned off while the list is open: the rebuilt entries are hidden.
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setSwitchPresenterEnabled(false);
    emit choice->itemClicked(&bob);
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 7);
    EXPECT_EQ(orv->sessionCommunicator().getPendingPresenterRequest(), 7);

    emit choice->Clicked();
    ASSERT_EQ(choice->count(), 1);
    EXPECT_EQ(choice->item(0)->text(), QStringLiteral("Cancel Switch Presenter"));
    emit choice->itemClicked(choice->item(0));
    EXPECT_EQ(orv->sessionCommunicator().getPendingPresenterRequest(), 0) << "the request is withdrawn";
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0) << "the list's cancel forgets whom it asked";
}

TEST_F(ParticipantList, AColourChosenForARowGoesToThatParticipant)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    addParticipant(9, QStringLiteral("Cy"));
    widget->changeColor(7);
    // The menu then opens for another row; the dialog still belongs to Bob.
    widget->openRowMenu(widget->itemToRenameFound(9), QPoint(100, 100));
    widget->rowMenu()->menu()->hide();
    emit widget->colorDialog()->colorSelected(QColor(10, 200, 30));
    EXPECT_EQ(orv->participants().getParticipantById(7)->getColor(), QColor(10, 200, 30));
    EXPECT_NE(orv->participants().getParticipantById(9)->getColor(), QColor(10, 200, 30));
}

// The menu's offer by role, from the rules table.
TEST(RowMenuOfferTest, DiffersByRole)
{
    using F = RowMenuOffer::Facts;
    const auto make = [](F f) {
        f.signsEnabled = true;
        f.urlPushEnabled = true;
        f.rows = f.rows ? f.rows : 3;
        return RowMenuOffer::make(f);
    };
    // An ordinary viewer on someone else's row: nothing, and no button.
    EXPECT_FALSE(make(F{}).showsButton());
    // On his own row: signs, rename, colour.
    const auto own = make(F{.rowIsLocal = true});
    EXPECT_TRUE(own.signs && own.rename && own.color && !own.disconnect && !own.urlPush);
    // The organizer who presents: renames and recolours everyone, disconnects ordinary viewers only.
    const F organizer{.localOrganizer = true, .localIsPresenterRecord = true, .localPresents = true};
    const auto viewerRow = make(organizer);
    EXPECT_TRUE(viewerRow.rename && viewerRow.color && viewerRow.disconnect && viewerRow.urlPush && !viewerRow.signs);
    F ownRow = organizer;
    ownRow.rowIsLocal = ownRow.rowIsOrganizer = ownRow.rowIsPresenter = true;
    EXPECT_FALSE(make(ownRow).disconnect);
    EXPECT_TRUE(make(ownRow).signs);
    F alone = organizer;
    alone.rows = 1;
    EXPECT_FALSE(RowMenuOffer::make(alone).disconnect);
    // A presenter who is not the organizer renames only the presenter row.
    const F presenter{.localIsPresenterRecord = true, .localPresents = true};
    EXPECT_FALSE(make(presenter).rename);
    EXPECT_TRUE(make(presenter).disconnect);
    F organizerRow = presenter;
    organizerRow.rowIsOrganizer = true;
    EXPECT_FALSE(make(organizerRow).disconnect);
    // Signs switched off: a viewer's own row keeps only rename and colour.
    F noSigns{.rowIsLocal = true};
    EXPECT_FALSE(RowMenuOffer::make(noSigns).signs);
    // URL push switched off: shown, disabled.
    F noPush = organizer;
    noPush.rows = 3;
    const auto pushOff = RowMenuOffer::make(noPush);
    EXPECT_TRUE(pushOff.urlPush);
    EXPECT_FALSE(pushOff.urlPushEnabled);
}

TEST(RowMenuOfferTest, VoiceEntries)
{
    struct Case {
        bool presents;
        bool local;
        int voice;
        bool unmute, mute, forceMute, muteAll;
    };
    const Case cases[] = {
        {false, true, 0, false, false, false, false}, {false, true, 1, false, true, false, false},
        {false, true, 2, true, false, false, false},  {false, true, 4, false, false, false, false},
        {true, false, 4, true, true, false, false},   {true, false, 1, false, true, true, false},
        {true, true, 3, false, true, false, true},    {false, false, 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presents << c.local << c.voice);
        const auto offer = RowMenuOffer::make(
            {.localPresents = c.presents, .rowIsLocal = c.local, .rowVoiceStatus = c.voice, .rows = 2});
        EXPECT_EQ(offer.unmute, c.unmute);
        EXPECT_EQ(offer.mute, c.mute);
        EXPECT_EQ(offer.forceMute, c.forceMute);
        EXPECT_EQ(offer.muteAll, c.muteAll);
    }
}

// The menu reports the participant it was opened for, not the row current later.
TEST_F(ParticipantList, RowMenuEntriesActOnTheParticipantItWasOpenedFor)
{
    startAs(5, true);
    addParticipant(7, QStringLiteral("Bob"));
    widget->openRowMenu(widget->itemToRenameFound(7), QPoint(5, 5));
    ParticipantRowMenu* menu = widget->rowMenu();
    EXPECT_EQ(menu->participantId(), 7);
    EXPECT_TRUE(menu->action(ParticipantRowMenu::Entry::Disconnect)->isVisible());
    EXPECT_TRUE(menu->menu()->pos().x() >= 1);
    int pushedFor = 0;
    QObject::connect(widget.get(), &ParticipantListWidget::urlPushRequested, [&](int id) { pushedFor = id; });
    menu->action(ParticipantRowMenu::Entry::UrlPush)->trigger();
    EXPECT_EQ(pushedFor, 7);
    EXPECT_FALSE(menu->menu()->isVisible());

    widget->openRowMenu(widget->itemToRenameFound(5), QPoint(5, 5));
    EXPECT_FALSE(menu->action(ParticipantRowMenu::Entry::Disconnect)->isVisible()) << "not on the organizer";
    EXPECT_TRUE(menu->signAction(3)->isVisible());
}

// The disconnect question is looked up by its own text, with the name put in after translating.
TEST_F(ParticipantList, TheDisconnectQuestionIsTranslatedByItsKey)
{
    struct Translator : QTranslator {
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            const bool ours =
                QLatin1StringView(context) == QLatin1StringView("ParticipantListWidget") &&
                QLatin1StringView(source) == QLatin1StringView("Are you sure you want to disconnect \n <participant>?");
            return ours ? QStringLiteral("<participant> trennen?") : QString();
        }
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    startAs(1, true);
    addParticipant(2, QStringLiteral("Bob %1"));
    widget->updateParticipantList();
    QString question;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    widget->disconnectParticipant(2);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(question, QStringLiteral("Bob %1 trennen?"));
}

} // namespace

namespace {

class ShownDelegate : public ParticipantsListCustomDelegate {
public:
    QStyleOptionViewItem optionFor(const QModelIndex& index, Qt::LayoutDirection direction) const
    {
        QStyleOptionViewItem option;
        option.direction = direction;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        initStyleOption(&option, index);
        return option;
    }
};

// Right to left, a Latin name is laid out left to right at the cell's right edge, so that one cut short ends in its
// ellipsis on the right; an Arabic name and a left-to-right list keep the list's own direction.
TEST(ParticipantListDelegate, ANameKeepsItsOwnDirectionInARightToLeftList)
{
    QStandardItemModel model(1, 1);
    ShownDelegate delegate;
    struct Case {
        const char* name;
        Qt::LayoutDirection list;
        Qt::LayoutDirection drawn;
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        {"Margarethe Oberhauser-Kowalczyk", Qt::RightToLeft, Qt::LeftToRight, Qt::AlignRight | Qt::AlignAbsolute},
        {"مارغريت", Qt::RightToLeft, Qt::RightToLeft, Qt::AlignLeft},
        {"Margarethe Oberhauser-Kowalczyk", Qt::LeftToRight, Qt::LeftToRight, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        model.setData(model.index(0, 0), QString::fromUtf8(c.name));
        const QStyleOptionViewItem option = delegate.optionFor(model.index(0, 0), c.list);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(option.direction, c.drawn);
        EXPECT_EQ(option.displayAlignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), c.alignment);
        EXPECT_TRUE(option.displayAlignment & Qt::AlignVCenter);
    }
}

// The grid is closed on the list's outer sides only: the colour's cell on the side the rows begin, the menu's on the
// side they end, which swap right to left.
TEST(ParticipantListDelegate, TheGridClosesTheOuterSidesInBothDirections)
{
    QStandardItemModel model(1, ParticipantListWidget::ColumnCount);
    ParticipantsListCustomDelegate delegate;
    const QColor grid(230, 230, 230);
    struct Case {
        int column;
        Qt::LayoutDirection direction;
        bool leftClosed;
    };
    const Case cases[] = {
        {ParticipantListWidget::ColColor, Qt::LeftToRight, true},
        {ParticipantListWidget::ColColor, Qt::RightToLeft, false},
        {ParticipantListWidget::ColMenu, Qt::LeftToRight, false},
        {ParticipantListWidget::ColMenu, Qt::RightToLeft, true},
    };
    for (const Case& c : cases) {
        QImage cell(40, 20, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = cell.rect();
        option.direction = c.direction;
        {
            QPainter painter(&cell);
            delegate.paint(&painter, option, model.index(0, c.column));
        }
        SCOPED_TRACE(testing::Message() << c.column << (c.direction == Qt::RightToLeft ? " right to left" : ""));
        EXPECT_EQ(cell.pixelColor(0, 5) == grid, c.leftClosed);
        EXPECT_EQ(cell.pixelColor(39, 5) == grid, !c.leftClosed);
        EXPECT_EQ(cell.pixelColor(20, 19), grid) << "the line under the cell";
    }
}

} // namespace
