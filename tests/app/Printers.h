#pragma once

// Readable failure messages for Qt values in this area's tests.

#include <QString>
#include <QUrl>

#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << '<' << url.toString(QUrl::FullyEncoded).toStdString() << '>';
}
QT_END_NAMESPACE
