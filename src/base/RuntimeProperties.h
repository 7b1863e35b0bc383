#pragma once

#include "base/String.h"

/// Facts about the running system and user. Never throws.
class RuntimeProperties {
public:
    static constexpr char OS_TYPE[] = "Unix";
    /// The processor architecture the program was built for.
    static constexpr char OS_ARCH[] =
#if defined(__x86_64__)
        "x86_64";
#elif defined(__aarch64__)
        "aarch64";
#elif defined(__i386__)
        "i386";
#else
        "unknown";
#endif
    /// The line end of the XML writer and of `OutputStream::writeLine`.
    static constexpr char LINE_SEPARATOR[] = "\n";
    static constexpr char LIB_PREFIX[] = "lib";
    static constexpr char LIB_SUFFIX[] = ".so";

    /// The system's name and release, as `uname` gives them.
    static String getOSName();
    static String getOSVersion();
    static bool isCPUBigEndian();
    /// "little" or "big".
    static String getCPUEndian();
    /// The login name and home folder of the real user; "?" when the user database has no entry.
    static String getUserName();
    static String getUserHome();
    /// The current working folder; empty when it cannot be read (for instance after it was removed).
    static String getUserDir();
    /// Always empty.
    static String getCPUIsalist();
    /// The local zone's offset from UTC now, summer time included: "GMT+02:00", "GMT-03:30".
    static String getUserTimezone();
};
