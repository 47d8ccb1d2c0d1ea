#include "platform/Resources.h"

namespace platform {

QString StringTable::Get(int id) const
{
    const auto it = m_strings.find(id);
    return it == m_strings.end() ? QString() : it->second;
}

QString StringTable::Prompt(int id) const
{
    const QString text = Get(id);
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    return nl < 0 ? text : text.left(nl);
}

QString StringTable::Tooltip(int id) const
{
    // Only the second line: further lines are not part of the tooltip.
    return Get(id).section(QLatin1Char('\n'), 1, 1);
}

}  // namespace platform
