/*
 * Maps a turn state to the stage's colours, wave speed and status text, and cuts a person's name
 * down for the avatar and the status line. The look is a pure function of its arguments: colours
 * are returned as palette names, and the partner's name matters in one state only, where firstWord
 * shortens it.
 */
#include "KirunKit/callscreen/StageLook.h"

#include "KirunKit/design/Graphemes.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <utility>

namespace kirun::callscreen {

namespace {

QString callText(const char* key)
{
    return interfaceText(StringTable::call, key);
}

} // namespace

StageLook stageLook(CallTurnState state, bool direct, const std::optional<QString>& name)
{
    const QString slate = QStringLiteral("slate");
    const QString navy = QStringLiteral("navy");
    const QString accent = QStringLiteral("accent");
    const QString accentDeep = QStringLiteral("accentDeep");
    const QString cloud = QStringLiteral("cloud");
    switch (state) {
    // The values below fill StageLook by position: ring, wave period, disc opacity, status, status
    // colour, caption colour. Reordering the struct's fields would silently swap the colours,
    // since they are all strings.
    case CallTurnState::wait:
        return { cloud, 0, 0.4, callText(QT_TRANSLATE_NOOP("Call", "Say something to check the microphone")), slate,
            slate };
    case CallTurnState::mic:
        return { navy, 2.2, 0.4, callText(QT_TRANSLATE_NOOP("Call", "The microphone works")), slate, slate };
    case CallTurnState::connecting:
        return { cloud, 0, 1, callText(QT_TRANSLATE_NOOP("Call", "Turning translation on")), slate, slate };
    case CallTurnState::peer:
        // Without a name firstWord gives an empty string, and the sentence is shown with nothing
        // in place of the marker.
        return { accent, 1.6, 1,
            callText(QT_TRANSLATE_NOOP("Call", "%1 is speaking — please wait")).arg(firstWord(name)), accentDeep,
            slate };
    case CallTurnState::tr:
        return { accent, 1.6, 1, callText(QT_TRANSLATE_NOOP("Call", "Translation playing")), accentDeep, navy };
    case CallTurnState::you:
        return { QStringLiteral("green"), 0, 1, callText(QT_TRANSLATE_NOOP("Call", "Your turn")),
            QStringLiteral("greenDeep"), slate };
    case CallTurnState::me:
        return { navy, 2.2, 1,
            direct ? callText(QT_TRANSLATE_NOOP("Call", "You are speaking"))
                   : callText(QT_TRANSLATE_NOOP("Call", "Translating you")),
            navy, navy };
    }
    // A value matched by no case gets the default look: no colour names, no waves, full disc
    // opacity and no text.
    return {};
}

QString initials(const std::optional<QString>& name)
{
    // Words split at any white space (QChar::isSpace covers Unicode's).
    QStringList words;
    QString word;
    for (const QChar c : name.value_or(QString())) {
        if (!c.isSpace()) {
            word += c;
        } else if (!word.isEmpty()) {
            // Takes the finished word and leaves `word` empty for the next one; a run of spaces
            // adds nothing, as the word is then already empty.
            words.append(std::exchange(word, QString()));
        }
    }
    if (!word.isEmpty())
        words.append(word);
    QString letters;
    // Words after the second are ignored: "anna maria lee" gives "AM", and a single word gives one
    // letter.
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        letters += design::trimToLimit(words[i], 1).toUpper();
    return letters;
}

QString firstWord(const std::optional<QString>& name)
{
    // Splits at the plain space only, unlike initials, so a tab or no-break space stays inside the
    // word. Leading and doubled spaces are skipped.
    const QStringList words = name.value_or(QString()).split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

} // namespace kirun::callscreen
