#!/usr/bin/env python3
"""Every text the app shows must exist in the tables of every shipped language.

Extracts the texts from the app's sources with lupdate (C++ and QML alike),
then reads every translation table in the tree (`*/i18n/<set>_<lang>.ts`) and
names each text that a language lacks or leaves unfinished.

    check_translations.py <lupdate> <source root> <language>...
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE_FOLDERS = ("KIRUN", "KirunKit")


def messages(ts_file):
    """(context, source) -> translated?, for one .ts file."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if message.get("numerus") == "yes" and translation is not None:
                text = "".join(form.text or "" for form in translation.iter("numerusform"))
            else:
                text = (translation.text or "") if translation is not None else ""
            found[(name, source)] = kind not in ("unfinished", "vanished", "obsolete") and bool(text.strip())
    return found


def texts_in_sources(lupdate, root):
    with tempfile.TemporaryDirectory() as scratch:
        ts = pathlib.Path(scratch) / "all.ts"
        folders = [str(root / folder) for folder in SOURCE_FOLDERS]
        run = subprocess.run([lupdate, "-silent", "-extensions", "cpp,h,qml,js", *folders, "-ts", str(ts)],
                             capture_output=True, text=True)
        if run.returncode != 0 or not ts.exists():
            sys.exit(f"lupdate failed: {run.stderr}")
        return set(messages(ts))


def main():
    lupdate, root, languages = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    wanted = texts_in_sources(lupdate, root)
    if not wanted:
        sys.exit("no texts found in the sources: is the source root right?")
    tables = [path for folder in SOURCE_FOLDERS for path in (root / folder).rglob("i18n/*.ts")]
    missing = 0
    for language in languages:
        have = {}
        for table in tables:
            if table.stem.rsplit("_", 1)[-1] == language:
                for key, done in messages(table).items():
                    have[key] = have.get(key, False) or done
        for context, source in sorted(wanted):
            if not have.get((context, source), False):
                print(f"{language}: missing [{context}] {source!r}")
                missing += 1
    if missing:
        sys.exit(f"{missing} texts lack a translation")
    print(f"{len(wanted)} texts translated into {len(languages)} languages")


if __name__ == "__main__":
    main()
