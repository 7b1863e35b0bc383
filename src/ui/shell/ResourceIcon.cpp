#include "ui/shell/ResourceIcon.h"

#include <QHash>

namespace tools {

const QIcon& resourceIcon(const QString& path)
{
    // Never destroyed: icons outliving the application object would be released after their engines' plug-ins.
    static auto* const icons = new QHash<QString, QIcon>;
    auto found = icons->find(path);
    if (found == icons->end())
        found = icons->insert(path, QIcon(path));
    return *found;
}

} // namespace tools
