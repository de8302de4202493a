#!/usr/bin/env python3
"""Checks that the deliberate faults of fautes.txt are caught by their tests.

For each fault: the line is changed in the source, the test program is
built in the build directory given (default build/test), the tests named
are run and must fail; the source is then put back, whatever happens.
Exit 0 when every fault is caught, 1 when one survives, 2 on a usage or
build problem. Run by hand after a change to the code or the tests named:

    python3 tools/mutations/verifier.py [--build build/test] [--seul N]
"""
import argparse
import pathlib
import subprocess
import sys

RACINE = pathlib.Path(__file__).resolve().parents[2]
TABLE = pathlib.Path(__file__).with_name("fautes.txt")


def fautes():
    for n, ligne in enumerate(TABLE.read_text(encoding="utf-8").splitlines(), 1):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        champs = [c.strip() for c in ligne.split(" | ")]
        if len(champs) != 5:
            sys.exit(f"{TABLE}:{n}: 5 fields expected, {len(champs)} found")
        yield n, champs


def essayer(build, fichier, avant, apres, programme, filtre):
    source = RACINE / fichier
    texte = source.read_text(encoding="utf-8")
    if texte.count(avant) != 1:
        return f"the text is not once in {fichier}: {avant!r}"
    source.write_text(texte.replace(avant, apres), encoding="utf-8")
    try:
        construit = subprocess.run(["cmake", "--build", str(build), "--target", programme],
                                   capture_output=True, text=True, errors="replace")
        if construit.returncode != 0:
            return "the faulty source does not build:\n" + construit.stdout[-2000:]
        essai = subprocess.run([str(build / "bin" / programme), f"--gtest_filter={filtre}"],
                               capture_output=True, text=True, errors="replace")
        return None if essai.returncode != 0 else "SURVIVES: no test failed"
    finally:
        source.write_text(texte, encoding="utf-8")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=str(RACINE / "build" / "test"))
    p.add_argument("--seul", type=int, help="only the fault on this line of the table")
    args = p.parse_args()
    build = pathlib.Path(args.build)
    if not (build / "build.ninja").exists() and not (build / "Makefile").exists():
        print(f"no configured build in {build}", file=sys.stderr)
        return 2
    echecs = 0
    for n, (fichier, avant, apres, programme, filtre) in fautes():
        if args.seul and n != args.seul:
            continue
        probleme = essayer(build, fichier, avant, apres, programme, filtre)
        print(f"{TABLE.name}:{n} {fichier}: {'caught' if probleme is None else probleme}")
        echecs += probleme is not None
    # Rebuild the sources as they stand.
    subprocess.run(["cmake", "--build", str(build)], capture_output=True)
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
