#pragma once

#include "KirunKit/linkedin/LinkedInContactsModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace kirun {

// What the LinkedIn screen asks of the desktop: the chosen export (the file
// chooser, then the model's import of the file's bytes), the CSV saved where
// the user chooses, and LinkedIn's data-download page in the browser.
class LinkedInTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // The file chooser for the export; the chosen file goes to the model's
    // import. Cancelled: nothing happens.
    Q_INVOKABLE void chooseExport(kirun::LinkedInContactsModel* model);
    // The save dialog proposing "LinkedIn contacts.csv"; the list as it is
    // when the user saves is written there whole, as UTF-8, or not at all. A
    // failed write shows the system's description in the problem line.
    Q_INVOKABLE void download(kirun::LinkedInContactsModel* model);
    Q_INVOKABLE void openDownloadPage() const;

    // The steps of the two dialogs, for the screen and its tests.
    static QCoro::Task<> importChosen(QPointer<LinkedInContactsModel> model, QPointer<QObject> context);
    static QCoro::Task<> saveChosen(QPointer<LinkedInContactsModel> model, QPointer<QObject> context);
};

} // namespace kirun
