#!/usr/bin/env python3
"""Prints, as JSON, what Python's zoneinfo (reading the system's tzdata, like
Qt) says about wall-clock readings around every offset change in the given
zones and years: for each reading the instant it names, a time the clocks
skip giving the instant the gap ends, a repeated time its first occurrence.

    zone_transitions.py [--years FIRST LAST] [--all] [ZONE...]

The years default to 2024-2026; --all takes every zone of the system's tz
database (its links name the same data). Changes are looked for hour by hour
over up to three years and day by day over more (two changes within one day
are then seen as one, or not at all)."""
import json
import sys
from datetime import datetime, timezone
from zoneinfo import ZoneInfo


def offset(zone, t):
    return int(datetime.fromtimestamp(t, zone).utcoffset().total_seconds())


def transitions(zone, start, end, step):
    found = []
    t = start
    before = offset(zone, t)
    while t < end:
        after = offset(zone, t + step)
        if after != before:
            low, high = t, t + step
            while high - low > 1:
                middle = (low + high) // 2
                if offset(zone, middle) == before:
                    low = middle
                else:
                    high = middle
            found.append((high, before, after))
            before = after
        t += step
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


def system_zones():
    for folder in ("/usr/share/zoneinfo", "/usr/lib/zoneinfo"):
        try:
            with open(folder + "/tzdata.zi", encoding="utf-8") as source:
                return sorted(line.split()[1] for line in source if line.startswith("Z "))
        except OSError:
            continue
    return []


def main(arguments):
    first, last = 2024, 2026
    names = []
    while arguments:
        argument = arguments.pop(0)
        if argument == "--years":
            first, last = int(arguments.pop(0)), int(arguments.pop(0))
        elif argument == "--all":
            names += system_zones()
        else:
            names.append(argument)
    start = int(datetime(first, 1, 1, tzinfo=timezone.utc).timestamp())
    end = int(datetime(last + 1, 1, 1, tzinfo=timezone.utc).timestamp())
    step = 3600 if last - first < 3 else 86400
    rows = []
    for name in names:
        zone = ZoneInfo(name)
        changes = transitions(zone, start, end, step)
        for when, before, after in changes:
            low, high = sorted((before, after))
            walls = [when + low - 60, when + low, when + (low + high) // 2, when + high - 60, when + high]
            for wall_as_utc in walls:
                wall = reading(wall_as_utc)
                instant = named_instant(zone, wall)
                # A skipped reading: the clocks jumped over it at `when`.
                rows.append({"zone": name, "wall": wall, "instant": instant if instant is not None else when})
        if not changes:
            for wall in (f"{first}-01-15T09:30:00", f"{first}-07-15T23:45:00"):
                rows.append({"zone": name, "wall": wall, "instant": named_instant(zone, wall)})
    print(json.dumps(rows))


main(sys.argv[1:])
