#!/usr/bin/env python3
"""Mutation runs of the shipped examples of one family of commands.

Each run takes one example, changes a few of its lines (a number replaced by
an extreme or a wrong value, a line dropped, doubled or cut short, two words
swapped) and runs the program on it in a scratch folder, with a time limit
and, under the sanitized build, a memory ceiling. A run is a finding when the
program reports a sanitizer error, ends by a signal or with a code other than
0, 1 or 2, passes its time limit, or writes a listing holding NaN or
Infinity. Findings are kept (data file, console) in the output folder.

    python3 tools/fuzz/muter_exemples.py build/test/bin/qor --minutes 30
    python3 tools/fuzz/muter_exemples.py build/test/bin/qor --famille feu --minutes 30
    python3 tools/fuzz/muter_exemples.py build/test/bin/qor --famille dessin --minutes 30

The families: "surcharges" (the moving-load examples, the default), "feu"
(the fire examples) and "dessin" (the examples that draw and save drawings,
run without a display).

Not part of the test suite: it runs for as long as it is asked to.
"""
import argparse
import collections
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The command words that make an example one of a family's.
FAMILLES = {
    "surcharges": ("TABLIER", "CONVOI", "SURCH", "REPARTIE", "REPARTIE2", "EUROCODE"),
    "feu": ("EXPOSITION", "INCEN", "TYPEACIER", "ARMATURES"),
    "dessin": ("DESSIN", "TRACEUR", "SAUVER"),
}
EXTREMES = ["0", "0.", "-1", "-1.", "1E308", "-1E308", "1E-300", "-1E-300", "1E20", "2147483648",
            "-2147483649", "4294967296", "1E-6", "99", "1000000", "3.4E38", "1E-45", "7", "0.5", "-0.5"]
NOMBRE = re.compile(r"(?<![A-Za-z_'])[-+]?(?:\d+\.?\d*|\.\d+)(?:[Ee][-+]?\d+)?")
# Not the fire listing's words for a lower face ("exposition inf").
LISTING_FAUX = re.compile(r"(?<!exposition )\b(?:NaN|nan|Infinity|-?inf)\b")
RAPPORT = re.compile(r"runtime error|AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|"
                     r"terminate called|Segmentation|hard rss limit")


def exemples(racine, mots):
    for p in sorted((racine / "examples").glob("*.qor")):
        t = p.read_text(encoding="utf-8", errors="replace")
        if any(re.search(r"^\s*" + m + r"\b", t, re.M | re.I) for m in mots):
            yield p, t.splitlines()


def muter(lignes, alea):
    lignes = list(lignes)
    for _ in range(alea.randint(1, 3)):
        # Mostly the lines that hold numbers, and their numbers.
        cibles = [i for i, l in enumerate(lignes) if NOMBRE.search(l) and not l.lstrip().upper().startswith("REM")]
        choix = alea.random()
        if choix < 0.65 and cibles:
            i = alea.choice(cibles)
            nombres = list(NOMBRE.finditer(lignes[i]))
            m = alea.choice(nombres)
            lignes[i] = lignes[i][:m.start()] + alea.choice(EXTREMES) + lignes[i][m.end():]
        elif choix < 0.75 and lignes:
            del lignes[alea.randrange(len(lignes))]
        elif choix < 0.85 and lignes:
            i = alea.randrange(len(lignes))
            lignes.insert(i, lignes[i])
        elif choix < 0.93 and lignes:
            i = alea.randrange(len(lignes))
            lignes[i] = lignes[i][:alea.randrange(len(lignes[i]) + 1)]
        elif lignes:
            i = alea.randrange(len(lignes))
            mots = lignes[i].split()
            if len(mots) >= 2:
                a, b = alea.sample(range(len(mots)), 2)
                mots[a], mots[b] = mots[b], mots[a]
                lignes[i] = " ".join(mots)
    return lignes


