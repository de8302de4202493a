#!/usr/bin/env python3
"""Checks of the twins tool on small data files: its reading of the command
language, the twins it writes (bars cut, mirrored, renumbered, retyped) and
the way it compares listings."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import jumeaux as J  # noqa: E402


def etude(texte: str) -> J.Etude:
    return J.lire_etude(Path("essai.qor"), texte)


def lignes(texte: str) -> list:
    """The data lines of a twin, blank lines and comments left out."""
    return [l.strip() for l in texte.splitlines() if l.strip() and not l.strip().startswith("REM")]


POUTRE = """REM Poutre de 10 m sur deux appuis
STRUCTURE 2 1 2
OPTIONS PLAN
NBPTE 20
SOIT L 10.
NOEUD
1 0. 0.
2 (L) 0.
BARRE
1 1 2
CARAC
TOUT SX 0.2 IZ 0.01 VY 0.3 WY 0.5
MATERIAU 1 'beton'
YOUNG 3E7 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
SECTIONS CUMULER
EFFORT DEPLA 1 SECTION RELATIF 0.5
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
CHARG 1 'charges'
NOEUD 2 FX 5.
BARRE 1 CONCENTREE ABSCISSE 7.5 FY -100.
BARRE 1 LINEAIRE FY -10. -30.
EXECUTER
RESULTATS CHARG 1 NOEUD TOUT APPUI TOUT BARRE TOUT
FIN
FINIR
"""


class Lecture(unittest.TestCase):
    def test_jetons_d_une_ligne(self):
        cas = [
            ("NOEUD 1 A 3, 5 (2*L+1) ! le reste", ["NOEUD", "1", "A", "3", ",", "5", "(2*L+1)"], "! le reste"),
            ("TITRE 'l''appui ; pas une fin' REM commentaire", ["TITRE", "'l''appui ; pas une fin'"], "REM commentaire"),
            ("APPUI 1 NOEUD 2 DX DY", ["APPUI", "1", "NOEUD", "2", "DX", "DY"], ""),
            ("CHARG 2 'cas' rem en minuscules", ["CHARG", "2", "'cas'"], "rem en minuscules"),
        ]
        for texte, attendus, commentaire in cas:
            with self.subTest(texte=texte):
                jetons, c = J.decouper(texte)
                self.assertEqual([j.texte for j in jetons], attendus)
                self.assertEqual(c, commentaire)

    def test_abreviations_et_variables(self):
        jetons, _ = J.decouper("NOEUDS 1 HPOT")
        self.assertEqual(jetons[0].mot, "NOEUD")  # another word of the command
        self.assertEqual(jetons[2].mot, "")  # not a word of the dictionary: a variable

    def test_point_virgule_et_commandes(self):
        texte = ("STRUCTURE 3 2 1; OPTIONS PLAN\nNOEUD\n1 0 0\nSOIT X0 2.\n2 (X0) 0\nCHARG 1 'c'\nNOEUD 2 FY -1\n"
                 "BARRE 1 UNIFORME FY -2\nRESULTATS CHARG 1\nNOEUD TOUT\nFIN\nNOEUD\n3 4 0\n")
        noms = [c.nom for c in J.lire_donnees(texte) if c.nom]
        # ';' ends a line; SOIT stands alone and NOEUD goes on after it;
        # NOEUD in a load case and after RESULTATS is read by them; after FIN
        # NOEUD is a command again
        self.assertEqual(noms, ["STRUCTURE", "OPTIONS", "NOEUD", "SOIT", "CHARG", "RESULTATS", "NOEUD"])
        commandes = [c for c in J.lire_donnees(texte) if c.nom]
        self.assertEqual(len(commandes[2].lignes), 3)  # NOEUD, 1 0 0, 2 (X0) 0
        self.assertEqual(len(commandes[4].lignes), 3)

    def test_charges_d_une_phase(self):
        texte = "PHASAGE 1 'p'\nACTIVER BARRE 1 A 2\nCHARG\nNOEUD 3 FX -3000.\nETAT 1 'e'\nFIN PHASAGE\n"
        commandes = [c for c in J.lire_donnees(texte) if c.nom]
        self.assertEqual([c.nom for c in commandes], ["PHASAGE"])

    def test_listes(self):
        cas = [("1, 4 A 8, 10 A 20 PAS 5 3.", [1, 4, 5, 6, 7, 8, 10, 15, 20]), ("0 A 0.3 PAS 0.1", [0, 0, 0, 0]),
               ("TOUT", "TOUT"), ("(2*N) 7", [6])]
        for texte, attendus in cas:
            with self.subTest(texte=texte):
                jetons, _ = J.decouper(texte)
                self.assertEqual(J.lire_liste(jetons, 0, {"N": 3})[0], attendus)
        self.assertEqual(J.Ligne(J.ecrire_liste([1, 2, 3, 5, 7, 9, 11, 20])).texte(), "1 A 3, 5 A 11 PAS 2, 20")

    def test_expressions(self):
        for texte, v in (("(2*L+1.5)", 21.5), ("(SIN(30)*2)", 1.0), ("4D2", 400.0), ("(L^2)", 100.0),
                         ("(ATAN(1)*PI/180)", 0.7853981633974483)):
            with self.subTest(texte=texte):
                self.assertAlmostEqual(J.evaluer(texte, {"L": 10.0}), v)
        with self.assertRaises(J.Inconnue):
            J.evaluer("(XQ1+1)", {"XQ1": None})  # set by EXTRAIRE: known by the run only

    def test_geometrie_lue(self):
        e = etude("STRUCTURE 5 4 0\nOPTIONS PLAN\nGENERER 5 NOEUD 1 1 X 0. 2. Y 0. 0.5\n"
                  "GENERER 4 BARRE 1 1 1 1 2 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DIAGONALE 0. 5E4\n0.\n")
        self.assertEqual(e.noeuds[5], [8.0, 2.0, 0.0])
        self.assertEqual(e.barres[4], (4, 5))
        self.assertEqual(e.appuis[2].elastique, [0.0, 5e4, 0.0])  # a matrix goes on over the next line
        self.assertEqual(e.appuis[1].ddl, {"DX", "DY"})


class Decoupage(unittest.TestCase):
    def test_barre_coupee_en_quatre(self):
        e = etude(POUTRE)
        tr = J.decoupage(e, 4)
        t = lignes(tr.ecrire())
        # pieces 1, 2, 3, 4 on nodes 1, 3, 4, 5, 2; new nodes every 2.5 m
        self.assertIn("1 1 3", t)
        self.assertIn("4 5 2", t)
        self.assertIn("5 7.5 0.", t)
        # the concentrated load at 7.5 is the fourth piece's origin (the side
        # after it, as the listing gives it)
        self.assertIn("BARRE 4 CONCENTREE ABSCISSE ABSOLU 0. FY -100.", t)
        # the linear load, its values interpolated over each piece
        self.assertIn("BARRE 2 LINEAIRE ABSCISSE ABSOLU 0. 2.5 FY -15. -20.", t)
        # the section at mid-span: the third piece's origin, with the pieces' ends
        self.assertIn("EFFORT DEPLA 3 SECTION RELATIF 0., 1.", t)
        self.assertIn("NBPTE 38", t)
        corr = J.CorrReseau(tr)
        self.assertEqual(corr.objet("BARRE", (1, 5.0)), (3, 0.0))
        self.assertEqual(corr.objet("BARRE", (1, 10.0)), (4, 2.5))

    def test_pas_des_lignes_des_barres_coupees(self):
        # a deck bar is divided into equal parts of at most the lines' step
        # on either side of its study sections: the case and its bars cut in
        # four share their lines' points only at a step dividing every
        # quarter and section abscissa, at which the case is their base
        def cas(pas, section="0.5"):
            return etude(POUTRE.replace("EFFORT DEPLA 1 SECTION RELATIF 0.5",
                                        f"EFFORT DEPLA 1 SECTION RELATIF {section}").replace(
                "FIN\nFINIR", f"FIN\nTABLIER PARAMETRE {pas} BARRE 1\nSURCH 1 'a'\nAL\nEXECUTER SURCH\nFINIR"))
        self.assertIsNone(J.pas_des_lignes_coupees(cas(0.5), 4))  # 2.5 m quarters of 5 parts: the same points
        p, q = J.pas_des_lignes_coupees(cas(0.3), 4)  # 34 parts of the bar, 9 of a quarter
        self.assertEqual(p, 0.3)
        self.assertAlmostEqual(q, 2.5 / 9, places=12)
        p, q = J.pas_des_lignes_coupees(cas(0.3, "0.3"), 4)  # quarters of 2.5 and a section at 3 m: 0.5 / 2
        self.assertAlmostEqual(q, 0.25, places=12)
        self.assertIsNone(J.pas_des_lignes_coupees(cas(0.3, "0.314159"), 4))  # no common step: left as it is
        [exacte] = [c for c in J.Coupe().controles(cas(0.3)) if c.etiquette == "statique exacte"]
        self.assertIn("PARAMETRE 0.277777777778", exacte.base.texte)
        self.assertIn("PARAMETRE 0.277777777778", exacte.jumeaux[1].texte)

    def test_talon_tenu_des_charges_mobiles_coupees(self):
        # a rigid support is a spring of 1E5 times K's largest diagonal term,
        # which cutting the bars raises: a moving-load case and its cuts get
        # a held stub, detached, whose constants (1E4 times the case's
        # largest, over the shortest bar's length) set that term in all
        mobile = POUTRE.replace("FIN\nFINIR", "FIN\nTABLIER PARAMETRE 0.5 BARRE 1\nSURCH 1 'a'\nAL\nEXECUTER SURCH\nFINIR")
        t = lignes(J.avec_talon(etude(mobile)))
        self.assertIn("STRUCTURE 4 2 4", t)
        self.assertIn("3 0. 110.", t)  # 10 bar lengths beyond the farthest coordinate
        self.assertIn("4 10. 110.", t)
        self.assertIn("2 3 4", t)
        self.assertIn("2 SX 2000. IZ 100.", t)
        self.assertIn("2 MATERIAU 1", t)
        self.assertIn("3 NOEUD 3 DX DY RZ", t)
        self.assertIn("4 NOEUD 4 DX DY RZ", t)
        [exacte] = [c for c in J.Coupe().controles(etude(mobile)) if c.etiquette == "statique exacte"]
        self.assertIn("2 SX 2000. IZ 100.", lignes(exacte.base.texte))
        # not where nothing moves over a deck, nor under a dynamic run (the
        # stub's stiffness would be a mode of its own)
        self.assertIsNone(J.avec_talon(etude(POUTRE)))
        self.assertIsNone(J.avec_talon(etude(mobile.replace("EXECUTER SURCH", "EXECUTER SURCH\nEXECUTER MODE 2"))))
        elastiques = mobile.replace("1 NOEUD 1 DX DY\n2 NOEUD 2 DY", "1 NOEUD 1 DIAGONALE 1E5 1E5 0\n"
                                                                  "2 NOEUD 2 DIAGONALE 0 1E5 0")
        self.assertIsNone(J.avec_talon(etude(elastiques)))

    def test_lois_variables_coupees(self):
        # h linear along the bar: IZ = IZ0 (1 + c x/L)^3, SX linear; a piece
        # of such a bar is such a bar between the values at its ends
        self.assertAlmostEqual(J.loi_lineaire(1.0, 8.0, 3, 0.5), 3.375)
        self.assertAlmostEqual(J.loi_lineaire(2.0, 4.0, 1, 0.25), 2.5)
        # the parabola is the inverses': IZ 1, 2, 4 gives 1/0.71875 at a quarter
        self.assertAlmostEqual(J.loi_parabolique(1.0, 2.0, 4.0, 0.25), 1 / 0.71875)

    def test_barres_excentrees_non_coupees(self):
        e = etude(POUTRE.replace("SECTIONS CUMULER", "EXCENTREMENT\n1 ORIGINE 1 0\nSECTIONS CUMULER"))
        with self.assertRaises(J.SansObjet):
            J.decoupage(e, 2)


class Renumerotation(unittest.TestCase):
    def test_numeros_a_rebours(self):
        tr = J.renumerotation(etude(POUTRE))
        t = lignes(tr.ecrire())
        self.assertIn("2 0. 0.", t)  # node 1 is node 2
        self.assertIn("1 2 1", t)  # bar 1 from (new) node 2 to node 1
        self.assertIn("2 NOEUD 2 DX DY", t)  # support 1 is support 2, on its node named
        self.assertIn("NOEUD 1 FX 5.", t)
        corr = J.CorrReseau(tr)
        self.assertEqual(corr.objet("NOEUD", 1), 2)
        self.assertEqual(corr.objet("APPUI", 2), 1)

    def test_barre_retournee(self):
        tr = J.retournement(etude(POUTRE))
        t = lignes(tr.ecrire())
        self.assertIn("1 2 1", t)
        self.assertIn("BARRE 1 CONCENTREE ABSCISSE ABSOLU 2.5 FY -100.", t)
        self.assertIn("BARRE 1 LINEAIRE ABSCISSE ABSOLU 0. 10. FY -30. -10.", t)
        self.assertIn("1 SX 0.2 IZ 0.01 WY 0.3 VY 0.5", t)  # its y turns: V and W swap
        corr = J.CorrReseau(tr)
        # the abscissa from the other end; under the concentrated load the
        # section gives the load's other side: not compared
        self.assertEqual(corr.objet("BARRE", (1, 2.0)), (1, 8.0))
        self.assertIsNone(corr.objet("BARRE", (1, 7.5)))
        # the action of the other side, in axes whose x and y turn: N and Ty
        # keep their sign, Mz changes it
        self.assertEqual(corr.colonne("CHARG", "BARRE", (1, 2.0), "N"), [("N", 1.0)])
        self.assertEqual(corr.colonne("CHARG", "BARRE", (1, 2.0), "TY"), [("TY", 1.0)])
        self.assertEqual(corr.colonne("CHARG", "BARRE", (1, 2.0), "MZ"), [("MZ", -1.0)])


class Geometrie(unittest.TestCase):
    def test_portique_en_grillage_et_en_espace(self):
        e = etude(POUTRE.replace("NOEUD 2 FX 5.\n", ""))
        grille = J.Geometrique(e, "GRILLE", J.QUART_X, tenir=("RX",))
        t = lignes(grille.ecrire())
        self.assertIn("OPTIONS GRILLE", t)
        self.assertIn("1 IY 0.01 VZ 0.3 WZ 0.5 IX 0.01", t)  # the plane's IZ bends it about y
        self.assertIn("1 NOEUD 1 DZ", t)  # DX has no place in a grid
        self.assertIn("BARRE 1 CONCENTREE ABSCISSE 7.5 FZ -100.", t)
        corr = J.CorrGeometrique(grille)
        self.assertEqual(corr.colonne("CHARG", "NOEUD", 2, "DY"), [("DZ", 1.0)])
        self.assertEqual(corr.colonne("CHARG", "NOEUD", 2, "RZ"), [("RY", -1.0)])
        self.assertEqual(corr.colonne("CHARG", "BARRE", (1, 5.0), "MZ"), [("MY", -1.0)])
        self.assertIsNone(corr.colonne("CHARG", "BARRE", (1, 5.0), "N"))  # no axial force in a grid
        xz = J.Geometrique(e, "ESPACE", J.QUART_X, tenir=("DY", "RX", "RZ"))
        t = lignes(xz.ecrire())
        self.assertIn("2 10. 0. 0.", t)
        self.assertIn("1 1.57079632679", t)  # beta: the bar's y stays the vertical
        self.assertIn("3 NOEUD 1 DY RX RZ", t)  # held out of its plane
        self.assertEqual(J.CorrGeometrique(xz).colonne("CHARG", "BARRE", (1, 5.0), "MZ"), [("MZ", 1.0)])

    def test_grillage_en_espace_souple_dans_son_plan(self):
        # the program's rigid supports are springs 1E5 times the largest
        # diagonal term: the space frame standing for a grid keeps its
        # in-plane constants below the grid's own (a thousandth), or its
        # supports would be stiffer than the case's; with a cable, whose
        # axial force would shorten a soft frame, the areas are 1E4 larger
        grille = POUTRE.replace("OPTIONS PLAN", "OPTIONS GRILLE").replace(
            "TOUT SX 0.2 IZ 0.01 VY 0.3 WY 0.5", "TOUT IX 0.02 IY 0.01 VZ 0.3 WZ 0.5").replace(
            "1 NOEUD 1 DX DY", "1 NOEUD 1 RX DZ").replace("2 NOEUD 2 DY", "2 NOEUD 2 DZ").replace(
            "NOEUD 2 FX 5.\n", "").replace("FY", "FZ")

        def carac(e):
            espace = [c for c in J.TypesDeStructure().controles(e) if c.etiquette == "espace"]
            self.assertEqual(len(espace), 1)
            return [l for l in lignes(espace[0].jumeaux[0].texte) if l.startswith("1 IX")]
        self.assertEqual(carac(etude(grille)), ["1 IX 0.02 IY 0.01 VZ 0.3 WZ 0.5 IZ 1E-5 SX 2E-5 VY 0.3 WY 0.5"])
        e = etude(grille)
        e.mots.add("CABLE")
        [ligne] = carac(e)
        self.assertIn(" IZ 0.01 ", ligne)
        sx = float(ligne.split(" SX ")[1].split()[0])
        self.assertGreater(sx, 1e3)

    def test_loi_variable_en_espace(self):
        # a plane pier under VARIABLE LINEAIRE Y: its space twin's inertias
        # out of its plane, constant at the smallest IZ, keep K's largest
        # diagonal term (and so the rigid supports' spring) the plane's
        e = etude(POUTRE.replace("TOUT SX 0.2 IZ 0.01 VY 0.3 WY 0.5",
                                 "VARIABLE LINEAIRE Y\n1 ORIGINE SX 4. IZ 2. EXTREMITE SX 2. IZ 0.25"))
        t = lignes(J.Geometrique(e, "ESPACE", J.QUART_X, tenir=("DY", "RX", "RZ")).ecrire())
        self.assertIn("1 ORIGINE SX 4. IZ 2. IY 0.25 IX 0.25 EXTREMITE SX 2. IZ 0.25 IY 0.25 IX 0.25", t)
        # a constant section keeps its own IZ out of the plane
        t = lignes(J.Geometrique(etude(POUTRE), "ESPACE", J.QUART_X, tenir=("DY", "RX", "RZ")).ecrire())
        self.assertIn("1 SX 0.2 IZ 0.01 VY 0.3 WY 0.5 IY 0.01 IX 0.01 VZ 0.3 WZ 0.5", t)

    def test_l_autre_modele_de_masse(self):
        plan = POUTRE.replace("EXECUTER\n", "MASSES\nBARRE TOUT MASSES\nEXECUTER MODE\n")
        self.assertIn("BARRE TOUT", lignes(J.Masses(etude(plan)).ecrire()))
        self.assertIn("BARRE TOUT MASSES", lignes(J.Masses(etude(plan.replace("TOUT MASSES", "TOUT"))).ecrire()))
        # a space frame: the sections' torsional inertia stays with the
        # lumped model only if it lumps the rotations too
        espace = plan.replace("OPTIONS PLAN", "OPTIONS ESPACE").replace("1 0. 0.", "1 0. 0. 0.") \
            .replace("2 (L) 0.", "2 (L) 0. 0.").replace("IZ 0.01", "IZ 0.01 IY 0.01 IX 0.02 IP 0.02")
        self.assertIn("BARRE TOUT DIAGONALE", lignes(J.Masses(etude(espace)).ecrire()))
        with self.assertRaises(J.SansObjet):
            J.Masses(etude(espace.replace("TOUT MASSES", "TOUT"))).ecrire()
        sans_ip = espace.replace(" IP 0.02", "").replace("TOUT MASSES", "TOUT")
        self.assertIn("BARRE TOUT MASSES", lignes(J.Masses(etude(sans_ip)).ecrire()))

    def test_poids_propre_d_un_grillage_refuse(self):
        e = etude(POUTRE.replace("NOEUD 2 FX 5.\n", "POIDS TOUT\n"))
        with self.assertRaises(J.SansObjet):
            J.Geometrique(e, "GRILLE", J.QUART_X, tenir=("RX",)).ecrire()

    def test_miroir(self):
        e = etude(POUTRE)
        tr = J.Geometrique(e, "PLAN", [[-1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]], (10.0, 0.0, 0.0))
        t = lignes(tr.ecrire())
        self.assertIn("1 10. 0.", t)
        self.assertIn("NOEUD 2 FX -5.", t)
        self.assertIn("1 SX 0.2 IZ 0.01 WY 0.3 VY 0.5", t)
        corr = J.CorrGeometrique(tr)
        self.assertEqual(corr.colonne("CHARG", "NOEUD", 2, "DX"), [("DX", -1.0)])
        self.assertEqual(corr.colonne("CHARG", "NOEUD", 2, "RZ"), [("RZ", -1.0)])  # an axial vector
        # a moving load's extremes of Mz: the mirror's are the other bound
        corr.pivots = {("SURCH", 1): {"BARRE": "MZ"}}
        cle = ("T", "SURCH", 1, 0, "BARRE", (1, 5.0), "MAX", "TY", 0)
        self.assertEqual(corr.cle(cle), [(("T", "SURCH", 1, 0, "BARRE", (1, 5.0), "MIN", "TY", 0), -1.0)])
        # the mirror relation compares the extreme, not its concomitant values
        corr.pivots_seuls = True
        self.assertIsNone(corr.cle(cle))
        self.assertEqual(corr.cle(cle[:7] + ("MZ", 0)), [(cle[:6] + ("MIN", "MZ", 0), -1.0)])

    def test_charge_nulle_gardee(self):
        # a case whose only load is zero (a fire's case) stays defined in its twin
        e = etude(POUTRE.replace("NOEUD 2 FX 5.\nBARRE 1 CONCENTREE ABSCISSE 7.5 FY -100.\n"
                                 "BARRE 1 LINEAIRE FY -10. -30.\n", "NOEUD 2 FX 0.\n"))
        tr = J.Geometrique(e, "PLAN", [[-1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]], (10.0, 0.0, 0.0))
        t = lignes(tr.ecrire())
        self.assertEqual(t[t.index("CHARG 1 'charges'") + 1], "NOEUD 2 FX 0.")

    def test_phasage_appuis_tenus_avec_leur_noeud(self):
        # a console cast segment by segment: the space twin's supports that
        # hold a node out of the plane come into service with the node (after
        # the bar that brings it), not before: a node held earlier would
        # exist at its design level and the next segment be cast on its chord
        # instead of following the deflected tip
        e = etude("STRUCTURE 3 2 1\nOPTIONS PLAN\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
                  "CARAC\nTOUT SX 5. IZ 4.\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
                  "PHASAGE 1 'v1' ACTIVER APPUI 1\nET ACTIVER BARRE 1 AGE 7\nCHARG\nPOIDS 1\nETAT 5 SAUVER\n"
                  "FIN PHASAGE\n"
                  "PHASAGE 2 'v2'\nSUITE ETAT 5\nDATE 28\nACTIVER BARRE 2 AGE 7\nCHARG\nPOIDS 2\nFIN PHASAGE\n"
                  "PHASAGE 3 'tout'\nACTIVER BARRE TOUT\nET ACTIVER APPUI 1\nFIN PHASAGE\n")
        t = lignes(J.Geometrique(e, "ESPACE", J.IDENTITE, tenir=("DZ", "RX", "RY")).ecrire())
        i = t.index("PHASAGE 1 'v1' ACTIVER APPUI 1")
        self.assertEqual(t[i:i + 4], ["PHASAGE 1 'v1' ACTIVER APPUI 1", "ET ACTIVER APPUI 2",
                                      "ET ACTIVER BARRE 1 AGE 7", "ET ACTIVER APPUI 3"])
        i = t.index("ACTIVER BARRE 2 AGE 7")
        self.assertEqual(t[i + 1], "ET ACTIVER APPUI 4")  # node 3, once bar 2 follows node 2
        i = t.index("PHASAGE 3 'tout'")  # no continuation: every node with its first bar
        self.assertEqual(t[i + 1:i + 4], ["ACTIVER BARRE TOUT", "ET ACTIVER APPUI 2 A 4", "ET ACTIVER APPUI 1"])
        # a continuation of a phase the twin does not know: no twin
        suite = etude("STRUCTURE 2 1 1\nOPTIONS PLAN\nNOEUD\n1 0. 0.\n2 5. 0.\nBARRE\n1 1 2\nAPPUI\n"
                      "1 NOEUD 1 DX DY RZ\nPHASAGE 2\nSUITE PHASAGE 1\nACTIVER BARRE 1\nFIN PHASAGE\n")
        with self.assertRaises(J.SansObjet):
            J.Geometrique(suite, "ESPACE", J.IDENTITE, tenir=("DZ", "RX", "RY")).ecrire()

    def test_reperes(self):
        # a space bar along +X, and a vertical one (y = Y, z = -X)
        self.assertEqual(J.repere("ESPACE", (1, 0, 0)), ((1, 0, 0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0)))
        x, y, z = J.repere("ESPACE", (0, 0, 1))
        self.assertEqual((y, z), ((0.0, 1.0, 0.0), (-1.0, 0.0, 0.0)))
        self.assertAlmostEqual(J.beta_pour((0, 0, 1), (-1.0, 0.0, 0.0)), 1.5707963267948966)


LISTING = """\
 --- RESULTATS DU CHARGEMENT :        1 ---

    Noeud        Dx          Dy          Rz
          1      0.0000     -.27511E-09 -.24454E-03
          2     0.10000E-05 -1.0000      0.50000E-03

    Appui    Noeud        Fx          Fy          Mz
          1          1      0.12000E-10  1125.0      0.0000
