#include "session/communicator/NullSessionRecorder.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::nullSessionRecorder;
using session::communicator::recorder::ISessionRecorder;

TEST(NullSessionRecorder, RecordsNothingAndOffersNothing)
{
    ISessionRecorder& recorder = nullSessionRecorder();
    EXPECT_EQ(&recorder, &nullSessionRecorder());
    const unsigned char message[] = {233, 1, 2};
    recorder.setSessionKey("123-456-789");
    EXPECT_TRUE(recorder.setFolder("/nowhere/at/all"));
    EXPECT_TRUE(recorder.getFolder().isEmpty());

    for (bool (ISessionRecorder::*operation)() :
         {&ISessionRecorder::start, &ISessionRecorder::pause, &ISessionRecorder::resume})
        EXPECT_TRUE((recorder.*operation)());
    EXPECT_TRUE(recorder.stop(true));
    EXPECT_TRUE(recorder.onControlData(message, 3, 0));
    EXPECT_TRUE(recorder.onScreenData(message, 3, 0));
    EXPECT_TRUE(recorder.onInfoData("text", 2));
    EXPECT_TRUE(recorder.onAudioDataCap(message, 1, 1, 0));
    EXPECT_TRUE(recorder.onAudioDataSpk(message, 1, 1, 0));
    recorder.onViewersCountChanged(-1);
    recorder.clearRecorderCache();

    for (bool (ISessionRecorder::*query)() :
         {&ISessionRecorder::canStart, &ISessionRecorder::canStop, &ISessionRecorder::canPause,
          &ISessionRecorder::canResume, &ISessionRecorder::isStarted, &ISessionRecorder::isPaused})
        EXPECT_FALSE((recorder.*query)());
}

} // namespace
