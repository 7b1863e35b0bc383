#pragma once

#include "base/Array.h"

/// The two lookup tables of a nearest-neighbour scaler and the sizes they were built for, so that a repeated size
/// skips building them. A target pixel (x, y) is source word rowSteps[y] + columnSteps[x].
///
/// Belongs to one thread at a time.
class StepMaps {
public:
    /// Builds a map of n source positions over m target positions into `steps`, grown to m entries.
    using FillSteps = void (*)(int n, int m, Array<int, int>& steps);

    explicit StepMaps(FillSteps fill)
        : m_fill(fill)
    {
    }

    /// Builds both maps for these sizes and remembers them.
    void initializeSteps(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);
    /// Turns the row map from source rows into word offsets of rows `width` words long.
    void optimizeStepsY(int width);
    /// Rebuilds the maps when any size differs from the remembered ones, then fills the target through them.
    /// Nothing for a null buffer or an empty size.
    void apply(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
               int targetHeight);

    const Array<int, int>& columnSteps() const { return m_columnSteps; }
    const Array<int, int>& rowSteps() const { return m_rowSteps; }

private:
    FillSteps m_fill;
    Array<int, int> m_columnSteps;
    Array<int, int> m_rowSteps;
    int m_sourceWidth = -1;
    int m_sourceHeight = -1;
    int m_targetWidth = -1;
    int m_targetHeight = -1;
};
