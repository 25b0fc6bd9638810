/*
 * Offers the confirmation's inputs and finished lines to views as Qt properties. Writing an input
 * emits inputsChanged and then rebuilds one ScheduledLines value, from which most getters read;
 * linesChanged tells views to read them again. Until a usable link is set, the text lines are
 * empty and the flags false.
 */
#pragma once

#include "KirunKit/api/Scheduling.h"
#include "KirunKit/planning/ScheduledLines.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace kirun {

// A forward declaration is enough here because the calls property passes a plain QObject pointer,
// which setCalls casts back.
class CallsModel;

// The confirmation of a call planned from a conversation: its lines for the
// link and the person, with the other person's zone taken from the planned
// calls each time they change (the new room may be listed only later).
class ScheduledViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant link READ link WRITE setLink NOTIFY inputsChanged)
    Q_PROPERTY(QVariant person READ person WRITE setPerson NOTIFY inputsChanged)
    Q_PROPERTY(QObject* calls READ callsObject WRITE setCalls NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title NOTIFY linesChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY linesChanged)
    Q_PROPERTY(QString theirTime READ theirTime NOTIFY linesChanged)
    Q_PROPERTY(QString nameLine READ nameLine NOTIFY linesChanged)
    Q_PROPERTY(bool plannerNote READ plannerNote NOTIFY linesChanged)
    Q_PROPERTY(QString note READ note NOTIFY linesChanged)
    Q_PROPERTY(QString noKirunLine READ noKirunLine NOTIFY linesChanged)
    Q_PROPERTY(QString textLanguage READ textLanguage NOTIFY linesChanged)
    Q_PROPERTY(QString invitation READ invitation NOTIFY linesChanged)
    Q_PROPERTY(QString linkText READ linkText NOTIFY linesChanged)
    Q_PROPERTY(QString url READ url NOTIFY linesChanged)
    Q_PROPERTY(QString room READ room NOTIFY linesChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY linesChanged)
    Q_PROPERTY(bool reminder READ reminder NOTIFY linesChanged)
    Q_PROPERTY(bool joinable READ joinable NOTIFY linesChanged)
    Q_PROPERTY(QString shareText READ shareText NOTIFY linesChanged)
    Q_PROPERTY(kirun::CopiedFlag* copy READ copy CONSTANT)

public:
    explicit ScheduledViewModel(QObject* parent = nullptr);

    QVariant link() const { return m_link; }
    // Triggers a rebuild on each call, even with an equal value.
    void setLink(const QVariant& link);
    QVariant person() const { return m_person; }
    void setPerson(const QVariant& person);
    QObject* callsObject() const;
    void setCalls(QObject* calls);

    // The reference stays valid for the model's lifetime, but its contents are replaced at each
    // refresh, so copy what must outlast one.
    const ScheduledLines& lines() const { return m_lines; }
    QString title() const { return m_lines.title; }
    QString dateLine() const { return m_lines.dateLine; }
    QString theirTime() const { return m_lines.theirTime; }
    QString nameLine() const { return m_lines.nameLine; }
    bool plannerNote() const { return m_lines.plannerNote; }
    QString note() const { return m_lines.note; }
    QString noKirunLine() const { return m_lines.noKirunLine; }
    QString textLanguage() const { return m_lines.textLanguage; }
    QString invitation() const { return m_lines.invitation; }
    QString linkText() const { return m_lines.linkText; }
    // Derived from the stored link, so it is already new when inputsChanged fires, while the lines
    // still hold the old state until linesChanged.
    QString url() const;
    QString room() const;
    bool canShare() const { return m_lines.canShare; }
    bool reminder() const { return m_lines.reminder; }
    bool joinable() const { return m_lines.joinable; }
    CopiedFlag* copy() const { return m_copy; }
    // What sending the invitation shares: the invitation and the link.
    QString shareText() const;

    // The other person's zone: that of the planned call of this room.
    static std::optional<QString> theirZone(const QList<UpcomingCall>& upcoming, const QString& room);

Q_SIGNALS:
    // Shared by the three inputs, so a listener cannot tell from it which one was set.
    void inputsChanged();
    void linesChanged();

private:
    // Must run after any change to an input, since m_lines does not update itself.
    void refresh();

    QVariant m_link;
    QVariant m_person;
    // Not owned. The pointer turns null when the model is destroyed, and refresh then works from
    // an empty call list.
    QPointer<CallsModel> m_calls;
    ScheduledLines m_lines;
    // Created with this object as its parent, which deletes it; the pointer is set once in the
    // constructor, hence the constant property.
    CopiedFlag* m_copy;
};

} // namespace kirun
