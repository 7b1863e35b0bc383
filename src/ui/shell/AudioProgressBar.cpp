/*
 * Draws a level bar entirely by style sheet. Each setter asks for the current width factor, lets
 * `styleSheetFor` choose a template and fill in the active or inactive look, and applies the
 * result, so a changed factor takes effect only when a setter runs again.
 */
#include "ui/shell/AudioProgressBar.h"

#include "ui/shell/DPI.h"

namespace {

const char* const kSegmentedStyle = R"(
QProgressBar::horizontal {
    border: none;
    background-image: url(:/images/decoration/progress_chunk_empty_double.svg);
    background-repeat: repeat-x;
    background-position: left center;
}
QProgressBar::chunk::horizontal {
    border: none;
    background-image: url(%1);
    background-repeat: repeat-x;
    background-position: left center;
})";

// `%1` takes a colour here, but a picture path in the segmented template.
const char* const kPlainStyle = R"(
QProgressBar {
    border: 2px solid grey;
    border-radius: 8px;
}
QProgressBar::chunk {
    background-color: %1;
})";

} // namespace

AudioProgressBar::AudioProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    setCustomizedAudioStyle();
}

void AudioProgressBar::setCustomizedAudioStyle()
{
    setStyleSheet(styleSheetFor(true, tools::DPI::getWScaleFactorDPI()));
}

void AudioProgressBar::setCustomizedDisabledAudioStyle()
{
    setStyleSheet(styleSheetFor(false, tools::DPI::getWScaleFactorDPI()));
}

QString AudioProgressBar::styleSheetFor(bool active, double scaleFactor)
{
    // The comparison is exact: a factor of 1.25 gets the plain bar, and so would 0.75.
    if (scaleFactor == 1.0) {
        return QString::fromLatin1(kSegmentedStyle)
            .arg(active ? QStringLiteral(":/images/decoration/progress_chunk_full.svg")
                        : QStringLiteral(":/images/decoration/progress_chunk_gray.svg"));
    }
    return QString::fromLatin1(kPlainStyle).arg(active ? QStringLiteral("#90C883") : QStringLiteral("#C8C8C8"));
}
