#pragma once

#include "KirunKit/signin/WebBrowser.h"

namespace kirun::platform {

// The person's default web browser, through the desktop's opener; one
// for the whole process.
WebBrowser& desktopBrowser();

} // namespace kirun::platform
