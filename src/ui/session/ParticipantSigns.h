#pragma once

#include <QIcon>
#include <QString>

/// The status signs participants show each other and the voice statuses of the list, with their texts and pictures.
namespace participant_signs {

/// The sign codes run from 0 ("No emoticon") to `kLastSign`.
inline constexpr int kLastSign = 9;
inline constexpr int kLastVoiceStatus = 4;
/// Pictures in the list are this many pixels square.
inline constexpr int kIconSize = 18;

/// The translated label of a sign; empty for a code without sign.
QString signLabel(int code);
/// The sign's picture at the list's size; null for 0 and codes without sign.
QIcon signIcon(int code);
/// The translated tooltip of a voice status; empty for 0 and unknown codes.
QString voiceTooltip(int code);
QIcon voiceIcon(int code);
QIcon remoteControlIcon();

} // namespace participant_signs
