#!/usr/bin/env python3
"""Checks of the manual's runner on small listings: the values it reads,
the rounding it grants, the headers it refuses."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import manuel  # noqa: E402

LISTING = """\
 QOR                                               PROGRAMME QOR Version 24.0                      31/12/2026 01:43  - Page    1
 --- RESULTATS DU CHARGEMENT :        1 ---

 Titre : premier listage

    Appui    Noeud        Fx          Fy          Mz
          1          1      0.0000      111.00      0.0000
 --- RESULTATS DU CHARGEMENT :        1 ---

 Titre : poids propre

    Noeud        Dx          Dy          Rz
          1      0.0000     -.27511E-09 -.24454E-03

    Appui    Noeud        Fx          Fy          Mz
          1          1      0.0000      1125.0      0.0000
          2          2      0.0000      3750.0      0.0000
 --- RESULTATS DE L'ENVELOPPE :        1 ---

 ==> Resultats concomitants des extrema de l'effort Mz
    Barre   Abscisse      N            Ty           Mz
          1      0.000 Min   0.0000       1350.0       0.0000
                       Max   0.0000       1125.0       0.0000
          1      7.500 Min   0.0000      0.29531E-04  -5062.5
                       Max   0.0000      0.24609E-04  -4218.8
 QOR                                               PROGRAMME QOR Version 24.0                      31/12/2026 01:43  - Page    3
                                   Barre speciale sur deux travees
 Valeurs dans les unites des donnees, sauf unite indiquee
 --- RESULTATS DE L'ENVELOPPE :        1 ---   (suite)

    Barre   Abscisse      N            Ty           Mz
          2     20.000 Min   0.0000      -1125.0       0.0000
                       Max   0.0000      -1126.0       1.0000
 --- RESULTATS DE LA SURCHARGE :        1 ---
 ==> Extrema de chaque composante des reactions, chacun pour lui-meme (valeurs non concomitantes)
    Appui    Noeud        Fx          Fy          Mz
          1          1 Min  0.0000     -10.866      0.0000
                       Max  0.0000      77.533      0.0000
 --- RESULTATS DU PHASAGE :        3 ---

 Titre : cable filant 3

  Cable       X           Y           Z          Tension      Var.Tension
      3    0.0000        0.0000        0.0000        1323.9       -164.14
      3    10.007      -0.49965        0.0000        1387.0       -100.98
 --- RESULTATS DU MODE CRITIQUE :        1 ---

  Coeff critique (val propre)  :   0.82736
 --- RESULTATS REPONSE SPECTRALE :       11 ---

   Barre  Abscisse       N           Ty           Tz           Mx           My           Mz
        11   0.000        1068.        0.000        5137.        0.000       0.2355E+05    0.000
   Appui      Rx           Ry           Rz           Mx           My           Mz
         3    5137.        0.000        1068.        0.000       0.2355E+05    0.000
 --- RESULTATS DE L HISTORIQUE :        1 --- Vehicule

  Noeud :        11
     Temps                         DX           DY           RZ
    0.0000                      0.0000       0.0000       0.0000
   0.10000E-01                  0.0000      0.34253E-07 -0.48829E-08
   0.20000E-01                  0.0000     -0.50000E-06 -0.16835E-08
           Sollicitation  :  K*U
  Barre :         1
         Temps   Abscisse          N            Ty           Mz
    0.0000        2.0000             0.0000       0.0000       0.0000
   0.10000E-01    2.0000             0.0000      0.73597     -3.5
 QOR                                               PROGRAMME QOR Version 24.0                      31/12/2026 01:43  - Page    4
                                   Barre speciale sur deux travees
 Valeurs dans les unites des donnees, sauf unite indiquee
 --- RESULTATS DE L HISTORIQUE :        1 --- Vehicule   (suite)
   0.20000E-01    2.0000             0.0000      0.73597     -4.5
