#!/usr/bin/env python3
"""Runs every shipped example with two builds of qor and compares what they
write, byte for byte once dates and timings are masked: the console (output
and errors), the listing, the error file and every other file a run leaves
(drawings, VTK files, saved projects), the two database files excepted (they
hold the run's dates and working path).

    tools/exemples/comparer.py --base REV            # REV built aside, against build/release
    tools/exemples/comparer.py --avant A --apres B   # two qor binaries

A change meant to leave the user's results alone must give "aucune
difference". Exit status 0 when every example agrees, 1 otherwise.
"""
import argparse
import concurrent.futures
import difflib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

RACINE = pathlib.Path(__file__).resolve().parents[2]
EXEMPLES = RACINE / "examples"
BASES = {"BASEDAT", "BASEIND"}

# Dates in the page heads, run times and the clock in the console.
MASQUES = [
    (re.compile(rb"\d\d/\d\d/\d{4} \d\d:\d\d(:\d\d)?"), b"<date>"),
    (re.compile(rb"(Temps[^:\n]*:\s*)[-+0-9.Ee]+( ?s)"), rb"\1<t>\2"),
    (re.compile(rb"\d+(\.\d+)? ?(ms|secondes)\b"), b"<t>"),
]


def masquer(octets: bytes) -> bytes:
    for motif, remplacement in MASQUES:
        octets = motif.sub(remplacement, octets)
    return octets


def construire(rev: str) -> pathlib.Path:
    """Builds revision rev (release, no benchmarks) beside the tree; returns its qor."""
    arbre = RACINE / "build" / f"comparaison-{rev}"
    source = arbre / "source"
    if not source.exists():
        subprocess.run(["git", "-C", str(RACINE), "worktree", "add", "--detach", str(source), rev], check=True)
    sortie = arbre / "release"
    subprocess.run(["cmake", "-S", str(source), "-B", str(sortie), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DQOR_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(sortie), "--target", "qor"], check=True)
    return sortie / "bin" / "qor"


def executer(qor: pathlib.Path, exemple: pathlib.Path, dossier: pathlib.Path) -> dict[str, bytes]:
    """Runs one example in a fresh copy of the examples folder; the files it leaves."""
    shutil.copytree(EXEMPLES, dossier)
    avant = {p.name for p in dossier.iterdir()}
    env = dict(os.environ, LANG="C.UTF-8")
    env.pop("DISPLAY", None)
    r = subprocess.run([str(qor), exemple.name], cwd=dossier, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=600, env=env)
    sorties = {"(console)": r.stdout, "(erreurs)": r.stderr, "(code)": str(r.returncode).encode()}
    for p in sorted(dossier.rglob("*")):
        if p.is_file() and p.name not in BASES and (p.relative_to(dossier).parts[0] not in avant or p.name == exemple.name):
            sorties[str(p.relative_to(dossier))] = p.read_bytes()
    return sorties


def comparer(avant: pathlib.Path, apres: pathlib.Path, exemple: pathlib.Path) -> list[str]:
    with tempfile.TemporaryDirectory(prefix="qor-cmp-") as t:
        a = executer(avant, exemple, pathlib.Path(t) / "a")
        b = executer(apres, exemple, pathlib.Path(t) / "b")
    ecarts = []
    for nom in sorted(set(a) | set(b)):
        if nom not in a or nom not in b:
            ecarts.append(f"{exemple.name}: {nom} ecrit par une seule des deux versions")
            continue
        x, y = masquer(a[nom]), masquer(b[nom])
        if x != y:
            lignes = list(difflib.unified_diff(x.decode("latin-1").splitlines(), y.decode("latin-1").splitlines(),
                                               "avant", "apres", lineterm="", n=0))[:12]
            ecarts.append(f"{exemple.name}: {nom} differe\n  " + "\n  ".join(lignes))
    return ecarts


def main() -> int:
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--base", help="revision built aside as the version before")
    p.add_argument("--avant", type=pathlib.Path, help="qor binary before")
    p.add_argument("--apres", type=pathlib.Path, default=RACINE / "build" / "release" / "bin" / "qor")
    p.add_argument("--exemples", nargs="*", help="only these examples (names without .qor)")
    p.add_argument("-j", type=int, default=4)
    o = p.parse_args()
    if bool(o.base) == bool(o.avant):
        p.error("give --base REV or --avant BINAIRE")
    avant = construire(o.base) if o.base else o.avant
    exemples = sorted(EXEMPLES.glob("*.qor"))
    if o.exemples:
        exemples = [e for e in exemples if e.stem in o.exemples]
    with concurrent.futures.ThreadPoolExecutor(o.j) as pool:
        resultats = list(pool.map(lambda e: comparer(avant.resolve(), o.apres.resolve(), e), exemples))
    ecarts = [e for r in resultats for e in r]
    for e in ecarts:
        print(e)
    print(f"{len(exemples)} exemples : " + ("aucune difference" if not ecarts else f"{len(ecarts)} differences"))
    return 1 if ecarts else 0


if __name__ == "__main__":
    sys.exit(main())
