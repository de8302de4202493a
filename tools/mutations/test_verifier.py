#!/usr/bin/env python3
"""Cases of the fault table's checks on a small tree: a source file, a test
program that lists its tests, and a table of one row; each case says
whether the row still applies. Then the rows chosen by --depuis in a git
checkout where one line changed.

    python3 tools/mutations/test_verifier.py      exit 0 when every case holds
"""
import os
import pathlib
import stat
import subprocess
import sys
import tempfile

VERIFIER = pathlib.Path(__file__).with_name("verifier.py")
SOURCE = "int f(int a) {\n  return a + 1;\n}\nint g(int a) {\n  return a * 2;\n}\nint h() { return 0; }\nint k() { return 0; }\n"
LISTE = "Calcul.\n  Somme\n  Produit\nTable/Cas.\n  Ligne/0  # GetParam() = 1\n"

CAS = [  # (case, row's text, program, filter, applies)
    ("the row applies", "return a + 1;", "test_A", "Calcul.*", True),
    ("several patterns and a negative part", "return a * 2;", "test_A", "Calcul.Somme:Table/Cas.*-Calcul.Produit", True),
    ("the text is gone", "return a - 1;", "test_A", "Calcul.*", False),
    ("the text stands twice", "return 0;", "test_A", "Calcul.*", False),
    ("no such program", "return a + 1;", "test_B", "Calcul.*", False),
    ("caught through the program", "return a + 1;", "test_A+qor", "Calcul.*", True),
    ("through the program, no such test program", "return a + 1;", "test_B+qor", "Calcul.*", False),
    ("a pattern names no test", "return a + 1;", "test_A", "Calcul.Somme:Renomme.*", False),
    ("a renamed test", "return a + 1;", "test_A", "Calcul.Difference", False),
]


def arbre(racine):
    (racine / "src").mkdir()
    (racine / "src" / "A.cpp").write_text(SOURCE, encoding="utf-8")
    binaires = racine / "build" / "bin"
    binaires.mkdir(parents=True)
    programme = binaires / "test_A"
    programme.write_text("#!/bin/sh\ncat <<'FIN'\n" + LISTE + "FIN\n", encoding="utf-8")
    programme.chmod(programme.stat().st_mode | stat.S_IXUSR)


def verifier(racine, lignes, *options):
    table = racine / "fautes.txt"
    table.write_text("# table\n" + "".join(lignes), encoding="utf-8")
    return subprocess.run([sys.executable, str(VERIFIER), "--racine", str(racine), "--table", str(table),
                           "--build", str(racine / "build"), *options], capture_output=True, text=True)


def main():
    fautes = []
    with tempfile.TemporaryDirectory() as d:
        racine = pathlib.Path(d)
        arbre(racine)
        for nom, texte, programme, filtre, applique in CAS:
            r = verifier(racine, [f"src/A.cpp | {texte} | x | {programme} | {filtre}\n"], "--applicables")
            if (r.returncode == 0) != applique:
                fautes.append(f"{nom}: exit {r.returncode}, {'applies' if applique else 'refused'} expected "
                              f"({r.stderr.strip()})")
        # --depuis: only the row whose line changed since the commit.
        git = ["git", "-C", d, "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "src"], check=True)
        subprocess.run(git + ["commit", "-qm", "depart"], check=True)
        (racine / "src" / "A.cpp").write_text(SOURCE.replace("a * 2", "a * 3"), encoding="utf-8")
        lignes = ["src/A.cpp | return a + 1; | x | test_A | Calcul.*\n",
                  "src/A.cpp | return a * 3; | x | test_A | Calcul.*\n"]
        r = verifier(racine, lignes, "--depuis", "HEAD", "--montrer")
        choisis = [l.split()[0] for l in r.stdout.splitlines()]
        if choisis != ["fautes.txt:3"]:
            fautes.append(f"--depuis HEAD chose {choisis}, expected the changed line's row fautes.txt:3")
    for f in fautes:
        print("fautes (essai) : " + f, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
