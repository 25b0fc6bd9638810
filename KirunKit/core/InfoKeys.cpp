/*
 * Reads settings from the environment: infoString() prefers the variable named after the key and
 * falls back to the built-in value, while the other two readers look at the environment alone.
 */
#include "KirunKit/core/InfoKeys.h"

#include "KirunKit/core/BuildConfig.h"

#include <QtGlobal>

#include <cstring>

namespace kirun {

namespace {

const char* buildDefault(const char* key)
{
    if (std::strcmp(key, InfoKey::baseURL) == 0)
        return build::kirunBaseURL;
    if (std::strcmp(key, InfoKey::linkedInClientID) == 0)
        return build::linkedInClientID;
    if (std::strcmp(key, InfoKey::googleClientID) == 0)
        return build::googleClientID;
    if (std::strcmp(key, InfoKey::linkedInDownloadPage) == 0)
        return build::linkedInDownloadPage;
    return "";
}

QString trimSpacesAndTabs(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString infoString(const char* key)
{
    // A variable that is set but empty still overrides, so it blanks the built-in value.
    const QString raw
        = qEnvironmentVariableIsSet(key) ? qEnvironmentVariable(key) : QString::fromUtf8(buildDefault(key));
    return trimSpacesAndTabs(raw);
}

bool snapshotMode()
{
    return qEnvironmentVariableIsSet("KIRUN_SNAPSHOT");
}

qint64 devSettingsTab()
{
    const QByteArray text = qgetenv("KIRUN_DEV_SETTINGS");
    // Checked by hand because toLongLong() would also accept surrounding whitespace: "+7" gives 7,
    // while " 7" and a lone "-" give 0.
    const qsizetype digitsFrom = text.startsWith('+') || text.startsWith('-') ? 1 : 0;
    if (text.size() == digitsFrom)
        return 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // Digits that overflow 64 bits pass the loop but fail the conversion, and give 0.
    return ok ? value : 0;
}

} // namespace kirun
