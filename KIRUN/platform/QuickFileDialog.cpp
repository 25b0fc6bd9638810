#include "platform/FileChoosers.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(kirunFileDialog, "kirun.platform.filedialog")

namespace kirun::platform::choosers {

namespace {

// FileDialog.fileMode's values.
constexpr int openFileMode = 0;
constexpr int saveFileMode = 2;

// Whether the dialog ended with a choice.
class DialogAnswer : public QObject
{
    Q_OBJECT
public:
    bool done = false;
    bool accepted = false;
Q_SIGNALS:
    void ended();
public Q_SLOTS:
    void accept() { end(true); }
    void reject() { end(false); }

private:
    void end(bool choice)
    {
        if (done)
            return;
        done = true;
        accepted = choice;
        Q_EMIT ended();
    }
};

// "Images (*.png *.jpg)", as the dialog's name filters read.
QStringList nameFilters(const QList<FileFilter>& filters)
{
    QStringList names;
    for (const FileFilter& filter : filters)
        names << u"%1 (%2)"_s.arg(filter.name, filter.patterns.join(u' '));
    return names;
}

// Where the dialog starts: a new file goes to Documents, a file to open is
// looked for from home. Qt's dialog would otherwise start in the process's
// working folder, and it shows a folder that does not exist as if it did
// while it lists another, so a missing Documents folder gives way to home.
QString startFolder(Request::Mode mode)
{
    if (mode == Request::Mode::save) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!documents.isEmpty() && QFileInfo(documents).isDir())
            return documents;
    }
    return QDir::homePath();
}

} // namespace

QCoro::Task<std::optional<QString>> askQuickDialog(Request request, QPointer<QObject> context)
{
    QQmlEngine* engine = nullptr;
    QWindow* window = nullptr;
    for (QObject* object = context.data(); object && !(engine && window); object = object->parent()) {
        if (!engine)
            engine = qmlEngine(object);
        if (auto* item = qobject_cast<QQuickItem*>(object); item && !window)
            window = item->window();
        else if (auto* own = qobject_cast<QWindow*>(object); own && !window)
            window = own;
    }
    if (!engine) {
        qCWarning(kirunFileDialog) << "no QML engine to show a file dialog with";
        co_return std::nullopt;
    }

    QQmlComponent component(engine);
    component.setData("import QtQuick.Dialogs\nFileDialog {}\n", QUrl(u"qrc:/kirun/platform/FileDialog.qml"_s));
    // The dialog belongs to the object that asked: it goes with it.
    QPointer<QObject> dialog = component.create();
    if (!dialog) {
        qCWarning(kirunFileDialog) << "no file dialog:" << component.errorString();
        co_return std::nullopt;
    }
    dialog->setObjectName(u"kirunFileDialog"_s);
    dialog->setParent(context.data());
    const bool opening = request.mode == Request::Mode::open;
    dialog->setProperty("title", request.title);
    dialog->setProperty("fileMode", opening ? openFileMode : saveFileMode);
    dialog->setProperty("nameFilters", nameFilters(request.filters));
    const QString folder = startFolder(request.mode);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
    if (!opening) {
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(QDir(folder).filePath(request.proposedName)));
        // Its accept button reads "Open" in every mode unless told.
        dialog->setProperty("acceptLabel", QCoreApplication::translate("Default", "Save"));
    }
    if (window)
        dialog->setProperty("parentWindow", QVariant::fromValue(window));

    DialogAnswer answer;
    QObject::connect(dialog.data(), SIGNAL(accepted()), &answer, SLOT(accept()));
    QObject::connect(dialog.data(), SIGNAL(rejected()), &answer, SLOT(reject()));
    QObject::connect(dialog.data(), &QObject::destroyed, &answer, &DialogAnswer::reject);
    QMetaObject::invokeMethod(dialog.data(), "open");
    if (!answer.done)
        co_await qCoro(&answer, &DialogAnswer::ended);
    if (!dialog)
        co_return std::nullopt;
    const QUrl chosen = dialog->property("selectedFile").toUrl();
    // Still inside the dialog's own signal: it goes once that has returned.
    dialog->setObjectName(QString());
    dialog->deleteLater();
    if (!answer.accepted || !chosen.isLocalFile())
        co_return std::nullopt;
    co_return chosen.toLocalFile();
}

} // namespace kirun::platform::choosers

#include "QuickFileDialog.moc"
