#include "platform/DisplayTest.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>

namespace {

using platform::CaptureSupport;
using Status = CaptureSupport::Status;

struct Environment {
    const char* name;
    const char* variable;
    const char* value;
    Status expected;
};

class CaptureSupportTest : public test::DisplayTest, public testing::WithParamInterface<Environment> {};

TEST_P(CaptureSupportTest, tellsWhyTheScreenCannotBeCaptured)
{
    const Environment& environment = GetParam();
    if (environment.variable != nullptr)
        qputenv(environment.variable, environment.value);

    const CaptureSupport support = platform::probeCapture();

    EXPECT_EQ(support.status, environment.expected) << support.description().toStdString();
    EXPECT_EQ(support.isAvailable(), environment.expected == Status::Available);
    EXPECT_FALSE(support.description().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Environments, CaptureSupportTest,
                         testing::Values(Environment{"xvfb", nullptr, nullptr, Status::Available},
                                         Environment{"noDisplay", "DISPLAY", "", Status::NoDisplay},
                                         Environment{"silentDisplay", "DISPLAY", ":4999", Status::CannotConnect},
                                         Environment{"waylandDisplay", "WAYLAND_DISPLAY", "wayland-0", Status::Wayland},
                                         Environment{"waylandSession", "XDG_SESSION_TYPE", "wayland", Status::Wayland}),
                         [](const testing::TestParamInfo<Environment>& info) { return info.param.name; });

TEST(CaptureObjectsTest, throwWhenTheDisplayDoesNotAnswer)
{
    qputenv("DISPLAY", ":4999");
    EXPECT_THROW(platform::openScreenCapture(), platform::PlatformException);
    EXPECT_THROW(platform::openInputInjector(), platform::PlatformException);
}

} // namespace
