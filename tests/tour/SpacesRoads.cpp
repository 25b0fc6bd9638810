#include "KIRUN/design/RoundPhoto.h"
#include "RoadSteps.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// A photo as a 48-megapixel phone camera takes it: 8000×6000.
QString bigPhoto(Tour& tour)
{
    const QString path = tour.folder() + QStringLiteral("/IMG_4821.jpg");
    if (QFile::exists(path))
        return path;
    QImage photo(8000, 6000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 8000, 6000);
    sky.setColorAt(0, QColor(255, 166, 77));
    sky.setColorAt(1, QColor(40, 70, 140));
    painter.fillRect(photo.rect(), sky);
    painter.end();
    EXPECT_TRUE(photo.save(path, "JPEG", 85));
    return path;
}

void addCompanyPage(Tour& tour, const QString& name)
{
    Person& person = tour.person();
    person.step(u"add the page " + name);
    person.click({ QStringLiteral("addPage") });
    person.see({ QStringLiteral("newPagePanel") });
    // Typing goes straight into the name field.
    person.type(name);
    person.see({ QStringLiteral("companyName"), name });
    look(tour, u"naming " + name);
    person.click({ QStringLiteral("continueNewPage") });
    person.seeGone({ QStringLiteral("newPagePanel") });
    person.see({ QStringLiteral("pageTab"), name });
}

} // namespace

void walkSpaces(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("page"));
    person.see({ QStringLiteral("pageEditor") }, 20s);
    look(tour, QStringLiteral("my page"));

    person.step(QStringLiteral("edit and save"));
    person.fill({ QStringLiteral("lineField") }, QStringLiteral("Illustrator and muralist"));
    person.click({ QStringLiteral("saveButton") });
    person.seeGone({ QStringLiteral("saveBar") });
    look(tour, QStringLiteral("saved"));

    person.step(QStringLiteral("show the code"));
    person.click({ QStringLiteral("qrLink") });
    person.see({ QStringLiteral("qrCode") });
    look(tour, QStringLiteral("the code"));
    person.click({ QStringLiteral("qrDone") });
    person.seeGone({ QStringLiteral("qrSheet") });

    addCompanyPage(tour, QStringLiteral("Harbour Clinic"));
    addCompanyPage(tour, QStringLiteral("Rivera Murals"));
    look(tour, QStringLiteral("two new pages"));

    // A page is saved, and takes a logo, once it has its address.
    person.step(QStringLiteral("the new page's address"));
    person.fill({ QStringLiteral("nickField") }, QStringLiteral("riveramurals"));
    look(tour, QStringLiteral("the address"));

    person.step(QStringLiteral("a large photo as the logo"));
    tour.portal().fileChooser().answer = bigPhoto(tour);
    person.click({ QStringLiteral("logoButton") });
    QQuickItem* logo = person.see({ QStringLiteral("logo") }, 30s);
    // The picture comes back from the service as a person's browser would
    // fetch it, and is drawn.
    person.waitFor(
        [logo] {
            return logo->property("status").value<design::RoundPhoto::Status>() == design::RoundPhoto::Status::Ready;
        },
        QStringLiteral("the logo was drawn"), 20s);
    look(tour, QStringLiteral("the new logo"));

    // The stand-in answers page saves late: the person leaves Spaces while
    // the save is on its way, and the page keeps what was saved.
    const QString line = QStringLiteral("Murals for schools and clinics");
    person.step(QStringLiteral("leave while saving"));
    person.fill({ QStringLiteral("lineField") }, line);
    person.click({ QStringLiteral("saveButton") });
    openSection(tour, QStringLiteral("calls"));
    person.wait(2s);
    openSection(tour, QStringLiteral("page"));
    person.click({ QStringLiteral("pageTab"), QStringLiteral("Rivera Murals") });
    person.see({ QStringLiteral("lineField"), line });
    person.seeGone({ QStringLiteral("saveBar") });
    look(tour, QStringLiteral("kept after leaving"));
}

} // namespace kirun::tour
