/*
 * Holds the fixed table that pairs each road's name with the function that walks it, and hands it
 * out as a span. Only the functions' addresses are taken here; a road is walked when a caller goes
 * through the span and calls walk with its Tour.
 */
#include "Roads.h"

#include "RoadSteps.h"

namespace kirun::tour {

std::span<const Road> roads()
{
    // Static, so the span stays valid after the return. The order matters because the window
    // carries over: walkSignIn starts at the welcome card without signing anyone out, so it comes
    // first.
    static const Road list[] = {
        { "SignInWithEachProvider", &walkSignIn },
        { "NewcomerSetsUp", &walkNewcomer },
        { "Conversation", &walkConversations },
        { "AnswerARequest", &walkRequests },
        { "VoiceMessage", &walkVoiceMessage },
        { "SearchAndFolders", &walkSearchAndFolders },
        { "LinkedInContacts", &walkLinkedIn },
        { "ScheduleFromTheList", &walkScheduleFromList },
        { "ChangeAndCancelACall", &walkChangeAndCancel },
        { "PlanFromTheCalendar", &walkPlanFromCalendar },
        { "CreateAndShareALink", &walkCreateLink },
        { "AnswerAProposal", &walkAnswerProposal },
        { "PlanFromAConversation", &walkPlanFromConversation },
        { "ATranslatedCall", &walkCall },
        { "Spaces", &walkSpaces },
        { "EverySettingsTab", &walkSettings },
        { "InterfaceLanguage", &walkInterfaceLanguage },
        { "AccountChoicesKept", &walkAccountChoices },
        { "LinkGone", &walkLinkGone },
        { "GuestJoinsWithAPassword", &walkGuestWithPassword },
        { "GuestWaitingRoom", &walkWaitingRoom },
        { "NoteSentOnceAndCallNowWithAnother", &walkConversationMends },
        { "WithAScreenReader", &walkWithAScreenReader },
        { "KeyboardOnly", &walkKeyboardOnly },
        { "ServiceStopsAndComesBack", &walkServiceOutage },
    };
    return list;
}

} // namespace kirun::tour
