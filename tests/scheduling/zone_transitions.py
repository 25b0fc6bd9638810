#!/usr/bin/env python3
"""Prints, as JSON, what Python's zoneinfo (reading the system's tzdata, like
Qt) says about wall-clock readings around every offset change of 2024-2026 in
the given zones: for each reading the instant it names, a time the clocks skip
giving the instant the gap ends, a repeated time its first occurrence."""
import json
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

START = int(datetime(2024, 1, 1, tzinfo=timezone.utc).timestamp())
END = int(datetime(2027, 1, 1, tzinfo=timezone.utc).timestamp())


def offset(zone, t):
    return int(datetime.fromtimestamp(t, zone).utcoffset().total_seconds())


def transitions(zone):
    found = []
    t = START
    before = offset(zone, t)
    while t < END:
        after = offset(zone, t + 3600)
        if after != before:
            low, high = t, t + 3600
            while high - low > 1:
                middle = (low + high) // 2
                if offset(zone, middle) == before:
                    low = middle
                else:
                    high = middle
            found.append((high, before, after))
            before = after
        t += 3600
    return found


def reading(t):
    return datetime.fromtimestamp(t, timezone.utc).strftime("%Y-%m-%dT%H:%M:%S")


def named_instant(zone, wall):
    """The instant the reading names by zoneinfo's fold=0 rule (the first of
    two), or None when the reading does not exist (it does not round-trip)."""
    local = datetime.strptime(wall, "%Y-%m-%dT%H:%M:%S")
    instant = int(local.replace(tzinfo=zone, fold=0).timestamp())
    back = datetime.fromtimestamp(instant, zone).replace(tzinfo=None)
    return instant if back == local else None


rows = []
for name in sys.argv[1:]:
    zone = ZoneInfo(name)
    changes = transitions(zone)
    for when, before, after in changes:
        low, high = sorted((before, after))
        walls = [when + low - 60, when + low, when + (low + high) // 2, when + high - 60, when + high]
        for wall_as_utc in walls:
            wall = reading(wall_as_utc)
            instant = named_instant(zone, wall)
            # A skipped reading: the clocks jumped over it at `when`.
            rows.append({"zone": name, "wall": wall, "instant": instant if instant is not None else when})
    if not changes:
        for wall in ("2025-01-15T09:30:00", "2025-07-15T23:45:00"):
            rows.append({"zone": name, "wall": wall, "instant": named_instant(zone, wall)})
print(json.dumps(rows))
