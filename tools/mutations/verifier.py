#!/usr/bin/env python3
"""Checks that the deliberate faults of fautes.txt are caught by their tests.

For each fault: the line is changed in the source, the test program is
built in the build directory given (default build/test), the tests named
are run and must fail; the source is then put back, whatever happens.
Exit 0 when every fault is caught, 1 when one survives or a row no longer
applies, 2 on a usage or build problem. The result of a run is written to
resultat.txt beside the table (the commit, each row and what it gave).

    python3 tools/mutations/verifier.py [--build build/test]   every row
    python3 tools/mutations/verifier.py --depuis COMMIT          the rows whose line changed since COMMIT
    python3 tools/mutations/verifier.py --seul N                 the row on line N of the table
    python3 tools/mutations/verifier.py --depuis COMMIT --montrer  the rows it would run, without running them
    python3 tools/mutations/verifier.py --applicables            no build: each row's text stands once in
                                                                 its file, its test program is built and
                                                                 each pattern of its filter names a test
"""
import argparse
import datetime
import fnmatch
import pathlib
import re
import subprocess
import sys

RACINE = pathlib.Path(__file__).resolve().parents[2]
TABLE = pathlib.Path(__file__).with_name("fautes.txt")


# A test program written "test_X+qor" runs the program bin/qor: its row is
# caught only through the program, which is built with it.
AVEC_PROGRAMME = "+qor"


def cibles(programme):
    """The test program of a row's field, and the targets its build needs."""
    if programme.endswith(AVEC_PROGRAMME):
        nom = programme[: -len(AVEC_PROGRAMME)]
        return nom, [nom, "qor"]
    return programme, [programme]


def fautes(table):
    for n, ligne in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        champs = [c.strip() for c in ligne.split(" | ")]
        if len(champs) != 5:
            sys.exit(f"{table}:{n}: 5 fields expected, {len(champs)} found")
        yield n, champs


def essayer(racine, build, fichier, avant, apres, programme, filtre):
    source = racine / fichier
    texte = source.read_text(encoding="utf-8")
    if texte.count(avant) != 1:
        return f"the text is not once in {fichier}: {avant!r}"
    programme, a_construire = cibles(programme)
    source.write_text(texte.replace(avant, apres), encoding="utf-8")
    try:
        construit = subprocess.run(["cmake", "--build", str(build), "--target", *a_construire],
                                   capture_output=True, text=True, errors="replace")
        if construit.returncode != 0:
            return "the faulty source does not build:\n" + construit.stdout[-2000:]
        essai = subprocess.run([str(build / "bin" / programme), f"--gtest_filter={filtre}"],
                               capture_output=True, text=True, errors="replace")
        return None if essai.returncode != 0 else "SURVIVES: no test failed"
    finally:
        source.write_text(texte, encoding="utf-8")


def tests_du_programme(chemin):
    """The full names (Suite.Test) a gtest program lists, None when it cannot run."""
    try:
        r = subprocess.run([str(chemin), "--gtest_list_tests"], capture_output=True, text=True,
                           errors="replace", timeout=120)
    except (OSError, subprocess.TimeoutExpired):
        return None
    if r.returncode != 0:
        return None
    noms, suite = [], ""
    for ligne in r.stdout.splitlines():
        if not ligne.strip():
            continue
        if not ligne.startswith(" "):
            suite = ligne.split()[0]
        else:
            noms.append(suite + ligne.split()[0])
    return noms


def motifs_sans_test(filtre, noms):
    """The positive patterns of a gtest filter that name no test of the list."""
    positifs = filtre.split("-", 1)[0]
    return [m for m in positifs.split(":") if m and not any(fnmatch.fnmatchcase(n, m) for n in noms)]


def applicabilite(racine, build, rangs):
    """The problems of each row (line number -> text), without building."""
    listes, problemes = {}, {}
    for n, (fichier, avant, _apres, programme, filtre) in rangs:
        source = racine / fichier
        if not source.exists():
            problemes[n] = f"{fichier} does not exist"
            continue
        compte = source.read_text(encoding="utf-8").count(avant)
        if compte != 1:
            problemes[n] = f"the text stands {compte} times in {fichier}: {avant!r}"
            continue
        programme, _ = cibles(programme)
        if programme not in listes:
            chemin = build / "bin" / programme
            listes[programme] = tests_du_programme(chemin) if chemin.exists() else None
        noms = listes[programme]
        if noms is None:
            problemes[n] = f"no test program {programme} in {build / 'bin'}"
            continue
        sans = motifs_sans_test(filtre, noms)
        if sans:
            problemes[n] = f"{programme} has no test for {', '.join(sans)}"
    return problemes


