/*
 * Links the LinkedIn contact list to the desktop's file dialogs and browser. A member called from
 * the screen starts one of the static coroutines and returns at once; the coroutine awaits the
 * dialog and then hands the path or the CSV text on. Model and context travel as QPointers,
 * because either can be deleted while the dialog is open.
 */
#include "LinkedInTools.h"

#include "KirunKit/linkedin/LinkedInDownloadPage.h"
#include "platform/FilePicker.h"
#include "platform/SaveWhole.h"

#include <QCoreApplication>
#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Looks the text up at each call. QT_TRANSLATE_NOOP at the callers merely marks the literal for
// extraction, so its context must stay the same "LinkedIn" as here.
QString linkedInText(const char* key)
{
    return QCoreApplication::translate("LinkedIn", key);
}

} // namespace

QCoro::Task<> LinkedInTools::importChosen(QPointer<LinkedInContactsModel> model, QPointer<QObject> context)
{
    const QList<platform::FileFilter> filters {
        { linkedInText(QT_TRANSLATE_NOOP("LinkedIn", "LinkedIn export")), { u"*.zip"_s, u"*.csv"_s, u"*.txt"_s } },
        { linkedInText(QT_TRANSLATE_NOOP("LinkedIn", "All files")), { u"*"_s } },
    };
    const std::optional<QString> path = co_await platform::chooseFileToOpen(
        linkedInText(QT_TRANSLATE_NOOP("LinkedIn", "Choose the file")), filters, context.get());
    // No path means the dialog was cancelled; a null model means it was deleted during the wait.
    if (path && model)
        model->importFile(*path);
}

QCoro::Task<> LinkedInTools::saveChosen(QPointer<LinkedInContactsModel> model, QPointer<QObject> context)
{
    const QList<platform::FileFilter> filters {
        { linkedInText(QT_TRANSLATE_NOOP("LinkedIn", "CSV table")), { u"*.csv"_s } },
    };
    const std::optional<QString> path
        = co_await platform::chooseFileToSave(linkedInText(QT_TRANSLATE_NOOP("LinkedIn", "Download")),
            linkedInText(QT_TRANSLATE_NOOP("LinkedIn", "LinkedIn contacts.csv")), filters, context.get());
    if (!path || !model)
        co_return;
    // The list of this moment, not of when the screen last drew it.
    if (const std::optional<QString> failure = platform::saveWhole(*path, model->csvText().toUtf8()))
        model->showWriteFailure(*failure);
}

void LinkedInTools::chooseExport(LinkedInContactsModel* model)
{
    // The coroutine does all the work itself, so nothing is left for the callback.
    QCoro::connect(importChosen(model, this), this, [] {});
}

void LinkedInTools::download(LinkedInContactsModel* model)
{
    QCoro::connect(saveChosen(model, this), this, [] {});
}

void LinkedInTools::openDownloadPage() const
{
    QDesktopServices::openUrl(linkedInDownloadPage());
}

} // namespace kirun

#include "moc_LinkedInTools.cpp"
