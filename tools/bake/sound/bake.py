"""Bakes the scores and effect recipes into Ogg Vorbis files.

Usage: bake.py SOURCES OUTPUT CACHE

Each result is kept in the cache under a hash of everything it was made from, so only what changed is baked again.
$OUTGROW_BAKE_CACHE names another cache, which several build folders can share.
"""

import hashlib
import os
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import NamedTuple

import yaml

import dsp
import effect
import music

MUSIC_QUALITY = 4
EFFECT_QUALITY = 5


class Job(NamedTuple):
    source: str
    output: str
    baker: object
    arguments: tuple


def bake_track(text, band):
    return dsp.encode(music.render(text, band), MUSIC_QUALITY)


def bake_effect(recipe):
    return dsp.encode(effect.render(**recipe), EFFECT_QUALITY)


class StrictLoader(yaml.CSafeLoader):
    """Refuses a key that a mapping has twice, which would silently drop the first of two recipes."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if key.tag != "tag:yaml.org,2002:merge" and key.value in seen:
                raise yaml.constructor.ConstructorError(None, None, f"'{key.value}' is used twice", key.start_mark)
            seen.add(key.value)
        return super().construct_mapping(node, deep)


def read_yaml(path):
    try:
        with path.open() as file:
            return yaml.load(file, StrictLoader)
    except yaml.YAMLError as error:
        sys.exit(f"{path}: error: {error}")


def find_jobs(sources):
    band = read_yaml(sources / "Band.yaml")
    for path in sorted(sources.glob("BGM/*.abc")):
        yield Job(str(path), f"BGM/{path.stem}.ogg", bake_track, (path.read_text(), band))
    for path in sorted(sources.glob("SE/*.yaml")):
        for name, recipe in read_yaml(path).items():
            yield Job(f"{path}: {name}", f"SE/{name}.ogg", bake_effect, (recipe,))


def bake(job, cached):
    """Returns what went wrong, if anything."""
    try:
        data = job.baker(*job.arguments)
    except (dsp.RecipeError, LookupError, TypeError, ValueError) as error:
        return f"{job.source}: error: {type(error).__name__}: {error}"
    # Another build may be reading the cache, so the file appears whole or not at all.
    partial = cached.with_suffix(f".{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(cached)
    return None


def main(sources, output, cache):
    cache = Path(os.environ.get("OUTGROW_BAKE_CACHE", cache))
    cache.mkdir(parents=True, exist_ok=True)
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    jobs, cached = list(find_jobs(sources)), {}
    for job in jobs:
        if job.output in cached:
            sys.exit(f"{job.source}: error: the name is used twice")
        cached[job.output] = cache / f"{hashlib.sha256(code + repr(job.arguments).encode()).hexdigest()}.ogg"

    missing = [job for job in jobs if not cached[job.output].exists()]
    with ProcessPoolExecutor() as pool:
        errors = list(filter(None, pool.map(bake, missing, [cached[job.output] for job in missing])))
    if errors:
        sys.exit("\n".join(errors))

    for stale in output.glob("*/*.ogg"):
        stale.unlink()
    for name, path in cached.items():
        (output / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, output / name)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
