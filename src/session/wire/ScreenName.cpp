#include "session/wire/ScreenName.h"

#include <algorithm>

namespace tools {

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
constexpr char16_t kReplacement = 0xFFFD;

bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}

bool isolated(const QString& name)
{
    return name.size() >= 2 && name.front() == QChar(kFirstStrongIsolate) &&
           name.back() == QChar(kPopDirectionalIsolate);
}

} // namespace

bool ScreenName::reordersText(char16_t unit)
{
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= kFirstStrongIsolate - 2 && unit <= kPopDirectionalIsolate);
}

QString ScreenName::kept(const QString& name)
{
    // The isolate that an earlier call added is taken off first, so that keeping a kept name changes nothing.
    const QString inner = isolated(name) ? name.mid(1, name.size() - 2) : name;
    qsizetype length = std::min(inner.size(), kMaxLength);
    if (length < inner.size() && length > 0 && inner.at(length - 1).isHighSurrogate())
        --length;
    QString kept = inner.left(length);
    bool reorders = false;
    int openIsolates = 0;
    for (QChar& character : kept) {
        const char16_t unit = character.unicode();
        if (isControl(unit)) {
            character = QChar(kReplacement);
        } else if (unit == kPopDirectionalIsolate && openIsolates == 0) {
            // It would close the isolate around the name, and let the marks after it loose.
            character = QChar(kReplacement);
        } else if (reordersText(unit)) {
            reorders = true;
            if (unit >= kFirstStrongIsolate - 2 && unit <= kFirstStrongIsolate)
                ++openIsolates;
            else if (unit == kPopDirectionalIsolate)
                --openIsolates;
        }
    }
    if (reorders)
        kept = QChar(kFirstStrongIsolate) + kept + QChar(kPopDirectionalIsolate);
    return kept;
}

} // namespace tools
