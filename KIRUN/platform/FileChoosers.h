#pragma once

#include "platform/FileFilter.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

// The two ways a file is chosen; FilePicker tries them in turn.
namespace kirun::platform::choosers {

struct Request
{
    enum class Mode { open, save };
    Mode mode = Mode::open;
    QString title;
    QString proposedName;
    QList<FileFilter> filters;
};

struct PortalChoice
{
    // `unavailable`: no portal, or one without a file chooser, answered.
    enum class Outcome { chosen, cancelled, unavailable };
    Outcome outcome = Outcome::unavailable;
    QString path;
};

// Through org.freedesktop.portal.FileChooser; `parentWindow` is the
// portal's identifier of the window to put the chooser over ("" for none).
QCoro::Task<PortalChoice> askPortal(Request request, QString parentWindow);
// Qt Quick's file dialog, made by the QML engine of `context`, over its
// window. Nothing when cancelled or without an engine.
QCoro::Task<std::optional<QString>> askQuickDialog(Request request, QPointer<QObject> context);

// The portal's identifier of the window `context` stands in: "x11:<id>" on
// X11, "" elsewhere.
QString portalWindowOf(QObject* context);

} // namespace kirun::platform::choosers
