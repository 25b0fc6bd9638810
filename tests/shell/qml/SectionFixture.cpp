// Sections registered by the shell's tests in place of the app's list.
#include "app/HomeSections.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

class SectionFixture : public QObject
{
    Q_OBJECT
public:
    // Two sections: Calls without a screen, and "Test section" with `screen`.
    Q_INVOKABLE void useTestSections(const QUrl& screen)
    {
        kirun::app::HomeSectionList::replaceAll({
            { kirun::HomeTab::Calls, "Calls", QStringLiteral("calendar"), {} },
            { kirun::HomeTab::Page, "Test section", QStringLiteral("star"), screen },
        });
    }
    Q_INVOKABLE void useAppSections() { kirun::app::HomeSectionList::restore(); }
};

void registerFixture()
{
    qmlRegisterSingletonType<SectionFixture>(
        "ShellTest", 1, 0, "SectionFixture", [](QQmlEngine*, QJSEngine*) { return new SectionFixture; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFixture)

#include "SectionFixture.moc"
