// An interface language whose account saves are recorded instead of sent.
#include "app/ShellLanguage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

namespace {

class RecordingLanguage : public kirun::app::ShellLanguage
{
    Q_OBJECT
    // The codes saved, in order.
    Q_PROPERTY(QStringList chosen READ chosen WRITE setChosen NOTIFY chosenChanged)
public:
    // The base receives the save callback before m_chosen is constructed, so the callback must not
    // run until this constructor has finished.
    RecordingLanguage()
        : ShellLanguage([this](QString code) { return record(this, std::move(code)); })
    { }

    QStringList chosen() const { return m_chosen; }
    void setChosen(const QStringList& chosen)
    {
        // The change is announced even when the list is equal, so a test can assign an empty list
        // to start over.
        m_chosen = chosen;
        Q_EMIT chosenChanged();
    }

Q_SIGNALS:
    void chosenChanged();

private:
    // Nothing here suspends, so a save is in the list before the caller gets its task back.
    static QCoro::Task<void> record(QPointer<RecordingLanguage> self, QString code)
    {
        if (self)
            self->setChosen(self->m_chosen + QStringList { code });
        co_return;
    }

    QStringList m_chosen;
};

void registerLanguageFixture()
{
    qmlRegisterType<RecordingLanguage>("ShellTest", 1, 0, "RecordingLanguage");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerLanguageFixture)

#include "LanguageFixture.moc"
