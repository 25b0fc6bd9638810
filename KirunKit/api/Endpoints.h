#pragma once

// Every request builder of the service catalog: one pure function per
// operation, each returning the APIRequest that AuthSession sends. Ids in paths
// always go through pathSegment().
#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/api/CallEndpoints.h"
#include "KirunKit/api/LinkedInEndpoints.h"
#include "KirunKit/api/NoteEndpoints.h"
#include "KirunKit/api/PageEndpoints.h"
#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/api/Requests.h"
#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/api/SchedulingEndpoints.h"
