#pragma once

#include "KirunKit/api/LinkedIn.h"

#include <QList>
#include <QString>

namespace kirun {

// The contact list as CSV text for spreadsheets: the header
// "First Name,Last Name,URL,Email Address,Company,Position,Connected On",
// one line per contact in list order, every line ended by a line feed; no
// carriage return of our own and no byte-order mark.
QString csvText(const QList<LinkedInContact>& contacts);

// One contact's line without its line feed: the seven fields in header
// order, the connection date as the service wrote it (empty when absent).
QString csvRow(const LinkedInContact& contact);

// One field. The fields are other people's texts from an export, opened in
// spreadsheets: a field beginning with a tab or a carriage return, or whose
// first character after white space and invisible format characters is
// "=", "+", "-" or "@" (or a full-width or small form of them, which some
// spreadsheets fold), gets a leading "'", so it is never run as a formula. A
// field holding a comma, a double quote, a line feed or a carriage return
// is put between double quotes with its quotes doubled, so a reader never
// splits the row inside it; anything else stays as it is, edge spaces too.
QString csvField(const QString& text);

} // namespace kirun