def lignes_changees(racine, commit, fichier):
    """The lines of the file as it stands that changed since the commit."""
    r = subprocess.run(["git", "-C", str(racine), "diff", "-U0", commit, "--", fichier],
                       capture_output=True, text=True, errors="replace")
    if r.returncode != 0:
        sys.exit(f"git diff {commit}: {r.stderr.strip()}")
    lignes = set()
    for m in re.finditer(r"^@@ -\S+ \+(\d+)(?:,(\d+))? @@", r.stdout, re.M):
        debut, compte = int(m.group(1)), int(m.group(2) or 1)
        lignes.update(range(debut, debut + compte))
    return lignes


def ligne_du_texte(racine, fichier, avant):
    """The line number where the row's text starts (0 when not once in the file)."""
    source = racine / fichier
    if not source.exists():
        return 0
    texte = source.read_text(encoding="utf-8")
    if texte.count(avant) != 1:
        return 0
    return texte[: texte.index(avant)].count("\n") + 1


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default=str(RACINE / "build" / "test"))
    p.add_argument("--seul", type=int, help="only the fault on this line of the table")
    p.add_argument("--depuis", metavar="COMMIT", help="only the faults on lines changed since COMMIT")
    p.add_argument("--applicables", action="store_true", help="check that every row still applies, no build")
    p.add_argument("--montrer", action="store_true", help="list the rows chosen, run none")
    p.add_argument("--table", default=str(TABLE), help=argparse.SUPPRESS)
    p.add_argument("--racine", default=str(RACINE), help=argparse.SUPPRESS)
    args = p.parse_args()
    build, table, racine = pathlib.Path(args.build), pathlib.Path(args.table), pathlib.Path(args.racine)
    rangs = list(fautes(table))
    if args.applicables:
        problemes = applicabilite(racine, build, rangs)
        for n, texte in sorted(problemes.items()):
            print(f"{table.name}:{n}: {texte}", file=sys.stderr)
        if not problemes:
            print(f"{table.name}: {len(rangs)} faults, each row applies")
        return 1 if problemes else 0
    if args.seul:
        rangs = [r for r in rangs if r[0] == args.seul]
    if args.depuis:
        changees = {}
        choisis = []
        for n, champs in rangs:
            fichier = champs[0]
            if fichier not in changees:
                changees[fichier] = lignes_changees(racine, args.depuis, fichier)
            debut = ligne_du_texte(racine, fichier, champs[1])
            fin = debut + champs[1].count("\n")
            if debut == 0 or any(l in changees[fichier] for l in range(debut, fin + 1)):
                choisis.append((n, champs))
        rangs = choisis
    if args.montrer:
        for n, champs in rangs:
            print(f"{table.name}:{n} {champs[0]}")
        return 0
    if not (build / "build.ninja").exists() and not (build / "Makefile").exists():
        print(f"no configured build in {build}", file=sys.stderr)
        return 2
    resultats, echecs = [], 0
    for n, (fichier, avant, apres, programme, filtre) in rangs:
        probleme = essayer(racine, build, fichier, avant, apres, programme, filtre)
        ligne = f"{table.name}:{n} {fichier}: {'caught' if probleme is None else probleme}"
        print(ligne, flush=True)
        resultats.append(ligne)
        echecs += probleme is not None
    # Rebuild the sources as they stand.
    subprocess.run(["cmake", "--build", str(build)], capture_output=True)
    commit = subprocess.run(["git", "-C", str(racine), "rev-parse", "--short", "HEAD"],
                            capture_output=True, text=True).stdout.strip()
    forme = (f"--seul {args.seul}" if args.seul else "") + (f" --depuis {args.depuis}" if args.depuis else "")
    entete = [f"# Last run of verifier.py{(' ' + forme.strip()) if forme.strip() else ''}: commit {commit}, "
              f"{datetime.date.today().isoformat()}, {len(resultats) - echecs} caught of {len(resultats)}"]
    table.with_name("resultat.txt").write_text("\n".join(entete + resultats) + "\n", encoding="utf-8")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
