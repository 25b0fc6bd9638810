#pragma once

// The sealed notes as QML sees them: the screen model of the section and the
// card, and the notes model's states.
#include "KirunKit/notes/NotesLinkModel.h"
#include "KirunKit/notes/NotesSync.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace kirun::app {

// `NotesLinkModel {}` over the app's one notes model.
struct NotesLinkModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::NotesLinkModel)
    QML_NAMED_ELEMENT(NotesLinkModel)
};

// NotesSync.Ready, NotesSync.Linking, …
struct NotesSyncForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::NotesSync)
    QML_NAMED_ELEMENT(NotesSync)
    QML_UNCREATABLE("The notes model is the app's own")
};

} // namespace kirun::app
