/*
 * Holds one finished call and answers the summary card from it. The rows are filled once, at
 * construction, while the save error and the saved path change with each attempt to write the
 * transcript. Files from the dialog pass through one helper, so checking, naming and saving agree
 * on the path.
 */
#include "SummaryScreen.h"

#include "KirunKit/callscreen/CallScreenText.h"
#include "KirunKit/callscreen/TranscriptFile.h"
#include "KirunKit/callscreen/TranscriptText.h"

#include <QFileInfo>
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

namespace {

QString localPath(const QVariant& file)
{
    const QUrl url = file.toUrl();
    return url.isLocalFile() ? url.toLocalFile() : file.toString();
}

} // namespace

bool SummaryScreen::exists(const QVariant& file) const
{
    const QString path = localPath(file);
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString SummaryScreen::fileName(const QVariant& file) const
{
    return QFileInfo(localPath(file)).fileName();
}

bool SummaryScreen::saveTo(const QVariant& file)
{
    const QString path = localPath(file);
    const std::optional<QString> error = callscreen::writeTranscript(
        path, callscreen::plainTranscript(m_summary.turns, m_summary.partnerName, m_summary.startedAt));
    const QString errorText = error.value_or(QString());
    if (errorText != m_saveError) {
        m_saveError = errorText;
        Q_EMIT saveErrorChanged();
    }
    // A failed attempt also clears the path of an earlier success, so error and path are not both
    // set.
    const QString saved = error ? QString() : path;
    if (saved != m_savedPath) {
        m_savedPath = saved;
        Q_EMIT savedPathChanged();
    }
    return !error;
}

} // namespace kirun::app

#include "moc_SummaryScreen.cpp"
