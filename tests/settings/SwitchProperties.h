#pragma once

#include <QMap>
#include <QMetaProperty>
#include <QObject>
#include <QString>

namespace test {

/// Every bool property that the group's own class declares, by name.
inline QMap<QString, bool> switchesOf(const QObject& group)
{
    QMap<QString, bool> switches;
    const QMetaObject* meta = group.metaObject();
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index)
        if (meta->property(index).typeId() == QMetaType::Bool)
            switches.insert(meta->property(index).name(), meta->property(index).read(&group).toBool());
    return switches;
}

/// Sets every bool property that the group's own class declares to on, off, on, ... starting with `first`.
inline void setAlternating(QObject& group, bool first)
{
    const QMetaObject* meta = group.metaObject();
    bool on = first;
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index)
        if (meta->property(index).typeId() == QMetaType::Bool) {
            meta->property(index).write(&group, on);
            on = !on;
        }
}

} // namespace test
