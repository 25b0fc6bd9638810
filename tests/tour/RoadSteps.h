#pragma once

// The roads, one function each, and the steps several of them share.
#include "Tour.h"

#include <QString>

namespace kirun::tour {

// Sign-in and account roads (SignInRoads.cpp).
void walkSignIn(Tour& tour);
void walkNewcomer(Tour& tour);

// Conversations roads (ConversationRoads.cpp).
void walkConversations(Tour& tour);
void walkRequests(Tour& tour);
void walkSearchAndFolders(Tour& tour);
void walkVoiceMessage(Tour& tour);
void walkLinkedIn(Tour& tour);

// Settings roads (SettingsRoads.cpp).
void walkSettings(Tour& tour);
void walkInterfaceLanguage(Tour& tour);

void walkAccountChoices(Tour& tour); // AccountRoads.cpp: a privacy choice kept, a browser connected by its code
void walkConversationMends(Tour& tour); // ConversationMendRoads.cpp: a note sent once, call now with another
void walkWithAScreenReader(Tour& tour); // AccessibilityRoads.cpp: the rail, a panel and the account by Press alone
void walkKeyboardOnly(Tour& tour); // KeyboardRoads.cpp: sign-in, a note, a plan and settings by keys alone
void walkServiceOutage(Tour& tour); // OutageRoads.cpp: the service stops and comes back mid-way
// Spaces road (SpacesRoads.cpp).
void walkSpaces(Tour& tour);

// Guest and link roads (GuestRoads.cpp).
void walkGuestWithPassword(Tour& tour);
void walkWaitingRoom(Tour& tour);
void walkLinkGone(Tour& tour);

// Planning and calls roads (PlanningRoads.cpp).
void walkScheduleFromList(Tour& tour);
void walkChangeAndCancel(Tour& tour);
void walkPlanFromCalendar(Tour& tour);
void walkCreateLink(Tour& tour);
void walkAnswerProposal(Tour& tour);
void walkPlanFromConversation(Tour& tour);

// A translated call (CallRoads.cpp).
void walkCall(Tour& tour);

// The seeded people the roads meet by name.
inline const QString lea = QStringLiteral("Lea Martin");
inline const QString kenji = QStringLiteral("Kenji Sato");

// Shared steps.
// Signs in through the welcome card with that provider ("Apple", "Google",
// "LinkedIn") as the seeded person ("press") or someone new ("newcomer").
void signIn(Tour& tour, const QString& provider, const QString& who);
// Signs out through the account menu, back to the welcome screen.
void signOut(Tour& tour);
// Chooses the interface language by its own name in the account menu.
void chooseInterfaceLanguage(Tour& tour, const QString& language);
// Signs in as the seeded person unless someone is; in the Arabic pass the
// account then speaks Arabic to them (the account's own choice outranks the
// system's).
void ensureSignedIn(Tour& tour);
// Opens a section of the signed-in window by its rail entry ("calls",
// "conversations", "page", "profile").
void openSection(Tour& tour, const QString& section);
// Opens the conversation with that person from the conversations list, which
// shows; blocks the road when it does not open.
void openConversation(Person& person, const QString& name);
// A picture of the step, in the pass's language.
void look(Tour& tour, const QString& step);
// Whether the check box or switch of that objectName is on.
bool checked(Person& person, const QString& name);

} // namespace kirun::tour
