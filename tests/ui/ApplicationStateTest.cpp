/*
 * Checks the application's session state, a singleton with static accessors, and the settings
 * singleton beside it. A change of state emits a signal and ends one of two remarks: a change to
 * idle ends the auto-created one, a change to another state ends the organizer's. A call from
 * another thread takes effect when the GUI thread runs its events, so that case waits with
 * waitUntil() while the others read the result at once. The cases write to process-wide state, and
 * some count on starting from idle.
 */
#include "ui/shell/ApplicationState.h"

#include "support/Wait.h"
#include "ui/shell/ApplicationSettings.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using State = ApplicationState::State;
using application::settings::ApplicationSettings;

// The two flags that a change of state may clear, in the order the braces of the transition table
// use: {true, false} means ended by the organizer and not auto-created.
struct Remarks {
    bool endedByTheOrganizer = false;
    bool startedAsAutoCreatedSession = false;
};

void setRemarks(Remarks remarks)
{
    ApplicationState::setEndedByTheOrganizer(remarks.endedByTheOrganizer);
    ApplicationState::setStartedAsAutoCreatedSession(remarks.startedAsAutoCreatedSession);
}

// Unpacks the spy's recorded calls into the state numbers they carried, in the order of emission.
// An empty list means that no change was announced.
QList<unsigned> emitted(const QSignalSpy& spy)
{
    QList<unsigned> states;
    for (const QList<QVariant>& arguments : spy)
        states.append(arguments.at(0).toUInt());
    return states;
}

// Every case runs in a process of its own, so this is the state before any session.
TEST(ApplicationStateTest, StartsIdleWithoutRemarksAndSettingsThatShareEverything)
{
    EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_IDLE);
    EXPECT_FALSE(ApplicationState::isEndedByTheOrganizer());
    EXPECT_FALSE(ApplicationState::isStartedAsAutoCreatedSession());

    const QSharedPointer<ApplicationSettings> settings = ApplicationSettings::Instance();
    const auto* preferences = settings->getApplicationSelectionPreferences();
    EXPECT_TRUE(preferences->showNewApps());
    EXPECT_TRUE(preferences->isDesktopVisible());
    EXPECT_TRUE(preferences->areTaskbarAndSystemVisible());
    EXPECT_TRUE(preferences->isWallpaperVisible());
    EXPECT_TRUE(preferences->isOrvendaleVisible());
    EXPECT_FALSE(settings->m_selectionOption1);
    EXPECT_FALSE(settings->m_selectionOption2);
    EXPECT_FALSE(settings->m_selectionOption3);
    EXPECT_FALSE(settings->m_showNewAppsCopy);
}

// One row of the table below: the change to make, whether it must be announced, and what is left
// of the remarks when both were set before it.
struct Transition {
    const char* name;
    State from;
    State to;
    bool announced;
    Remarks after;
};

class ApplicationStateTransitionTest : public testing::TestWithParam<Transition> {};

TEST_P(ApplicationStateTransitionTest, AnnouncesAChangeOnceAndEndsTheRemarkOfThePreviousPhase)
{
    const Transition& transition = GetParam();
    ApplicationState::setState(transition.from);
    // Set after entering the first state, because that change may itself clear a remark. With both
    // set, the one that the tested change ends stands out.
    setRemarks({true, true});
    // Created after the first setState() so that it records the tested change alone.
    QSignalSpy spy(ApplicationState::Instance(), &ApplicationState::applicationStateChanged);

    ApplicationState::setState(transition.to);

    EXPECT_EQ(ApplicationState::state(), transition.to);
    EXPECT_EQ(emitted(spy), transition.announced ? QList<unsigned>{transition.to} : QList<unsigned>{});
    EXPECT_EQ(ApplicationState::isEndedByTheOrganizer(), transition.after.endedByTheOrganizer);
    EXPECT_EQ(ApplicationState::isStartedAsAutoCreatedSession(), transition.after.startedAsAutoCreatedSession);
}

// The new state picks the remark: presenting or viewing clears the first flag, idle clears the
// second, and setting the same state again clears neither. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Transitions, ApplicationStateTransitionTest,
    testing::Values(
        Transition{
            "IdleToPresenting", ApplicationState::STATE_IDLE, ApplicationState::STATE_PRESENTING, true, {false, true}},
        Transition{"IdleToViewing", ApplicationState::STATE_IDLE, ApplicationState::STATE_VIEWING, true, {false, true}},
        Transition{"ViewingToPresenting",
                   ApplicationState::STATE_VIEWING,
                   ApplicationState::STATE_PRESENTING,
                   true,
                   {false, true}},
        // The organizer's end is still known once the session is over.
        Transition{
            "PresentingToIdle", ApplicationState::STATE_PRESENTING, ApplicationState::STATE_IDLE, true, {true, false}},
        Transition{"SamePresenting",
                   ApplicationState::STATE_PRESENTING,
                   ApplicationState::STATE_PRESENTING,
                   false,
                   {true, true}},
        Transition{"SameIdle", ApplicationState::STATE_IDLE, ApplicationState::STATE_IDLE, false, {true, true}}),
    [](const testing::TestParamInfo<Transition>& info) { return info.param.name; });

