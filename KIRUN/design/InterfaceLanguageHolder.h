#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// The process-wide interface language for QML (one value for the whole
// process, held by kirun::InterfaceLocale). The root view writes `localeID`;
// every engine that uses this singleton then re-translates its qsTr /
// qsTranslate texts at once.
class InterfaceLanguageHolder : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Interface)
    QML_SINGLETON
    Q_PROPERTY(QString localeID READ localeID WRITE setLocaleID NOTIFY localeIDChanged)
    Q_PROPERTY(QLocale locale READ locale NOTIFY localeIDChanged)
    Q_PROPERTY(QStringList shippedLocalisations READ shippedLocalisations CONSTANT)

public:
    explicit InterfaceLanguageHolder(QObject* parent = nullptr);

    QString localeID() const;
    void setLocaleID(const QString& id);
    QLocale locale() const;
    QStringList shippedLocalisations() const;

    // The interface lookup from QML: `key` in string table `table`, the key
    // itself when the table has no entry.
    Q_INVOKABLE QString text(const QString& table, const QString& key, int n = -1) const;
    // The text in capitals by the interface language's rules (Turkish
    // "Sonraki" is "SONRAKİ"), where JavaScript and font capitals follow
    // none.
    Q_INVOKABLE QString upper(const QString& text) const;
    // The title of a day list entry: "Today", "Tomorrow" or the date.
    Q_INVOKABLE QString dayTitle(const QDateTime& day, bool isToday = false, bool isTomorrow = false) const;

Q_SIGNALS:
    void localeIDChanged();
};

} // namespace kirun::design
