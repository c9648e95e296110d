#!/usr/bin/env python3
"""Usage: gui-gtimelog-data.py CLOCKMARK_XML TIMELOG_TXT

Writes the punches of a Clockmark data file as a gtimelog timelog.txt, so that
both programs start on the same twenty years: "YYYY-MM-DD HH:MM: text" lines,
the day's first IN as "arrived", each OUT as "work", each later IN as
"lunch **" (gtimelog's mark for time not worked), a blank line between days.
"""
import sys
import xml.etree.ElementTree as ET


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root = ET.parse(sys.argv[1]).getroot()
    lines = []
    for day in root.iter("Date"):
        key = day.get("value")
        times = ["".join(t.itertext()) for t in day]
        if not key or not times:
            continue
        if lines:
            lines.append("")
        for i, time in enumerate(times):
            text = "arrived" if i == 0 else ("work" if i % 2 else "lunch **")
            lines.append("%s %s: %s" % (key, time, text))
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(lines) + "\n")
    print("gtimelog: %d lines in %s" % (len(lines), sys.argv[2]), file=sys.stderr)


if __name__ == "__main__":
    main()
