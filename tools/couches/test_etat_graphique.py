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
    ('pointers to functions', 'namespace A {\nvoid (*ARRET)() = nullptr;\nvoid f(void (*g)(int), int n);\n'
     'void h(void (*p)(float x, float y));\n}\n', ['ARRET']),
    # Variables declared through a macro of the file.
    ('a macro with parameters', '#define ETAT(nom) int nom = 0;\nnamespace A {\nETAT(COMPTE)\n}\n', ['COMPTE']),
    ('a macro without', '#define ETAT_GLOBAL int ETAT = 0\nnamespace A {\nETAT_GLOBAL;\n}\n', ['ETAT']),
    ('a static through a macro', '#define DECLARER(T, nom) \\\n  static T nom\nvoid f() {\n  DECLARER(int, n);\n}\n',
     ['n']),
    ('a pasted name', '#define CHAMP(n) double CHAMP_##n = 0;\nnamespace A {\nCHAMP(X)\n}\n', ['CHAMP_X']),
    ('a constant through a macro', '#define CONSTANTE(nom) constexpr int nom = 1;\nnamespace A {\nCONSTANTE(N)\n}\n',
     []),
    ('a macro that makes a function', '#define FONCTION(nom) void nom(int a) { static_cast<void>(a); }\n'
     'namespace A {\nFONCTION(g)\n}\n', []),
]

# The list of a library's variables: (case, file text, list lines, refused).
CAS_LISTE = [
    ('the list holds them all', 'namespace A {\nint N = 0;\nint M = 0;\n}\n', ['N', 'M'], []),
    ('a new variable', 'namespace A {\nint N = 0;\nint M = 0;\n}\n', ['N'], ['M']),
    ('a variable gone stays listed', 'namespace A {\nint N = 0;\n}\n', ['N', 'M'], ['M']),
]


def refuses(texte, liste=None):
    with tempfile.TemporaryDirectory() as dossier:
        with open(os.path.join(dossier, 'A.cpp'), 'w', encoding='utf-8') as f:
            f.write(texte)
        options = []
        if liste is not None:
            fichier = os.path.relpath(os.path.join(dossier, 'A.cpp'), os.path.join(os.path.dirname(VERIFIER), '..', '..'))
            with open(os.path.join(dossier, 'liste.txt'), 'w', encoding='utf-8') as f:
                f.write('# a comment\n' + ''.join(f'{fichier} {n}\n' for n in liste))
            options = ['--liste', os.path.join(dossier, 'liste.txt')]
        r = subprocess.run([sys.executable, VERIFIER, dossier] + options, capture_output=True, text=True)
        noms = [l.split(' : ', 1)[1].split(' ', 1)[0] for l in r.stderr.splitlines() if ' : ' in l]
        return noms, r.returncode


def main():
    fautes = []
    for nom, texte, attendus in CAS:
        noms, rc = refuses(texte)
        if noms != attendus or (rc != 0) != bool(attendus):
            fautes.append(f'{nom}: refused {noms} (exit {rc}), expected {attendus}')
    for nom, texte, liste, attendus in CAS_LISTE:
        noms, rc = refuses(texte, liste)
        if noms != attendus or (rc != 0) != bool(attendus):
            fautes.append(f'{nom}: refused {noms} (exit {rc}), expected {attendus}')
    for f in fautes:
        print('etat_graphique (essai) : ' + f, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
