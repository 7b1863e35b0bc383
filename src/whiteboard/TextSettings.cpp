/*
 * Derives the default settings from a default-constructed QFont: any weight above Normal counts as
 * bold, and oblique counts as italic.
 */
#include "whiteboard/TextSettings.h"

#include <QFont>

TextSettings TextSettings::defaults()
{
    const QFont font;
    return {font.family(), kDefaultPointSize, font.weight() > QFont::Normal, font.style() != QFont::StyleNormal,
            font.underline()};
}
