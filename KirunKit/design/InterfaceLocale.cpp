#include "KirunKit/design/InterfaceLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTranslator>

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
    // ...); QTranslator::load picks the best file of a set for the locale
    // ("zh_Hans_CN" falls back to "zh_Hans", then "zh").
    QSet<QString> sets;
    const QStringList files = QDir(translationsDir).entryList({ QStringLiteral("*.qm") }, QDir::Files);
    for (const QString& file : files)
        sets.insert(file.left(file.indexOf(u'_')));
    for (const QString& set : std::as_const(sets)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(m_locale, set, QStringLiteral("_"), translationsDir)
            && QCoreApplication::installTranslator(translator.get()))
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
    const QStringList files = QDir(translationsDir).entryList({ QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    for (const QString& file : files) {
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

} // namespace kirun
