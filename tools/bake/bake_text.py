"""Checks the language files of assets/Text against the English one and bakes them for the game.

Usage: bake_text.py KEY_LIST SOURCE_FOLDER OUTPUT_FOLDER

OUTPUT_FOLDER gets one table for each language, LANGUAGE.json, of its texts by key, so that the game reads only the
player's language; and names.json, each language's name for itself, for the language menu.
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

# The table has columns for these, but the game does not offer them.
UNOFFERED = {"Hindi", "Malayalam"}
NO_TEXT_KEY = "__none"

TAG = re.compile(r"<(/?)(\w+)[^>]*>")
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


def is_balanced(tags):
    opened = []
    for closes, name in tags:
        if not closes:
            opened.append(name)
        elif not opened or opened.pop() != name:
            return False
    return not opened


def check_language(path, texts, master, keys, errors):
    for key in keys:
        if key not in texts:
            errors.append(f"{path}: error: missing key {key}")
        elif not texts[key].text:
            errors.append(f"{path}: error: empty text {key}")
        elif not is_balanced(tags := TAG.findall(texts[key].text)):
            errors.append(f"{path}: error: unbalanced tags in {key}")
        elif key in master and sorted(tags) != sorted(TAG.findall(master[key].text)):
            errors.append(f"{path}: error: the tags of {key} differ from the English")


def read_languages(folder, keys, errors):
    offered = [column for column in COLUMNS if column not in UNOFFERED]
    paths = {path.stem: path for path in sorted(folder.glob("*.txt"))}
    errors += [f"{path}: error: unknown language" for name, path in paths.items() if name not in offered]
    languages = {name: read_language(path, set(keys), errors) for name, path in paths.items()}
    for name, texts in languages.items():
        check_language(paths[name], texts, languages[MASTER], [key for key in keys if key != NO_TEXT_KEY], errors)
    return languages


LANGUAGE_NAME_KEY = "_LangName"


def write_json(path, value):
    path.write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":"), indent=0) + "\n", encoding="utf-8")


def main(key_list, folder, output):
    keys = read_keys(key_list)
    errors = []
    languages = read_languages(folder, keys, errors)
    if errors:
        sys.exit("\n".join(errors))

    output.mkdir(parents=True, exist_ok=True)
    for name, texts in languages.items():
        # Every key has an entry, so that a key without text reads empty rather than as missing.
        write_json(output / f"{name}.json", {key: texts[key].text if key in texts else "" for key in keys})
    names = {name: texts[LANGUAGE_NAME_KEY].text for name, texts in languages.items() if LANGUAGE_NAME_KEY in texts}
    write_json(output / "names.json", names)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
