/*
 * Warns in the log, under a category of its own, that a list answer was read only in part, with
 * both counts.
 */
#include "KirunKit/client/ListAnswer.h"

#include <QLoggingCategory>

namespace kirun::detail {

namespace {
Q_LOGGING_CATEGORY(listAnswers, "kirun.session.lists")
} // namespace

void logCutList(const QString& path, qsizetype kept, qsizetype held)
{
    qCWarning(listAnswers).nospace().noquote()
        << "the answer to GET " << path << " held " << held << " items; only the first " << kept << " were read";
}

} // namespace kirun::detail
