#pragma once

#include "session/codec/VideoFrame.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace session::view::decoder {

/// Ready-made boxes of one colour, so that one-colour boxes and whole runs of them cost a look-up instead of filling
/// a box each. When all slots are taken, a new colour replaces the one with the fewest hits, the first such if
/// several tie; a new entry starts with no hits and is thus the first to go.
class BoxCache {
public:
    static constexpr int kDefaultSlots = 20;

    struct Item {
        unsigned hits = 0;
        std::uint32_t colour = 0;
        VideoFrame frame;

        /// Sizes the frame, fills it with the colour and counts no hits.
        void create(int width, int height, std::uint32_t colour);
    };

    /// A 16 × 16 box of the colour, valid until the next look-up.
    const VideoFrame& lookup(std::uint32_t colour);
    /// Adds `count` empty slots.
    void allocate(int count);
    /// Empties every slot.
    void clean();
    int size() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<std::optional<Item>> m_slots;
};

} // namespace session::view::decoder
