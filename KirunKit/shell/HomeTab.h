#pragma once

#include <QMetaType>
#include <QObject>

namespace kirun {

namespace HomeTabs {
Q_NAMESPACE

// The sections of the signed-in window, in the rail's order. A feature that
// brings a section adds its id here and one entry to the app's section list.
// (QML reads enumerators only when they begin with a capital letter.)
enum class HomeTab { Calls, Conversations, Page, Profile };
Q_ENUM_NS(HomeTab)

} // namespace HomeTabs

using HomeTabs::HomeTab;

} // namespace kirun
