/*
 * Passes the process-wide `InterfaceLocale` on to one QML engine and keeps no language of its own.
 * A write goes straight to the shared instance, whose change signal comes back to each holder; the
 * holder then retranslates its engine and only afterwards emits its own signal, so bindings that
 * run on it find the new texts.
 */
#include "design/InterfaceLanguageHolder.h"

#include "KirunKit/design/DayTitle.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace kirun::design {

InterfaceLanguageHolder::InterfaceLanguageHolder(QObject* parent)
    : QObject(parent)
{
    // With `this` as context the connection ends with the holder, which the shared instance may
    // outlive.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, [this] {
        // The new translators are installed; redraw this engine's texts.
        if (QQmlEngine* engine = qmlEngine(this))
            engine->retranslate();
        Q_EMIT localeIDChanged();
    });
}

QString InterfaceLanguageHolder::localeID() const
{
    return InterfaceLocale::instance().localeID();
}

void InterfaceLanguageHolder::setLocaleID(const QString& id)
{
    InterfaceLocale::instance().setLocaleID(id);
}

QLocale InterfaceLanguageHolder::locale() const
{
    return InterfaceLocale::instance().locale();
}

QStringList InterfaceLanguageHolder::shippedLocalisations() const
{
    return InterfaceLocale::shippedLocalisations();
}

QString InterfaceLanguageHolder::text(const QString& table, const QString& key, int n) const
{
    // The temporary byte arrays live until the call returns, so the pointers hold just that long.
    return interfaceText(table.toUtf8().constData(), key.toUtf8().constData(), n);
}

QString InterfaceLanguageHolder::upper(const QString& text) const
{
    return InterfaceLocale::instance().locale().toUpper(text);
}

QString InterfaceLanguageHolder::dayTitle(const QDateTime& day, bool isToday, bool isTomorrow) const
{
    // Today wins when both flags are set; the date is used only when neither is.
    if (isToday)
        return DayTitle::today().text();
    if (isTomorrow)
        return DayTitle::tomorrow().text();
    return DayTitle::on(day).text();
}

} // namespace kirun::design

#include "moc_InterfaceLanguageHolder.cpp"
