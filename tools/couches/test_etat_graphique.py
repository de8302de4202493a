#!/usr/bin/env python3
"""Cases of the drawing-state checker: each writes one small source file in
a folder of its own and says which variables the checker must refuse.

    python3 tools/couches/test_etat_graphique.py      exit 0 when every case holds
"""
import os
import subprocess
import sys
import tempfile

VERIFIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'etat_graphique.py')

CAS = [  # (name, file text, names refused)
    ('variable of a namespace', 'namespace A {\nint N = 0;\n}\n', ['N']),
    ('several declarators', 'namespace A {\ndouble X = 0, Y = 1;\nstd::array<int, 2> T{};\n}\n', ['X', 'Y', 'T']),
    ('unnamed namespace', 'namespace A {\nnamespace {\nstd::string TRAVAIL(23, \' \');\n}\n}\n', ['TRAVAIL']),
    ('extern in a header', '#pragma once\nnamespace A {\nextern int DS1_ETAT;\n}\n', ['DS1_ETAT']),
    ('static inside a function', 'void f() {\n  static std::string champ;\n  int local = 0;\n}\n', ['champ']),
    ('static member of a class', 'struct C {\n  static int compte;\n  int membre = 0;\n  static void g();\n};\n',
     ['compte']),
    ('constants', 'namespace A {\nconst int N = 3;\nconstexpr double PI = 3.14;\n'
     'constexpr std::array<std::int16_t, 3> PT = {1, 2, 3};\nstatic const char* const NOM = "x";\n}\n', []),
    ('functions and types', 'namespace A {\nint f(int a);\nstd::function<void(int)> g();\nstruct E {\n  int n = 0;\n};\n'
     'enum class K : int { UN = 1 };\nusing T = std::array<int, 2>;\nvoid h() {\n  int n = 0;\n}\n}\n', []),
    ('a lambda in a constant', 'namespace A {\nconst std::array<int, 3> T = [] {\n  std::array<int, 3> t{};\n'
     '  return t;\n}();\n}\n', []),
    ('comments and strings', 'namespace A {\n// int N = 0;\nconst char* const T = "int M = 0;";\n}\n', []),
    ('the system environment', 'extern char** environ;\n', []),
]


def refuses(texte):
    with tempfile.TemporaryDirectory() as dossier:
        with open(os.path.join(dossier, 'A.cpp'), 'w', encoding='utf-8') as f:
            f.write(texte)
        r = subprocess.run([sys.executable, VERIFIER, dossier], capture_output=True, text=True)
        noms = [l.split(' : ', 1)[1].split(' ', 1)[0] for l in r.stderr.splitlines() if ' : ' in l]
        return noms, r.returncode


def main():
    fautes = []
    for nom, texte, attendus in CAS:
        noms, rc = refuses(texte)
        if noms != attendus or (rc != 0) != bool(attendus):
            fautes.append(f'{nom}: refused {noms} (exit {rc}), expected {attendus}')
    for f in fautes:
        print('etat_graphique (essai) : ' + f, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
