#!/usr/bin/env bash
# The translations are current and complete: refreshing the .ts files from
# the sources, as the update_translations target does, changes nothing; no
# German or French message is unfinished or missing a plural form; and every
# translation keeps its source's placeholders, accelerator, shortcut and
# markup, without which a translated text would show the wrong figure or none.
# Usage: translations-test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-translations.XXXXXX")
trap 'rm -rf "$work"' EXIT

cd "$source_dir"
status=0
for language in de fr en; do
  ts=translations/clockmark_$language.ts
  cp "$ts" "$work/"
  plural_only=()
  [[ $language == en ]] && plural_only=(-pluralonly)
  "$lupdate" -silent -locations none -no-obsolete "${plural_only[@]}" src resources/forms \
    resources/strings -ts "$work/clockmark_$language.ts"
  if ! diff -u "$ts" "$work/clockmark_$language.ts" >"$work/$language.diff"; then
    echo "FAIL: $ts is not current; run the update_translations target and translate what is new:"
    head -n 40 "$work/$language.diff"
    status=1
  fi
done

python3 - "$source_dir/translations" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
folder = sys.argv[1]
failures = []

def marks(text):
    """What a translation must keep of its source."""
    return {
        "placeholders": sorted(re.findall(r"%(?:L?\d+|n)", text)),
        "accelerator": text.replace("&&", "").count("&") - len(re.findall(r"&(?:amp|lt|gt|quot|apos|nbsp|#\d+);", text)),
        "shortcut": text.split("\t", 1)[1] if "\t" in text else None,
        "tags": sorted(re.findall(r"</?([a-zA-Z]+)", text)),
    }

for language in ("de", "fr", "en"):
    root = ET.parse(f"{folder}/clockmark_{language}.ts").getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{language}, {name}: {source!r}"
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                failures.append(f"{where}: {translation.get('type')}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") == "yes":
                if len(forms) != 2 or not all(forms):
                    failures.append(f"{where}: plural forms missing")
                    continue
            else:
                forms = [translation.text or ""]
                if not forms[0]:
                    failures.append(f"{where}: empty")
                    continue
            expected = marks(source)
            for form in forms:
                got = marks(form)
                for key in expected:
                    if got[key] != expected[key]:
                        failures.append(f"{where}: {key} {expected[key]} became {got[key]} in {form!r}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
[[ $status == 0 ]] && echo "translations are current and complete"
exit $status
