/*
 * Checks the setup form a new account fills in: how it is prefilled, which choice it reports as
 * missing and what it sends. The chosen language lives in the form and is mirrored in the root app
 * model, so tests read both. Saving sends the choices in one PATCH; success moves the app on to
 * Home and clears the mirrored language, while failure leaves form and phase as they were. A
 * caller either awaits the save and gets the exception, or submits and reads the failure as text.
 */
#include "KirunKit/setup/SetupModel.h"

#include "AccountFixture.h"
#include "KirunKit/client/APIError.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;
using Missing = SetupModel::Missing;

namespace {

class SetupModelTest : public AccountTest
{
};

// The account changes and the suggestion are the input; the fields from the name on are what the
// form must then hold.
struct StartCase
{
    const char* label;
    QJsonObject account; // changes to the account; `nullptr` fields are left out
    std::optional<QString> suggested;
    QString name;
    std::optional<QString> lang;
    QString gender;
    std::optional<QString> voice;
};

// Only the letters m and f count as a gender, and each brings its default voice when the account
// has none. A suggestion must match a catalog code exactly, so "EN" and "en-US" both leave the
// language open instead of becoming "en". A language in the account beats the suggestion.
TEST_F(SetupModelTest, StartsFromTheAccountAndTheSuggestion)
{
    const StartCase cases[] = {
        { "male without voice gets cedar", { { u"gender"_s, u"m"_s } }, {}, u"Ann Lee"_s, {}, u"m"_s, u"cedar"_s },
        { "female without voice gets marin", { { u"gender"_s, u"f"_s } }, {}, u"Ann Lee"_s, {}, u"f"_s, u"marin"_s },
        { "other letter is no gender", { { u"gender"_s, u"x"_s } }, {}, u"Ann Lee"_s, {}, {}, {} },
        { "own voice stays", { { u"gender"_s, u"x"_s }, { u"voice"_s, u"alloy"_s } }, {}, u"Ann Lee"_s, {}, {},
            u"alloy"_s },
        { "male keeps own voice", { { u"gender"_s, u"m"_s }, { u"voice"_s, u"ash"_s } }, {}, u"Ann Lee"_s, {}, u"m"_s,
            u"ash"_s },
        { "catalog suggestion", {}, u"de"_s, u"Ann Lee"_s, u"de"_s, {}, {} },
        { "upper-case suggestion", {}, u"EN"_s, u"Ann Lee"_s, {}, {}, {} },
        { "suggestion with region", {}, u"en-US"_s, u"Ann Lee"_s, {}, {}, {} },
        { "suggestion outside the catalog", {}, u"xx"_s, u"Ann Lee"_s, {}, {}, {} },
        { "account language wins", { { u"speaking_lang"_s, u"fr"_s } }, u"de"_s, u"Ann Lee"_s, u"fr"_s, {}, {} },
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.label);
        signIn(c.account);
        // A marker no case expects: if the constructor skipped the write for an absent language,
        // "zz" would still be there below.
        app->setChoosingLanguage(u"zz"_s);
        const SetupModel model(*app, c.suggested);
        EXPECT_EQ(model.name(), c.name);
        EXPECT_EQ(model.lang(), c.lang);
        EXPECT_EQ(model.genderText(), c.gender);
        EXPECT_EQ(model.voice(), c.voice);
        // Also an absent language is handed to the root model.
        EXPECT_EQ(app->choosingLanguage(), c.lang.value_or(QString()));
    }
}

TEST_F(SetupModelTest, WithoutAnAccountTheNameIsEmpty)
{
    // Nobody signs in here, so the name has no source, but the suggested language is still taken.
    const SetupModel model(*app, u"ja"_s);
    EXPECT_EQ(model.name(), u""_s);
    EXPECT_EQ(model.lang(), u"ja"_s);
    EXPECT_EQ(model.missing(), Missing::Name);
    EXPECT_FALSE(model.canSave());
}

TEST_F(SetupModelTest, EveryLanguageWriteReachesTheRootModel)
{
    signIn();
    SetupModel model(*app, u"en"_s);
    // Changed behind the form's back, so the two now differ: the form holds "en" and the root
    // model "ar".
    app->setChoosingLanguage(u"ar"_s);
    QSignalSpy langChanges(&model, &SetupModel::langChanged);
    // A setter that returned early on an equal value would leave "ar" in the root model. The
    // signal, in contrast, is sent for real changes only.
    model.setLangText(u"en"_s); // equal value: still written through
    EXPECT_EQ(app->choosingLanguage(), u"en"_s);
    EXPECT_EQ(langChanges.count(), 0);
    model.setLangText(u"tr"_s);
    EXPECT_EQ(app->choosingLanguage(), u"tr"_s);
    EXPECT_EQ(langChanges.count(), 1);
}

