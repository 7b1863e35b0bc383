#include "session/codec/BoxCache.h"

#include "session/codec/BoxStream.h"

#include <algorithm>

namespace session::view::decoder {

void BoxCache::Item::create(int width, int height, std::uint32_t newColour)
{
    colour = newColour;
    hits = 0;
    frame.setSize(width, height);
    frame.clear(newColour);
}

const VideoFrame& BoxCache::lookup(std::uint32_t colour)
{
    // Slots fill in order and only empty all together, so an empty slot comes after every item.
    Item* fewestHits = nullptr;
    for (std::optional<Item>& slot : m_slots) {
        if (!slot) {
            slot.emplace().create(boxstream::kBoxSide, boxstream::kBoxSide, colour);
            return slot->frame;
        }
        if (slot->colour == colour) {
            ++slot->hits;
            return slot->frame;
        }
        if (fewestHits == nullptr || slot->hits < fewestHits->hits)
            fewestHits = &*slot;
    }
    if (fewestHits == nullptr) {
        // A cache without slots still answers.
        m_slots.emplace_back().emplace().create(boxstream::kBoxSide, boxstream::kBoxSide, colour);
        return m_slots.back()->frame;
    }
    fewestHits->create(boxstream::kBoxSide, boxstream::kBoxSide, colour);
    return fewestHits->frame;
}

void BoxCache::allocate(int count)
{
    m_slots.resize(m_slots.size() + static_cast<std::size_t>(std::max(count, 0)));
}

void BoxCache::clean()
{
    for (std::optional<Item>& slot : m_slots)
        slot.reset();
}

} // namespace session::view::decoder
