"""Joins the language files of assets/Text into the one table that the game loads.

Usage: bake_text.py KEY_LIST SOURCE_FOLDER OUTPUT
"""

import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

MASTER = "English"
COLUMNS = (
    "Arabic ChineseSimplified ChineseTraditional English French German Hindi Indonesian Italian Japanese Korean "
    "Malayalam Portuguese Russian Spanish Thai Turkish Vietnamese"
).split()

SECTION_LINE = re.compile(r"\[(?P<name>[^]]+)\](?P<note>.*)")
TEXT_LINE = re.compile(r"(?P<key>\w+)\s*=(?P<text>[^|]*)\|?(?P<note>.*)")


@dataclass
class Text:
    text: str
    section: str
    description: str


def read_keys(path):
    return re.findall(r"^WORD\((\w+)\)", path.read_text(encoding="utf-8"), re.MULTILINE)


def read_language(path, keys, errors):
    """The texts of one file by key. What is wrong with the file is added to `errors`."""
    texts = {}
    section = section_note = ""
    for number, line in enumerate(path.read_text(encoding="utf-8-sig").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        place = f"{path}:{number}: error:"
        if match := SECTION_LINE.fullmatch(line):
            section, section_note = match["name"], match["note"].strip()
        elif not (match := TEXT_LINE.fullmatch(line)):
            errors.append(f"{place} expected 'key = text'")
        elif match["key"] not in keys:
            errors.append(f"{place} unknown key {match['key']}")
        elif match["key"] in texts:
            errors.append(f"{place} doubled key {match['key']}")
        else:
            description = f"{section_note} {match['note'].strip()}".strip()
            texts[match["key"]] = Text(match["text"].strip().replace("\\n", "\n"), section, description)
    return texts


def read_languages(folder, keys, errors):
    languages = {MASTER: {}}
    for path in sorted(folder.glob("*.txt")):
        if path.stem not in COLUMNS:
            errors.append(f"{path}: error: unknown language")
        languages[path.stem] = read_language(path, set(keys), errors)
    errors += [f"{folder / MASTER}.txt: error: missing key {key}" for key in keys if key not in languages[MASTER]]
    return languages


def make_entry(key, languages):
    master = languages[MASTER][key]
    entry = {"Key": key, "Type": master.section, "Description": master.description}
    for column in COLUMNS:
        # The game shows an empty cell as empty, so what is not translated yet gets the English text.
        entry[column] = languages.get(column, {}).get(key, master).text or master.text
    return entry


def main(key_list, folder, output):
    keys = read_keys(key_list)
    errors = []
    languages = read_languages(folder, keys, errors)
    if errors:
        sys.exit("\n".join(errors))

    lines = (json.dumps(make_entry(key, languages), ensure_ascii=False, separators=(",", ":")) for key in keys)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
