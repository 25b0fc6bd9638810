/*
 * Asks for a file through the desktop portal first and falls back to Qt Quick's dialog. The free
 * functions build a request and return a task with the path, or nothing on cancel. The picker
 * object wraps them for signal users: it turns its properties into filters, allows one dialog at a
 * time through its busy flag, and reports the outcome as a signal.
 */
#include "platform/FilePicker.h"

#include "platform/FileChoosers.h"

using namespace Qt::StringLiterals;

namespace kirun::platform {

namespace {

QCoro::Task<std::optional<QString>> choose(choosers::Request request, QPointer<QObject> context)
{
    // The request is copied here, not moved, because the fallback below still needs it whole.
    const choosers::PortalChoice portal = co_await choosers::askPortal(request, choosers::portalWindowOf(context));
    switch (portal.outcome) {
    case choosers::PortalChoice::Outcome::chosen:
        co_return portal.path;
    // A cancel is an answer: falling through would show the person a second dialog.
    case choosers::PortalChoice::Outcome::cancelled:
        co_return std::nullopt;
    case choosers::PortalChoice::Outcome::unavailable:
        break;
    }
    co_return co_await choosers::askQuickDialog(std::move(request), context);
}

} // namespace

QCoro::Task<std::optional<QString>> chooseFileToOpen(
    QString title, QList<FileFilter> filters, QPointer<QObject> context)
{
    return choose({ choosers::Request::Mode::open, std::move(title), {}, std::move(filters) }, std::move(context));
}

QCoro::Task<std::optional<QString>> chooseFileToSave(
    QString title, QString proposedName, QList<FileFilter> filters, QPointer<QObject> context)
{
    return choose({ choosers::Request::Mode::save, std::move(title), std::move(proposedName), std::move(filters) },
        std::move(context));
}

void FilePicker::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void FilePicker::setFilters(const QVariantList& filters)
{
    if (filters == m_filters)
        return;
    m_filters = filters;
    Q_EMIT filtersChanged();
}

void FilePicker::setImages(bool images)
{
    if (images == m_images)
        return;
    m_images = images;
    Q_EMIT imagesChanged();
}

void FilePicker::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// The picture filter, when wanted, comes first, followed by the given entries in their order. An
// entry such as { name: "Text", patterns: ["*.txt"] } is kept; one lacking a name or patterns is
// dropped.
QList<FileFilter> FilePicker::fileFilters() const
{
    QList<FileFilter> filters;
    if (m_images)
        filters << imageFileFilter();
    for (const QVariant& entry : m_filters) {
        const QVariantMap map = entry.toMap();
        FileFilter filter { map.value(u"name"_s).toString(), map.value(u"patterns"_s).toStringList() };
        if (!filter.name.isEmpty() && !filter.patterns.isEmpty())
            filters << filter;
    }
    return filters;
}

void FilePicker::open()
{
    if (m_busy)
        return;
    // Set before the chooser starts, since a QCoro task begins running as soon as it is called.
    setBusy(true);
    QCoro::connect(run(QPointer(this), chooseFileToOpen(m_title, fileFilters(), QPointer<QObject>(this))), this, [] {});
}

void FilePicker::save(const QString& proposedName)
{
    if (m_busy)
        return;
    setBusy(true);
    QCoro::connect(run(QPointer(this), chooseFileToSave(m_title, proposedName, fileFilters(), QPointer<QObject>(this))),
        this, [] {});
}

QCoro::Task<> FilePicker::run(QPointer<FilePicker> self, QCoro::Task<std::optional<QString>> choice)
{
    // The picker may be deleted while the dialog is open, so `self` is checked after the wait and
    // before any use.
    const std::optional<QString> path = co_await std::move(choice);
    if (!self)
        co_return;
    // Cleared before the signals, so a handler of either one can open the next dialog straight
    // away.
    self->setBusy(false);
    if (path)
        Q_EMIT self->chosen(*path);
    else
        Q_EMIT self->cancelled();
}

} // namespace kirun::platform

#include "moc_FilePicker.cpp"