// The order is name, language, voice: the first row lacks a usable name and is reported as such,
// whatever else is set.
TEST_F(SetupModelTest, NamesTheFirstMissingChoice)
{
    struct Case
    {
        QString name;
        std::optional<QString> lang;
        std::optional<QString> voice;
        // When false, the form keeps the account's gender, which is absent here.
        bool pickGender;
        Missing missing;
    };
    // A name of nothing but white space counts as missing. The last row sets no voice, yet nothing
    // is missing, since picking female fills in marin.
    const Case cases[] = {
        { u" \n\t "_s, u"en"_s, {}, true, Missing::Name },
        { u"Ann"_s, {}, {}, true, Missing::Language },
        { u"Ann"_s, u"en"_s, u"cedar"_s, false, Missing::Voice }, // a voice alone is not enough
        { u"Ann"_s, u"en"_s, {}, true, Missing::None },
    };
    for (const Case& c : cases) {
        signIn({ { u"gender"_s, QJsonValue::Null } });
        SetupModel model(*app, {});
        model.setName(c.name);
        model.setLang(c.lang);
        model.setVoice(c.voice);
        // Picked after setVoice, because picking may replace the voice; the other way round, the
        // row's value would overwrite that result.
        if (c.pickGender)
            model.pickGender(Gender::female);
        EXPECT_EQ(model.missing(), c.missing) << c.name.toStdString();
        EXPECT_EQ(model.canSave(), c.missing == Missing::None);
    }
}

// A voice stays if the picked gender may use it; otherwise that gender's default takes its place.
// Female keeps alloy and coral but turns cedar into marin; male turns marin, and the unknown
// "nobody", into cedar.
TEST_F(SetupModelTest, PickingAGenderKeepsOnlyAVoiceItMayUse)
{
    struct Case
    {
        std::optional<QString> before;
        Gender gender;
        QString after;
    };
    const Case cases[] = {
        { u"alloy"_s, Gender::female, u"alloy"_s },
        { u"cedar"_s, Gender::female, u"marin"_s },
        { {}, Gender::female, u"marin"_s },
        { u"marin"_s, Gender::male, u"cedar"_s },
        { u"coral"_s, Gender::female, u"coral"_s },
        { u"nobody"_s, Gender::male, u"cedar"_s },
    };
    signIn();
    for (const Case& c : cases) {
        SetupModel model(*app, {});
        model.setVoice(c.before);
        model.pickGender(c.gender);
        EXPECT_EQ(model.voice(), c.after) << c.before.value_or(u"-"_s).toStdString();
        EXPECT_EQ(model.gender(), c.gender);
    }
}

