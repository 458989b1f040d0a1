#!/usr/bin/python3
"""Writes app/resources/pinyin_initial.txt, the table of pinyin initials that QavApp reads at
start-up for searching Chinese names by their initial letters.

Source: the Unihan readings of Debian's unicode-data package
(/usr/share/unicode/Unihan_Readings.txt.bz2). Every character of the Basic Multilingual Plane with
a Mandarin reading gets one item "initials#character"; items are joined by ":" on one line. The
initials are the distinct first letters of its modern readings, the customary reading first
(kMandarin, then kHanyuPinlu by frequency, kXHC1983 and kTGHZ2013); characters that only have
readings in the historical dictionary (kHanyuPinyin) take those. Several initials are joined by
",", e.g. "z,c#重".

Usage: tools/make_pinyin_initial.py [Unihan_Readings.txt.bz2] [output]
"""
import bz2
import re
import sys
import unicodedata
from pathlib import Path

MODERN = ("kMandarin", "kHanyuPinlu", "kXHC1983", "kTGHZ2013")
HISTORICAL = "kHanyuPinyin"


def syllables(field, value):
    """The pinyin syllables of one Unihan field, in the field's order."""
    if field == "kHanyuPinlu":  # "xíng(2943) háng(218)"
        return re.findall(r"([^\s(]+)\(\d+\)", value)
    if field in ("kXHC1983", "kTGHZ2013", "kHanyuPinyin"):  # "0149.100:chóng 1502.040:zhòng"
        out = []
        for entry in value.split():
            out.extend(entry.split(":", 1)[-1].split(","))
        return out
    return value.split()


def initial(syllable):
    """The plain lower-case letter a syllable starts with ("ǹg" gives "n", "Ā" gives "a")."""
    base = unicodedata.normalize("NFD", syllable.strip())[:1].lower()
    return base if "a" <= base <= "z" else ""


def main():
    here = Path(__file__).resolve().parent.parent
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("/usr/share/unicode/Unihan_Readings.txt.bz2")
    target = Path(sys.argv[2]) if len(sys.argv) > 2 else here / "app/resources/pinyin_initial.txt"

    readings = {}  # code point -> field -> syllables
    with bz2.open(source, "rt", encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("U+"):
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field not in MODERN and field != HISTORICAL:
                continue
            point = int(code[2:], 16)
            if point > 0xFFFF:  # the program keys the table by one UTF-16 unit
                continue
            readings.setdefault(point, {})[field] = syllables(field, value)

    items = []
    for point in sorted(readings):
        fields = readings[point]
        chosen = [s for f in MODERN for s in fields.get(f, [])] or fields.get(HISTORICAL, [])
        initials = []
        for s in chosen:
            letter = initial(s)
            if letter and letter not in initials:
                initials.append(letter)
        if initials:
            items.append(",".join(initials) + "#" + chr(point))

    target.write_text(":".join(items), encoding="utf-8")
    print(f"{target}: {len(items)} characters")


if __name__ == "__main__":
    main()
