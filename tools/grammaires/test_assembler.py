"""The grammar assembler on small sources written for the case: the codes each
notation gives (worked out by hand from the interpreter's codes), and the
sources it refuses (run by CTest)."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assembler as A  # noqa: E402

MOTS = {'MOT_NOEUD': 6, 'MOT_TOUT': 11, 'MOT_X': 13, 'MOT_Y': 14, 'MOT_BARRE': 20}
TETE = 'module ESSAI_MOD\ndossier Essai\n'
BORNES = {'ICLE': 10, 'X': 8}  # small decoder tables, so the bounds show


def lire(texte):
    return A.Lecteur(TETE + texte, MOTS, 'essai', BORNES).lire()[2]


def assembler(texte):
    """{grammar: (sequence starts, codes, label positions)}."""
    out = {}
    for g in lire(texte):
        pt, codes = A.assembler(g)
        out[g.nom] = (pt, codes, g.etiquettes)
    return out


class Codes(unittest.TestCase):
    def test_choix_cas_et_etiquettes(self):
        pt, codes, et = assembler('''
grammaire G
cas FIN 1
cas SYNTAXE 2
sequence SYNTAXE
DEBUT:
  X 1 1
  [ MOT_NOEUD UNE : ICLE 3 MOT_NOEUD VA @DEBUT
  | FDL : CAS FIN
  ]
''')['G']
        # -2 1 1 | -8 2 7: (6 -16 -1 3 6 -6 1) (-10 -9 1 0 0 0 0) | -15 2
        self.assertEqual(codes, [-2, 1, 1, -8, 2, 7, 6, -16, -1, 3, 6, -6, 1, -10, -9, 1, 0, 0, 0, 0, -15, 2])
        self.assertEqual(pt, [1, 23])
        self.assertEqual(et, {'DEBUT': 1})

    def test_drapeau_a_la_fin_de_l_alternative(self):
        _, codes, _ = assembler('''
grammaire G
cas FIN 1
sequence -
  [ MOT_X MSG 7 3 : X M7+2 1 VA @A | FDL : CAS FIN ]
A:
  LIRE CAS FIN
''')['G']
        # width: the longest alternative (9 codes: 13 -12 -7, -2 -7 2 1, -6 A) and
        # the flag, written last; A after the 23 codes of the choice
        self.assertEqual(codes, [-8, 2, 10, 13, -12, -7, -2, -7, 2, 1, -6, 24, 3, -10, -9, 1, 0, 0, 0, 0, 0, 0, 0,
                                 -8, 0, 1, -9, 1])

    def test_sequences_placees_longueur_zeros_et_macros(self):
        pt, codes, et = assembler('''
grammaire G
longueur 50
zeros 2
cas FIN 1
cas S 2
sequence S
  NOMBRE 4 CAS FIN
sequence S en 20
SUITE:
  OBJETS @SUITE CAS FIN
  RENDRE*2
''')['G']
        premiere = [-8, 1, 6, -2, -2, 4, 1, -6, 12, -15, 2,  # NOMBRE 4: after it, position 12
                    -9, 1,
                    0, 0, 0, 0, -15, 2]                      # padded up to the next sequence at 20
        objets = [-8, 3, 4, -10, -6, 20, 0, -3, -3, -6, 20, 11, -6, 37, 0,  # an empty line, a list, TOUT
                  -9, 1,
                  -1, 1, 1, -6, 20]                          # TOUT (37): ICLE 1 1, then SUITE
        seconde = objets + [-13, -13] + [0] * 5 + [-15, 2]   # padded to the length 50
        self.assertEqual(codes, premiere + seconde + [0, 0])
        self.assertEqual(pt, [1, 20, 51])
        self.assertEqual(et['SUITE'], 20)


class Slots(unittest.TestCase):
    SOURCE = '''
grammaire G
cas FIN 1
cas S 2
entier GENRE 3
reel COTE 8
reel VALEURS 2 4
sequence S
  [ MOT_X : ICLE GENRE MOT_X X VALEURS 4 VA @A
  | MOT_Y : ICLE GENRE 2 VA @A
  ]
A:
  NOMBRE COTE CAS FIN
'''

    def test_un_nom_vaut_son_numero(self):
        # The same source with the numbers written: the same codes.
        chiffres = self.SOURCE.replace('ICLE GENRE', 'ICLE 3').replace('X VALEURS', 'X 2').replace(
            'NOMBRE COTE', 'NOMBRE 8')
        _, codes, _ = assembler(self.SOURCE)['G']
        self.assertEqual(codes, assembler(chiffres)['G'][1])
        # -8 2 9: (13 -1 3 13 -2 2 4 -6 A) (14 -1 3 2 -6 A 0 0 0); A = 22, NOMBRE 8 there
        self.assertEqual(codes[:24], [-8, 2, 9, 13, -1, 3, 13, -2, 2, 4, -6, 22, 14, -1, 3, 2, -6, 22, 0, 0, 0,
                                      -8, 1, 6])
        self.assertEqual(codes[24:28], [-2, -2, 8, 1])  # its guard NB, then X 8 1
        self.assertEqual(lire(self.SOURCE)[0].slots,
                         {('ICLE', 'GENRE'): (3, 1), ('X', 'COTE'): (8, 1), ('X', 'VALEURS'): (2, 4)})

    def test_un_nom_par_genre(self):
        # The same name for an integer and a real slot: each step takes its kind's.
        _, codes, _ = assembler('grammaire G\ncas F 1\nentier E 4\nreel E 6\nsequence -\n'
                                '  ICLE E 1 X E 1 CAS F\n')['G']
        self.assertEqual(codes, [-1, 4, 1, -2, 6, 1, -9, 1])

    def test_constantes_dans_l_entete(self):
        with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False, encoding='utf-8') as f:
            f.write(TETE + self.SOURCE)
        try:
            sortie = A.generer(f.name, MOTS)
        finally:
            os.unlink(f.name)
        hpp = next(t for c, t in sortie.items() if c.endswith('.hpp'))
        self.assertIn('inline constexpr int G_ICLE_GENRE = 3;\n'
                      'inline constexpr int G_X_COTE = 8;\n'
                      'inline constexpr int G_X_VALEURS = 2;\n', hpp)


class Refus(unittest.TestCase):
    CAS = {
        'etiquette inconnue': 'grammaire G\ncas F 1\nsequence -\n  VA @NULLE_PART\n',
        'cas inconnu': 'grammaire G\nsequence -\n  CAS AUCUN\n',
        'mot-cle inconnu': 'grammaire G\ncas F 1\nsequence -\n  MOT_INCONNU CAS F\n',
        'alternative sans fin': 'grammaire G\ncas F 1\nsequence -\n  [ MOT_X : X 1 1 ] CAS F\n',
        'erreur d une autre sequence': 'grammaire G\ncas F 1\ncas S 2\nsequence F\n  ERREUR S\n',
        'sequence placee trop tot': 'grammaire G\ncas F 1\nsequence -\n  CAS F CAS F\nsequence - en 3\n  CAS F\n',
        'table trop longue': 'grammaire G\nlongueur 3\ncas F 1\nsequence -\n  CAS F CAS F\n',
        'rearmer sans choix': 'grammaire G\ncas F 1\nsequence -\n  REARMER CAS F\n',
        'msg sur un nombre': 'grammaire G\ncas F 1\nsequence -\n  [ NB MSG 7 1 : CAS F ]\n',
        'etiquette deux fois': 'grammaire G\ncas F 1\nsequence -\nA:\n  CAS F\nA:\n  CAS F\n',
        'slot nomme deux fois': 'grammaire G\nentier A 1\nentier A 2\n',
        'slot entier hors table': 'grammaire G\nentier A 11\n',
        'suite de slots hors table': 'grammaire G\nreel A 6 4\n',
        'slot zero': 'grammaire G\nreel A 0\n',
        'slot inconnu': 'grammaire G\ncas F 1\nsequence -\n  ICLE NULLE 1 CAS F\n',
        'slot reel pour un entier': 'grammaire G\ncas F 1\nreel A 2\nsequence -\n  ICLE A 1 CAS F\n',
        'slot nomme comme un operande': 'grammaire G\nentier M7 2\n',
    }

    def test_refus(self):
        for nom, texte in self.CAS.items():
            with self.subTest(nom):
                with self.assertRaises(A.Erreur):
                    assembler(texte)


if __name__ == '__main__':
    unittest.main()
