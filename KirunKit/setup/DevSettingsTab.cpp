/*
 * Reads a tab number strictly from text or the environment and narrows it to a pane.
 */
#include "KirunKit/setup/DevSettingsTab.h"

#include <QtGlobal>

#include <charconv>

namespace kirun {

qint64 devSettingsTab(const std::optional<QByteArray>& value)
{
    if (!value || value->isEmpty())
        return 0;
    const char* begin = value->constData();
    const char* end = begin + value->size();
    // from_chars takes "-" but not "+", and nothing else may come before
    // the digits.
    if (*begin == '+')
        ++begin;
    // After a skipped "+" no second sign may follow, so "+-2" gives 0, as does a lone "+".
    if (begin == end || (*begin == '+' || (*begin == '-' && begin != value->constData())))
        return 0;
    qint64 tab = 0;
    const auto [stop, error] = std::from_chars(begin, end, tab, 10);
    // Parsing must reach the end: "2x" yields 2 but stops early, so it gives 0.
    if (error != std::errc() || stop != end)
        return 0;
    return tab;
}

qint64 devSettingsTab()
{
    if (!qEnvironmentVariableIsSet("KIRUN_DEV_SETTINGS"))
        return 0;
    return devSettingsTab(qgetenv("KIRUN_DEV_SETTINGS"));
}

int settingsPane(qint64 tab)
{
    // The range is checked before narrowing, so a huge value cannot wrap into 1 to 3.
    return tab >= 1 && tab <= 3 ? int(tab) : 0;
}

} // namespace kirun
