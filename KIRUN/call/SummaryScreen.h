#pragma once

#include "KirunKit/call/CallSummary.h"
#include "TranscriptRows.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kirun::app {

// What the after-call summary shows of a finished call, and its text
// download. Nothing is written until the user picks a file: the transcript
// then goes there whole or not at all, and a failure is shown on the card.
class SummaryScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The call window makes the summary")
    Q_PROPERTY(bool hasPartner READ hasPartner CONSTANT)
    Q_PROPERTY(QString partnerName READ partnerName CONSTANT)
    Q_PROPERTY(QString duration READ duration CONSTANT)
    Q_PROPERTY(kirun::app::TranscriptRows* rows READ rows CONSTANT)
    Q_PROPERTY(bool hasTurns READ hasTurns CONSTANT)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY savedPathChanged)

public:
    explicit SummaryScreen(CallSummary summary, QObject* parent = nullptr);

    bool hasPartner() const { return m_summary.partnerName.has_value(); }
    QString partnerName() const { return m_summary.partnerNameText(); }
    QString duration() const;
    TranscriptRows* rows() { return &m_rows; }
    bool hasTurns() const { return !m_summary.turns.isEmpty(); }
    QString saveError() const { return m_saveError; }
    QString savedPath() const { return m_savedPath; }

    // Where the save dialog starts: the file's own name in Downloads.
    Q_INVOKABLE QUrl proposedFile() const;
    // Writes the plain transcript to the chosen file (a local file URL or a
    // path). True when it was written.
    Q_INVOKABLE bool saveTo(const QVariant& file);
    // Whether something already has that name (the user is asked first).
    Q_INVOKABLE bool exists(const QVariant& file) const;
    // The file's own name, for the question.
    Q_INVOKABLE QString fileName(const QVariant& file) const;

    const CallSummary& summary() const { return m_summary; }

Q_SIGNALS:
    void saveErrorChanged();
    void savedPathChanged();

private:
    CallSummary m_summary;
    TranscriptRows m_rows;
    QString m_saveError;
    QString m_savedPath;
};

} // namespace kirun::app
