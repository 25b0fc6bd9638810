#pragma once

#include "platform/FileFilter.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kirun::platform {

// The person chooses one file to read, or the file to write: through the
// desktop portal's file chooser (org.freedesktop.portal.FileChooser) when
// the session has one, else Qt Quick's file dialog in the window of
// `context` (an item, a window, or an object inside one). The chosen local
// path, or nothing when the person cancels or no chooser can be shown.
QCoro::Task<std::optional<QString>> chooseFileToOpen(
    QString title, QList<FileFilter> filters, QPointer<QObject> context);
// `proposedName` is the file name the chooser offers first.
QCoro::Task<std::optional<QString>> chooseFileToSave(
    QString title, QString proposedName, QList<FileFilter> filters, QPointer<QObject> context);

// The file chooser for QML:
//     FilePicker {
//         id: picker
//         title: qsTr("Choose a picture")
//         images: true  // the pictures Qt can read; or
//         // filters: [{ name: "CSV", patterns: ["*.csv"] }]
//         onChosen: path => model.uploadPicture(path)
//         onCancelled: …
//     }
//     MacPill { enabled: !picker.busy; onClicked: picker.open() }
//     MacPill { onClicked: picker.save("KIRUN-" + nick + ".png") }
// One choice at a time: open() and save() do nothing while `busy`. A picker
// destroyed meanwhile reports nothing.
class FilePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    // Filters as { name: string, patterns: [string] } maps; `images` puts
    // the picture filter first.
    Q_PROPERTY(QVariantList filters READ filters WRITE setFilters NOTIFY filtersChanged)
    Q_PROPERTY(bool images READ images WRITE setImages NOTIFY imagesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using QObject::QObject;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QVariantList filters() const { return m_filters; }
    void setFilters(const QVariantList& filters);
    bool images() const { return m_images; }
    void setImages(bool images);
    bool busy() const { return m_busy; }

    // The filters as the choosers take them.
    QList<FileFilter> fileFilters() const;

    // A file to read.
    Q_INVOKABLE void open();
    // A file to write, `proposedName` offered first.
    Q_INVOKABLE void save(const QString& proposedName);

Q_SIGNALS:
    void titleChanged();
    void filtersChanged();
    void imagesChanged();
    void busyChanged();
    void chosen(const QString& path);
    void cancelled();

private:
    static QCoro::Task<> run(QPointer<FilePicker> self, QCoro::Task<std::optional<QString>> choice);
    void setBusy(bool busy);

    QString m_title;
    QVariantList m_filters;
    bool m_images = false;
    bool m_busy = false;
};

} // namespace kirun::platform
