#pragma once

#include "base/Convert.h"
#include "base/XMLItem.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace session::settings {

/// The on/off switches of one settings group, and their form inside the group's XML element: one child per switch,
/// whose text is "yes" or "no".
///
/// Each switch is read and written atomically, so a document loaded on the session communicator's thread may change
/// switches while the GUI thread reads them. A group that loads several switches is not changed as one: a reader on
/// another thread may see some of them old and some new.
template <std::size_t Count>
class SwitchSet {
public:
    /// The child element names, indexed like the switches.
    using Names = std::array<const char*, Count>;

    explicit SwitchSet(bool initial)
    {
        for (auto& value : m_values)
            value.store(initial, std::memory_order_relaxed);
    }
    SwitchSet(const SwitchSet& other) { *this = other; }
    SwitchSet& operator=(const SwitchSet& other)
    {
        for (std::size_t index = 0; index < Count; ++index)
            set(index, other.get(index));
        return *this;
    }

    bool get(std::size_t index) const { return m_values[index].load(std::memory_order_relaxed); }
    void set(std::size_t index, bool on) { m_values[index].store(on, std::memory_order_relaxed); }

    /// Appends one child per switch to `group`, in index order.
    void write(XMLItem& group, const Names& names) const
    {
        for (std::size_t index = 0; index < Count; ++index)
            group.addSubItem(XMLItem(names[index], Convert::bool2str(get(index)).c_str()));
    }

    /// Sets every switch from `group`: a missing child turns its switch off.
    void read(const XMLItem& group, const Names& names)
    {
        for (std::size_t index = 0; index < Count; ++index)
            set(index, readSwitch(group, names[index]));
    }

    /// The switch `name` of a group element: the first child of that name, in any letter case, whose text is "yes",
    /// "true" or "1" in any case. False when there is no such child.
    static bool readSwitch(const XMLItem& group, const char* name) { return Convert::str2bool(group[name].m_value); }

private:
    std::array<std::atomic<bool>, Count> m_values;
};

} // namespace session::settings