def executer(qor, texte, delai, rss_mo):
    d = Path(tempfile.mkdtemp(prefix="qor_mutation_"))
    try:
        (d / "donnees.qor").write_text(texte, encoding="utf-8")
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = "hard_rss_limit_mb=%d:detect_leaks=1:%s" % (rss_mo, env.get("ASAN_OPTIONS", ""))
        env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
        env.pop("DISPLAY", None)  # drawings go to their files, no window
        debut = time.monotonic()
        p = subprocess.Popen([qor, "donnees.qor"], cwd=d, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, env=env, start_new_session=True)
        try:
            sortie, _ = p.communicate(timeout=delai)
            rc = p.returncode
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            sortie, _ = p.communicate()
            rc = None
        duree = time.monotonic() - debut
        console = sortie.decode("utf-8", "replace")
        listing = ""
        for f in d.glob("*.lis"):
            listing += f.read_text(encoding="utf-8", errors="replace")
        if rc is None:
            genre = "blocage"
        elif RAPPORT.search(console):
            genre = "rapport"
        elif rc < 0 or rc not in (0, 1, 2):
            genre = "signal %s" % rc
        elif LISTING_FAUX.search(listing):
            genre = "NaN"
        else:
            genre = "ok %d" % rc
        return genre, duree, console
    finally:
        shutil.rmtree(d, ignore_errors=True)


def sanitise(qor):
    """True when the program is built with AddressSanitizer (it links its runtime)."""
    try:
        r = subprocess.run(["ldd", qor], capture_output=True, text=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return "libasan" in r.stdout


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("qor")
    a.add_argument("--minutes", type=float, default=30)
    a.add_argument("--graine", type=int, default=1)
    a.add_argument("--taches", type=int, default=2)
    a.add_argument("--delai", type=float, default=None,
                   help="seconds before a run counts as a hang (60; 600 for a sanitized build, which runs the "
                        "heaviest admitted fire sections about 17 times slower than the 20-30 s of the release one)")
    a.add_argument("--rss", type=int, default=3000, help="memory ceiling of a run, MiB (sanitized build)")
    a.add_argument("--sortie", default="mutations")
    a.add_argument("--famille", default="surcharges", choices=sorted(FAMILLES), help="the examples mutated")
    a.add_argument("--exemples", default="", help="only the examples whose name holds one of these words (comma)")
    o = a.parse_args()
    racine = Path(__file__).resolve().parents[2]
    qor = str(Path(o.qor).resolve())
    if o.delai is None:
        o.delai = 600 if sanitise(qor) else 60
    mots = [m for m in o.exemples.split(",") if m]
    sources = [e for e in exemples(racine, FAMILLES[o.famille]) if not mots or any(m in e[0].name for m in mots)]
    if not sources:
        sys.exit("aucun exemple de la famille " + o.famille)
    sortie = Path(o.sortie)
    sortie.mkdir(parents=True, exist_ok=True)
    alea = random.Random(o.graine)
    fin = time.monotonic() + 60 * o.minutes
    comptes = collections.Counter()
    par_exemple = collections.Counter()
    plus_long = 0.0
    n = 0
    with concurrent.futures.ThreadPoolExecutor(o.taches) as pool:
        en_cours = {}
        while True:
            while len(en_cours) < o.taches and time.monotonic() < fin:
                chemin, lignes = alea.choice(sources)
                texte = "\n".join(muter(lignes, alea)) + "\n"
                en_cours[pool.submit(executer, qor, texte, o.delai, o.rss)] = (chemin.name, texte)
            if not en_cours:
                break
            faits, _ = concurrent.futures.wait(en_cours, return_when=concurrent.futures.FIRST_COMPLETED)
            for f in faits:
                nom, texte = en_cours.pop(f)
                genre, duree, console = f.result()
                n += 1
                plus_long = max(plus_long, duree)
                comptes[genre.split()[0] if genre.startswith("ok") else genre] += 1
                par_exemple[(nom, "ok" if genre.startswith("ok") else "constat")] += 1
                if not genre.startswith("ok"):
                    base = sortie / ("%05d_%s_%s" % (n, genre.replace(" ", "_"), nom))
                    base.with_suffix(".qor").write_text(texte, encoding="utf-8")
                    base.with_suffix(".console").write_text(console, encoding="utf-8")
                    print("%s : %s" % (genre, base.with_suffix(".qor")), flush=True)
    print("executions %d, plus longue %.1f s, %s" % (n, plus_long, dict(comptes)), flush=True)
    for (nom, genre), k in sorted(par_exemple.items()):
        print("  %s : %s %d" % (nom, genre, k), flush=True)
    return 0 if set(comptes) <= {"ok"} else 1


if __name__ == "__main__":
    sys.exit(main())
