#pragma once

// The public pages as QML sees them: the pages of the account and one page
// (made by the section, never by QML), their row models, and the editor's
// watches, which views create around the page they edit.
#include "KirunKit/pages/MyPageModel.h"
#include "KirunKit/pages/NickWatch.h"
#include "KirunKit/pages/PagesModel.h"
#include "KirunKit/pages/TagsDraft.h"
#include "KirunKit/pages/TranslationWatch.h"

#include <QtQml/qqml.h>

namespace kirun::app {

struct MyPageModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::MyPageModel)
    QML_NAMED_ELEMENT(MyPageModel)
    QML_UNCREATABLE("Pages come from the section's PagesModel")
};

struct PagesModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PagesModel)
    QML_NAMED_ELEMENT(PagesModel)
    QML_UNCREATABLE("The page section makes its PagesModel")
};

struct PageModelsListForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PageModelsList)
    QML_ANONYMOUS
};

struct PageRowsModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PageRowsModel)
    QML_ANONYMOUS
};

struct PageTagsModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PageTagsModel)
    QML_ANONYMOUS
};

struct PageLinksModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PageLinksModel)
    QML_ANONYMOUS
};

struct PageWorksModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PageWorksModel)
    QML_ANONYMOUS
};

struct PageLanguageLinkForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::PageLanguageLink)
    QML_VALUE_TYPE(pageLanguageLink)
};

// `NickWatch { page: editor.model }`
struct NickWatchForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::NickWatch)
    QML_NAMED_ELEMENT(NickWatch)
};

struct TranslationWatchForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::TranslationWatch)
    QML_NAMED_ELEMENT(TranslationWatch)
};

struct TagsDraftForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::pages::TagsDraft)
    QML_NAMED_ELEMENT(TagsDraft)
};

} // namespace kirun::app
