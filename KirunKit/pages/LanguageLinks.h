#pragma once

#include "KirunKit/api/Pages.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace kirun::pages {

// One language in which a page can be opened: its label (the language's own
// name, "· original" for the page's own language) and where it leads.
struct PageLanguageLink
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)

public:
    QString code;
    QString label;
    QString url;

    friend bool operator==(const PageLanguageLink&, const PageLanguageLink&) = default;
};

// In catalog order: the page's own language (the page link), then each
// language whose translation is "ready" (the page link + "/" + code); a
// target that does not parse as a URL is left out. Nothing without a link.
QList<PageLanguageLink> languageLinks(const std::optional<QString>& link, const MyPage& saved);

// The link as shown: every "https://" removed; "http://" stays.
QString shownLink(const QString& link);

} // namespace kirun::pages