TEST_F(SetupModelTest, SavesTheChoicesInOneUpdate)
{
    struct Case
    {
        const char* label;
        QString typed;
        // Removes the voice that picking the gender filled in. The save still goes out, so a
        // picked gender is enough for the form to be complete.
        bool clearVoice;
        // Expected keys in alphabetical order; a field left out must be absent, not sent as null.
        QStringList keys;
        QJsonObject body;
    };
    const Case cases[] = {
        { "same name is left out", u"  Ann Lee \n"_s, false, { u"gender"_s, u"speaking_lang"_s, u"voice"_s },
            { { u"speaking_lang"_s, u"pt"_s }, { u"gender"_s, u"m"_s }, { u"voice"_s, u"cedar"_s } } },
        { "new name is trimmed", u"\n Ann Marie  "_s, false, { u"gender"_s, u"name"_s, u"speaking_lang"_s, u"voice"_s },
            { { u"name"_s, u"Ann Marie"_s }, { u"speaking_lang"_s, u"pt"_s }, { u"gender"_s, u"m"_s },
                { u"voice"_s, u"cedar"_s } } },
        { "no voice is left out", u"Ann Lee"_s, true, { u"gender"_s, u"speaking_lang"_s },
            { { u"speaking_lang"_s, u"pt"_s }, { u"gender"_s, u"m"_s } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The reply says onboarded, and that is what takes the app from Setup to Home; the sign-in
        // below starts each case with it false again.
        server.answer("PATCH", "/me", Answer::json(compact(accountJson({ { u"onboarded"_s, true } }))));
        signIn({ { u"onboarded"_s, false } });
        SetupModel model(*app, u"pt"_s);
        model.setName(c.typed);
        model.pickGender(Gender::male);
        if (c.clearVoice)
            model.setVoice(std::nullopt);
        run(model.save());
        EXPECT_EQ(lastKeys("PATCH", "/me"), c.keys);
        EXPECT_EQ(lastBody("PATCH", "/me"), c.body);
        EXPECT_FALSE(model.saving());
        // Once saved, the language belongs to the account and the temporary choice is emptied.
        EXPECT_EQ(app->choosingLanguage(), u""_s);
        EXPECT_EQ(app->phase(), AppModel::Phase::Home);
    }
}

TEST_F(SetupModelTest, NothingIsSentWhileAChoiceIsMissing)
{
    signIn({ { u"onboarded"_s, false } });
    SetupModel model(*app, {});
    model.pickGender(Gender::female); // name set, language missing
    // save() checks the choices itself, so a caller that did not ask canSave() first still causes
    // no request.
    run(model.save());
    EXPECT_EQ(server.count("PATCH", "/me"), 0);
    EXPECT_FALSE(model.saving());
}

TEST_F(SetupModelTest, AFailedSaveKeepsTheChoices)
{
    // The reply is held back until releaseAll(), which gives the test time to look at the form
    // while the save is under way.
    server.answer("PATCH", "/me", Answer::error(422, u"Name too long"_s).hold());
    signIn({ { u"onboarded"_s, false } });
    SetupModel model(*app, u"it"_s);
    model.setName(u"Ann X"_s);
    model.pickGender(Gender::female);

    std::optional<APIError> failure;
    bool done = false;
    // The lambda captures nothing and takes pointers instead: captures live in the temporary
    // lambda object, which is gone after this statement, while parameters are kept in the
    // coroutine's own frame across the co_await. The locals pointed to must last until the
    // coroutine ends, hence the wait for done.
    [](SetupModel* m, std::optional<APIError>* out, bool* finished) -> QCoro::Task<> {
        try {
            co_await m->save();
        } catch (const APIError& error) {
            *out = error;
        }
        *finished = true;
    }(&model, &failure, &done);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(model.saving());
    // Nothing is missing, yet saving is blocked: a running save alone turns canSave() off and so
    // prevents a second one.
    EXPECT_FALSE(model.canSave());
    EXPECT_EQ(model.missing(), Missing::None); // the title stays "Continue"
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return done; }));

    ASSERT_TRUE(failure);
    // Status 422 arrives as the kind invalid.
    EXPECT_EQ(failure->kind(), APIError::Kind::invalid);
    EXPECT_FALSE(model.saving());
    EXPECT_TRUE(model.canSave());
    EXPECT_EQ(model.name(), u"Ann X"_s);
    EXPECT_EQ(model.lang(), u"it"_s);
    EXPECT_EQ(model.voice(), u"marin"_s);
    EXPECT_EQ(app->choosingLanguage(), u"it"_s);
    EXPECT_EQ(app->phase(), AppModel::Phase::Setup);
}

TEST_F(SetupModelTest, ContinueShowsTheFailureAndClearsItOnTheNextTry)
{
    // The single answer is used up by the first try; the standing one below serves the second.
    server.answerOnce("PATCH", "/me", Answer::error(409, u"Try later"_s));
    server.answer("PATCH", "/me", Answer::json(compact(accountJson())));
    signIn({ { u"onboarded"_s, false } });
    SetupModel model(*app, u"en"_s);
    model.pickGender(Gender::female);

    // submit() returns at once and throws nothing to the caller; a failed save ends up in
    // errorText().
    model.submit();
    ASSERT_TRUE(waitUntil([&] { return !model.errorText().isEmpty(); }));
    EXPECT_EQ(model.errorText(), u"Try later"_s);

    model.submit();
    // Read before the event loop runs again, so the old text was removed by submit() itself and
    // not by the reply.
    EXPECT_EQ(model.errorText(), u""_s); // cleared at once
    ASSERT_TRUE(waitUntil([&] { return app->phase() == AppModel::Phase::Home; }));
    EXPECT_EQ(model.errorText(), u""_s);
}

} // namespace
