/*
 * Maps sign codes and voice statuses to translated texts and icons through two constant tables
 * indexed by code. The public functions look a code up with `entry()`, which yields null outside
 * the table, and let `picture()` load the image, so unknown codes end in an empty text or a null
 * icon.
 */
#include "ui/session/ParticipantSigns.h"

#include "ui/shell/ResourceIcon.h"

#include <QCoreApplication>
#include <QPixmap>

#include <array>

namespace participant_signs {
namespace {

// A null `file` marks a code that has a table row but no picture.
struct Picture {
    const char* text;
    const char* file;
};

constexpr std::array<Picture, kLastSign + 1> kSigns{{
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "No emoticon"), nullptr},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "I agree"), "agree"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "I do not agree"), "disagree"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Faster please"), "faster"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Slower please"), "slower"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "I am satisfied"), "satisfied"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "I am unsatisfied"), "unsatisfied"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "I have a question"), "question"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "I would like to say something"), "want_to_talk"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Absent"), "away"},
}};

constexpr std::array<Picture, kLastVoiceStatus + 1> kVoice{{
    {"", nullptr},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Unmuted"), "unmuted"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Muted"), "muted"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Speaking"), "speaking"},
    {QT_TRANSLATE_NOOP("ParticipantListWidget", "Force-mute"), "force_muted"},
}};

/// The texts of this file, in the translation context "ParticipantListWidget".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ParticipantListWidget)
};

QIcon picture(const char* file)
{
    if (!file)
        return {};
    // The icon is built from one pixmap of fixed size, so it is not rendered anew for larger
    // sizes.
    const QString path = QStringLiteral(":/images/participants/%1.svg").arg(QLatin1String(file));
    return QIcon(tools::resourceIcon(path).pixmap(kIconSize, kIconSize));
}

template <std::size_t N>
const Picture* entry(const std::array<Picture, N>& table, int code)
{
    // The range is checked before the cast; -1 would otherwise become a huge index.
    return code >= 0 && code < int(N) ? &table[std::size_t(code)] : nullptr;
}

} // namespace

QString signLabel(int code)
{
    const auto* sign = entry(kSigns, code);
    return sign ? Texts::tr(sign->text) : QString();
}

QIcon signIcon(int code)
{
    const auto* sign = entry(kSigns, code);
    return sign ? picture(sign->file) : QIcon();
}

QString voiceTooltip(int code)
{
    const auto* voice = entry(kVoice, code);
    // The tooltip depends on the picture, so status 0 gets none, whereas `signLabel(0)` does
    // return its text.
    return voice && voice->file ? Texts::tr(voice->text) : QString();
}

QIcon voiceIcon(int code)
{
    const auto* voice = entry(kVoice, code);
    return voice ? picture(voice->file) : QIcon();
}

QIcon remoteControlIcon()
{
    return picture("remote_control");
}

} // namespace participant_signs
