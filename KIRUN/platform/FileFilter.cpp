#include "platform/FileFilter.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace kirun::platform {

namespace {

// A rule of a portal filter: 0 and a glob pattern, or 1 and a MIME type.
struct FilterRule
{
    uint kind = 0;
    QString pattern;
};

constexpr uint globRule = 0;

QDBusArgument& operator<<(QDBusArgument& argument, const FilterRule& rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FilterRule& rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    // QtDBus's streaming form hands back the argument it was given.
    return argument; // NOLINT(bugprone-return-const-ref-from-parameter)
}

} // namespace

} // namespace kirun::platform

Q_DECLARE_METATYPE(kirun::platform::FilterRule)

namespace kirun::platform {

FileFilter imageFileFilter()
{
    // Cameras write "IMG_0001.JPG": some choosers match patterns by case.
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats()) {
        const QString name = QString::fromLatin1(suffix);
        patterns << u"*."_s + name.toLower() << u"*."_s + name.toUpper();
    }
    patterns.removeDuplicates();
    return { QCoreApplication::translate("Default", "Images"), patterns };
}

void registerFileFilterTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<FilterRule>();
        qDBusRegisterMetaType<QList<FilterRule>>();
        qDBusRegisterMetaType<FileFilter>();
        qDBusRegisterMetaType<QList<FileFilter>>();
        return true;
    }();
    Q_UNUSED(registered);
}

QDBusArgument& operator<<(QDBusArgument& argument, const FileFilter& filter)
{
    QList<FilterRule> rules;
    for (const QString& pattern : filter.patterns)
        rules << FilterRule { globRule, pattern };
    argument.beginStructure();
    argument << filter.name << rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileFilter& filter)
{
    QList<FilterRule> rules;
    argument.beginStructure();
    argument >> filter.name >> rules;
    argument.endStructure();
    // MIME rules never come from us; only the patterns count.
    filter.patterns.clear();
    for (const FilterRule& rule : std::as_const(rules)) {
        if (rule.kind == globRule)
            filter.patterns << rule.pattern;
    }
    return argument; // NOLINT(bugprone-return-const-ref-from-parameter): QtDBus's streaming form
}

} // namespace kirun::platform
