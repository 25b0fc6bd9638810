#include "SummaryScreen.h"

#include "KirunKit/callscreen/CallScreenText.h"
#include "KirunKit/callscreen/TranscriptFile.h"
#include "KirunKit/callscreen/TranscriptText.h"

#include <QUrl>

namespace kirun::app {

SummaryScreen::SummaryScreen(CallSummary summary, QObject* parent)
    : QObject(parent)
    , m_summary(std::move(summary))
{
    m_rows.setTurns(m_summary.turns, m_summary.partnerName);
}

QString SummaryScreen::duration() const
{
    return callscreen::durationText(m_summary.seconds);
}

QUrl SummaryScreen::proposedFile() const
{
    return QUrl::fromLocalFile(
        callscreen::proposedTranscriptPath(callscreen::exportFileName(m_summary.partnerName, m_summary.startedAt)));
}

bool SummaryScreen::saveTo(const QVariant& file)
{
    const QUrl url = file.toUrl();
    const QString path = url.isLocalFile() ? url.toLocalFile() : file.toString();
    const std::optional<QString> error = callscreen::writeTranscript(
        path, callscreen::plainTranscript(m_summary.turns, m_summary.partnerName, m_summary.startedAt));
    const QString errorText = error.value_or(QString());
    if (errorText != m_saveError) {
        m_saveError = errorText;
        Q_EMIT saveErrorChanged();
    }
    const QString saved = error ? QString() : path;
    if (saved != m_savedPath) {
        m_savedPath = saved;
        Q_EMIT savedPathChanged();
    }
    return !error;
}

} // namespace kirun::app
