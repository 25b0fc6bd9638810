/*
 * These tests follow a guest's entries from the form to the call. A table first checks the free
 * functions that turn the entries into a profile and a button title. The next tests drive a join
 * model whose room answers come from the scripted server, because the model gives no profile until
 * a load has found the room open. The last test puts the whole flow on top and follows one
 * password through join, refusal, second join and success.
 */
#include "GuestFixture.h"
#include "KirunKit/guest/GuestFlow.h"

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;

namespace {

// The title names the first missing entry, in the order name, language, password. A missing gender
// also blocks the profile, but the title stays the join text, as the last row shows.
TEST(GuestProfileRule, FollowsTheFormInOrder)
{
    struct Case
    {
        const char* label;
        QString name;
        std::optional<QString> lang;
        std::optional<Gender> gender;
        std::optional<QString> voice;
        QString password;
        bool needsPassword;
        bool keep;
        // True when guest and host speak the same language. The profile then leaves out gender and
        // voice, even if both were picked: the "same language" row enters male and echo and gets
        // neither.
        bool same;
        std::optional<GuestProfile> profile;
        QString title;
    };
    const QString join = u"Join the conversation"_s;
    // Name and password are trimmed before they are judged, so "  Ana\n" becomes "Ana" and a
    // password of three spaces counts as missing. A password typed for a room that needs none is
    // dropped. Without a voice, male falls back to cedar and female to marin.
    const Case cases[] = {
        { "trimmed name", u"  Ana\n"_s, u"de"_s, Gender::female, u"coral"_s, {}, false, false, false,
            GuestProfile { u"Ana"_s, u"de"_s, u"f"_s, u"coral"_s, std::nullopt, false }, join },
        { "spaces only", u"   "_s, u"de"_s, Gender::female, u"coral"_s, {}, false, false, false, std::nullopt,
            u"Enter your name"_s },
        { "no language", u"Ana"_s, std::nullopt, Gender::female, u"coral"_s, {}, false, false, false, std::nullopt,
            u"Choose your language"_s },
        { "blank password", u"Ana"_s, u"de"_s, Gender::female, u"coral"_s, u"   "_s, true, false, false, std::nullopt,
            u"Enter the room password"_s },
        { "password trimmed", u"Ana"_s, u"de"_s, Gender::male, u"ash"_s, u" tulip\n"_s, true, true, false,
            GuestProfile { u"Ana"_s, u"de"_s, u"m"_s, u"ash"_s, u"tulip"_s, true }, join },
        { "no password needed", u"Ana"_s, u"de"_s, Gender::female, u"marin"_s, u"x"_s, false, false, false,
            GuestProfile { u"Ana"_s, u"de"_s, u"f"_s, u"marin"_s, std::nullopt, false }, join },
        { "same language", u"Ana"_s, u"es"_s, Gender::male, u"echo"_s, {}, false, true, true,
            GuestProfile { u"Ana"_s, u"es"_s, std::nullopt, std::nullopt, std::nullopt, true }, join },
        { "male without voice", u"Ana"_s, u"de"_s, Gender::male, std::nullopt, {}, false, false, false,
            GuestProfile { u"Ana"_s, u"de"_s, u"m"_s, u"cedar"_s, std::nullopt, false }, join },
        { "female without voice", u"Ana"_s, u"de"_s, Gender::female, std::nullopt, {}, false, false, false,
            GuestProfile { u"Ana"_s, u"de"_s, u"f"_s, u"marin"_s, std::nullopt, false }, join },
        { "no gender", u"Ana"_s, u"de"_s, std::nullopt, u"alloy"_s, {}, false, false, false, std::nullopt, join },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(
            guestProfile(c.name, c.lang, c.gender, c.voice, c.password, c.needsPassword, c.keep, c.same), c.profile);
        EXPECT_EQ(guestJoinTitle(c.name, c.lang, c.password, c.needsPassword), c.title);
    }
    // The two profiles differ in the keep flag alone. This proves that the comparison looks at it,
    // without which the table could not detect a wrong flag.
    GuestProfile kept { u"Ana"_s, u"de"_s };
    kept.keep = true;
    EXPECT_NE(kept, (GuestProfile { u"Ana"_s, u"de"_s }));
}

TEST_F(GuestTest, PickingAGenderKeepsOnlyAVoiceOfThatGender)
{
    const auto model = makeModel();
    struct Case
    {
        std::optional<QString> voice;
        std::optional<Gender> gender;
        std::optional<QString> after;
    };
    // A voice that does not fit the picked gender is replaced by that gender's default: marin
    // becomes cedar for male, cedar becomes marin for female. Alloy fits both and stays. Picking
    // no gender leaves the voice alone.
    const Case cases[] = {
        { u"marin"_s, Gender::male, u"cedar"_s },
        { u"alloy"_s, Gender::male, u"alloy"_s },
        { u"coral"_s, Gender::male, u"cedar"_s },
        { u"cedar"_s, Gender::female, u"marin"_s },
        { u"alloy"_s, Gender::female, u"alloy"_s },
        { std::nullopt, Gender::male, u"cedar"_s },
        { u"ash"_s, std::nullopt, u"ash"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice.value_or(u"none"_s).toStdString());
        // One model serves all rows, so the voice is set anew before each pick. The gender of the
        // previous row is still in place at that moment.
        model->setVoice(c.voice);
        model->pickGender(c.gender);
        EXPECT_EQ(model->gender(), c.gender);
        EXPECT_EQ(model->voice(), c.after);
    }
    // The order counts as well as the content: the default cedar leads, and alloy, which both
    // genders share, comes last.
    model->pickGender(Gender::male);
    QStringList ids;
    for (const Voice& voice : model->voiceChoices())
        ids << voice.id;
    EXPECT_EQ(ids, (QStringList { u"cedar"_s, u"ash"_s, u"echo"_s, u"verse"_s, u"ballad"_s, u"alloy"_s }));
}

TEST_F(GuestTest, FormGivesAProfileOnlyOnceTheRoomIsOpen)
{
    answerRoom(R"({"status":"scheduled","host_lang":"es"})");
    answerVisit(R"({"status":"scheduled"})");
    // The preferred language equals the host's, so the form is complete without gender or voice
    // and only the room's phase and password can hold it back.
    const auto model = makeModel(u"es"_s);
    model->setName(u"Ana"_s);
    EXPECT_FALSE(model->canJoin()); // loading
    run(model->load());
    EXPECT_FALSE(model->canJoin()); // waiting
    answerRoom(R"({"status":"open","host_lang":"es","needs_password":true})");
    run(model->load());
    EXPECT_TRUE(model->sameLanguage());
    EXPECT_EQ(model->joinTitle(), u"Enter the room password"_s);
    model->setPassword(u"tulip"_s);
    EXPECT_EQ(model->profile(), (GuestProfile { u"Ana"_s, u"es"_s, std::nullopt, std::nullopt, u"tulip"_s, false }));
    EXPECT_EQ(model->joinTitle(), u"Join the conversation"_s);
}

// The guest flow over a real model: the road through a refused password and
// the password let go once the join is answered.
using FlowUnderTest = WithParts<GuestFlow>;

TEST_F(GuestTest, FlowKeepsThePasswordForARefusalAndForgetsItOnceJoined)
{
    answerRoom(R"({"status":"open","host_lang":"fr","needs_password":true})");
    FlowUnderTest flow(*app, seams());
    flow.setRoomID(room);
    run(flow.start());
    run(flow.start()); // made and loaded once
    EXPECT_EQ(lookups(), 1);
    // The same model is read and changed through this reference until the end, so the flow has to
    // keep it across the refusal and the second join.
    GuestJoinModel& model = *flow.model();
    model.setName(u"Ana"_s);
    model.setLang(u"de"_s);
    model.setPassword(u"tulpe"_s);
    flow.join();
    ASSERT_TRUE(flow.inCall());
    EXPECT_EQ(flow.profileMap().value(u"password"_s).toString(), u"tulpe"_s);

    QList<bool> flagWhenBack;
    // The flag is read inside the signal handler because the order matters: a form that redraws on
    // this signal must already find the flag set. Reading it after the call would not show a flag
    // set too late. The one-element list also proves a single signal.
    QObject::connect(&flow, &GuestFlow::profileChanged, [&] { flagWhenBack << flow.wrongPassword(); });
    flow.refusePassword();
    EXPECT_EQ(flagWhenBack, QList<bool> { true }); // the form comes back already flagged
    EXPECT_FALSE(flow.inCall());
    EXPECT_EQ(model.password(), u"tulpe"_s); // kept for the correction

    model.setPassword(u"tulip"_s);
    flow.join();
    // The refused join was the first attempt, so joining again makes it two.
    EXPECT_EQ(flow.attempt(), 2);
    flow.joined();
    EXPECT_EQ(model.password(), QString());
    EXPECT_FALSE(flow.profile()->password.has_value());
    EXPECT_FALSE(flow.profileMap().contains(u"password"_s));
    EXPECT_TRUE(flow.inCall());
}

} // namespace