"""


class Comparaison(unittest.TestCase):
    def valeurs(self, texte):
        return J.aplatir(J.manuel.lire_listing(texte))

    def test_chiffres_et_echelle(self):
        base = self.valeurs(LISTING)
        self.assertEqual(base[("T", "CHARG", 1, 0, "NOEUD", 2, "", "DY", 0)], "-1.0000")
        # the last printed digit, and a value of round-off judged against
        # its table (Fx of 1E-11 beside Fy 1125)
        jumeau = self.valeurs(LISTING.replace("-1.0000", "-1.00004").replace("0.12000E-10", "0.98000E-08"))
        ecarts, n, absents = J.comparer(base, jumeau, J.Correspondance(), 1e-6)
        self.assertEqual((ecarts, absents), ([], []))
        jumeau = self.valeurs(LISTING.replace("-1.0000", "-1.0002"))
        ecarts, n, _ = J.comparer(base, jumeau, J.Correspondance(), 1e-6)
        self.assertEqual([J.nom_cle(e.cle) for e in ecarts], ["CHARG 1 NOEUD 2 DY"])

    def test_plancher_des_forces(self):
        # reactions of round-off only (a self-balanced load, no other force
        # listed): below the force floor, whatever their ratio
        nul = LISTING.replace("1125.0", "0.23E-11")
        ecarts, _, _ = J.comparer(self.valeurs(nul), self.valeurs(nul.replace("0.23E-11", "-.44E-12")),
                                  J.Correspondance(), 1e-6)
        self.assertEqual(ecarts, [])
        ecarts, _, _ = J.comparer(self.valeurs(nul), self.valeurs(nul.replace("0.23E-11", "0.5E-6")),
                                  J.Correspondance(), 1e-6)
        self.assertEqual([J.nom_cle(e.cle) for e in ecarts], ["CHARG 1 APPUI 1 FY"])

    def test_reaction_d_un_deplacement_impose_dans_la_base_rigide(self):
        # the grid's base, the plane frame with areas 1E4 larger, has a
        # penalty of its rigid supports 1E4 stiffer: the reaction of a
        # settling support, p (u0 - u), rounds there to p |u0| 1E-16 (-45.830
        # for 6 EI d / L^3 = 45.833); such a reaction is judged against the
        # case itself, any other value against the base
        e = etude("STRUCTURE 3 2 2\nOPTIONS PLAN\nNOEUD\n1 0. 0.\n2 12. 0.\n3 24. 0.\nBARRE\n1 1 2\n2 2 3\n"
                  "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\nCHARG 2 'tassement'\nAPPUI 2 DY -0.01\n")
        listing = LISTING.replace("CHARGEMENT :        1", "CHARGEMENT :        2").replace(
            "          1          1      0.12000E-10  1125.0      0.0000\n",
            "          1          1      0.0000      22.917      0.0000\n"
            "          2          2      0.0000     -45.833      0.0000\n")
        cas, grille = self.valeurs(listing), self.valeurs(listing)
        base = self.valeurs(listing.replace("-45.833", "-45.830"))
        corr = J.Correspondance()
        ecarts, _, _ = J.comparer(base, grille, corr, 1e-6)
        self.assertEqual([J.nom_cle(x.cle) for x in ecarts], ["CHARG 2 APPUI 2 FY"])
        self.assertEqual(J.ecarts_hors_base(ecarts, e, cas, grille, corr, 1e-6), [])
        # the twin away from both: kept; another support's reaction: kept
        loin = self.valeurs(listing.replace("-45.833", "-45.900"))
        ecarts, _, _ = J.comparer(base, loin, corr, 1e-6)
        self.assertEqual(len(J.ecarts_hors_base(ecarts, e, cas, loin, corr, 1e-6)), 1)
        autre = self.valeurs(listing.replace("22.917", "22.950"))
        ecarts, _, _ = J.comparer(self.valeurs(listing), autre, corr, 1e-6)
        self.assertEqual(len(J.ecarts_hors_base(ecarts, e, cas, autre, corr, 1e-6)), 1)

    def test_suite_qui_converge(self):
        def passage(dy):
            p = J.Passage("x", 0, "", "", "", 0.0)
            p.valeurs = self.valeurs(LISTING.replace("-1.0000", dy))
            return p
        corr = J.Correspondance()
        ok, _, _ = J.comparer_suite([passage("-1.0000"), passage("-1.1000"), passage("-1.1200")], [corr, corr], 1e-6)
        self.assertEqual(ok, [])
        ko, _, _ = J.comparer_suite([passage("-1.0000"), passage("-1.0100"), passage("-1.1200")], [corr, corr], 1e-6)
        self.assertEqual([J.nom_cle(e.cle) for e in ko], ["CHARG 1 NOEUD 2 DY"])

    def test_fondation_a_seuils_hors_de_la_suite(self):
        """A hinged beam on a foundation with thresholds, each half in 1, 2
        and 4 bars: its end rotation 0.38999, 0.37472, 0.40233 is what the
        law of one secant per bar gives (a dense model of that law: 0.39000,
        0.37472, 0.40225, then 0.39535 with 8 bars), converging towards the
        point-by-point pressure's 0.40242 though not each cut closer than
        the last: the cuts' sequence leaves the foundation's results out
        when it has thresholds, and keeps them when it has none."""
        def cas(seuils):
            return etude("STRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 18\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n"
                         "BARRE\n1 1 2\n2 2 3\nCARAC\nFONDATION TOUT SX 1. IZ 100.\n"
                         + ("SEUILS MOINS PLUS KFY 20.\n" if seuils else "")
                         + "ZONE 1 KFX 100. KFY 100. ABSCISSE 5.\nARTICULATION\n1 EXTREMITE RZ\n"
                         "APPUI\n1 NOEUD 2 DIAGONALE 1E6 1000. 0.\nSECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 1\n"
                         "MATERIAU 1 'ACIER'\nYOUNG 1E6 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
                         "CHARG 1 'force'\nNOEUD 2 FY -1500.\nEXECUTER 1 FONDATION\n"
                         "RESULTATS FONDATION 1 NOEUD TOUT APPUI TOUT\nFINIR\n")

        def passage(dy, rz, fy):
            p = J.Passage("x", 0, "", "", "", 0.0)
            p.valeurs = self.valeurs(
                " --- RESULTATS CHARGE RESSORT NL :        1 ---\n Titre : force\n"
                "    Noeud        Dx          Dy          Rz\n"
                f"          1      0.0000     {dy}     -{rz}\n"
                "    Appui    Noeud        Fx          Fy          Mz\n"
                f"          1          2      0.0000      {fy}      0.0000\n")
            return p
        passages = [passage("0.64998", ".38999", "1300.0"), passage("0.47187", ".37472", "1401.7"),
                    passage("0.60022", ".40233", "1411.4")]
        corr = J.Correspondance()
        for seuils, attendus in ((True, []), (False, ["RESSORT 1 NOEUD 1 RZ"])):
            [suite] = [c for c in J.Coupe().controles(cas(seuils)) if c.etiquette == "convergence"]
            ecarts, n, _ = J.comparer_suite(passages, [corr, corr], suite.rel, filtre=suite.filtre)
            self.assertEqual([J.nom_cle(e.cle) for e in ecarts], attendus)
            self.assertEqual(n == 0, seuils)
            self.assertEqual(bool(getattr(suite, "laisse", "")), seuils)

    def test_histoire_qui_converge_dans_son_ensemble(self):
        """A history of sin(w t + phi) whose phase error phi shrinks by 4 as
        the step halves (1.8, 0.45, 0.11 rad: the scheme's error outside its
        asymptotic range): at some instants the gap grows, the largest gap
        over the instants shrinks fourfold. A history whose largest gap
        stays (a load left out of some bars at every cut: a gap of the
        load's size that moves with the bars) does not converge."""
        import math
        temps = [0.1 * k for k in range(40)]

        def histoire(valeurs):
            lignes = [" --- RESULTATS DE L HISTORIQUE :        1 --- essai", "  ", "  Noeud :         2",
                      "     Temps                         DX           "]
            lignes += [f"   {J.nombre_texte(t):>10}                 {v: .5E}" for t, v in zip(temps, valeurs)]
            p = J.Passage("x", 0, "", "", "", 0.0)
            p.valeurs = self.valeurs("\n".join(lignes) + "\n")
            return p

        corr = J.Correspondance()
        phases = [histoire([math.sin(5 * t + phi) for t in temps]) for phi in (1.8, 0.45, 0.1125)]
        self.assertEqual(len([c for c in phases[0].valeurs if c[0] == "H"]), 40)
        suites = [[J.texte_nombre(p.valeurs[c]) for p in phases] for c in sorted(phases[0].valeurs) if c[0] == "H"]
        self.assertTrue(any(abs(c - b) > abs(b - a) + 0.2 for a, b, c in suites))  # an instant's gap grows
        for instants in (True, False):
            ecarts, n, _ = J.comparer_suite(phases, [corr, corr], 1e-6, instants=instants)
            self.assertEqual(ecarts, [])
            self.assertGreater(n, 0)
        # the third history off by 0.5 over a while, the second by 0.5 elsewhere
        sans = [histoire([math.sin(5 * t) - (0.5 if k in r else 0.0) for k, t in enumerate(temps)])
                for r in (range(0), range(10, 15), range(20, 25))]
        for instants in (True, False):
            ecarts, _, _ = J.comparer_suite(sans, [corr, corr], 1e-6, instants=instants)
            self.assertEqual(len(ecarts), 1)
            self.assertIn("plus grand ecart sur les pas 0.5 -> 0.5", ecarts[0].texte())

    def test_maille_du_feu(self):
        # a fire case's mesh is refined by its MAILLE step (0.01 when it has
        # none), unless a fire bar carries rebars: each reads the hottest cell
        # its disc reaches, whose place follows the mesh, not a limit
        feu = POUTRE.replace("TOUT SX 0.2 IZ 0.01 VY 0.3 WY 0.5\n", "TOUT SECTION 1\n").replace(
            "EXECUTER\n", "FEU 1 'iso' FINLISTE 60\nINCEN 1 'R60' FEU 1 CHARG 1\nEXECUTER INCEN\n").replace(
            "RESULTATS CHARG 1", "RESULTATS INCEN 1").replace(
            "CARAC\n", "SECTION 1 'poutre'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.03\n"
                       "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\nCARAC\n", 1)
        e = etude(feu)
        c = [c for c in J.PasDeCoupe().controles(e) if c.etiquette == "maille du feu"]
        self.assertEqual(len(c), 1)
        self.assertIn("RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.015", lignes(c[0].jumeaux[0].texte))
        self.assertIn("RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.01", lignes(c[0].jumeaux[1].texte))
        arme = etude(feu.replace("TOUT SECTION 1\n", "TOUT SECTION 1 ARMATURES 1\n"))
        self.assertEqual([c for c in J.PasDeCoupe().controles(arme) if c.etiquette == "maille du feu"], [])


def listing_modes(modes, formes=True) -> str:
    """A mode listing: (frequency, [(DX, DY, RZ) of nodes 1, 2, 3]) a mode."""
    t = ""
    for i, (f, noeuds) in enumerate(modes, 1):
        t += (f" --- RESULTATS DU MODE PROPRE :        {i} ---\n  \n"
              f"  Periode                     {1 / f:.5E} sec         Frequence    :    {f:.5g}     Hz\n \n")
        if formes:
            t += "  Noeud       DX           DY           RZ           \n"
            for n, (dx, dy, rz) in enumerate(noeuds, 1):
                t += f"         {n}  {dx:.5f}      {dy:.5f}      {rz:.5f}    \n"
            t += "\n"
    return t


class AppariementDesModes(unittest.TestCase):
    def valeurs(self, texte):
        return J.aplatir(J.manuel.lire_listing(texte))

    def test_une_forme_qui_n_est_pas_la_sienne(self):
        # A two-bar beam's second axial mode (49 Hz) and the cut beam's: its
        # own (43.5 Hz, the same shape at the case's nodes) beside a new
        # bending mode nearer in frequency (47 Hz, another shape).
        axial = [(0, 0, 0), (-0.139, 0, 0), (0.197, 0, 0)]
        base = [(14.0, [(0, 0, 0), (0.096, 0, 0), (0.136, 0, 0)]), (49.0, axial)]
        fin = [(13.8, [(0, 0, 0), (0.095, 0, 0), (0.135, 0, 0)]), (43.5, [(0, 0, 0), (0.14, 0, 0), (-0.2, 0, 0)]),
               (47.0, [(0, 0, 0.05), (0, 0, 0), (0, 0, -0.05)])]
        self.assertEqual(J.apparier_modes(self.valeurs(listing_modes(base)), self.valeurs(listing_modes(fin))),
                         {("MODE", 1): 1, ("MODE", 2): 2})
        # without shapes, the nearest frequency
        self.assertEqual(J.apparier_modes(self.valeurs(listing_modes(base, False)),
                                          self.valeurs(listing_modes(fin, False))),
                         {("MODE", 1): 1, ("MODE", 2): 3})
        # no mode of its shape within 20 %: not paired
        self.assertEqual(J.apparier_modes(self.valeurs(listing_modes(base)), self.valeurs(listing_modes(fin[::2]))),
                         {("MODE", 1): 1})

    def test_un_groupe_de_frequences_egales(self):
        # a pair of equal frequencies in the twin: the case's shape is a
        # combination of the pair's, each alone far from it
        base = [(10.0, [(0, 0, 0), (1.0, 1.0, 0), (2.0, 2.0, 0)])]
        fin = [(10.0, [(0, 0, 0), (1.0, 0, 0), (2.0, 0, 0)]), (10.0, [(0, 0, 0), (0, 1.0, 0), (0, 2.0, 0)])]
        self.assertIn(J.apparier_modes(self.valeurs(listing_modes(base)), self.valeurs(listing_modes(fin))),
                      ({("MODE", 1): 1}, {("MODE", 1): 2}))


POSITIONS = """\
 --- POSITIONS DES CHARGES DE LA SURCHARGE :        1 ---
 appui 1
   reaction Fy  Max        46.17
      convoi : file  1  sens 1  coefficient  1.000  effet camions      38.475
          camion  1 : x =     8.375  essieux :     6.125     1.625     0.125
 barre 1 abscisse 2.500
   effort Tz  Max       1133.6
      modele de voie  1 : zone  1 voie   1  axe y =    0.000  sens 1  effet camions    1133.614  repartie       0.000
          camion  1 : x =    10.650  y bord =   -1.500
"""


class Positions(unittest.TestCase):
    def test_chargements_lus(self):
        a, b = J.lire_positions(POSITIONS)
        self.assertEqual((a.objet, a.composante, a.borne, a.valeur), (("APPUI", 1), "FY", "MAX", "46.17"))
        self.assertEqual(a.files, [[1.0, 1, [[6.125, 1.625, 0.125]]]])
        self.assertEqual((b.objet, b.voies, b.autre), (("BARRE", (1, 2.5)), [[1, -1.5, 1.0]], True))

    def test_vehicule_lm3_et_tandems(self):
        # beside its LM1, the LM3 vehicle is the one listed with a factor; a
        # loading of tandems alone gives no LM3 vehicle to place
        a, b = J.lire_positions("""\
 --- POSITIONS DES CHARGES DE LA SURCHARGE :        2 ---
 barre 2 abscisse 1.000
   effort Ty  Max       1725.3
      modele de voie  1 : zone  1 voie   1  axe y =    0.000  sens 1  effet camions    1422.542  repartie     302.730
          camion  1 : x =    24.250  y bord =   -1.200  coefficient   225.000
          camion  2 : x =    22.650  y bord =   -1.500  coefficient     1.000
   effort Ty  Min      -9.3297
      modele de voie  1 : zone  1 voie   1  axe y =    0.000  sens 1  effet camions      -9.000  repartie      -0.330
          camion  1 : x =     2.000  y bord =   -1.200  coefficient   225.000
""")
        self.assertEqual([v[:2] for v in a.voies], [[1, -1.5]])
        self.assertEqual([v[:2] for v in b.voies], [[1, None]])

    def test_essieux_sur_le_tablier(self):
        # a 12 t axle over its 0.25 m contact at 9.95 m, on two bars of 10 m
        file = [(1, 0.0, 10.0), (2, 10.0, 10.0)]
        lignes_ = J.charges_d_essieux(None, file, [9.95], [12.0], [0.25], 1.0)
        self.assertEqual(lignes_, ["BARRE 1 LINEAIRE ABSCISSE ABSOLU 9.825 10. FY -48. -48.",
                                   "BARRE 2 LINEAIRE ABSCISSE ABSOLU 0. 0.075 FY -48. -48."])

    def test_zones_du_tablier(self):
        e = etude("STRUCTURE 2 1 0\nOPTIONS GRILLE\nTABLIER\nBARRE 1\nZONES\n1 LARG 3.5\n2 LARG 6.0\n")
        self.assertEqual(J.zones_du_tablier(e), {1: (1.25, 4.75), 2: (-4.75, 1.25)})


if __name__ == "__main__":
    unittest.main()
