#pragma once

// The app's QML modules are static libraries: every program that loads the
// app's QML (the app, its QML tests, its benchmarks) includes this header once
// so their types and files are linked in.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KirunUiPlugin)
Q_IMPORT_QML_PLUGIN(KirunDesignPlugin)
Q_IMPORT_QML_PLUGIN(KirunCalendarPlugin)
