#pragma once

#include "KirunKit/scheduling/BusyStrip.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kirun::calendar {

// Everything the busy strip view draws, worked out from its inputs: the day's
// state, the day, the chosen start, the zone and the length. Positions are
// fractions of the strip (0 at the window's start), in time order; the view
// mirrors them itself in a right-to-left layout.
class BusyStripLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // null while the day is being fetched, "failed", or a list of
    // {start, end} busy intervals (dates).
    Q_PROPERTY(QVariant dayState READ dayState WRITE setDayState NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime day READ day WRITE setDay NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime chosen READ chosen WRITE setChosen NOTIFY inputsChanged)
    Q_PROPERTY(QString zoneId READ zoneId WRITE setZoneId NOTIFY inputsChanged)
    Q_PROPERTY(double lengthSeconds READ lengthSeconds WRITE setLengthSeconds NOTIFY inputsChanged)
    // The locale of the hour labels and time texts.
    Q_PROPERTY(QString localeId READ localeId WRITE setLocaleId NOTIFY inputsChanged)

    // "loading", "failed" or "ready".
    Q_PROPERTY(QString status READ status NOTIFY layoutChanged)
    // Tick lines: [{fraction}] for the hours strictly inside the window.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY layoutChanged)
    // Hour labels: [{fraction, text}] for every labelled hour.
    Q_PROPERTY(QVariantList labels READ labels NOTIFY layoutChanged)
    // [{from, to, text}]: busy blocks and free gaps with their spoken times.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList gaps READ gaps NOTIFY layoutChanged)
    Q_PROPERTY(bool hasChosen READ hasChosen NOTIFY layoutChanged)
    Q_PROPERTY(double chosenFrom READ chosenFrom NOTIFY layoutChanged)
    Q_PROPERTY(double chosenTo READ chosenTo NOTIFY layoutChanged)
    Q_PROPERTY(bool clash READ clash NOTIFY layoutChanged)
    Q_PROPERTY(bool dayIsFree READ dayIsFree NOTIFY layoutChanged)
public:
    explicit BusyStripLayout(QObject* parent = nullptr);

    QVariant dayState() const { return m_dayState; }
    void setDayState(const QVariant& state);
    QDateTime day() const { return m_day; }
    void setDay(const QDateTime& day);
    QDateTime chosen() const { return m_chosen; }
    void setChosen(const QDateTime& chosen);
    QString zoneId() const { return m_zoneId; }
    void setZoneId(const QString& id);
    double lengthSeconds() const { return m_length; }
    void setLengthSeconds(double seconds);
    QString localeId() const { return m_localeId; }
    void setLocaleId(const QString& id);

    QString status() const { return m_status; }
    QVariantList lines() const { return m_lines; }
    QVariantList labels() const { return m_labels; }
    QVariantList blocks() const { return m_blocks; }
    QVariantList gaps() const { return m_gaps; }
    bool hasChosen() const { return m_strip && m_strip->chosen.has_value(); }
    double chosenFrom() const;
    double chosenTo() const;
    bool clash() const { return m_strip && m_strip->clash; }
    bool dayIsFree() const { return m_strip && m_strip->dayIsFree; }

    // The start to pick for a tap at `position` along the strip (0 to 1 from
    // the window's start): the nearest quarter hour inside the free gap
    // there; an invalid date on a busy block or outside every gap.
    Q_INVOKABLE QDateTime pickAt(double position) const;
    // The first quarter hour of gap `index` (the gap's default action).
    Q_INVOKABLE QDateTime pickGap(int index) const;

Q_SIGNALS:
    void inputsChanged();
    void layoutChanged();

private:
    void rebuild();
    QString timeText(const QDateTime& moment) const;

    QVariant m_dayState;
    QDateTime m_day;
    QDateTime m_chosen;
    QString m_zoneId;
    double m_length = 0;
    QString m_localeId = QStringLiteral("en");

    QString m_status = QStringLiteral("loading");
    std::optional<BusyStrip> m_strip;
    QVariantList m_lines;
    QVariantList m_labels;
    QVariantList m_blocks;
    QVariantList m_gaps;
};

} // namespace kirun::calendar