"""


class Lecture(unittest.TestCase):
    def setUp(self):
        self.blocs = manuel.lire_listing(LISTING)

    def test_valeurs_des_tables(self):
        cas = [
            (["CHARG", "1", "NOEUD", "1", "RZ"], "-.24454E-03"),
            (["CHARG", "1", "APPUI", "2", "FY"], "3750.0"),   # the last listing of a block
            (["CHARG", "1", "NOEUD", "1", "RZ"], "-.24454E-03"),
            (["CHARG", "1", "APPUI", "1", "FY"], "1125.0"),
            (["CHARG", "1", "LISTE", "1", "APPUI", "1", "FY"], "111.00"),  # the first listing
            (["ENV", "1", "BARRE", "1", "X", "7.5", "MZ", "MIN"], "-5062.5"),
            (["ENV", "1", "BARRE", "1", "X", "7.5", "MZ", "MAX"], "-4218.8"),
            (["ENV", "1", "BARRE", "2", "X", "20", "TY", "MAX"], "-1126.0"),  # on the page "(suite)"
            (["SURCH", "1", "APPUI", "1", "FY", "MAX"], "77.533"),
            (["SURCH", "1", "APPUI", "1", "FY", "MIN"], "-10.866"),
            (["FLAMB", "1", "Coeff critique"], "0.82736"),
            (["PHASAGE", "3", "CABLE", "3", "X", "10.007", "TENSION"], "1387.0"),
            (["PHASAGE", "3", "CABLE", "3", "X", "0", "VAR.TENSION"], "-164.14"),
            (["SPECT", "11", "BARRE", "11", "X", "0", "MY"], "0.2355E+05"),
            (["SPECT", "11", "APPUI", "3", "RZ"], "1068."),
            (["HISTO", "1", "NOEUD", "11", "DY", "MAXABS"], "-0.50000E-06"),
            (["HISTO", "1", "NOEUD", "11", "DY", "MAX"], "0.34253E-07"),
            (["HISTO", "1", "NOEUD", "11", "DY", "TEMPS", "0.01"], "0.34253E-07"),
            (["HISTO", "1", "BARRE", "1", "X", "2", "MZ", "MIN", "SOLL", "K*U"], "-4.5"),  # on the next page
        ]
        for lieu, attendu in cas:
            with self.subTest(lieu=lieu):
                self.assertEqual(manuel.trouver(self.blocs, lieu, "essai"), attendu)

    def test_valeurs_absentes(self):
        for lieu in (["CHARG", "2", "NOEUD", "1", "DY"], ["CHARG", "1", "NOEUD", "9", "DY"],
                     ["CHARG", "1", "LISTE", "1", "NOEUD", "1", "DY"], ["CHARG", "1", "LISTE", "3", "NOEUD", "1", "DY"],
                     ["ENV", "1", "BARRE", "1", "X", "5", "MZ", "MIN"], ["FLAMB", "1", "Frequence"]):
            with self.subTest(lieu=lieu):
                with self.assertRaises(LookupError):
                    manuel.trouver(self.blocs, lieu, "essai")

    def test_arrondi_du_listing(self):
        for texte, demi in (("1125.0", 0.05), ("-.24454E-03", 0.5e-8), ("0.2355E+05", 5.0), ("1068.", 0.5),
                            ("12", 0.5)):
            with self.subTest(texte=texte):
                self.assertAlmostEqual(manuel.demi_chiffre(texte), demi, delta=demi * 1e-9)


ENTETE = """REM Console
REM @genre      statique
REM @aspects    liberations
REM @source     RDM
REM @soit       P = 10.
REM @valeur     CHARG 1 NOEUD 2 DY = -P*2 ± 0.5 %
REM @valeur     MODE 1 NOEUD 2 DY ABS = 3 ± 1e-3
STRUCTURE 2 1 1
OPTIONS PLAN
"""


class Messages(unittest.TestCase):
    def test_un_extrait_et_les_champs_du_message(self):
        texte = "erreur : barre :{P10} speciale active, {T} impossible"
        for extrait, dedans in (("speciale active, calcul charge fixe impossible", True),
                                ("barre :         2 speciale", True),
                                ("erreur : barre", True),
                                ("speciale inactive", False),
                                ("impossible, calcul", False)):
            with self.subTest(extrait=extrait):
                self.assertEqual(manuel.dans_le_message(extrait, texte), dedans)


class Entetes(unittest.TestCase):
    def ecrire(self, texte):
        d = tempfile.mkdtemp()
        p = Path(d) / "essai.qor"
        p.write_text(texte)
        return p

    def test_une_entete_lue(self):
        cas = manuel.lire_cas(self.ecrire(ENTETE + "ARTICULATION\n"))
        self.assertEqual(cas.genre, "statique")
        self.assertEqual(cas.aspects, ["plan", "liberations"])
        v = cas.valeurs[0]
        self.assertEqual(v.reference, -20.0)
        self.assertTrue(v.relative)
        self.assertAlmostEqual(v.tolerance, 0.005)
        self.assertFalse(v.signe_libre)
        self.assertTrue(cas.valeurs[1].signe_libre)
        self.assertEqual(manuel.verifier_entete(cas, {}), [])

    def test_entetes_refusees(self):
        cas = [
            (ENTETE, "aspect 'liberations' sans les mots"),  # no ARTICULATION in the data
            (ENTETE.replace("statique", "statik") + "ARTICULATION\n", "genre inconnu"),
            (ENTETE.replace("REM @source     RDM\n", "") + "ARTICULATION\n", "pas de @source"),
            (ENTETE + "ARTICULATION\nREM @refus 1200 'texte que le message n''a pas'\n", "n'est pas un texte"),
        ]
        for texte, faute in cas:
            with self.subTest(faute=faute):
                fautes = manuel.verifier_entete(manuel.lire_cas(self.ecrire(texte)), {})
                self.assertTrue(any(faute in f for f in fautes), fautes)
        for texte in (ENTETE.replace("± 0.5 %", ""), ENTETE.replace("= -P*2", "= -Q*2")):
            with self.subTest(texte=texte):
                with self.assertRaises(manuel.ErreurEntete):
                    manuel.lire_cas(self.ecrire(texte))


if __name__ == "__main__":
    unittest.main()
