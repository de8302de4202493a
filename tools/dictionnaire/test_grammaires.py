"""Forms read from small grammar tables written for the case, each with the form a
reader of the table expects (run by CTest)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grammaires as G  # noqa: E402

MOTS = {11: 'TOUT', 13: 'X', 15: 'Z', 20: 'BARRE', 23: 'APPUI', 6: 'NOEUD', 24: 'DX', 25: 'DY', 381: 'ANGLE'}


def nommer(s):
    if s[0] == 'mot':
        return MOTS[s[1]]
    if s[0] == 'nb':
        return f'<{s[1]}:{s[2]}>'
    if s[0] == 'liste':
        return f'<l{s[1]}>'
    return '↵'


def mots(e, acc):
    if e is None or not isinstance(e, tuple):
        return acc
    if e[0] == 'mot':
        acc.add(e)
    elif e[0] in ('seq', 'alt'):
        for x in e[1]:
            mots(x, acc)
    elif e[0] in ('rep', 'rep1'):
        mots(e[1], acc)
    return acc


# Lines of data: a list, then up to two numbers, or X and Z each with one number,
# once each, in any order (Z only where TDM_ITDIM(6) is not 0); an empty line asks
# for the next one; a line that starts otherwise ends the command (case 2).
LIGNES = [
    -8, 2, 3, -3, -6, 15, -10, -6, 12, -9, 2,                          # 1
    -11, -6, 1,                                                        # 12
    -3, -8, 2, 3, -2, -6, 33, -1, -6, 44, -8, 1, 3, -10, -9, 1, -15, 3,  # 15
    -2, 1, 2, -8, 1, 3, -10, -9, 1, -15, 3,                            # 33
    -7, 4, -8, 2, 11,                                                  # 44, the choice at 46
    13, -12, -4, -16, -2, -4, 0, 1, -6, 46, 1,
    15, -12, -6, -16, -2, -6, 0, 1, -6, 46, 2,
    -8, 1, 3, -10, -9, 1, -15, 3,
]

# TOUT alone, or groups of BARRE or APPUI, each followed by TOUT or a list; the
# word after a group is looked at and given back (-9) for the next group.
GROUPES = [
    -8, 1, 3, 11, -9, 1,                               # 1: TOUT: case 1
    -8, 2, 3, 20, -6, 18, 23, -6, 18, -9, 4,           # 7: a group, or the end (case 4)
    -8, 2, 4, 11, -6, 31, 0, -3, -3, -6, 31, -15, 5,   # 18: TOUT or a list
    -8, 3, 3, 20, -9, 2, 23, -9, 2, -10, -9, 2, -15, 5,  # 31: what follows: case 2
]

# Support lines: a list, then NOEUD <list> and ANGLE <number> in any order over
# three states (none given; after NOEUD; after ANGLE), then DX or DY and the end of
# the line; a line that does not start with a list ends the command (case 9).
OPTIONS = [
    -8, 2, 3, -3, -6, 12, -10, -6, 1, -9, 9,               # 1
    -3,                                                    # 12
    -8, 3, 3, 6, -6, 27, 381, -6, 39, -10, -6, 13, -6, 53,   # 13: none given
    -3, -8, 2, 3, 381, -6, 39, -10, -6, 28, -6, 53,        # 27: after NOEUD (choice at 28)
    -2, 2, 1, -8, 2, 3, 6, -6, 27, -10, -6, 42, -6, 53,    # 39: after ANGLE (choice at 42)
    -8, 2, 3, 24, -6, 64, 25, -6, 64, -9, 2,               # 53: the kind, or none (case 2)
    -8, 1, 3, -10, -9, 1, -15, 3,                          # 64: the end of the line
]


class Formes(unittest.TestCase):
    def test_lignes_de_donnees(self):
        e, _ = G.formes(LIGNES, {1: [1], 2: [], 3: None}, 'essai')
        self.assertEqual(G.texte(e, nommer), '{ <l1> ( <1:2> | { ( X <T4:1> | Z <T6:1> ) } ) }')

    def test_mots_une_fois_et_types_de_probleme(self):
        e, _ = G.formes(LIGNES, {1: [1], 2: [], 3: None}, 'essai')
        self.assertEqual(mots(e, set()), {('mot', 13, True, 4), ('mot', 15, True, 6)})
        self.assertEqual(G.types_ou(4), (210, 220, 310))
        self.assertEqual(G.types_ou(6), (310,))

    def test_groupes_repetes(self):
        e, _ = G.formes(GROUPES, {1: 'fin+', 2: [7], 4: [], 5: None}, 'essai')
        self.assertEqual(G.texte(e, nommer), '( TOUT | { ( BARRE | APPUI ) ( TOUT | <l1> ) } )')

    def test_cas_sans_suite_et_erreurs(self):
        t = [-8, 1, 3, 11, -9, 1, -15, 3]
        with self.assertRaises(G.ErreurGrammaire):
            G.formes(t, {3: None}, 'essai')  # case 1 has no continuation
        # -9 gives TOUT back: the next command reads it, unless the handler takes it.
        e, d = G.formes(t, {1: [], 3: None}, 'essai')
        self.assertEqual(G.texte(e, nommer), '')
        e, d = G.formes(t, {1: 'fin+', 3: None}, 'essai')
        self.assertEqual(G.texte(e, nommer), 'TOUT')  # the syntax error is no form
        self.assertEqual(d.cas_vus, {1, 3})

    def test_options_dans_un_ordre_quelconque(self):
        e, _ = G.formes(OPTIONS, {1: [1], 2: [1], 3: None, 9: []}, 'essai')
        self.assertEqual(G.texte(e, nommer), '{ <l1> { ( NOEUD <l2> | ANGLE <2:1> ) } [ DX | DY ] }')


if __name__ == '__main__':
    unittest.main()
