/*
 * Compares the reported system, user and time zone properties with what the C library says at run
 * time. The expected constants are those of a little-endian Unix system.
 */
#include "base/RuntimeProperties.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

TEST(RuntimeProperties, ConstantsSuitTheSystem)
{
    EXPECT_STREQ(RuntimeProperties::LINE_SEPARATOR, "\n");
    EXPECT_STREQ(RuntimeProperties::LIB_PREFIX, "lib");
    EXPECT_STREQ(RuntimeProperties::LIB_SUFFIX, ".so");
    EXPECT_STREQ(RuntimeProperties::OS_TYPE, "Unix");
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    // The constant must match the machine that runs the test, as uname names it.
    EXPECT_STREQ(RuntimeProperties::OS_ARCH, system.machine);
    EXPECT_EQ(RuntimeProperties::getOSName(), system.sysname);
    EXPECT_EQ(RuntimeProperties::getOSVersion(), system.release);
    EXPECT_FALSE(RuntimeProperties::isCPUBigEndian());
    EXPECT_EQ(RuntimeProperties::getCPUEndian(), "little");
    EXPECT_TRUE(RuntimeProperties::getCPUIsalist().isEmpty());
}

TEST(RuntimeProperties, TheUserComesFromTheUserDatabase)
{
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(RuntimeProperties::getUserName(), entry->pw_name);
    EXPECT_EQ(RuntimeProperties::getUserHome(), entry->pw_dir);
    // This moves the whole process, so relative paths in later tests start from here.
    ASSERT_EQ(chdir("/usr"), 0);
    EXPECT_EQ(RuntimeProperties::getUserDir(), "/usr");
}

TEST(RuntimeProperties, TheZoneIsTheOffsetInForce)
{
    // POSIX zone texts count hours west of Greenwich, so the sign turns round: "XXX-2" is two
    // hours east and reads "GMT+02:00".
    const std::pair<const char*, const char*> cases[] = {
        {"XXX-2", "GMT+02:00"},
        {"XXX+3:30", "GMT-03:30"},
        {"UTC0", "GMT+00:00"},
        {"IST-5:30", "GMT+05:30"},
    };
    for (const auto& [zone, expected] : cases) {
        // Each pass changes the zone while the process runs, so a value remembered from the first
        // call would fail the second case.
        setenv("TZ", zone, 1);
        EXPECT_EQ(RuntimeProperties::getUserTimezone(), expected) << zone;
    }
}
