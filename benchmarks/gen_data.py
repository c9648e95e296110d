#!/usr/bin/env python3
"""Write a realistic Clockmark data file of N years of punches.

Usage: gen_data.py YEARS OUT [--end YYYY-MM-DD] [--seed N]

Every weekday (Monday to Friday) in the YEARS before END gets four punches:
IN around 08:00, OUT around 12:00, IN after a 25-45 minute lunch, OUT between
16:30 and 17:30. END itself (default: today) is left without entries, so that
a punch "now" starts a new day at the end of the file, as it does for a user.
The file is written as the program writes it: no declaration, no whitespace
between elements, days in calendar order. 20 years give about 5,200 days,
21,000 punches and 540 KB. The same arguments always give the same bytes.
Prints "days=N punches=P bytes=B" on standard error; OUT may be "-".
"""
import argparse
import datetime
import random
import sys


def punches(rng):
    """Four rising minute-of-day values for one working day."""
    arrive = 8 * 60 + max(-30, min(45, round(rng.gauss(0, 10))))
    lunch = 12 * 60 + max(-20, min(20, round(rng.gauss(0, 6))))
    back = lunch + rng.randint(25, 45)
    leave = rng.randint(16 * 60 + 30, 17 * 60 + 30)
    return [arrive, lunch, back, leave]


def working_days(years, end):
    day = end - datetime.timedelta(days=round(years * 365.25))
    while day < end:
        if day.weekday() < 5:
            yield day
        day += datetime.timedelta(days=1)


def document(years, end, seed):
    rng = random.Random(seed)
    parts = ["<TimeList>"]
    days = count = 0
    for day in working_days(years, end):
        parts.append("<Date value='%s'>" % day.isoformat())
        for minute in punches(rng):
            parts.append("<Time>%02d:%02d</Time>" % divmod(minute, 60))
            count += 1
        parts.append("</Date>")
        days += 1
    parts.append("</TimeList>")
    return "".join(parts).encode("ascii"), days, count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("years", type=float)
    parser.add_argument("out")
    parser.add_argument("--end", type=datetime.date.fromisoformat, default=datetime.date.today())
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    if args.years < 0:
        parser.error("YEARS must not be negative")
    data, days, count = document(args.years, args.end, args.seed)
    if args.out == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(args.out, "wb") as out:
            out.write(data)
    print("days=%d punches=%d bytes=%d" % (days, count, len(data)), file=sys.stderr)


if __name__ == "__main__":
    main()
