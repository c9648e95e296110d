#!/usr/bin/env python3
"""Copy the punches of a Clockmark data file into a timewarrior database.

Usage: to_timew.py CLOCKMARK_XML DBDIR

Each day's entries pair up by position (IN, OUT, IN, OUT, ...); every closed
pair becomes one untagged interval "inc START - END" (UTC, YYYYMMDDTHHMMSSZ)
in DBDIR/data/YYYY-MM.data, so that timewarrior holds the same punches as the
Clockmark file. An unpaired last IN is left out: timewarrior keeps only one
open interval, and the benchmark starts that one itself. Clock times are
local times of this process's time zone. DBDIR must be new or empty.
"""
import datetime
import os
import sys
import xml.etree.ElementTree as ElementTree


def days(path):
    root = ElementTree.parse(path).getroot()
    day_list = root if root.tag == "TimeList" else root.find(".//TimeList")
    seen = set()
    for element in day_list if day_list is not None else []:
        key = element.get("value")
        if element.tag != "Date" or key is None or key in seen:
            continue
        seen.add(key)
        date = datetime.date.fromisoformat(key)
        times = []
        for entry in element:
            hour, minute = (int(part) for part in "".join(entry.itertext()).split(":"))
            times.append(datetime.datetime.combine(date, datetime.time(hour, minute)))
        yield times


def stamp(moment):
    return moment.astimezone(datetime.timezone.utc).strftime("%Y%m%dT%H%M%SZ")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, folder = sys.argv[1:]
    if os.path.isdir(folder) and os.listdir(folder):
        sys.exit("to_timew: %s is not empty" % folder)
    os.makedirs(os.path.join(folder, "data"), exist_ok=True)
    os.makedirs(os.path.join(folder, "extensions"), exist_ok=True)
    open(os.path.join(folder, "timewarrior.cfg"), "a").close()
    with open(os.path.join(folder, "data", "tags.data"), "w") as tags:
        tags.write("{\n}")
    months = {}
    intervals = 0
    for times in days(source):
        for start, end in zip(times[0::2], times[1::2]):
            utc_start = start.astimezone(datetime.timezone.utc)
            months.setdefault(utc_start.strftime("%Y-%m"), []).append(
                (utc_start, "inc %s - %s\n" % (stamp(start), stamp(end))))
            intervals += 1
    for month, lines in months.items():
        lines.sort()
        with open(os.path.join(folder, "data", month + ".data"), "w") as out:
            out.writelines(line for _, line in lines)
    print("intervals=%d months=%d" % (intervals, len(months)), file=sys.stderr)


if __name__ == "__main__":
    main()
