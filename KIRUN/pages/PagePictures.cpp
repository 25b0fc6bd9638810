#include "PagePictures.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFile>

namespace kirun::app {

QString PagePictures::unreadable()
{
    return QCoreApplication::translate("Default", "This picture could not be read.");
}

void PagePictures::uploadWork(pages::MyPageModel* page, const QString& localID, const QString& path)
{
    QCoro::connect(upload(this, page, Target::work, localID, path), this, [] {});
}

void PagePictures::uploadLogo(pages::MyPageModel* page, const QString& path)
{
    if (page)
        QCoro::connect(upload(this, page, Target::logo, page->localID(), path), this, [] {});
}

void PagePictures::setUploading(const QString& key, bool uploading)
{
    if (uploading == m_uploads.contains(key))
        return;
    if (uploading)
        m_uploads.append(key);
    else
        m_uploads.removeAll(key);
    ++m_revision;
    Q_EMIT uploadsChanged();
}

QCoro::Task<> PagePictures::upload(
    QPointer<PagePictures> self, QPointer<pages::MyPageModel> page, Target target, QString key, QString path)
{
    if (!page)
        co_return;
    QByteArray data;
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        data = file.readAll();
    std::optional<QByteArray> jpeg;
    if (!data.isEmpty())
        jpeg = co_await platform::pictureJPEG(data);
    if (!page)
        co_return;
    if (!jpeg) {
        Q_EMIT page->failed(unreadable());
        co_return;
    }
    if (self)
        self->setUploading(key, true);
    try {
        if (target == Target::work)
            co_await page->uploadWorkImage(*jpeg, key);
        else
            co_await page->uploadLogo(*jpeg);
        if (page)
            Q_EMIT page->succeeded();
    } catch (const APIError& error) {
        if (page && !error.isCancelled())
            Q_EMIT page->failed(error.userMessage());
    }
    if (self)
        self->setUploading(key, false);
}

} // namespace kirun::app
