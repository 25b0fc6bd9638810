#include "KirunKit/design/InterfaceLocale.h"

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

#include <algorithm>

namespace kirun {

namespace {

const QString translationsDir = QStringLiteral(":/i18n");

// Identifiers are written with "-" ("zh-Hans"); Qt file names use "_".
QLocale localeFor(const QString& id)
{
    return QLocale(QString(id).replace(u'-', u'_'));
}

// Language part of a file name "<table set>_<locale>.qm": everything after
// the first "_".
QString localisationOf(const QString& fileName)
{
    const QString base = fileName.chopped(3); // ".qm"
    const qsizetype cut = base.indexOf(u'_');
    return cut < 0 ? QString() : base.mid(cut + 1).replace(u'_', u'-');
}

// A folder of the resources, whose entries are read from the resource trees
// in one go. QDir would look each entry up again through every resource tree
// of the program to learn whether it is a file (8 M instructions for the
// tables, on the way to the first frame).
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::QResource;
};

// The compiled tables under ":/i18n", by name, listed once.
const QStringList& tableFiles()
{
    static const QStringList files = [] {
        QStringList names = ResourceFolder(translationsDir).children();
        names.removeIf([](const QString& name) { return !name.endsWith(QLatin1String(".qm")); });
        std::sort(names.begin(), names.end());
        return names;
    }();
    return files;
}

// The file of a table set for the locale, as QTranslator::load(locale, set,
// "_", dir) would find it: each of the locale's UI languages, then shorter
// and shorter ("zh_Hans_CN", "zh_Hans", "zh"), each also in lower case. Found
// in the list instead of by trying each name on the resources.
QString tableFile(const QLocale& locale, const QString& set)
{
    const QStringList& files = tableFiles();
    for (const QString& language : locale.uiLanguages()) {
        QString name = QString(language).replace(u'-', u'_');
        for (const QString& candidate : { name, name.toLower() }) {
            for (QString tag = candidate;;) {
                const QString file = set + u'_' + tag + QStringLiteral(".qm");
                if (std::binary_search(files.begin(), files.end(), file))
                    return file;
                const qsizetype cut = tag.lastIndexOf(u'_');
                if (cut <= 0)
                    break;
                tag.truncate(cut);
            }
        }
    }
    return {};
}

} // namespace

InterfaceLocale& InterfaceLocale::instance()
{
    static InterfaceLocale* holder = new InterfaceLocale; // lives to the end of the process
    return *holder;
}

InterfaceLocale::InterfaceLocale()
    : m_localeID(QLocale::system().name().replace(u'_', u'-'))
    , m_locale(QLocale::system())
{
    installTranslators();
}

InterfaceLocale::~InterfaceLocale() = default;

void InterfaceLocale::setLocaleID(const QString& id)
{
    if (id == m_localeID)
        return;
    m_localeID = id;
    m_locale = localeFor(id);
    installTranslators();
    Q_EMIT localeIDChanged();
}

void InterfaceLocale::installTranslators()
{
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();

    // Each module ships its own set of tables ("design_ru.qm", "shell_ru.qm",
    // ...); the best file of a set for the locale is installed ("zh_Hans_CN"
    // falls back to "zh_Hans", then "zh").
    QStringList sets;
    for (const QString& file : tableFiles()) {
        const QString set = file.left(file.indexOf(u'_'));
        if (!sets.contains(set))
            sets.append(set);
    }
    for (const QString& set : std::as_const(sets)) {
        const QString file = tableFile(m_locale, set);
        if (file.isEmpty())
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(translationsDir + u'/' + file) && QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    }
}

QStringList InterfaceLocale::shippedLocalisations()
{
    // Catalog order; anything else the tables hold follows alphabetically.
    static const QStringList order { QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("es"),
        QStringLiteral("pt"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("tr"),
        QStringLiteral("uk"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("ar") };
    QStringList found { QStringLiteral("en") };
    for (const QString& file : tableFiles()) {
        const QString id = localisationOf(file);
        if (!id.isEmpty() && !found.contains(id))
            found.append(id);
    }
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const auto rank = [](const QString& id) {
            const qsizetype at = order.indexOf(id.section(u'-', 0, 0));
            return at < 0 ? order.size() : at;
        };
        return rank(a) < rank(b);
    });
    return found;
}

QString interfaceLocaleID()
{
    return InterfaceLocale::instance().localeID();
}

QString interfaceText(const char* table, const char* key, int n)
{
    // Make sure the translators of the current interface language are in place.
    InterfaceLocale::instance();
    return QCoreApplication::translate(table, key, nullptr, n);
}

QString interfaceNumber(qint64 number)
{
    QLocale locale = InterfaceLocale::instance().locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

} // namespace kirun

#include "moc_InterfaceLocale.cpp"
