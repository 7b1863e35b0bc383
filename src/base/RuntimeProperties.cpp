/*
 * Answers questions about the system, the user and the time zone by asking the operating system
 * anew on each call. The helpers `systemName` and `userEntry` return no value on failure, which
 * the public methods turn into an empty text or "?".
 */
#include "base/RuntimeProperties.h"

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

constexpr char kUnknownUser[] = "?";
constexpr std::size_t kInitialFolderBytes = 256;
constexpr long kFallbackPasswdBytes = 16384;
constexpr long kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

std::optional<utsname> systemName()
{
    utsname name{};
    if (::uname(&name) != 0)
        return std::nullopt;
    return name;
}

/// The real user's entry in the user database: the login name and the home folder.
struct UserEntry {
    String name;
    String home;
};

std::optional<UserEntry> userEntry()
{
    // The system may suggest no size and answer -1, in which case the fallback is used. Either is
    // only a starting size.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(suggested > 0 ? suggested : kFallbackPasswdBytes));
    while (true) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means that the entry did not fit, so the buffer doubles and the look-up is
        // repeated.
        if (error == ERANGE) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A missing user is not reported as an error: the call then returns 0 and leaves `found`
        // null.
        if (error != 0 || found == nullptr)
            return std::nullopt;
        // The entry's pointers lead into `buffer`, which ends with this call, so texts are
        // returned in their place.
        return UserEntry{String(entry.pw_name), String(entry.pw_dir)};
    }
}

} // namespace

String RuntimeProperties::getOSName()
{
    const auto name = systemName();
    return name ? String(name->sysname) : String();
}

String RuntimeProperties::getOSVersion()
{
    const auto name = systemName();
    return name ? String(name->release) : String();
}

bool RuntimeProperties::isCPUBigEndian()
{
    return std::endian::native == std::endian::big;
}

String RuntimeProperties::getCPUEndian()
{
    return isCPUBigEndian() ? "big" : "little";
}

String RuntimeProperties::getUserName()
{
    const auto entry = userEntry();
    return entry ? entry->name : String(kUnknownUser);
}

String RuntimeProperties::getUserHome()
{
    const auto entry = userEntry();
    return entry ? entry->home : String(kUnknownUser);
}

String RuntimeProperties::getUserDir()
{
    std::string folder(kInitialFolderBytes, '\0');
    // A path too long for the buffer gives ERANGE and another try with twice the room: 256 bytes,
    // then 512. Other errors end the search.
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        folder.resize(folder.size() * 2);
    }
    return String(folder.c_str());
}

String RuntimeProperties::getCPUIsalist()
{
    return {};
}

String RuntimeProperties::getUserTimezone()
{
    // The kernel's zone record that gettimeofday reports is unset on most systems; the C library knows the zone.
    ::tzset();
    const time_t now = std::time(nullptr);
    std::tm fields{};
    if (::localtime_r(&now, &fields) == nullptr)
        return {};
    const auto minutesEast = static_cast<int>(fields.tm_gmtoff / kSecondsPerMinute);
    // The sign is printed separately, as the remainder of a negative number would be negative too.
    // An offset of -12600 seconds is -210 minutes; the magnitude 210 gives 3 hours and 30 minutes,
    // so "GMT-03:30".
    const int magnitude = std::abs(minutesEast);
    return String().format("GMT%c%02d:%02d", minutesEast >= 0 ? '+' : '-', magnitude / kMinutesPerHour,
                           magnitude % kMinutesPerHour);
}