// The receiver answers the announcement of presenting by going back to idle, inside the outer
// setState() call. The outer call must then go by the idle state it finds afterwards. If it went
// by its own argument, presenting, it would clear the organizer's remark.
TEST(ApplicationStateTest, TheStateAReceiverLeavesDecidesWhichRemarkEnds)
{
    ApplicationState* const instance = ApplicationState::Instance();
    setRemarks({true, false});
    QList<unsigned> seen;
    // Declared after the list the lambda writes to, so it is destroyed first and the connection
    // ends while the list still exists.
    QObject receiver;
    QObject::connect(instance, &ApplicationState::applicationStateChanged, &receiver, [&seen](unsigned state) {
        // Recorded before the nested call, which emits again and appends idle behind it.
        seen.append(state);
        if (state == ApplicationState::STATE_PRESENTING)
            ApplicationState::setState(ApplicationState::STATE_IDLE);
    });

    ApplicationState::setState(ApplicationState::STATE_PRESENTING);

    EXPECT_EQ(seen, (QList<unsigned>{ApplicationState::STATE_PRESENTING, ApplicationState::STATE_IDLE}));
    EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_IDLE);
    EXPECT_TRUE(ApplicationState::isEndedByTheOrganizer()) << "the session ended idle, so its end remark stays";
}

TEST(ApplicationStateTest, PropertiesReadTheStaticsAndWritingTheStateAnnouncesIt)
{
    ApplicationState* const instance = ApplicationState::Instance();
    QSignalSpy spy(instance, &ApplicationState::applicationStateChanged);

    // setProperty() answers true only for a declared property; an unknown name would become a
    // dynamic property and give false. The state comes first because entering viewing would clear
    // an organizer's remark set before it.
    EXPECT_TRUE(instance->setProperty("state", QVariant::fromValue(ApplicationState::STATE_VIEWING)));
    EXPECT_TRUE(instance->setProperty("endedByTheOrganizer", true));
    EXPECT_TRUE(instance->setProperty("startedAsAutoCreatedSession", true));

    EXPECT_EQ(emitted(spy), QList<unsigned>{ApplicationState::STATE_VIEWING});
    EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_VIEWING);
    EXPECT_EQ(instance->property("state").value<State>(), ApplicationState::STATE_VIEWING);
    EXPECT_TRUE(ApplicationState::isEndedByTheOrganizer());
    EXPECT_TRUE(instance->property("startedAsAutoCreatedSession").toBool());
}

// The first call comes from a worker here, so this also shows where the instance lives.
TEST(ApplicationStateTest, AChangeFromAnotherThreadIsAnnouncedOnTheGuiThreadInCallOrder)
{
    std::thread worker([] {
        ApplicationState::setState(ApplicationState::STATE_PRESENTING);
        ApplicationState::setState(ApplicationState::STATE_VIEWING);
        EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_IDLE) << "the GUI thread makes the change";
    });
    // No events run on the GUI thread up to here, so both changes are still queued and the
    // receiver connected below misses neither.
    worker.join();
    ApplicationState* const instance = ApplicationState::Instance();
    // The worker made the first call, yet the instance must belong to the GUI thread, or its
    // queued changes would wait for a thread that has ended.
    ASSERT_EQ(instance->thread(), QCoreApplication::instance()->thread());
    QList<unsigned> seen;
    QList<QThread*> threads;
    QObject receiver;
    QObject::connect(instance, &ApplicationState::applicationStateChanged, &receiver, [&](unsigned state) {
        seen.append(state);
        threads.append(QThread::currentThread());
    });

    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 2; }));

    EXPECT_EQ(seen, (QList<unsigned>{ApplicationState::STATE_PRESENTING, ApplicationState::STATE_VIEWING}));
    EXPECT_EQ(threads, (QList<QThread*>{QThread::currentThread(), QThread::currentThread()}));
    EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_VIEWING);
}

// The setter copies its argument while the getter returns a pointer to the held copy. Hiding the
// desktop in the argument afterwards therefore has no effect, but a change through the pointer
// shows in the next read.
TEST(ApplicationSettingsTest, HoldsACopyOfThePreferencesThatCallersChangeInPlace)
{
    const QSharedPointer<ApplicationSettings> settings = ApplicationSettings::Instance();
    ASSERT_EQ(ApplicationSettings::Instance(), settings);
    ApplicationSettings::ApplicationSelectionPreferences chosen;
    chosen.setShowNewApps(false);
    chosen.setWallpaperIsVisible(false);

    settings->setApplicationSelectionPreferences(chosen);
    chosen.setDesktopIsVisible(false);
    ApplicationSettings::Instance()->getApplicationSelectionPreferences()->setOrvendaleIsVisible(false);

    const auto* held = settings->getApplicationSelectionPreferences();
    EXPECT_FALSE(held->showNewApps());
    EXPECT_FALSE(held->isWallpaperVisible());
    EXPECT_TRUE(held->isDesktopVisible()) << "a later change of the argument must not reach the held copy";
    EXPECT_TRUE(held->areTaskbarAndSystemVisible());
    EXPECT_FALSE(held->isOrvendaleVisible());
}

} // namespace
