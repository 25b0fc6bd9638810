/*
 * Takes a picked file through reading, JPEG preparation and upload, and tracks which uploads are
 * running. Both upload entry points start the same coroutine with a key, the local id of the work
 * or of the page, and the coroutine marks that key while it sends. Results and errors are emitted
 * as signals of the page, while the upload state is announced by this object.
 */
#include "PagePictures.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace kirun::app {

QString PagePictures::problemText(platform::PictureProblem problem)
{
    switch (problem) {
    case platform::PictureProblem::unknownKind:
        return QCoreApplication::translate(
            "Default", "Pictures of this kind cannot be read. Choose a JPEG or PNG picture.");
    case platform::PictureProblem::tooLarge:
        return QCoreApplication::translate(
            "Default", "This picture is too large to be read. Save it as a JPEG and choose it again.");
    // Leaves the switch for the general text below, which also serves a value outside the enum.
    case platform::PictureProblem::unreadable:
        break;
    }
    return QCoreApplication::translate("Default", "This picture could not be read.");
}

void PagePictures::uploadWork(pages::MyPageModel* page, const QString& localID, const QString& path)
{
    QCoro::connect(upload(this, page, Target::work, localID, path), this, [] {});
}

void PagePictures::uploadLogo(pages::MyPageModel* page, const QString& path)
{
    // The page's id is read here, before the coroutine can make its own null check.
    if (page)
        QCoro::connect(upload(this, page, Target::logo, page->localID(), path), this, [] {});
}

void PagePictures::setUploading(const QString& key, bool uploading)
{
    // An unchanged state returns early, which keeps a key from being listed twice and the revision
    // from moving without reason.
    if (uploading == m_uploads.contains(key))
        return;
    if (uploading)
        m_uploads.append(key);
    else
        m_uploads.removeAll(key);
    // Raised before the signal, so bindings that run on it already read the new number.
    ++m_revision;
    Q_EMIT uploadsChanged();
}

QCoro::Task<> PagePictures::upload(
    QPointer<PagePictures> self, QPointer<pages::MyPageModel> page, Target target, QString key, QString path)
{
    if (!page)
        co_return;
    // The page stays while its picture is prepared and sent, even when the
    // section showing it goes.
    const pages::MyPageModel::Hold running = page->hold();
    QByteArray data;
    // Only a plain file: a pipe or a device would be read without end.
    if (QFile file(path); QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        data = file.readAll();
    platform::PreparedPicture picture;
    // A file that is missing, empty or not plain skips the preparation and leaves `picture` as
    // constructed.
    if (!data.isEmpty())
        picture = co_await platform::pictureJPEG(data);
    if (!page)
        co_return;
    if (!picture.jpeg) {
        Q_EMIT page->failed(problemText(picture.problem));
        co_return;
    }
    // Marked from here on, so reading and preparing do not count as uploading, and the returns
    // above have no key to remove.
    if (self)
        self->setUploading(key, true);
    try {
        if (target == Target::work) {
            // A new picture of a work clears the line; a logo's leaves it
            // until the upload has ended.
            Q_EMIT page->cleared();
            co_await page->uploadWorkImage(*picture.jpeg, key);
        } else {
            co_await page->uploadLogo(*picture.jpeg);
        }
        if (page)
            Q_EMIT page->succeeded();
    } catch (const APIError& error) {
        // A cancelled request ends silently; other API errors reach the page as text.
        if (page && !error.isCancelled())
            Q_EMIT page->failed(error.userMessage());
    }
    // Reached after success and after a caught API error alike, so the key does not stay marked.
    if (self)
        self->setUploading(key, false);
}

} // namespace kirun::app

#include "moc_PagePictures.cpp"
