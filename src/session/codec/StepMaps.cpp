/*
 * Scales a picture by adding a row offset and a column index per target pixel; apply builds both
 * tables through the fill function when a size changes, then only looks them up.
 */
#include "session/codec/StepMaps.h"

#include "session/codec/Pixel.h"

void StepMaps::initializeSteps(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight)
{
    m_fill(sourceWidth, targetWidth, m_columnSteps);
    m_fill(sourceHeight, targetHeight, m_rowSteps);
    // Must run exactly once after each fill of the row map, as a second call would multiply the
    // offsets again: at width 100, source row 3 becomes 300.
    optimizeStepsY(sourceWidth);
    m_sourceWidth = sourceWidth;
    m_sourceHeight = sourceHeight;
    m_targetWidth = targetWidth;
    m_targetHeight = targetHeight;
}

void StepMaps::optimizeStepsY(int width)
{
    for (int& step : m_rowSteps)
        step *= width;
}

void StepMaps::apply(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                     int targetWidth, int targetHeight)
{
    if (pixel::isEmpty(source, sourceWidth, sourceHeight) || pixel::isEmpty(target, targetWidth, targetHeight))
        return;
    // The remembered sizes start at -1, which no non-empty picture matches, so the first one
    // builds the maps.
    if (sourceWidth != m_sourceWidth || sourceHeight != m_sourceHeight || targetWidth != m_targetWidth ||
        targetHeight != m_targetHeight)
        initializeSteps(sourceWidth, sourceHeight, targetWidth, targetHeight);
    const int* columns = m_columnSteps.items();
    for (int y = 0; y < targetHeight; ++y) {
        const unsigned int* row = source + m_rowSteps[y];
        unsigned int* out = target + pixel::offset(targetWidth, 0, y);
        for (int x = 0; x < targetWidth; ++x)
            out[x] = row[columns[x]];
    }
}
