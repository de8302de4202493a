#!/usr/bin/env python3
"""Twins: every case checked against its own transformations.

    python3 verification/jumeaux.py [--qor PROGRAMME] [-j N] [CAS ...]
        for each case (a data file of the verification manual, a shipped
        example, or any data file named by its path), writes the twins each
        relation asks for (the same structure written another way), runs
        them all and compares what must be equal or must converge; one line
        a case and relation: "ok", "ECHEC" with the values that differ,
        "en attente : <raison>" (jumeaux_en_attente.txt), or
        "sans objet : <raison>" where the relation cannot be applied soundly;
        exits with 1 when one fails;
    python3 verification/jumeaux.py --resultats r.json [--verifier-readme]
        the same, the verdicts written (and the README's table checked to be
        the one they give);
    python3 verification/jumeaux.py --readme --resultats r.json
        writes the table of relations x kinds of analysis of README.md from
        a run's verdicts;
    python3 verification/jumeaux.py --garder DOSSIER CAS
        keeps the twins' data files and listings in DOSSIER.

The relations (each with its tolerance and the reason for it beside it in
RELATIONS below): structure-type twins, bars cut, lumped and consistent
masses, mode count and run history, bars reversed and objects renumbered,
mirror, rigid motion, superposition and scaling, units, replayed loading,
cutting steps.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

ICI = Path(__file__).resolve().parent
sys.path.insert(0, str(ICI))
import manuel  # noqa: E402  (the listing reader of the manual)

RACINE = ICI.parent
DICTIONNAIRE = RACINE / "src" / "Decode" / "dictionnaire.txt"
REFERENCE = RACINE / "doc" / "commandes.md"
EXEMPLES = RACINE / "examples"
EN_ATTENTE = ICI / "jumeaux_en_attente.txt"
README = ICI / "README.md"


class SansObjet(Exception):
    """A relation that cannot be applied soundly to a case: its reason."""


# ================================================================ words

def plier(mot: str) -> str:
    """A word as the reader compares it: capitals, no accents."""
    t = unicodedata.normalize("NFKD", mot)
    return "".join(c for c in t if not unicodedata.combining(c)).upper().replace("Œ", "OE")


@dataclass
class Dictionnaire:
    principal: dict  # any word -> its main word
    commandes: set  # main words of the commands
    articles: set  # main words of the inline articles (REM, SOIT, ECHO...)
    variables: set  # main words of the base variables
    suites: dict  # command -> words a line of the command may start with


_DICO = None


def dictionnaire() -> Dictionnaire:
    global _DICO
    if _DICO is not None:
        return _DICO
    principal, commandes, articles, variables = {}, set(), set(), set()
    for ligne in DICTIONNAIRE.read_text(encoding="utf-8").splitlines():
        if not re.match(r"^\d+\s*\|", ligne):
            continue
        parties = [p.strip() for p in ligne.split("|")]
        mots = parties[1].split()
        drapeaux = parties[2]
        for m in mots:
            principal[plier(m)] = mots[0]
        if "C" in drapeaux:
            commandes.add(mots[0])
        if "I" in drapeaux:
            articles.add(mots[0])
        if "V" in drapeaux:
            variables.add(mots[0])
    # EXTRAIRE, SOIT and ECHO are read wherever they stand.
    articles |= {"SOIT", "ECHO", "EXTRAIRE", "REM"}
    suites = lire_suites(principal)
    _DICO = Dictionnaire(principal, commandes, articles, variables, suites)
    return _DICO


# Commands the reference writes on one line of forms whose data go on over
# the next lines, and commands of one line the layout of their forms spreads.
SUR_PLUSIEURS_LIGNES = {"DYNAMIQUE"}
SUR_UNE_LIGNE = {"LISTER", "GENERER"}


def lire_suites(principal: dict) -> dict:
    """For each command of the reference, the words of its forms and of its
    remark on where it ends: a line led by one of them continues it."""
    suites = {}
    if not REFERENCE.exists():
        return suites
    texte = REFERENCE.read_text(encoding="utf-8")
    partie = texte.split("## Commandes", 1)[-1]
    for bloc in re.split(r"^### ", partie, flags=re.M)[1:]:
        nom = bloc.split("\n", 1)[0].strip()
        mots = set()
        m = re.search(r"Formes :\s*```(.*?)```", bloc, re.S)
        formes = [l for l in m.group(1).strip().splitlines() if l.strip()] if m else []
        # A command of one line: its forms all start with its word (and
        # no remark says where it ends), or the reference says so.
        plusieurs = ("Fin de la commande" in bloc or (len(formes) > 1 and not all(l.startswith(nom) for l in formes))
                     or nom in SUR_PLUSIEURS_LIGNES) and nom not in SUR_UNE_LIGNE
        if not plusieurs:
            suites[nom] = set()
            continue
        if m:
            sans_valeurs = re.sub(r"<[^>]*>|'[^']*'", " ", m.group(1))
            mots |= set(re.findall(r"\b[A-Z][A-Z0-9_]*\b", sans_valeurs))
        fin = re.search(r"Fin de la commande :(.*?)(?:\n- |\n\n|$)", bloc, re.S)
        if fin:
            mots |= set(re.findall(r"\b[A-Z][A-Z0-9_]{1,}\b", fin.group(1)))
        suites[nom] = {principal.get(w, w) for w in mots}
    # The result requests of the dynamic families lead lines of RESULTATS;
    # a phase's loads (after its CHARG) are the lines of a load case.
    suites.setdefault("RESULTATS", set()).update({"SPECT", "HISTO", "MODE", "FLAMB", "INCEN", "FEU"})
    suites.setdefault("PHASAGE", set()).update({"NOEUD", "APPUI", "BARRE", "DEFORMATION", "TEMPERATURE", "POIDS",
                                                "CABLE", "CHARG"})
    return suites


# ================================================================ tokens

@dataclass
class Jeton:
    genre: str  # MOT, NOMBRE, TEXTE, EXPR, VIRGULE, LISTE, AUTRE
    texte: str  # as written
    mot: str = ""  # MOT: the main word of the dictionary ('' for a variable name)

    def est(self, *mots) -> bool:
        return self.genre == "MOT" and self.mot in mots

    @property
    def valeur_simple(self):
        return self.genre in ("NOMBRE", "EXPR") or (self.genre == "MOT" and not self.mot)


NOMBRE_LANGAGE = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?")


def decouper(ligne: str) -> tuple:
    """The tokens of a line, and its comment (REM or ! to the end of the
    line), as the reader splits them."""
    d = dictionnaire()
    jetons = []
    i, n = 0, len(ligne)
    while i < n:
        c = ligne[i]
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "!":
            return jetons, ligne[i:]
        if c in "'\"":
            j = i + 1
            while j < n:
                if ligne[j] == c:
                    if j + 1 < n and ligne[j + 1] == c:
                        j += 2
                        continue
                    break
                j += 1
            jetons.append(Jeton("TEXTE", ligne[i:j + 1]))
            i = j + 1
            continue
        if c == "(":
            profondeur, j = 0, i
            while j < n:
                if ligne[j] == "(":
                    profondeur += 1
                elif ligne[j] == ")":
                    profondeur -= 1
                    if profondeur == 0:
                        break
                j += 1
            jetons.append(Jeton("EXPR", ligne[i:j + 1]))
            i = j + 1
            continue
        if c == ",":
            jetons.append(Jeton("VIRGULE", ","))
            i += 1
            continue
        if c == "$":
            m = re.match(r"\$\w+", ligne[i:])
            t = m.group(0) if m else "$"
            jetons.append(Jeton("LISTE", t))
            i += len(t)
            continue
        m = NOMBRE_LANGAGE.match(ligne, i)
        if m and (c.isdigit() or c == "." or (c in "+-" and m.end() > i + 1)):
            jetons.append(Jeton("NOMBRE", m.group(0)))
            i = m.end()
            continue
        m = re.match(r"[^\W\d]\w*", ligne[i:], re.UNICODE)
        if m:
            t = m.group(0)
            mot = d.principal.get(plier(t), "")
            if mot == "REM":
                return jetons, ligne[i:]
            jetons.append(Jeton("MOT", t, mot))
            i += len(t)
            continue
        jetons.append(Jeton("AUTRE", c))
        i += 1
    return jetons, ""


@dataclass
class Ligne:
    """A line of a data file: its tokens and comment, or a line the writer
    composed (texte). `numero` is the line of the file it comes from."""
    jetons: list
    commentaire: str = ""
    numero: int = 0
    brute: str | None = None  # the text as read, kept while the line is not changed

    @property
    def premier(self):
        return self.jetons[0] if self.jetons else None

    def texte(self) -> str:
        if self.brute is not None:
            return self.brute
        t = ""
        for j in self.jetons:
            if j.genre == "VIRGULE" or not t:
                t += j.texte
            else:
                t += " " + j.texte
        if self.commentaire:
            t = (t + " " + self.commentaire) if t else self.commentaire
        return t

    def mots(self) -> list:
        return [j.mot for j in self.jetons if j.genre == "MOT"]

    def changer(self, jetons: list) -> "Ligne":
        return Ligne(jetons, self.commentaire, self.numero)


def ligne_de(texte: str, numero: int = 0) -> Ligne:
    jetons, commentaire = decouper(texte)
    return Ligne(jetons, commentaire, numero)


@dataclass
class Commande:
    """A command and the lines it reads (its own first)."""
    nom: str  # main word, or '' for the lines before any command (comments)
    lignes: list

    @property
    def tete(self) -> Ligne:
        return self.lignes[0]

    def texte(self) -> str:
        return "\n".join(l.texte() for l in self.lignes)


def lire_donnees(texte: str) -> list:
    """The commands of a data file, each with the lines it reads: a line led
    by a word of the current command's forms continues it; FIN alone ends
    it; a line led by another command word starts that command; inline
    articles (SOIT, ECHO, EXTRAIRE) stand as commands of their own line."""
    d = dictionnaire()
    commandes = []
    courante = None
    for numero, brute in enumerate(texte.splitlines(), 1):
        # ';' ends a line as the end of the line does.
        morceaux = separer_points_virgules(brute)
        for morceau in morceaux:
            ligne = ligne_de(morceau, numero)
            if len(morceaux) == 1:
                ligne.brute = brute
            p = ligne.premier
            if p is None:
                # Blank or comment: kept with the command it stands in.
                if courante is None:
                    courante = Commande("", [])
                    commandes.append(courante)
                courante.lignes.append(ligne)
                continue
            if p.genre == "MOT" and p.mot in ("SOIT", "ECHO", "EXTRAIRE"):
                commandes.append(Commande(p.mot, [ligne]))
                # The command goes on after an inline article.
                if courante is not None and courante.nom:
                    courante = Commande(courante.nom + "+", [])
                    commandes.append(courante)
                continue
            if p.genre == "MOT" and p.mot == "FIN" and len(ligne.jetons) == 1:
                if courante is None:
                    courante = Commande("", [])
                    commandes.append(courante)
                courante.lignes.append(ligne)
                courante = Commande("", [])
                commandes.append(courante)
                continue
            nom = courante.nom.rstrip("+") if courante else ""
            if p.genre == "MOT" and p.mot in d.commandes and nom and not continue_commande(nom, ligne, d):
                courante = Commande(p.mot, [ligne])
                commandes.append(courante)
                continue
            if p.genre == "MOT" and p.mot in d.commandes and not nom:
                courante = Commande(p.mot, [ligne])
                commandes.append(courante)
                continue
            if courante is None:
                courante = Commande("", [])
                commandes.append(courante)
            courante.lignes.append(ligne)
    # Commands cut by an inline article are joined back (the article
    # stays before them: it is read where it stands, and sets only a value).
    resultat = []
    for c in commandes:
        if c.nom.endswith("+"):
            base = next((r for r in reversed(resultat) if r.nom == c.nom[:-1]), None)
            if base is not None and c.lignes:
                base.lignes.extend(c.lignes)
            elif c.lignes:
                resultat.append(Commande("", c.lignes))
            continue
        if not c.lignes:
            continue
        resultat.append(c)
    return resultat


def separer_points_virgules(ligne: str) -> list:
    morceaux, courant, i, dedans = [], [], 0, None
    profondeur = 0
    while i < len(ligne):
        c = ligne[i]
        if dedans:
            courant.append(c)
            if c == dedans:
                dedans = None
        elif c in "'\"":
            dedans = c
            courant.append(c)
        elif c == "(":
            profondeur += 1
            courant.append(c)
        elif c == ")":
            profondeur -= 1
            courant.append(c)
        elif c == "!":
            courant.append(ligne[i:])
            break
        elif c == ";" and profondeur == 0:
            morceaux.append("".join(courant))
            courant = []
        else:
            courant.append(c)
            if plier("".join(courant[-3:])) == "REM" and (len(courant) == 3 or not courant[-4].isalnum()) \
                    and (i + 1 == len(ligne) or not ligne[i + 1].isalnum()):
                courant.append(ligne[i + 1:])
                break
        i += 1
    morceaux.append("".join(courant))
    return morceaux


def continue_commande(nom: str, ligne: Ligne, d: Dictionnaire) -> bool:
    p = ligne.premier
    suites = d.suites.get(nom, set())
    if p.mot == nom:
        # CHARG n 'titre' (COMB, ENV...) starts another definition; CHARG
        # n [facteur] inside a load case includes a stored one.
        if nom in ("CHARG",) and not any(j.genre == "TEXTE" for j in ligne.jetons):
            return True
        return False
    return p.mot in suites


# ================================================================ values

FONCTIONS = {
    "SQRT": math.sqrt, "ABS": abs, "EXP": math.exp, "LOG": math.log, "LOG10": math.log10, "INT": lambda x: float(int(x)),
    "SIN": lambda x: math.sin(math.radians(x)), "COS": lambda x: math.cos(math.radians(x)),
    "TAN": lambda x: math.tan(math.radians(x)), "ASIN": lambda x: math.degrees(math.asin(x)),
    "ACOS": lambda x: math.degrees(math.acos(x)), "ATAN": lambda x: math.degrees(math.atan(x)),
}


class Inconnue(Exception):
    """A value the tool cannot know before the run (a variable EXTRAIRE
    sets, a named list)."""


def evaluer(texte: str, variables: dict) -> float:
    """A number or an expression of the language, with the variables known."""
    t = texte.strip()
    if NOMBRE_LANGAGE.fullmatch(t):
        return float(t.replace("D", "E").replace("d", "e"))
    morceaux = []
    for m in re.finditer(r"\s+|(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?|[^\W\d]\w*|\*\*|.", t, re.UNICODE):
        x = m.group(0)
        if x.isspace():
            continue
        if m.group(1) is not None:
            morceaux.append(x.replace("D", "E").replace("d", "e"))
        elif re.fullmatch(r"[^\W\d]\w*", x, re.UNICODE):
            p = plier(x)
            if p in FONCTIONS:
                morceaux.append(f"F['{p}']")
            elif p == "PI":
                morceaux.append(repr(math.pi))
            elif p in variables:
                if variables[p] is None:
                    raise Inconnue(f"variable {x} connue du seul calcul")
                morceaux.append(repr(float(variables[p])))
            else:
                raise Inconnue(f"variable {x} non definie")
        elif x == "^":
            morceaux.append("**")
        elif x in "+-*/()," or x == "**":
            morceaux.append(x)
        else:
            raise Inconnue(f"expression {texte}")
    try:
        return float(eval("".join(morceaux), {"__builtins__": {}}, {"F": FONCTIONS}))
    except Inconnue:
        raise
    except Exception as e:  # noqa: BLE001 - the program would refuse it too
        raise Inconnue(f"expression {texte} : {e}")


def nombre_texte(x: float) -> str:
    """A value as the writer gives it: 12 significant digits, no exponent
    where plain digits do."""
    if x == 0:
        return "0."
    if float(int(x)) == x and abs(x) < 1e15:
        return f"{int(x)}."
    t = f"{x:.12g}"
    if "e" in t:
        mant, exp = t.split("e")
        return f"{mant}E{int(exp)}"
    return t


def est_valeur(j: Jeton) -> bool:
    return j.genre in ("NOMBRE", "EXPR") or (j.genre == "MOT" and not j.mot)


def valeur(j: Jeton, variables: dict) -> float:
    if j.genre == "MOT" and not j.mot:
        p = plier(j.texte)
        if p in variables and variables[p] is not None:
            return float(variables[p])
        raise Inconnue(f"variable {j.texte}")
    return evaluer(j.texte, variables)


def lire_liste(jetons: list, i: int, variables: dict):
    """A list of numbers at jetons[i]: ('TOUT', i+1) or ([ints], next i); the
    list stops at a value not preceded by a comma."""
    if i < len(jetons) and jetons[i].est("TOUT"):
        return "TOUT", i + 1
    nombres = []
    while i < len(jetons):
        j = jetons[i]
        if j.genre == "LISTE":
            raise Inconnue(f"liste nommee {j.texte}")
        if not est_valeur(j):
            break
        a = valeur(j, variables)
        i += 1
        if i + 1 < len(jetons) and jetons[i].est("A") and est_valeur(jetons[i + 1]):
            b = valeur(jetons[i + 1], variables)
            i += 2
            pas = 1.0
            if i + 1 < len(jetons) and jetons[i].est("PAS") and est_valeur(jetons[i + 1]):
                pas = valeur(jetons[i + 1], variables)
                i += 2
            k = 0
            if pas == 0:
                raise Inconnue("plage de pas nul")
            while (a + k * pas <= b + 1e-9 * max(1.0, abs(b))) if pas > 0 else (a + k * pas >= b - 1e-9):
                nombres.append(int(round(a + k * pas)))
                k += 1
        else:
            nombres.append(int(a))
        if i < len(jetons) and jetons[i].genre == "VIRGULE":
            i += 1
            continue
        break
    return nombres, i


def ecrire_liste(nombres) -> list:
    """The tokens of a list of numbers, by ranges: 1 A 20, 22, 30 A 40 PAS 2."""
    if nombres == "TOUT":
        return [Jeton("MOT", "TOUT", "TOUT")]
    vus = sorted(set(nombres))
    morceaux = []
    i = 0
    while i < len(vus):
        j = i
        while j + 1 < len(vus) and vus[j + 1] == vus[j] + 1:
            j += 1
        if j > i:
            morceaux.append([vus[i], "A", vus[j]])
            i = j + 1
            continue
        # a run of a constant step of at least three values
        if i + 2 < len(vus):
            pas = vus[i + 1] - vus[i]
            j = i + 1
            while j + 1 < len(vus) and vus[j + 1] - vus[j] == pas:
                j += 1
            if j - i >= 2:
                morceaux.append([vus[i], "A", vus[j], "PAS", pas])
                i = j + 1
                continue
        morceaux.append([vus[i]])
        i += 1
    jetons = []
    for k, m in enumerate(morceaux):
        if k:
            jetons.append(Jeton("VIRGULE", ","))
        for x in m:
            jetons.append(Jeton("MOT", x, x) if isinstance(x, str) else Jeton("NOMBRE", str(x)))
    return jetons


def jeton_nombre(x: float) -> Jeton:
    return Jeton("NOMBRE", nombre_texte(x))


def jeton_mot(m: str) -> Jeton:
    return Jeton("MOT", m, dictionnaire().principal.get(plier(m), m))


# ================================================================ the study

TYPES = ("PLAN", "GRILLE", "ESPACE")
DDL = {"PLAN": ("DX", "DY", "RZ"), "GRILLE": ("RX", "DZ", "RY"), "ESPACE": ("DX", "DY", "DZ", "RX", "RY", "RZ")}
EFFORTS_NOEUD = {"PLAN": ("FX", "FY", "MZ"), "GRILLE": ("MX", "FZ", "MY"),
                 "ESPACE": ("FX", "FY", "FZ", "MX", "MY", "MZ")}
# Drawing and session commands: no results block comes from them; the
# twins (and the case as it is compared) go without them.
DESSIN = {"DESSIN", "CLAVIER", "MENUSOURIS", "GEOMETRIE", "SAUVER", "TRACEUR", "IMPRIMER", "EFFACER", "VUE", "ZOOM",
          "CENTRER", "LEGENDE", "REFERENCE", "NUMEROTER", "NUMAPPUI", "NUMBARRE", "SELECTER", "DESELECTER",
          "CHERCHE", "MARQUES", "POINT", "COULEUR", "EFFORT", "DEPLA", "CONTR", "PRESS", "VISU", "VALPOINT",
          "AFFCHARGE", "AFFVAL", "QUIT", "RET", "SOURIS", "MENU", "DEFMENU", "NBMENUS", "ECRAN", "PORT",
          "PARAMDESSIN", "AIDE", "CONS", "STATISTIQUES", "LISTER", "COUPE", "SYSTEME"}


@dataclass
class Appui:
    noeud: int
    ddl: set = field(default_factory=set)
    elastique: list | None = None  # DIAGONALE or MATRICE terms
    matrice: bool = False
    angle: bool = False
    soulevement: bool = False


@dataclass
class Etude:
    """What the tool needs to know of a data file: its commands (up to the
    end of its first structure), its type, and its geometry evaluated."""
    chemin: Path
    commandes: list
    type: str = ""
    noeuds: dict = field(default_factory=dict)  # number -> [x, y, z]
    barres: dict = field(default_factory=dict)  # number -> (origin, extremity)
    appuis: dict = field(default_factory=dict)  # number -> Appui
    beta: dict = field(default_factory=dict)
    excentrees: set = field(default_factory=set)
    excentrements: dict = field(default_factory=dict)  # bar -> {'ORIGINE': vector, 'EXTREMITE': vector}
    articulees: dict = field(default_factory=dict)  # bar -> set of 'ORIGINE'/'EXTREMITE'
    structure: tuple = (0, 0, 0)
    nbpte: int = 0
    inconnues: list = field(default_factory=list)  # why the geometry is not fully known
    redefinis: set = field(default_factory=set)
    coupee: str = ""  # why the file was cut (a second structure)
    variables_finales: dict = field(default_factory=dict)
    mots: set = field(default_factory=set)  # every main word of the data

    def longueur(self, b: int) -> float:
        """The length of a bar's flexible part (between its offsets' ends),
        along which its abscissas run."""
        o, e = self.barres[b]
        ex = self.excentrements.get(b, {})
        po = [a + b2 for a, b2 in zip(self.noeuds[o], ex.get("ORIGINE", (0.0, 0.0, 0.0)))]
        pe = [a + b2 for a, b2 in zip(self.noeuds[e], ex.get("EXTREMITE", (0.0, 0.0, 0.0)))]
        return math.dist(po, pe)

    def direction(self, b: int):
        o, e = self.barres[b]
        ex = self.excentrements.get(b, {})
        po = [a + b2 for a, b2 in zip(self.noeuds[o], ex.get("ORIGINE", (0.0, 0.0, 0.0)))]
        pe = [a + b2 for a, b2 in zip(self.noeuds[e], ex.get("EXTREMITE", (0.0, 0.0, 0.0)))]
        return tuple(b2 - a for a, b2 in zip(po, pe))

    def noms(self) -> list:
        return [c.nom for c in self.commandes]

    def a(self, *noms) -> bool:
        return any(c.nom in noms for c in self.commandes)


def lire_etude(chemin: Path, texte: str | None = None) -> Etude:
    texte = chemin.read_text(encoding="utf-8", errors="replace") if texte is None else texte
    commandes = lire_donnees(texte)
    # The study is its first structure: a file that closes it and starts
    # another (FERMER, a second STRUCTURE) keeps the first only.
    gardees, vu_structure, coupee = [], False, ""
    for c in commandes:
        if c.nom == "STRUCTURE":
            if vu_structure:
                coupee = f"seconde STRUCTURE ligne {c.tete.numero}"
                break
            vu_structure = True
        if c.nom == "FERMER":
            coupee = f"FERMER ligne {c.tete.numero}"
            break
        gardees.append(c)
    e = Etude(chemin, gardees, coupee=coupee)
    variables = {}
    for c in gardees:
        for l in c.lignes:
            e.mots.update(l.mots())
        try:
            lire_commande(e, c, variables)
        except Inconnue as x:
            e.inconnues.append(f"{c.nom} ligne {c.tete.numero} : {x}")
    e.variables_finales = variables
    return e


def lire_commande(e: Etude, c: Commande, variables: dict):
    nom = c.nom
    t = c.tete.jetons
    if nom == "SOIT":
        lire_soit(c.tete, variables)
    elif nom == "EXTRAIRE":
        lire_extraire(e, c.tete, variables)
    elif nom == "STRUCTURE":
        vals = [valeur(j, variables) for j in t[1:4] if est_valeur(j)]
        e.structure = tuple(int(v) for v in vals) + (0,) * (3 - len(vals))
    elif nom == "OPTIONS":
        for j in t[1:]:
            if j.est(*TYPES):
                e.type = j.mot
    elif nom == "NBPTE":
        if len(t) > 1 and est_valeur(t[1]):
            e.nbpte = int(valeur(t[1], variables))
    elif nom == "NOEUD":
        for l in c.lignes[1:]:
            if l.jetons and est_valeur(l.premier):
                for n, xyz in lire_ligne_noeud(l.jetons, variables, e.type):
                    if n in e.noeuds:
                        e.redefinis.add(("noeud", n))
                    e.noeuds[n] = xyz
    elif nom == "GENERER":
        lire_generer(e, t, variables)
    elif nom == "BARRE":
        for l in c.lignes[1:]:
            if l.jetons and est_valeur(l.premier):
                for b, oe in lire_ligne_barre(l.jetons, variables):
                    if b in e.barres:
                        e.redefinis.add(("barre", b))
                    e.barres[b] = oe
    elif nom == "APPUI":
        lire_appuis(e, c, variables)
    elif nom == "BETA":
        for l in c.lignes[1:]:
            if l.jetons:
                barres, i = lire_liste(l.jetons, 0, variables)
                b = valeur(l.jetons[i], variables) if i < len(l.jetons) and est_valeur(l.jetons[i]) else 0.0
                for n in (e.barres if barres == "TOUT" else barres):
                    e.beta[n] = b
    elif nom == "EXCENTREMENT":
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                continue
            barres, i = lire_liste(t, 0, variables)
            barres = list(e.barres) if barres == "TOUT" else barres
            e.excentrees.update(barres)
            while i < len(t):
                if t[i].est("ORIGINE", "EXTREMITE"):
                    bout = t[i].mot
                    v, k, i = [0.0, 0.0, 0.0], 0, i + 1
                    while i < len(t):
                        if t[i].est("X", "Y", "Z") and i + 1 < len(t):
                            v["XYZ".index(t[i].mot)] = valeur(t[i + 1], variables)
                            i += 2
                        elif est_valeur(t[i]) and k < 3:
                            v[k] = valeur(t[i], variables)
                            k += 1
                            i += 1
                        else:
                            break
                    for b in barres:
                        e.excentrements.setdefault(b, {})[bout] = v
                else:
                    i += 1
    elif nom == "ARTICULATION":
        for l in c.lignes[1:]:
            if l.jetons:
                barres, _ = lire_liste(l.jetons, 0, variables)
                bouts = {m for m in l.mots() if m in ("ORIGINE", "EXTREMITE")}
                for n in (e.barres if barres == "TOUT" else barres):
                    e.articulees.setdefault(n, set()).update(bouts)


def lire_soit(l: Ligne, variables: dict):
    t = [j for j in l.jetons[1:] if not (j.genre == "AUTRE" and j.texte == "=")]
    if not t:
        return
    nom = plier(t[0].texte)
    try:
        variables[nom] = valeur(t[1], variables) if len(t) > 1 else None
    except Inconnue:
        variables[nom] = None


def lire_extraire(e: Etude, l: Ligne, variables: dict):
    mots = l.mots()
    t = l.jetons
    try:
        if "GEOMETRIE" in mots and "NOEUD" in mots:
            i = mots_index(t, "NOEUD")
            n = int(valeur(t[i + 1], variables))
            x, y, z = e.noeuds[n]
            variables.update({"X": x, "Y": y, "Z": z})
            return
        if "LONGUEUR" in mots and "BARRE" in mots:
            i = mots_index(t, "BARRE")
            variables["LONGUEUR"] = e.longueur(int(valeur(t[i + 1], variables)))
            return
    except (Inconnue, KeyError, IndexError):
        pass
    for v in dictionnaire().variables:
        variables[plier(v)] = None


def mots_index(jetons: list, *mots) -> int:
    for i, j in enumerate(jetons):
        if j.est(*mots):
            return i
    return -1


def lire_ligne_noeud(t: list, variables: dict, type_: str) -> list:
    noeuds, i = lire_liste(t, 0, variables)
    if noeuds == "TOUT":
        raise Inconnue("NOEUD TOUT")
    xyz = [0.0, 0.0, 0.0]
    k = 0
    while i < len(t):
        j = t[i]
        if j.est("X", "Y", "Z") and i + 1 < len(t):
            xyz["XYZ".index(j.mot)] = valeur(t[i + 1], variables)
            i += 2
            continue
        if est_valeur(j):
            if k < 3:
                xyz[k] = valeur(j, variables)
            k += 1
            i += 1
            continue
        raise Inconnue(f"ligne de noeud : {j.texte}")
    if type_ != "ESPACE":
        xyz[2] = 0.0
    return [(n, list(xyz)) for n in noeuds]


def lire_ligne_barre(t: list, variables: dict) -> list:
    barres, i = lire_liste(t, 0, variables)
    if barres == "TOUT":
        raise Inconnue("BARRE TOUT")
    reste = [j for j in t[i:] if not j.est("DE", "A")]
    if len(reste) < 2:
        raise Inconnue("ligne de barre sans ses deux noeuds")
    o, ex = int(valeur(reste[0], variables)), int(valeur(reste[1], variables))
    return [(b, (o, ex)) for b in barres]


def lire_generer(e: Etude, t: list, variables: dict):
    n = int(valeur(t[1], variables))
    i = 2
    quoi = t[i].mot
    i += 1
    if i < len(t) and t[i].est("NOMBRE"):
        i += 1
    premier = int(valeur(t[i], variables))
    i += 1
    pas = 1
    valeurs = []
    nommees = {}
    while i < len(t):
        j = t[i]
        if j.est("X", "Y", "Z", "DE", "A") and i + 2 < len(t):
            nommees[j.mot] = (valeur(t[i + 1], variables), valeur(t[i + 2], variables))
            i += 3
            continue
        valeurs.append(valeur(j, variables))
        i += 1
    if quoi == "NOEUD":
        # premier [pas] then pairs: an odd count of numbers holds the step.
        if len(valeurs) % 2 == 1:
            pas = int(valeurs[0]) or 1
            valeurs = valeurs[1:]
        paires = [nommees.get(a) for a in "XYZ"]
        for k, a in enumerate("XYZ"):
            if paires[k] is None and 2 * k + 1 < len(valeurs):
                paires[k] = (valeurs[2 * k], valeurs[2 * k + 1])
        paires = [p or (0.0, 0.0) for p in paires]
        for k in range(n):
            num = premier + k * pas
            xyz = [p[0] + k * p[1] for p in paires]
            if e.type != "ESPACE":
                xyz[2] = 0.0
            if num in e.noeuds:
                e.redefinis.add(("noeud", num))
            e.noeuds[num] = xyz
    elif quoi == "BARRE":
        if len(valeurs) % 2 == 1:
            pas = int(valeurs[0]) or 1
            valeurs = valeurs[1:]
        if "DE" in nommees:
            o, do = nommees["DE"]
            ex, de = nommees["A"]
        else:
            o, do, ex, de = valeurs[:4]
        for k in range(n):
            num = premier + k * pas
            if num in e.barres:
                e.redefinis.add(("barre", num))
            e.barres[num] = (int(o + k * do), int(ex + k * de))
    else:
        raise Inconnue("GENERER sans NOEUD ni BARRE")


def lire_appuis(e: Etude, c: Commande, variables: dict):
    courants = []
    for l in c.lignes[1:]:
        t = l.jetons
        if not t:
            continue
        attendus = {("PLAN", False): 3, ("GRILLE", False): 3, ("ESPACE", False): 6,
                    ("PLAN", True): 6, ("GRILLE", True): 6, ("ESPACE", True): 21}
        if courants and all(est_valeur(j) for j in t) and courants[0][1].matrice_en_cours and \
                len(courants[0][1].elastique) < attendus[(e.type or "PLAN", courants[0][1].matrice)]:
            for a, ap in courants:
                ap.elastique.extend(valeur(j, variables) for j in t if est_valeur(j))
            continue
        appuis, i = lire_liste(t, 0, variables)
        if appuis == "TOUT":
            appuis = sorted(e.appuis)
        noeuds = None
        ddl, elastique, matrice, angle, soul, libre = set(), None, False, False, False, False
        while i < len(t):
            j = t[i]
            if j.est("NOEUD"):
                noeuds, i = lire_liste(t, i + 1, variables)
                continue
            if j.est("SOULEVEMENT"):
                soul = True
                i += 1
                while i < len(t) and t[i].est("X", "Y", "Z", "MOINS", "PLUS", "NON"):
                    if t[i].est("NON"):
                        soul = False
                    i += 1
                continue
            if j.est("ANGLE"):
                angle = True
                i += 2
                continue
            if j.est(*DDL["ESPACE"]):
                ddl.add(j.mot)
                i += 1
                continue
            if j.est("MATRICE", "DIAGONALE"):
                matrice = matrice or j.est("MATRICE")
                elastique = elastique or []
                i += 1
                continue
            if j.est("LIBRE"):
                libre = True
                i += 1
                continue
            if est_valeur(j) and elastique is not None:
                elastique.append(valeur(j, variables))
                i += 1
                continue
            raise Inconnue(f"ligne d'appui : {j.texte}")
        courants = []
        for k, a in enumerate(appuis):
            n = noeuds[k] if noeuds and k < len(noeuds) else (e.appuis[a].noeud if a in e.appuis else a)
            ap = Appui(n, ddl, list(elastique) if elastique is not None else None, matrice, angle, soul)
            ap.matrice_en_cours = elastique is not None
            if libre:
                e.appuis.pop(a, None)
                continue
            e.appuis[a] = ap
            courants.append((a, ap))


# ================================================================ runs

@dataclass
class Passage:
    """One run of a data file: what it wrote."""
    nom: str
    code: int
    listing: str
    console: str
    erreurs: str
    duree: float
    valeurs: dict = field(default_factory=dict)  # flattened results (see aplatir)
    blocs: dict = field(default_factory=dict)

    @property
    def index(self):
        if "_index" not in self.__dict__:
            self.__dict__["_index"] = Index(self.valeurs)
        return self.__dict__["_index"]

    @property
    def extremes(self):
        if "_extremes" not in self.__dict__:
            self.__dict__["_extremes"] = extremes_des_histoires(self.valeurs)
        return self.__dict__["_extremes"]

    @property
    def index_extremes(self):
        if "_index_x" not in self.__dict__:
            self.__dict__["_index_x"] = Index(self.extremes)
        return self.__dict__["_index_x"]

    @property
    def nombre_erreurs(self) -> int:
        m = re.findall(r"Nombre de messages d'erreur\s*:\s*(\d+)", self.console)
        return int(m[-1]) if m else 0


def lancer_donnees(texte: str, nom: str, qor: Path, annexes: list, duree: float = 120.0,
                   garder: Path | None = None) -> Passage:
    debut = time.monotonic()
    with tempfile.TemporaryDirectory(prefix=f"jumeau_{nom}_") as dossier:
        d = Path(dossier)
        for f in annexes:
            shutil.copy(f, d / f.name)
        (d / f"{nom}.qor").write_text(texte, encoding="utf-8")
        try:
            p = subprocess.run([str(qor), f"{nom}.qor"], cwd=d, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=duree)
            console, code = p.stdout.decode("utf-8", "replace"), p.returncode
        except subprocess.TimeoutExpired:
            console, code = f"plus de {duree:.0f} s", -1
        listing = "\n".join(f.read_text(encoding="utf-8", errors="replace") for f in sorted(d.glob("*.lis")))
        erreurs = "\n".join(f.read_text(encoding="utf-8", errors="replace") for f in sorted(d.glob("*.err")))
        if garder is not None:
            garder.mkdir(parents=True, exist_ok=True)
            (garder / f"{nom}.qor").write_text(texte, encoding="utf-8")
            (garder / f"{nom}.lis").write_text(listing or console, encoding="utf-8")
            (garder / f"{nom}.console").write_text(console, encoding="utf-8")
    p = Passage(nom, code, listing or console, console, erreurs, time.monotonic() - debut)
    p.blocs = manuel.lire_listing(resultats_seuls(p.listing))
    p.valeurs = aplatir(p.blocs)
    p.valeurs.update(valeurs_des_cables(p.listing))
    return p


def resultats_seuls(listing: str) -> str:
    """The listing without what lists the data (LISTER: "--- CABLE : 1 ---",
    "--- MATERIAU..."), which would run on into the results block before it."""
    lignes, dedans = [], True
    for ligne in listing.splitlines():
        if re.match(r"^\s*--- ", ligne):
            dedans = bool(re.match(r"^\s*--- RESULTATS ", ligne))
        if dedans:
            lignes.append(ligne)
    return "\n".join(lignes)


def valeurs_des_cables(listing: str) -> dict:
    """The values LISTER CABLE gives of each cable (". Longueur : 50.104")."""
    valeurs, numero, occ = {}, None, {}
    for ligne in listing.splitlines():
        m = re.match(r"^\s*--- CABLE :\s+(\d+)", ligne)
        if m:
            numero, occ = int(m.group(1)), {}
            continue
        if numero is None:
            continue
        if re.match(r"^\s*(---|--|QOR\b)", ligne) or "Liste des barres" in ligne:
            numero = None
            continue
        m = re.match(r"^\s*\.\s*([^:]+?)\s*:\s*(" + manuel.NOMBRE + r")\s*$", ligne)
        if m:
            modele = m.group(1) + " : #"
            k = occ.get(modele, 0)
            occ[modele] = k + 1
            valeurs[("L", "CABLE", numero, 0, "", modele, 0, k)] = m.group(2)
    return valeurs


# ---------------------------------------------------------------- flattening
#
# Every number of a results block gets a key:
#   ('T', family, number, listing, table, object key, bound, column, occurrence)
#       a value of a table (NOEUD, APPUI, BARRE, CABLE); the object key is a
#       node or support number, or (bar, abscissa), (cable, X);
#   ('H', family, number, listing, (kind, number, abscissa, sollicitation), time, column)
#       a value of a history;
#   ('L', family, number, listing, context, template, index, occurrence)
#       a number of a labelled line ("Periode 0.20800 sec  Frequence : 4.8078"):
#       the line with its numbers as '#', the rank of the number in it.

LIGNE_IGNOREE = re.compile(r"^\s*(Titre\s*:|(Noeud|Appui|Barre)\s*:\s*\d+\s*$|Sollicitation\s*:|Temps |>|fin d'execution"
                           r"|Nombre de messages)")


def aplatir(blocs: dict) -> dict:
    valeurs = {}
    for (famille, numero), listes in blocs.items():
        for k, bloc in enumerate(listes):
            vus = {}
            for table, lignes in bloc.tables.items():
                for cle, vals, borne in lignes:
                    signature = (table, cle, borne, tuple(sorted(vals)))
                    occ = vus.get(signature, 0)
                    vus[signature] = occ + 1
                    for col, texte in vals.items():
                        if col in ("ABSCISSE",) or (table == "CABLE" and col in ("X",)) or \
                                (table == "APPUI" and col == "NOEUD"):
                            continue
                        valeurs[("T", famille, numero, k, table, cle, borne, col, occ)] = texte
            for hcle, pas in bloc.histoire.items():
                for t, vals in pas:
                    for col, texte in vals.items():
                        if col == "ABSCISSE":
                            continue
                        valeurs[("H", famille, numero, k, hcle, round(t, 9), col)] = texte
            contexte = ""
            occurrences = {}
            for ligne in bloc.lignes:
                mots = ligne.split()
                if not mots or LIGNE_IGNOREE.match(ligne):
                    continue
                md = re.search(r"--->\s*Direction\s*:\s*(\S+)", ligne)
                if md:
                    contexte = "Direction " + md.group(1).upper()
                    continue
                if all(manuel.est_nombre(x) or x in ("Min", "Max") for x in mots):
                    continue  # a table row, read above
                nombres = list(re.finditer(r"(?<![\w.])" + manuel.NOMBRE + r"(?![\w.])", ligne))
                if not nombres:
                    if ligne.strip().startswith("==>"):
                        contexte = ligne.strip()
                    continue
                if all(not manuel.est_nombre(x) for x in mots[:1]) and len(nombres) == len(mots) - 1 \
                        and mots[0].upper() in ("NOEUD", "APPUI", "BARRE", "CABLE", "TEMPS"):
                    continue
                modele = re.sub(r"\s+", " ", re.sub(r"(?<![\w.])" + manuel.NOMBRE + r"(?![\w.])", "#", ligne)).strip()
                cle0 = (contexte, modele)
                occ = occurrences.get(cle0, 0)
                occurrences[cle0] = occ + 1
                for i, m in enumerate(nombres):
                    valeurs[("L", famille, numero, k, contexte, modele, i, occ)] = m.group(0)
    return valeurs


def texte_nombre(t: str) -> float:
    return manuel.nombre(t)


# ---------------------------------------------------------------- correspondence

class Correspondance:
    """How a value of the case is found in a twin: each key of the case's
    results gives the twin's keys and the factors whose sum must equal it
    (None: the value is not compared). The parts below are overridden by
    the relations; by default the twin lists the same value under the
    same key."""

    def famille(self, famille: str, numero: int):
        return famille, numero

    def objet(self, table: str, cle):
        """The twin's object key: a node, support, (bar, x), (cable, x)."""
        return cle

    def colonne(self, famille: str, table: str, cle, colonne: str):
        """[(column, factor)] of the twin for a column of the case."""
        return [(colonne, 1.0)]

    def histoire(self, hcle):
        genre, num, x, soll = hcle
        if genre == "BARRE":
            o = self.objet("BARRE", (num, x if x is not None else 0.0))
            if o is None:
                return None
            return (genre, o[0], o[1] if x is not None else None, soll)
        o = self.objet(genre, num)
        return None if o is None else (genre, o, x, soll)

    def ligne(self, famille: str, contexte: str, modele: str, rang: int):
        """[((context, template, rank), factor)] of the twin for a labelled number."""
        return [((contexte, modele, rang), 1.0)]

    def cle(self, cle):
        self.numero = cle[2]
        if cle[0] == "T":
            _, f, n, k, table, obj, borne, col, occ = cle
            fn = self.famille(f, n)
            if fn is None:
                return None
            o = self.objet(table, obj)
            if o is None:
                return None
            cols = self.colonne(f, table, obj, col)
            if cols is None:
                return None
            if cols and isinstance(cols[0][0], tuple):  # (column, bound) for the bounds that swap
                return [(("T", fn[0], fn[1], k, table, o, b2, c2, occ), a) for (c2, b2), a in cols]
            return [(("T", fn[0], fn[1], k, table, o, borne, c2, occ), a) for c2, a in cols]
        if cle[0] in ("H", "HX"):
            _, f, n, k, hcle, t, col = cle
            fn = self.famille(f, n)
            h = self.histoire(hcle)
            if fn is None or h is None:
                return None
            cols = self.colonne(f, hcle[0], hcle[1], col)
            if cols is None:
                return None
            if cle[0] == "HX":  # an extreme: a negative factor swaps MAX and MIN
                if len(cols) != 1:
                    return None
                c2, a = cols[0]
                t2 = t if a > 0 else ("MIN" if t == "MAX" else "MAX")
                return [(("HX", fn[0], fn[1], k, h, t2, c2), a)]
            return [(("H", fn[0], fn[1], k, h, t, c2), a) for c2, a in cols]
        _, f, n, k, ctx, modele, rang, occ = cle
        fn = self.famille(f, n)
        if fn is None:
            return None
        ls = self.ligne(f, ctx, modele, rang)
        if ls is None:
            return None
        return [(("L", fn[0], fn[1], k, c2, m2, r2, occ), a) for (c2, m2, r2), a in ls]


def nom_cle(cle) -> str:
    if cle[0] == "T":
        _, f, n, k, table, obj, borne, col, occ = cle
        o = f"{obj[0]} X {obj[1]:g}" if isinstance(obj, tuple) else str(obj)
        return " ".join(str(x) for x in (f, n, table, o, col, borne) if x != "") + (f" ({occ + 1}e table)" if occ else "")
    if cle[0] == "H":
        _, f, n, k, (g, num, x, soll), t, col = cle
        return f"{f} {n} {g} {num}" + (f" X {x:g}" if x is not None else "") + f" {col} TEMPS {t:g}"
    if cle[0] == "HX":
        _, f, n, k, (g, num, x, soll), borne, col = cle
        return f"{f} {n} {g} {num}" + (f" X {x:g}" if x is not None else "") + f" {col} {borne} (sur les pas)"
    _, f, n, k, ctx, modele, rang, occ = cle
    return f"{f} {n} '{(ctx + ' ') if ctx else ''}{modele}' n{rang + 1}" + (f" ({occ + 1}e)" if occ else "")


@dataclass
class Ecart:
    cle: tuple
    cas: str  # the case's text
    jumeau: str  # the twin's value (the sum written)
    ecart: float
    admis: float

    def texte(self) -> str:
        if not self.jumeau:  # a sequence: the case, then its twins
            return f"{nom_cle(self.cle)} : {self.cas} (dernier ecart {self.ecart:.3g} > {self.admis:.3g})"
        return (f"{nom_cle(self.cle)} : cas {self.cas}, jumeau {self.jumeau} "
                f"(ecart {self.ecart:.3g} > {self.admis:.3g})")


FAMILLES_MODALES = ("MODE", "FLAMB")
# Families whose values come from an iteration stopped by its own test: a
# twin may stop elsewhere within it (the nonlinear foundation's secant
# iteration stops when the response moves less than 0.2 % between two runs;
# two such answers are within 0.4 % of the column).
REL_FAMILLE = {"RESSORT": 4e-3, "INCEN": 1e-4}
# A sequence converging as a mesh or a step gets finer: each gap no larger
# than the last, give or take this part of the column's scale (1E-3: a
# first gap that a cut happens to leave at 0, the cable's points meeting the
# new nodes; 1E-2 for a history's peaks, which the higher modes of a finer
# mesh shift at the same time step).
PENTE_SUITE = {"": 1e-3, "HISTO": 1e-2}


def pente(famille: str) -> float:
    return PENTE_SUITE.get(famille, PENTE_SUITE[""])


def apparier_modes(base: dict, autre: dict, corr=None) -> dict:
    """(family, mode) of the case -> the twin's mode of the nearest frequency
    (critical factor): a finer mesh may put a new mode among the case's.
    Where both list the modes' node shapes, the twin's mode is the nearest
    of those within 20 % whose shape is the case's (MAC over the case's
    nodes, a group of equal frequencies taken as its span): a coarse mesh's
    higher mode may lie nearer a new mode of another shape than its own."""
    fb, fa = frequences(base), frequences(autre)
    formes = formes_modales(base, autre, corr)
    sortie = {}
    for (fam, i), v in fb.items():
        choix = sorted((abs(w - v) / max(abs(v), 1e-300), j) for (fam2, j), w in fa.items()
                       if fam2 == fam and abs(w - v) / max(abs(v), 1e-300) < 0.2)
        if not choix:
            continue
        mac = {j: formes(fam, i, j) for _, j in choix}
        if any(m is None for m in mac.values()):
            sortie[(fam, i)] = choix[0][1]
            continue
        meilleur = max(mac.values())
        if meilleur >= 0.5:
            sortie[(fam, i)] = next(j for _, j in choix if mac[j] >= 0.9 * meilleur)
    return sortie


def formes_modales(base: dict, autre: dict, corr=None):
    """f(family, i, j): the MAC of the case's mode i and the twin's mode j
    over the case's node shape (the twin's values through `corr`), the
    modes of j's group of equal frequencies summed; None when either lists
    no shape there."""
    vecteurs = {}
    for cle, t in base.items():
        if cle[0] == "T" and cle[1] in FAMILLES_MODALES and cle[4] == "NOEUD":
            vecteurs.setdefault((cle[1], cle[2]), []).append((cle, texte_nombre(t)))
    fa = frequences(autre)

    def valeur_jumeau(cle, j):
        termes = corr.cle(cle) if corr is not None else [(cle, 1.0)]
        if not termes:
            return None
        s = 0.0
        for k, f in termes:
            k = k[:2] + (j,) + k[3:]
            if k not in autre:
                return None
            s += f * texte_nombre(autre[k])
        return s

    def mac(fam, i, j):
        a = vecteurs.get((fam, i))
        if not a or (fam, j) not in fa:
            return None
        groupe_j = [k for (f2, k), w in fa.items()
                    if f2 == fam and abs(w - fa[(fam, j)]) <= 1e-3 * max(abs(w), abs(fa[(fam, j)]), 1e-300)]
        total = 0.0
        aa = sum(x * x for _, x in a)
        for k in groupe_j:
            b = [valeur_jumeau(c, k) for c, _ in a]
            if any(y is None for y in b):
                return None
            ab, bb = sum(x * y for (_, x), y in zip(a, b)), sum(y * y for y in b)
            if aa == 0.0 or bb == 0.0:
                continue
            total += ab * ab / (aa * bb)
        return total
    return mac


def renumeroter_modes(cles, appariement: dict):
    sortie = []
    for k, a in cles:
        if k[1] in FAMILLES_MODALES:
            j = appariement.get((k[1], k[2]))
            if j is None:
                return None
            k = k[:2] + (j,) + k[3:]
        sortie.append((k, a))
    return sortie


class Index:
    """A run's values, found also by an abscissa within 1E-3 of the one
    asked (a bar's section or a cable's point listed with its own digits)."""

    def __init__(self, valeurs: dict):
        self.valeurs = valeurs
        self.proches = None

    def __getitem__(self, cle):
        if cle in self.valeurs:
            return self.valeurs[cle]
        if cle[0] == "T" and isinstance(cle[5], tuple):
            if self.proches is None:
                self.proches = {}
                for k in self.valeurs:
                    if k[0] == "T" and isinstance(k[5], tuple):
                        self.proches.setdefault(k[:5] + (k[5][0],) + k[6:], []).append(k)
            for k in self.proches.get(cle[:5] + (cle[5][0],) + cle[6:], []):
                if abs(k[5][1] - cle[5][1]) <= 1e-3:
                    return self.valeurs[k]
        raise KeyError(cle)


# A force or a moment listed below this (in the data's units, kN or MN,
# beside stiffnesses of thousands) is the solver's round-off: the reactions
# of a self-balanced load (shrinkage, a cable) in a listing that gives no
# other force to measure them by.
PLANCHER_FORCE = 1e-8


def echelles(valeurs: dict) -> dict:
    """For each column of each table: (its scale, a floor). A value is judged
    against its column's largest magnitude (a value near 0 beside large
    ones); the floor, 1E-9 of the table's largest and of a history's column
    over all its objects, 1E-12 of the block's largest, is the round-off of
    a column that is 0 beside columns of forces (the reactions of a
    self-balanced load); a force's floor is PLANCHER_FORCE at least, and
    1E-11 of the run's largest force."""
    e, tables, blocs, colonnes = {}, {}, {}, {}
    for cle, t in valeurs.items():
        g = groupe(cle)
        v = abs(texte_nombre(t))
        e[g] = max(e.get(g, 0.0), v)
        tables[g[:-1]] = max(tables.get(g[:-1], 0.0), v)
        blocs[cle[1:4]] = max(blocs.get(cle[1:4], 0.0), v)
        if cle[0] in ("H", "HX"):
            colonnes[(cle[1:4], cle[4][0], cle[6])] = max(colonnes.get((cle[1:4], cle[4][0], cle[6]), 0.0), v)
    # the largest force of the run, whatever its table (a cable's tension
    # beside the reactions it leaves balanced)
    forces = max((v for g, v in e.items() if g[-1] in FORCES), default=0.0)
    # an iterated foundation stops when the bars' mean displacements of a
    # kind (translations, rotations) move less than a part of the largest
    # of that kind: a column is judged against its kind's largest
    sortes = {}
    for g, v in e.items():
        if g[1] == "RESSORT" and isinstance(g[-1], str) and g[-1] in COMPOSANTES:
            s = g[:-1] + (COMPOSANTES[g[-1]][0],)
            sortes[s] = max(sortes.get(s, 0.0), v)
    sortie = {}
    for g, v in e.items():
        if g[1] == "RESSORT" and isinstance(g[-1], str) and g[-1] in COMPOSANTES:
            v = sortes[g[:-1] + (COMPOSANTES[g[-1]][0],)]
            if COMPOSANTES[g[-1]][0] == "R":
                # rotations that are all round-off (a beam settling as a
                # whole): measured by its translations over a lever of 1000
                v = max(v, 1e-3 * sortes.get(g[:-1] + ("D",), 0.0))
        plancher = max(1e-9 * tables[g[:-1]], 1e-12 * blocs.get(g[1:4], 0.0))
        if g[0] == "H":
            plancher = max(plancher, 1e-9 * colonnes[(g[1:4], g[4][0], g[5])])
        if g[-1] in FORCES:
            plancher = max(plancher, PLANCHER_FORCE, 1e-11 * forces)
        sortie[g] = (v, plancher)
    return sortie


def groupe(cle):
    if cle[0] == "T":
        return ("T",) + cle[1:5] + (cle[6], cle[7])
    if cle[0] in ("H", "HX"):
        return ("H",) + cle[1:5] + (cle[6],)
    # a labelled number: its rank in the lines of that label over the family
    return ("L", cle[1], cle[3], cle[4], cle[5], cle[6])


def signes_modaux(base: dict, jumeau: dict, corr: Correspondance) -> dict:
    """The sign of each mode of the twin against the case's (a mode's shape
    has no sign of its own)."""
    sommes = {}
    for cle, t in base.items():
        if cle[0] != "T" or cle[1] not in FAMILLES_MODALES:
            continue
        c2 = corr.cle(cle)
        if not c2:
            continue
        try:
            w = sum(a * texte_nombre(jumeau[k]) for k, a in c2)
        except KeyError:
            continue
        s = sommes.setdefault(cle[1:4], 0.0)
        sommes[cle[1:4]] = s + texte_nombre(t) * w
    return {k: (-1.0 if v < 0 else 1.0) for k, v in sommes.items()}


def comparer(base: dict, jumeau: dict, corr: Correspondance, rel: float, absolu: float = 0.0,
             filtre=None) -> tuple:
    """The values of the case its twin does not give within the tolerance
    (rel of the column's scale, absolu, and half a unit of each value's
    last printed digit), and the count of values compared."""
    garde = filtre(base) if filtre is not None else None
    jumeau = Index(jumeau)
    ech = echelles(base)
    signes = signes_modaux(base, jumeau, corr)
    ecarts, n, absents = [], 0, []
    for cle, t in base.items():
        if garde is not None and not garde(cle):
            continue
        c2 = corr.cle(cle)
        if not c2:
            continue
        try:
            termes = [(a, jumeau[k]) for k, a in c2]
        except KeyError:
            absents.append(cle)
            continue
        v = texte_nombre(t)
        w = sum(a * texte_nombre(x) for a, x in termes)
        s = signes.get(cle[1:4], 1.0) if cle[1] in FAMILLES_MODALES and cle[0] == "T" else 1.0
        if cle[0] == "L" and cle[1] in FAMILLES_MODALES and "Facteur" in cle[5]:
            v, w = abs(v), abs(w)
        w *= s
        echelle, plancher = ech.get(groupe(cle), (abs(v), 0.0))
        r = max(rel, REL_FAMILLE.get(cle[1], 0.0))
        admis = r * echelle + plancher + absolu + manuel.demi_chiffre(t) \
            + sum(abs(a) * manuel.demi_chiffre(x) for a, x in termes)
        n += 1
        if abs(v - w) > admis:
            ecrit = termes[0][1] if len(termes) == 1 and termes[0][0] == 1.0 else f"{w:.6g}"
            ecarts.append(Ecart(cle, t, ecrit, abs(v - w), admis))
    return ecarts, n, absents_comptes(absents, base, jumeau, corr)


def point_de_cable(cle) -> bool:
    return cle[0] == "T" and cle[4] == "CABLE"


def absents_comptes(absents: list, base: dict, jumeau, corr) -> list:
    """The values of the case the twin lacks, but a cable's points: a
    cable's listing without ABSCISSES gives the points of its own cutting
    from its own origin (another step, the cable run the other way), so
    the twin lists others; only the points both list are compared, and a
    cable of which none is common is reported."""
    if not any(point_de_cable(c) for c in absents):
        return absents
    communs = set()
    for cle in base:
        if point_de_cable(cle) and cle not in absents:
            c2 = corr.cle(cle)
            if c2:
                communs.add(cle[1:4] + (cle[5][0] if isinstance(cle[5], tuple) else cle[5],))
    return [c for c in absents if not (point_de_cable(c) and c[1:4] + (
        c[5][0] if isinstance(c[5], tuple) else c[5],) in communs)]


def extremes_des_histoires(valeurs: dict) -> dict:
    """A history's extremes over its steps ('HX' keys), the values a
    sequence of twins compares: a history's phase moves with the mesh and
    the step, its peaks converge."""
    sortie = {}
    for cle, t in valeurs.items():
        if cle[0] != "H":
            sortie[cle] = t
            continue
        _, f, n, k, hcle, _, col = cle
        v = texte_nombre(t)
        for borne, mieux in (("MAX", lambda a, b: a > b), ("MIN", lambda a, b: a < b)):
            c2 = ("HX", f, n, k, hcle, borne, col)
            if c2 not in sortie or mieux(v, texte_nombre(sortie[c2])):
                sortie[c2] = t
    return sortie


def comparer_suite(passages: list, corrs: list, rel: float, absolu: float = 0.0, filtre=None,
                   instants=False) -> tuple:
    """A sequence that must converge: the case, then twins ever finer; each
    gap no larger than the one before (to the tolerance). A history as a
    whole (ecarts_des_histoires), through its peaks or (instants) the
    instants all of them list (a finer step)."""
    base = passages[0].valeurs if instants else passages[0].extremes
    ech = echelles(base)
    garde = filtre(base) if filtre is not None else None
    appariements = [apparier_modes(passages[0].valeurs, p.valeurs, corr) for p, corr in zip(passages[1:], corrs)]
    ecarts, n, absents = [], 0, []
    histoires = set()
    for cle, t in base.items():
        if garde is not None and not garde(cle):
            continue
        suite = [texte_nombre(t)]
        textes = [t]
        manque = False
        for p, corr, app in zip(passages[1:], corrs, appariements):
            c2 = corr.cle(cle)
            if c2:
                c2 = renumeroter_modes(c2, app)
            if not c2:
                manque = None
                break
            try:
                termes = [(a, (p.index if instants else p.index_extremes)[k]) for k, a in c2]
            except KeyError:
                manque = None if instants and cle[0] == "H" else True  # an instant the case's step lists alone
                break
            suite.append(sum(a * texte_nombre(x) for a, x in termes))
            textes.append(termes[0][1] if len(termes) == 1 and termes[0][0] == 1.0 else f"{suite[-1]:.6g}")
        if manque is None:
            continue
        if manque:
            absents.append(cle)
            continue
        if cle[0] == "T" and cle[1] in FAMILLES_MODALES or (cle[0] == "L" and cle[1] in FAMILLES_MODALES
                                                              and "Facteur" in cle[5]):
            suite = [abs(x) for x in suite]
        echelle, plancher = ech.get(groupe(cle), (abs(suite[0]), 0.0))
        admis = max(rel, pente(cle[1]), REL_FAMILLE.get(cle[1], 0.0)) * echelle + plancher + absolu \
            + 2 * manuel.demi_chiffre(t)
        n += 1
        if cle[0] in ("H", "HX"):
            histoires.add(groupe(cle))  # judged with its whole history below
            continue
        gaps = [abs(b - a) for a, b in zip(suite, suite[1:])]
        for g0, g1 in zip(gaps, gaps[1:]):
            if g1 > g0 + admis:
                ecarts.append(Ecart(cle, " -> ".join(textes), "", g1, g0 + admis))
                break
    if histoires:
        ecarts += ecarts_des_histoires(passages, corrs, rel, absolu, histoires, ech)
    return ecarts, n, absents_comptes(absents, base, None, corrs[0] if corrs else None)


# A history converging as its step or its bars halve: each twin's largest
# gap at most this part of the one before (the time schemes are of order 2,
# the cubic bars' response converges faster than order 1; a gap that does
# not halve is a history that does not converge, as a load left out of some
# bars' efforts gives a gap of the load's size at every cut).
RAPPORT_HISTOIRE = 0.5


def ecarts_des_histoires(passages: list, corrs: list, rel: float, absolu: float, colonnes: set, ech: dict) -> list:
    """Histories (their columns: object and component) that must converge
    as a whole: each twin's largest gap to the one before, over the instants
    the case lists and the twins too, at most RAPPORT_HISTOIRE of the one
    before it (to the tolerance). Neither an instant's gap nor a peak's
    need shrink: a time step's error is a shift of phase that sweeps the
    instants as the step shrinks (an instant near a node of the error is
    nearer at one step than at the next, more so where the step does not
    resolve the modes the load excites: a deck's modes up to 2.7 kHz under
    steps of 2 ms), and a history's extreme moves from one peak to another
    of nearly the same height as the bars are cut (a rigid support's
    reaction rings with the cut bars' stiff modes, unresolved at the same
    step); the largest gap bounds both, and shrinks once the history
    converges (the scheme's error in the max norm). A dense model of each
    twin, the same scheme on every mode, gives each twin's history to the
    listed digits in such cases: each twin is right, its instants and
    peaks do not approach the limit one twin at a time."""
    base = passages[0].valeurs
    suivis = {}
    for cle, t in base.items():
        if cle[0] != "H" or groupe(cle) not in colonnes:
            continue
        suite = [texte_nombre(t)]
        for p, corr in zip(passages[1:], corrs):
            c2 = corr.cle(cle)
            try:
                suite.append(sum(a * texte_nombre(p.index[k]) for k, a in c2) if c2 else None)
            except KeyError:
                suite.append(None)
            if suite[-1] is None:
                break
        if suite[-1] is None:
            continue
        s = suivis.setdefault(groupe(cle), {"gaps": [0.0] * (len(suite) - 1), "ou": [None] * (len(suite) - 1),
                                            "demi": 0.0})
        s["demi"] = max(s["demi"], manuel.demi_chiffre(t))
        for i, (a, b) in enumerate(zip(suite, suite[1:])):
            if abs(b - a) >= s["gaps"][i]:
                s["gaps"][i], s["ou"][i] = abs(b - a), (cle, suite)
    ecarts = []
    for g, s in suivis.items():
        echelle, plancher = ech.get(g, (0.0, 0.0))
        admis = max(rel, pente(g[1]), REL_FAMILLE.get(g[1], 0.0)) * echelle + plancher + absolu + 2 * s["demi"]
        gaps = s["gaps"]
        for i, (g0, g1) in enumerate(zip(gaps, gaps[1:])):
            if g1 > RAPPORT_HISTOIRE * g0 + admis:
                cle, suite = s["ou"][i + 1]
                ecarts.append(Ecart(cle, "plus grand ecart sur les pas " + " -> ".join(f"{x:.3g}" for x in gaps)
                                    + " (ici " + " -> ".join(f"{x:.5g}" for x in suite) + ")", "", g1,
                                    RAPPORT_HISTOIRE * g0 + admis))
                break
    return ecarts


# ================================================================ writing twins

# Commands that name no object and hold no geometry: a twin keeps them as
# they are written unless its relation says otherwise.
NEUTRES = {"", "ERREUR", "LISTING", "TITRE", "PAGE", "ECHO", "SOIT", "MATERIAU", "PRECONTRAINTE", "AMORTISSEMENT",
           "EUROCODE", "CONVOI", "REPARTIE", "REPARTIE2", "TYPEACIER", "ARMATURES", "EXPOSITION", "FEU",
           "ANALYSE", "FINIR", "FIN", "EXECUTER", "DORMEL", "NODORMEL", "AFFICHAGE", "COMB", "ENV", "INCEN",
           "SECTION", "SPECT", "ACCELEROGRAMME", "VALIDER", "ENREGISTRER", "PROJET", "DETRUIRE", "REPRISE"}
# Commands that hold the structure, its numbering or its loads: each
# relation says what it does with them, or the case is not for it.
OBJETS = {"STRUCTURE", "OPTIONS", "NBPTE", "NOEUD", "BARRE", "GENERER", "APPUI", "CARAC", "MATERIAUX", "SECTIONS",
          "ARTICULATION", "EXCENTREMENT", "BETA", "MASSES", "CHARG", "CABLE", "PHASAGE", "ACTIVER", "DESACTIVER",
          "ACTIVATION", "TABLIER", "SURCH", "DYNAMIQUE", "CONTRG", "RESULTATS"}


class Transformation:
    """Writes a twin: each command of the study as the relation writes it.
    `garder`: the commands of OBJETS the relation keeps as they are."""
    garder: set = set()
    quoi = "la relation"

    def __init__(self, etude: Etude):
        self.etude = etude
        self.variables = {}

    def ecrire(self) -> str:
        sortie = []
        self.variables = {}
        for c in self.etude.commandes:
            self.courante = c
            sortie.extend(self.commande(c))
        if "RESULTATS" not in self.etude.noms() and "EXECUTER" in self.etude.noms():
            # A case that lists nothing of its own: its results are listed.
            fin = next((i for i in range(len(sortie) - 1, -1, -1) if re.match(r"^\s*FINIR\b", sortie[i], re.I)),
                       len(sortie))
            genres = {genre_execution(c.tete)[0] for c in self.etude.commandes if c.nom == "EXECUTER"}
            demandes = ["FIN", "RESULTATS CHARG TOUT COMB TOUT ENV TOUT SURCH TOUT PHASAGE TOUT ETAT TOUT "
                        "NOEUD TOUT APPUI TOUT BARRE TOUT", "FIN"]
            if "MODE" in genres or "SPECT" in genres:
                demandes += ["RESULTATS MODE TOUT FREQUENCES DEPLA", "FIN"]
            if "FLAMB" in genres:
                demandes += ["RESULTATS FLAMB TOUT MODE DEPLA", "FIN"]
            if "SPECT" in genres:
                demandes += ["RESULTATS SPECT", "FIN", "RESULTATS SPECT NOEUD TOUT", "FIN"]
            if "ACCELEROGRAMME" in genres or "DYNAMIQUE" in genres:
                demandes += ["RESULTATS HISTO NOEUD TOUT", "FIN"]
            sortie[fin:fin] = demandes
        if "CABLE" in self.etude.noms():
            # The cables' own values (length, total deviation) are listed
            # by LISTER CABLE, after the runs.
            fin = next((i for i in range(len(sortie) - 1, -1, -1) if re.match(r"^\s*FINIR\b", sortie[i], re.I)),
                       len(sortie))
            sortie[fin:fin] = ["FIN", "LISTER CABLE"]
        return "\n".join(sortie) + "\n"

    def commande(self, c: Commande) -> list:
        if c.nom in DESSIN or (c.nom == "CABLE" and len(c.tete.jetons) == 1 and len(c.lignes) == 1):
            return []  # CABLE alone on its line: the drawing mode's cables
        if c.nom == "SOIT":
            lire_soit(c.tete, self.variables)
            t = [j for j in c.tete.jetons[1:] if not (j.genre == "AUTRE" and j.texte == "=")]
            if t and plier(t[0].texte) in self.variables and self.variables[plier(t[0].texte)] is None:
                return []  # a value only an extraction left out would give: the case's report
            return [c.tete.texte()]
        if c.nom == "EXTRAIRE":
            return self.extraire(c)
        h = getattr(self, "c_" + c.nom, None)
        if h is not None:
            return h(c)
        if c.nom in NEUTRES or c.nom in self.garder:
            return [l.texte() for l in c.lignes]
        raise SansObjet(f"{c.nom} (ligne {c.tete.numero}) : {self.quoi} ne sait pas l'ecrire")

    def extraire(self, c: Commande) -> list:
        """Geometry read into variables is given by SOIT (its values are
        known); an extracted result is left out (its variables serve only
        the case's own report)."""
        v = dict(self.variables)
        lire_extraire(self.etude, c.tete, v)
        lignes = []
        for nom in ("X", "Y", "Z", "LONGUEUR"):
            if v.get(nom) is not None and v.get(nom) != self.variables.get(nom):
                lignes.append(f"SOIT {nom} {nombre_texte(v[nom])}")
        self.variables = v
        return lignes


class Identite(Transformation):
    """The case as it is compared: the drawing commands left out."""
    garder = OBJETS


@dataclass
class Jumeau:
    nom: str  # suffix of the twin's data file
    texte: str
    corr: Correspondance = field(default_factory=Correspondance)


@dataclass
class Controle:
    """One comparison of a relation: the twins, how they must agree with the
    case (egal: each twin equal; suite: the gaps shrink), the tolerance."""
    etiquette: str
    jumeaux: list
    genre: str = "egal"
    rel: float = 1e-6
    absolu: float = 0.0
    filtre: object = None
    base: Jumeau | None = None  # another reference than the case itself


class Relation:
    nom = ""
    titre = ""
    tolerance = ""  # the tolerance and its reason, as README lists it

    def controles(self, etude: Etude) -> list:
        raise NotImplementedError


RELATIONS = []


def relation(cls):
    RELATIONS.append(cls())
    return cls


# ================================================================ running the relations

@dataclass
class Verdict:
    cas: str
    relation: str
    statut: str  # ok, ECHEC, sans objet, en attente
    raison: str = ""
    details: list = field(default_factory=list)
    n: int = 0


def lire_en_attente() -> dict:
    attente = {}
    if EN_ATTENTE.exists():
        for ligne in EN_ATTENTE.read_text(encoding="utf-8").splitlines():
            if not ligne.strip() or ligne.lstrip().startswith("#"):
                continue
            parties = [p.strip() for p in ligne.split(":", 2)]
            if len(parties) == 3:
                attente[(parties[0], parties[1])] = parties[2]
    return attente


def cas_par_defaut() -> list:
    return sorted((ICI / "cas").glob("*.qor")) + sorted(EXEMPLES.glob("*.qor"))


def trouver_cas(noms: list) -> list:
    chemins = []
    for n in noms:
        p = Path(n)
        if p.suffix == ".qor" and p.exists():
            chemins.append(p.resolve())
            continue
        for d in (ICI / "cas", EXEMPLES):
            if (d / f"{p.stem}.qor").exists():
                chemins.append(d / f"{p.stem}.qor")
                break
        else:
            raise SystemExit(f"cas inconnu : {n}")
    return chemins


def annexes(chemin: Path) -> list:
    """Files a case reads beside it: those of the manual's case (but its
    model), those LIRE names."""
    fichiers = [f for f in chemin.parent.glob(chemin.stem + ".*") if f.suffix not in (".qor", ".py")] \
        if chemin.parent == ICI / "cas" else []
    texte = chemin.read_text(encoding="utf-8", errors="replace")
    for m in re.finditer(r"\bLIRE\s+'([^']+)'", texte, re.I):
        f = chemin.parent / m.group(1)
        if f.exists():
            fichiers.append(f)
    return fichiers


def nom_court(chemin: Path) -> str:
    return chemin.stem


LANCEUR = None  # the runs' pool, for the twins a first run's listing writes


class Lanceur:
    """Runs the data files, each text once, in parallel."""

    def __init__(self, qor: Path, j: int, garder: Path | None):
        self.qor, self.garder = qor, garder
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=j)
        self.futurs = {}

    def lancer(self, texte: str, nom: str, fichiers: list):
        cle = (texte, tuple(str(f) for f in fichiers))
        if cle not in self.futurs:
            self.futurs[cle] = self.pool.submit(lancer_donnees, texte, nom, self.qor, fichiers, 120.0,
                                                self.garder)
        return self.futurs[cle]


def preparer(chemin: Path) -> tuple:
    """The study, the case's text as compared, and each relation's checks
    (or its reason to be left out)."""
    etude = lire_etude(chemin)
    prealable = ""
    if "LIRE" in etude.noms():
        prealable = "le cas lit un autre fichier (LIRE), que les jumeaux ne transforment pas"
    elif not etude.type or not etude.barres:
        prealable = "pas de structure (STRUCTURE, OPTIONS, BARRE)"
    base = None
    if not prealable:
        try:
            base = Identite(etude).ecrire()
        except SansObjet as e:
            prealable = str(e)
    plans = []
    for r in RELATIONS:
        if prealable:
            plans.append((r, prealable))
            continue
        try:
            cs = r.controles(etude)
            plans.append((r, cs if cs else "aucun jumeau"))
        except SansObjet as e:
            plans.append((r, str(e)))
        except Inconnue as e:
            plans.append((r, f"valeur inconnue avant le calcul : {e}"))
        except Exception as e:  # noqa: BLE001 - a fault of the tool is said as a failure
            plans.append((r, ErreurOutil(f"{type(e).__name__} : {e}")))
    return etude, base, plans


class ErreurOutil(str):
    """A relation the tool itself failed to write: a failure, with its reason."""


MODES_EN_TROP = "nombre de modes demande superieur aux degres de liberte avec masse"


def ddl_tenus(etude: Etude) -> set:
    """(node, component) the case holds by a rigid support: their listed
    displacement is the program's stiff spring's (1.5E11), not a result."""
    tenus = set()
    for a in etude.appuis.values():
        if a.elastique is None and not a.soulevement:
            for d in a.ddl:
                tenus.add((a.noeud, d))
    return tenus


def appuis_deplaces(etude: Etude) -> set:
    """The supports a load case or a phase gives an imposed displacement."""
    deplaces = set()
    for c in etude.commandes:
        if c.nom not in ("CHARG", "PHASAGE"):
            continue
        for l in c.lignes:
            t = l.jetons
            if len(t) > 2 and t[0].est("APPUI") and any(j.est(*DDL["ESPACE"]) for j in t[2:]):
                try:
                    liste, _ = lire_liste(t, 1, etude.variables_finales)
                except Inconnue:
                    continue
                deplaces |= set(etude.appuis) if liste == "TOUT" else set(liste)
    return deplaces


def ecarts_hors_base(ecarts: list, etude: Etude, cas: dict, jumeau: dict, corr, rel: float,
                     absolu: float = 0.0) -> list:
    """The gaps of a twin to another base than the case (the grid's plane
    frame of areas 1E4 larger) less the reactions of supports given an
    imposed displacement that the twin gives as the case does: the base's
    penalty of rigid supports (1E5 times its stiffest term, 1E4 larger
    there) takes such a reaction as p (u0 - u), rounded to p |u0| 1E-16."""
    deplaces = appuis_deplaces(etude)
    doutes = {e.cle for e in ecarts if e.cle[0] == "T" and e.cle[4] == "APPUI" and e.cle[5] in deplaces}
    if not doutes:
        return ecarts
    restent, _, _ = comparer(cas, jumeau, corr, rel, absolu, lambda base: (lambda cle: cle in doutes))
    gardes = {e.cle for e in restent}
    return [e for e in ecarts if e.cle not in doutes or e.cle in gardes]


def avec_tenus(filtre, tenus: set, pivs: dict):
    def f(base):
        g = filtre(base) if filtre is not None else None
        egaux = pivots_egaux(base, pivs)
        return lambda cle: not (cle[0] == "T" and cle[4] == "NOEUD" and (cle[5], cle[7]) in tenus) and \
            not (cle[0] == "T" and cle[6] in ("MIN", "MAX") and (cle[1:6] + (cle[8],)) in egaux
                 and cle[7] != pivs.get((cle[1], cle[2]), {}).get(cle[4])) and \
            (g is None or g(cle))
    return f


def pivots_egaux(base: dict, pivs: dict) -> set:
    """The rows of an extreme whose pivot's minimum and maximum are the same
    value: any loading gives it, its concomitant values are any loading's."""
    egaux = set()
    for cle, t in base.items():
        if cle[0] != "T" or cle[6] != "MIN":
            continue
        piv = pivs.get((cle[1], cle[2]), {}).get(cle[4])
        if piv is None or cle[7] != piv:
            continue
        autre = base.get(cle[:6] + ("MAX",) + cle[7:])
        if autre is not None and abs(texte_nombre(t) - texte_nombre(autre)) <= \
                manuel.demi_chiffre(t) + manuel.demi_chiffre(autre):
            egaux.add(cle[1:6] + (cle[8],))
    return egaux


SECTIONS_MANQUANTES = "nombre maximum de sections d'etude atteint"


def juger(cas: str, r: Relation, controles: list, passe_base: Passage, passes: dict, etude=None) -> Verdict:
    if not passe_base.valeurs:
        return Verdict(cas, r.nom, "sans objet", "le cas ne liste aucun resultat")
    details, n, noms, laisses = [], 0, [], []
    for c in controles:
        ps = [passes[id(j)] for j in c.jumeaux]
        ref = passes[id(c.base)] if c.base is not None else passe_base
        trop = [j.nom for j, p in zip(c.jumeaux, ps) if MODES_EN_TROP in p.console and MODES_EN_TROP not in ref.console]
        if trop:
            laisses.append(f"{c.etiquette} : plus de modes que de degres de liberte portant une masse ({trop[0]})")
            continue
        # the twins are given the study sections the case lacks: their exit
        # is not the case's, the values the case still lists must be theirs
        manque = ref.code != 0 and SECTIONS_MANQUANTES in ref.console + ref.erreurs
        noms.append(c.etiquette)
        for j, p in zip(c.jumeaux, ps):
            if p.code != ref.code and not (manque and p.code == 0):
                details.append(f"{c.etiquette} : code de sortie {p.code} ({j.nom}), le cas {ref.code}"
                               + premier_message(p))
            elif p.nombre_erreurs > ref.nombre_erreurs and ref.nombre_erreurs == 0 and ref.code == 0:
                details.append(f"{c.etiquette} : {p.nombre_erreurs} erreurs ({j.nom}), le cas {ref.nombre_erreurs}"
                               + premier_message(p))
            nc0, nc1 = ref.listing.count("NON CONVERGE"), p.listing.count("NON CONVERGE")
            if nc1 > nc0:
                details.append(f"{c.etiquette} : NON CONVERGE ({j.nom}), le cas converge")
        filtre = avec_tenus(c.filtre, ddl_tenus(etude), pivots(etude)) if etude is not None else c.filtre
        if getattr(c, "rejeu", False) and etude is not None and LANCEUR is not None:
            rejoues = juger_rejeu(etude, ps[0], LANCEUR, cas, annexes(etude.chemin))
            if rejoues:
                details.append(f"{c.etiquette} : {len(rejoues)} chargements listes en defaut")
                details += [f"  {d}" for d in rejoues[:MAX_ECARTS]]
        if c.genre == "egal":
            for j, p in zip(c.jumeaux, ps):
                ecarts, k, absents = comparer(ref.valeurs, p.valeurs, j.corr, c.rel, c.absolu, filtre)
                if c.base is not None and etude is not None:
                    ecarts = ecarts_hors_base(ecarts, etude, passe_base.valeurs, p.valeurs, j.corr, c.rel, c.absolu)
                n += k
                details += rendre(c.etiquette + (f" ({j.nom})" if len(c.jumeaux) > 1 else ""), ecarts, absents)
        elif c.genre == "paires":
            ecarts, k, absents = comparer_paires([ref] + ps, c.corrs, c.rel, filtre)
            n += k
            details += rendre(c.etiquette, ecarts, absents)
        else:
            ecarts, k, absents = comparer_suite([ref] + ps, [j.corr for j in c.jumeaux], c.rel, c.absolu, filtre,
                                                getattr(c, "instants", False))
            n += k
            if k == 0 and getattr(c, "laisse", ""):
                laisses.append(c.laisse)
            details += rendre(c.etiquette, ecarts, absents)
    if details:
        return Verdict(cas, r.nom, "ECHEC", "", details, n)
    if n == 0:
        return Verdict(cas, r.nom, "sans objet", " ; ".join(laisses) or
                       "aucune valeur comparable entre le cas et ses jumeaux")
    return Verdict(cas, r.nom, "ok", ", ".join(dict.fromkeys(noms)), [], n)


def premier_message(p: Passage) -> str:
    for ligne in (p.console + "\n" + p.erreurs).splitlines():
        if re.search(r"\berreur\b", ligne, re.I) and "Nombre de messages" not in ligne:
            return f" : {ligne.strip()[:160]}"
    return ""


MAX_ECARTS = 6


def rendre(etiquette: str, ecarts: list, absents: list) -> list:
    lignes = []
    if ecarts:
        pires = sorted(ecarts, key=lambda e: -e.ecart / max(e.admis, 1e-300))
        lignes.append(f"{etiquette} : {len(ecarts)} valeurs differentes")
        lignes += ["  " + e.texte() for e in pires[:MAX_ECARTS]]
    if absents:
        lignes.append(f"{etiquette} : {len(absents)} valeurs absentes du jumeau, dont "
                      + "; ".join(nom_cle(c) for c in absents[:3]))
    return lignes


def executer(args) -> int:
    qor = Path(args.qor).resolve()
    if not qor.exists():
        print(f"programme absent : {qor}", file=sys.stderr)
        return 2
    chemins = trouver_cas(args.cas) if args.cas else cas_par_defaut()
    choisies = set(args.relation or [r.nom for r in RELATIONS])
    inconnues = choisies - {r.nom for r in RELATIONS}
    if inconnues:
        print(f"relations inconnues : {sorted(inconnues)} ({', '.join(r.nom for r in RELATIONS)})", file=sys.stderr)
        return 2
    debut = time.monotonic()
    global LANCEUR
    lanceur = Lanceur(qor, args.j, Path(args.garder).resolve() if args.garder else None)
    LANCEUR = lanceur
    travaux = []
    for chemin in chemins:
        etude, base, plans = preparer(chemin)
        plans = [(r, p) for r, p in plans if r.nom in choisies]
        fichiers = annexes(chemin)
        fb = lanceur.lancer(base, nom_court(chemin), fichiers) if base is not None else None
        futurs = {}
        for r, p in plans:
            if isinstance(p, str):
                continue
            for c in p:
                for j in c.jumeaux + ([c.base] if c.base is not None else []):
                    futurs[id(j)] = lanceur.lancer(j.texte, f"{nom_court(chemin)}_{j.nom}", fichiers)
        travaux.append((chemin, fb, plans, futurs, etude))
    attente = lire_en_attente()
    verdicts = []
    for chemin, fb, plans, futurs, etude in travaux:
        cas = nom_court(chemin)
        passe_base = fb.result() if fb is not None else None
        passes = {k: f.result() for k, f in futurs.items()}
        for r, p in plans:
            if isinstance(p, ErreurOutil):
                v = Verdict(cas, r.nom, "ECHEC", "", [f"erreur de l'outil : {p}"])
            elif isinstance(p, str):
                v = Verdict(cas, r.nom, "sans objet", p)
            else:
                v = juger(cas, r, p, passe_base, passes, etude)
            if (cas, r.nom) in attente:
                if v.statut == "ECHEC":
                    v.statut, v.raison = "en attente", attente[(cas, r.nom)]
                elif v.statut == "ok":
                    v.raison = A_RETIRER + attente[(cas, r.nom)]
            verdicts.append(v)
            imprimer(v, args.detail)
    lanceur.pool.shutdown()
    echecs = sum(1 for v in verdicts if v.statut == "ECHEC")
    connus = {(v.cas, v.relation) for v in verdicts}
    if not args.cas and not args.relation:
        for cle in sorted(set(attente) - connus):
            print(f"jumeaux_en_attente.txt : {cle[0]} : {cle[1]} inconnu")
            echecs += 1
    compte = {s: sum(1 for v in verdicts if v.statut == s) for s in ("ok", "ECHEC", "en attente", "sans objet")}
    print(f"{len(chemins)} cas, {len(verdicts)} verdicts : " + ", ".join(f"{k} {n}" for k, n in compte.items())
          + f", {time.monotonic() - debut:.1f} s")
    genres = {nom_court(c): genre_du_cas(c) for c in chemins}
    sortie = [{"cas": v.cas, "relation": v.relation, "statut": v.statut if v.statut != "en attente" else "ECHEC",
               "raison": v.raison if v.statut == "sans objet" else "", "genre": genres.get(v.cas, "statique")}
              for v in verdicts]
    if args.resultats:
        Path(args.resultats).write_text(json.dumps(sortie, indent=1) + "\n", encoding="utf-8")
    if args.verifier_readme and not args.cas and not args.relation:
        if README.read_text(encoding="utf-8") != readme_attendu(sortie):
            print("README.md n'est pas a jour : python3 verification/jumeaux.py --resultats r.json, "
                  "puis --readme --resultats r.json")
            echecs += 1
    return 1 if echecs else 0


A_RETIRER = "en attente a retirer : "


def imprimer(v: Verdict, detail: bool):
    etat = v.statut
    if v.statut in ("sans objet", "en attente"):
        etat = f"{v.statut} : {v.raison}"
    elif v.statut == "ok":
        etat = f"ok ({v.n} valeurs : {v.raison})" if detail else \
            ("ok (jumeaux_en_attente.txt : a retirer)" if v.raison.startswith(A_RETIRER) else "ok")
    print(f"{v.cas:<42} {v.relation:<12} {etat}")
    for d in v.details:
        print(f"    {d}")


# The kinds of analysis the README's table crosses with the relations: the
# manual's kinds (its moving-load models together), the examples' by what
# they run.
GENRES = ["statique", "ressorts", "phasage", "precontrainte", "surcharges", "modes", "flambement", "spectre",
          "histoire", "dynamique", "feu"]


def genre_du_cas(chemin: Path) -> str:
    texte = chemin.read_text(encoding="utf-8", errors="replace") if chemin.exists() else ""
    m = re.search(r"^\s*REM\s+@genre\s+(\S+)", texte, re.M)
    if m:
        g = m.group(1)
        return "surcharges" if g.startswith("surch") else g
    mots = set()
    for c in lire_donnees(texte):
        if c.nom == "EXECUTER":
            mots.add(genre_execution(c.tete)[0])
            mots.update(c.tete.mots())
        elif c.nom in ("CABLE", "PRECONTRAINTE"):
            mots.add("CABLE")
    for mot, genre in (("INCEN", "feu"), ("DYNAMIQUE", "dynamique"), ("ACCELEROGRAMME", "histoire"),
                       ("SPECT", "spectre"), ("FLAMB", "flambement"), ("MODE", "modes"), ("SURCH", "surcharges"),
                       ("FONDATION", "ressorts"), ("CABLE", "precontrainte"), ("PHASAGE", "phasage")):
        if mot in mots:
            return genre
    return "statique"


DEBUT_TABLE, FIN_TABLE = "<!-- debut des jumeaux (jumeaux.py --readme) -->", "<!-- fin des jumeaux -->"


def table_readme(verdicts: list) -> str:
    """The relations, their tolerances, and for each relation and kind of
    analysis the cases it covers out of those of that kind; then the cases
    each relation cannot take, by reason."""
    lignes = ["| Relation | Twins | Tolerance and its reason |", "|---|---|---|"]
    for r in RELATIONS:
        lignes.append(f"| `{r.nom}` | {r.titre} | {r.tolerance} |")
    lignes += ["", "Cases covered (the relation compared their twins: ok, ECHEC or en attente) out of the cases of "
               "each kind:", "",
               "| Relation \\ kind | " + " | ".join(GENRES) + " |", "|---|" + "---|" * len(GENRES)]
    par = {}
    for v in verdicts:
        par.setdefault((v["relation"], v["genre"]), []).append(v)
    for r in RELATIONS:
        cellules = []
        for g in GENRES:
            vs = par.get((r.nom, g), [])
            couverts = sum(1 for v in vs if v["statut"] != "sans objet")
            cellules.append(f"{couverts}/{len(vs)}" if vs else "-")
        lignes.append(f"| `{r.nom}` | " + " | ".join(cellules) + " |")
    lignes += ["", "Cases a relation cannot take, and why (`sans objet`):", ""]
    for r in RELATIONS:
        raisons = {}
        for v in verdicts:
            if v["relation"] == r.nom and v["statut"] == "sans objet":
                raisons.setdefault(v["raison"], []).append(v["cas"])
        if not raisons:
            continue
        lignes.append(f"- `{r.nom}` :")
        for raison, cas in sorted(raisons.items(), key=lambda x: (-len(x[1]), x[0])):
            lignes.append(f"  - {echapper(raison)} : {', '.join(sorted(cas))}")
    return "\n".join(lignes)


def echapper(t: str) -> str:
    return t.replace("|", "\\|")


def readme_attendu(verdicts: list) -> str:
    texte = README.read_text(encoding="utf-8")
    if DEBUT_TABLE not in texte or FIN_TABLE not in texte:
        raise SystemExit(f"README.md sans les marques {DEBUT_TABLE} ... {FIN_TABLE}")
    avant, reste = texte.split(DEBUT_TABLE, 1)
    _, apres = reste.split(FIN_TABLE, 1)
    return avant + DEBUT_TABLE + "\n" + table_readme(verdicts) + "\n" + FIN_TABLE + apres


def ecrire_readme(args) -> int:
    if not args.resultats or not Path(args.resultats).exists():
        print("--readme lit les verdicts d'un passage : --resultats r.json (ecrit par un passage sur tous les cas)",
              file=sys.stderr)
        return 2
    verdicts = json.loads(Path(args.resultats).read_text(encoding="utf-8"))
    README.write_text(readme_attendu(verdicts), encoding="utf-8")
    return 0


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("cas", nargs="*", help="cas du manuel, exemples ou fichiers de donnees (tous par defaut)")
    ap.add_argument("--qor", default=str(RACINE / "build" / "release" / "bin" / "qor"))
    ap.add_argument("-j", type=int, default=max(1, min(8, len(os.sched_getaffinity(0)))))
    ap.add_argument("--relation", action="append", help="seulement cette relation (plusieurs fois)")
    ap.add_argument("--detail", action="store_true")
    ap.add_argument("--garder", help="garder les jumeaux et leurs listings dans ce dossier")
    ap.add_argument("--resultats", help="ecrire les verdicts (json)")
    ap.add_argument("--readme", action="store_true", help="ecrire la table du README depuis --resultats")
    ap.add_argument("--verifier-readme", action="store_true",
                    help="avec un passage sur tous les cas : la table du README doit etre la sienne")
    args = ap.parse_args()
    if args.readme:
        return ecrire_readme(args)
    return executer(args)


# ================================================================ relations

def frequences(base: dict) -> dict:
    """(family, mode) -> its frequency or critical factor, from the listing."""
    f = {}
    for cle, t in base.items():
        if cle[0] != "L" or cle[1] not in FAMILLES_MODALES:
            continue
        if (cle[1] == "MODE" and cle[5].startswith("Periode") and cle[6] == 1) or \
                (cle[1] == "FLAMB" and cle[5].startswith("Coeff critique") and cle[6] == 0):
            f[(cle[1], cle[2])] = texte_nombre(t)
    return f


def modes_groupes(base: dict, ecart: float = 1e-3) -> set:
    """The modes whose frequency (critical factor) has a neighbour closer
    than `ecart` relative: their shapes are any combination of the group's."""
    f = frequences(base)
    groupes = set()
    for (fam, i), v in f.items():
        for (fam2, j), w in f.items():
            if fam2 == fam and j != i and abs(v - w) <= ecart * max(abs(v), abs(w), 1e-300):
                groupes.add((fam, i))
    return groupes


def sans_formes_groupees(base: dict):
    g = modes_groupes(base)
    return lambda cle: not (cle[0] == "T" and (cle[1], cle[2]) in g)


class Executions(Transformation):
    """The case with its EXECUTER lines rewritten by a function (a line ->
    the lines to write)."""
    garder = OBJETS

    def __init__(self, etude, fonction):
        super().__init__(etude)
        self.fonction = fonction

    def c_EXECUTER(self, c):
        return self.fonction(c.tete) + [l.texte() for l in c.lignes[1:]]


def genre_execution(l: Ligne):
    """The family of an EXECUTER line (CHARG by default) and the index of its word."""
    for i, j in enumerate(l.jetons[1:], 1):
        if j.est("CHARG", "SURCH", "PHASAGE", "MODE", "FLAMB", "ACCELEROGRAMME", "SPECT", "DYNAMIQUE", "INCEN"):
            return j.mot, i
    return "CHARG", -1


def nombre_de_modes(l: Ligne, variables: dict):
    """(number asked, index of its token) of EXECUTER MODE or FLAMB; index -1
    when the default is taken; None when a cut-off chooses the count."""
    genre, i = genre_execution(l)
    t = l.jetons
    if genre == "MODE":
        if any(j.est("FREQUENCES", "TAUX") for j in t):
            return None
        k = i + 1
        if k < len(t) and t[k].est("NOMBRE"):
            k += 1
        if k < len(t) and est_valeur(t[k]):
            return int(valeur(t[k], variables)), k
        return 0, -1
    if genre == "FLAMB":
        k = mots_index(t, "MODE")
        if k > 0 and k + 1 < len(t) and est_valeur(t[k + 1]):
            return int(valeur(t[k + 1], variables)), k + 1
        return 2, -1
    return None


def ddl_masses(etude: Etude) -> int:
    """An upper bound of the free degrees of freedom that carry a mass:
    the translations of the nodes of bars not held by a rigid support."""
    tenus = {}
    for a in etude.appuis.values():
        if a.elastique is None:
            tenus.setdefault(a.noeud, set()).update(a.ddl)
    translations = [d for d in DDL[etude.type] if d.startswith("D")]
    noeuds = {n for oe in etude.barres.values() for n in oe}
    return sum(1 for n in noeuds for d in translations if d not in tenus.get(n, set()))


@relation
class ModesEtHistoire(Relation):
    nom = "modes"
    titre = "Nombre de modes et histoire des calculs"
    tolerance = ("egal au dernier chiffre liste (et 1E-6 de l'echelle de la colonne) : une valeur propre acquise "
                 "satisfait son test de residu a 1E-11, ses chiffres ne dependent ni du nombre de modes demandes "
                 "ni du point de depart ; les formes des modes groupes (frequences a 1E-3 l'une de l'autre) ne "
                 "sont pas comparees, toute combinaison en etant une")

    def controles(self, etude):
        executions = [c.tete for c in etude.commandes if c.nom == "EXECUTER"
                      and genre_execution(c.tete)[0] in ("MODE", "FLAMB")]
        if not executions:
            raise SansObjet("ni EXECUTER MODE ni EXECUTER FLAMB")
        variables = etude.variables_finales
        nmin = {}
        limite = {"MODE": min(20, ddl_masses(etude)), "FLAMB": 10}

        def plus(l: Ligne) -> Ligne:
            genre, _ = genre_execution(l)
            nm = nombre_de_modes(l, variables)
            if nm is None:
                return None
            n, k = nm
            if k < 0 and genre == "MODE":
                return None
            m = min(n + 5, limite[genre])
            if m <= n:
                return None
            nmin[genre] = min(nmin.get(genre, n), n)
            t = list(l.jetons)
            if k < 0:
                t += [jeton_mot("MODE"), Jeton("NOMBRE", str(m))]
            else:
                t[k] = Jeton("NOMBRE", str(m))
            return l.changer(t)

        def plus_de_modes(l):
            if genre_execution(l)[0] in ("MODE", "FLAMB"):
                l2 = plus(l)
                return [(l2 or l).texte()]
            return [l.texte()]

        def deux_fois(l):
            if genre_execution(l)[0] in ("MODE", "FLAMB"):
                return [l.texte(), l.texte()]
            return [l.texte()]

        def apres_un_autre(l):
            if genre_execution(l)[0] in ("MODE", "FLAMB"):
                l2 = plus(l)
                return [l2.texte(), l.texte()] if l2 is not None else [l.texte(), l.texte()]
            return [l.texte()]

        controles = []
        t_plus = Executions(etude, plus_de_modes).ecrire()
        if nmin:
            def premiers(base, nmin=dict(nmin)):
                g = modes_groupes(base)
                return lambda cle: cle[1] in nmin and cle[2] <= nmin[cle[1]] and not (
                    cle[0] == "T" and (cle[1], cle[2]) in g)
            controles.append(Controle("MODE n+k", [Jumeau("modes_plus", t_plus)], filtre=premiers))
        controles.append(Controle("deux fois", [Jumeau("deux_fois", Executions(etude, deux_fois).ecrire())],
                                  filtre=sans_formes_groupees))
        controles.append(Controle("apres un autre", [Jumeau("apres_autre", Executions(etude, apres_un_autre).ecrire())],
                                  filtre=sans_formes_groupees))
        return controles



def remplacer_apres(l: Ligne, mots: tuple, f, variables: dict) -> Ligne:
    """The line with the value after each of `mots` replaced by f(value)."""
    t = list(l.jetons)
    for i, j in enumerate(t[:-1]):
        if j.est(*mots) and est_valeur(t[i + 1]):
            t[i + 1] = jeton_nombre(f(valeur(t[i + 1], variables)))
    return l.changer(t)


def a_mot(c: Commande, *mots) -> bool:
    return any(j.est(*mots) for l in c.lignes for j in l.jetons)


def armatures_au_feu(etude) -> bool:
    """Whether a fire bar of the case is given a rebar layout (CARAC ... ARMATURES)."""
    return any(c.nom == "CARAC" and a_mot(c, "ARMATURES") for c in etude.commandes)


class Pas(Transformation):
    """The case with one of its cutting steps made finer: `fonctions` maps a
    command to a function of the command giving its lines."""
    garder = OBJETS

    def __init__(self, etude, fonctions: dict):
        super().__init__(etude)
        self.fonctions = fonctions

    def commande(self, c):
        if c.nom in self.fonctions and not (c.nom == "CABLE" and len(c.tete.jetons) == 1 and len(c.lignes) == 1):
            return self.fonctions[c.nom](self, c)
        return super().commande(c)


def sections_en_plus(etude: Etude, fractions: list) -> str:
    """The command that adds study sections at these fractions of every bar
    (efforts and displacements)."""
    return "SECTIONS CUMULER\nEFFORT DEPLA TOUT SECTION RELATIF " + ", ".join(nombre_texte(f) for f in fractions)


def reechantillonner(c: Commande, variables: dict, facteur: int) -> list:
    """An accelerogram at a step `facteur` times finer: the same ground
    motion (linear between the given instants), each interval cut."""
    lignes, rangs, avant, apres = [], [], [], []
    dans = False
    for l in c.lignes:
        t = l.jetons
        if any(j.est("ACCELERATIONS") for j in t):
            dans = True
            if any(j.est("LISTER") for j in t):
                raise SansObjet("accelerogramme en listes (LISTER)")
            avant.append(l)
            continue
        if dans and t and t[0].est("AX", "AY", "AZ"):
            rang = {}
            i = 0
            while i + 1 < len(t):
                if t[i].est("AX", "AY", "AZ"):
                    rang[t[i].mot] = valeur(t[i + 1], variables)
                    i += 2
                else:
                    i += 1
            rangs.append(rang)
            continue
        if not dans:
            avant.append(l)
        else:
            apres.append(l)
    if len(rangs) < 2:
        raise SansObjet("accelerogramme de moins de deux instants")
    sortie = []
    for l in avant:
        sortie.append(remplacer_apres(l, ("PASTEMPS",), lambda v: v / facteur, variables).texte())
    directions = sorted({d for r in rangs for d in r})
    for k in range(len(rangs)):
        for s in range(facteur if k + 1 < len(rangs) else 1):
            a = s / facteur
            vals = [(d, (1 - a) * rangs[k].get(d, 0.0) + a * rangs[k + 1].get(d, 0.0) if s else rangs[k].get(d, 0.0))
                    for d in directions]
            sortie.append("  " + " ".join(f"{d} {nombre_texte(v)}" for d, v in vals))
    sortie += [l.texte() for l in apres]
    return sortie


@relation
class PasDeCoupe(Relation):
    nom = "pas"
    titre = "Pas de decoupage plus fins"
    tolerance = ("NBPTE plus grand : egal au dernier chiffre (les sections sont les memes) ; pas des lignes "
                 "d'influence : egal au dernier chiffre (l'extreme est cherche entre les points de la table) ; "
                 "deviation totale d'un cable : egale quel que soit PASTRACE (celle du trace exact) ; sections "
                 "d'etude, PASTRACE, pas de temps, maille du feu : chaque pas plus pres que le precedent (1E-6 "
                 "de l'echelle de la colonne et les chiffres listes en plus), une histoire par son plus grand ecart "
                 "sur ses instants, au plus la moitie du precedent (l'erreur d'un pas de temps est un dephasage qui "
                 "balaie les instants)")

    def controles(self, etude):
        controles = []
        v = etude.variables_finales
        noms = etude.noms()
        # NBPTE: a larger maximum gives the same sections.
        if "NBPTE" in noms and etude.nbpte:
            def nbpte(fois):
                return {"NBPTE": lambda tr, c: [c.tete.changer([c.tete.jetons[0], Jeton("NOMBRE", str(
                    etude.nbpte * fois + 2 * len(etude.barres)))]).texte()] + [l.texte() for l in c.lignes[1:]]}
            controles.append(Controle("NBPTE", [Jumeau("nbpte", Pas(etude, nbpte(2)).ecrire())]))
        # More study sections: where they were, the values converge.
        if "NBPTE" in noms and "EXECUTER" in noms and etude.barres:
            def plus_de_sections(fractions):
                premier = [True]

                def executer(tr, c):
                    lignes = [l.texte() for l in c.lignes]
                    if premier[0]:
                        premier[0] = False
                        return [sections_en_plus(etude, fractions)] + lignes
                    return lignes

                def nbpte(tr, c):
                    n = etude.nbpte + (len(fractions) + 2) * len(etude.barres) + 10
                    return [f"NBPTE {n}"]
                return {"EXECUTER": executer, "NBPTE": nbpte}
            j1 = Jumeau("sections_4", Pas(etude, plus_de_sections([0.25, 0.5, 0.75])).ecrire())
            j2 = Jumeau("sections_8", Pas(etude, plus_de_sections([k / 8 for k in range(1, 8)])).ecrire())
            controles.append(Controle("sections d'etude", [j1, j2], genre="suite"))
        # PASTRACE: the cables cut finer.
        if "CABLE" in noms:
            def pastrace(fois):
                def cable(tr, c):
                    lignes = [remplacer_apres(l, ("PASTRACE",), lambda x: (x if x > 0 else 0.25) / fois,
                                              tr.variables).texte() for l in c.lignes]
                    if not a_mot(c, "PASTRACE"):
                        lignes.insert(1, f"PASTRACE {nombre_texte(0.25 / fois)}")
                    return lignes
                return {"CABLE": cable}
            j1 = Jumeau("pastrace_2", Pas(etude, pastrace(2)).ecrire(), SansTablesDeCable())
            j2 = Jumeau("pastrace_4", Pas(etude, pastrace(4)).ecrire(), SansTablesDeCable())

            def sans_bouts(base, etude=etude):
                # a point of the cut that falls on a node gives the node half
                # its force: a bar's end section jumps by half a piece's
                # friction, in proportion to the step (the reference)
                def garde(cle):
                    if cle[0] == "T" and cle[4] == "BARRE":
                        b, x = cle[5]
                        return b in etude.barres and 1e-6 < x < etude.longueur(b) - 1e-6
                    return True
                return garde
            controles.append(Controle("PASTRACE", [j1, j2], genre="suite", filtre=sans_bouts))
            controles.append(Controle("deviation totale", [j1, j2],
                                      filtre=lambda base: lambda cle: cle[0] == "L" and "eviation" in cle[5]))
        # The influence lines' step.
        if "SURCH" in noms and "TABLIER" in noms:
            def parametre(fois):
                def tablier(tr, c):
                    lignes = [remplacer_apres(l, ("PARAMETRE",), lambda x: (x if x > 0 else 0.5) / fois,
                                              tr.variables).texte() for l in c.lignes]
                    if not a_mot(c, "PARAMETRE"):
                        lignes.append(f"PARAMETRE {nombre_texte(0.5 / fois)}")
                    return lignes
                return {"TABLIER": tablier}
            pivs = pivots(etude)

            def extremes_seuls(base, pivs=pivs):
                # a concomitant value jumps with the extreme's loading from
                # one local maximum to another: the extremes converge
                return lambda cle: not (cle[0] == "T" and cle[6] in ("MIN", "MAX") and
                                        pivs.get((cle[1], cle[2]), {}).get(cle[4]) not in (None, cle[7]))
            controles.append(Controle("pas des lignes d'influence",
                                      [Jumeau("parametre_2", Pas(etude, parametre(2)).ecrire()),
                                       Jumeau("parametre_4", Pas(etude, parametre(4)).ecrire())], genre="suite",
                                      filtre=extremes_seuls))
        # The time step of a history.
        if "DYNAMIQUE" in noms and not any(c.nom == "DYNAMIQUE" and c.tete.jetons[1:2] and
                                           c.tete.jetons[1].est("CONVOI") for c in etude.commandes):
            # (a dynamic convoy loads the nodes by steps as each axle passes
            # one: the step samples those jumps, its response converges on
            # average only)
            def pastemps(fois):
                return {"DYNAMIQUE": lambda tr, c: [remplacer_apres(l, ("PASTEMPS",), lambda x: x / fois,
                                                                     tr.variables).texte() for l in c.lignes]}
            c = Controle("pas de temps (charge dynamique)",
                         [Jumeau("pastemps_2", Pas(etude, pastemps(2)).ecrire()),
                          Jumeau("pastemps_4", Pas(etude, pastemps(4)).ecrire())], genre="suite")
            c.instants = True
            controles.append(c)
        if "ACCELEROGRAMME" in noms:
            def accelero(fois):
                return {"ACCELEROGRAMME": lambda tr, c: reechantillonner(c, tr.variables, fois)}
            try:
                c = Controle("pas de temps (accelerogramme)",
                             [Jumeau("accelero_2", Pas(etude, accelero(2)).ecrire()),
                              Jumeau("accelero_4", Pas(etude, accelero(4)).ecrire())], genre="suite")
                c.instants = True
                controles.append(c)
            except SansObjet:
                pass
        # The fire sections' mesh. Not where fire bars carry rebars: a rebar
        # takes the hottest cell its disc reaches, a cell whose centre moves
        # by up to half a cell as the mesh changes, so its temperature does not
        # approach its limit step by step (feu_deux_travees, R60, the corner
        # bar 5 cm from two faces: its cell centred 50, 41.6, 38.9, 37.5 and
        # 41.7 mm from each face with MAILLE 0.0333 divided by 1, 2, 3, 4 and
        # 6, 370, 454, 487, 503 and 454 degrees, EI of a bar 54887, 52749,
        # 51756, 51296, 52938; the field itself converges, 367 degrees at the
        # bar's centre).
        if "SECTION" in noms and "INCEN" in noms and not armatures_au_feu(etude):
            def maille(fois):
                def section(tr, c):
                    lignes = [remplacer_apres(l, ("MAILLE",), lambda x: x / fois, tr.variables).texte()
                              for l in c.lignes]
                    if not a_mot(c, "MAILLE"):
                        lignes[0] += f" MAILLE {nombre_texte(0.01 / fois)}"
                    return lignes
                return {"SECTION": section}
            controles.append(Controle("maille du feu", [Jumeau("maille_2", Pas(etude, maille(2)).ecrire()),
                                                         Jumeau("maille_3", Pas(etude, maille(3)).ecrire())],
                                      genre="suite"))
        if not controles:
            raise SansObjet("ni NBPTE, ni cable, ni tablier, ni histoire, ni section au feu")
        return controles


class SansTablesDeCable(Correspondance):
    """The points of a cable's cut move with its step: its table is compared
    where a point falls at the same abscissa, and not missed elsewhere."""

    def objet(self, table, cle):
        return cle



# ================================================================ geometry

def produit(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def scalaire(a, b):
    return sum(x * y for x, y in zip(a, b))


def norme(a):
    return math.sqrt(scalaire(a, a))


def unitaire(a):
    n = norme(a)
    return tuple(x / n for x in a)


def mat_vec(m, v):
    return tuple(sum(m[i][j] * v[j] for j in range(3)) for i in range(3))


def mat_mat(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def transposee(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


IDENTITE = [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]]
# A quarter turn about X: Y goes to Z, Z to -Y (a plane frame's vertical
# becomes the vertical of a grid or of a space frame in the XZ plane).
QUART_X = [[1.0, 0.0, 0.0], [0.0, 0.0, -1.0], [0.0, 1.0, 0.0]]


def rotation(axe, angle):
    """The rotation of `angle` radians about a unit axis (Rodrigues)."""
    x, y, z = unitaire(axe)
    c, s = math.cos(angle), math.sin(angle)
    t = 1 - c
    return [[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, t * z * z + c]]


def repere(type_: str, x, beta: float = 0.0):
    """The local axes (x, y, z) of a bar of direction x, as the program sets
    them: in a plane frame and a grid y is x turned by +90 degrees in XY and
    z is Z; in a space frame y = Z ^ x (Y for a vertical bar), z = x ^ y,
    both turned by beta about x."""
    x = unitaire(x)
    if type_ != "ESPACE":
        return x, (-x[1], x[0], 0.0), (0.0, 0.0, 1.0)
    h = produit((0.0, 0.0, 1.0), x)
    y0 = (0.0, 1.0, 0.0) if norme(h) < 1e-9 else unitaire(h)
    z0 = produit(x, y0)
    c, s = math.cos(beta), math.sin(beta)
    y = tuple(c * a + s * b for a, b in zip(y0, z0))
    z = tuple(c * b - s * a for a, b in zip(y0, z0))
    return x, y, z


def beta_pour(x, y_voulu) -> float:
    """The beta that gives a space bar of direction x the local y wanted."""
    _, y0, z0 = repere("ESPACE", x, 0.0)
    b = math.atan2(scalaire(y_voulu, z0), scalaire(y_voulu, y0))
    return 0.0 if abs(b) < 1e-12 else b


def determinant(m) -> float:
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def fois(m, a: float):
    return [[a * v for v in ligne] for ligne in m]


def arrondir_matrice(m):
    return [[0.0 if abs(v) < 1e-9 else (1.0 if abs(v - 1) < 1e-9 else (-1.0 if abs(v + 1) < 1e-9 else v))
             for v in ligne] for ligne in m]


# Components: a word of the data or of the listing -> (kind, axis); kinds
# F (force, reaction, effort), M (moment), D (translation), R (rotation).
AXES = "XYZ"
COMPOSANTES = {f"{k}{a}": (k, i) for k in "FMDR" for i, a in enumerate(AXES)}
# Efforts of the bars, in local axes.
EFFORTS_BARRE = {"N": ("F", 0), "NX": ("F", 0), "TY": ("F", 1), "TZ": ("F", 2), "MX": ("M", 0), "MY": ("M", 1),
                 "MZ": ("M", 2)}
NOMS_EFFORTS = {("F", 0): "N", ("F", 1): "TY", ("F", 2): "TZ", ("M", 0): "MX", ("M", 1): "MY", ("M", 2): "MZ"}


def existe(type_: str, kind: str, axe: int) -> bool:
    """Whether a component exists in a type of structure."""
    if type_ == "ESPACE":
        return True
    translation = kind in "FD"
    if type_ == "PLAN":
        return axe in (0, 1) if translation else axe == 2
    return axe == 2 if translation else axe in (0, 1)


def transformer_composantes(valeurs: dict, m, type_cible: str, quoi: str, det: float = 1.0) -> dict:
    """{(kind, axis): value} of one frame -> the same vectors in the frame m
    leads to (moments and rotations, axial vectors, by det m times m: a
    mirror turns them the other way); a non-zero component the target type
    has not is refused."""
    sortie = {}
    for kind in "FMDR":
        v = [valeurs.get((kind, i), 0.0) for i in range(3)]
        if not any((kind, i) in valeurs for i in range(3)):
            continue
        w = mat_vec(m if kind in "FD" else fois(m, det), v)
        for i in range(3):
            if abs(w[i]) <= 1e-12 * max(1.0, max(abs(x) for x in v)):
                continue
            if not existe(type_cible, kind, i):
                raise SansObjet(f"{quoi} : composante {kind}{AXES[i]} sans equivalent dans le jumeau")
            sortie[(kind, i)] = w[i]
    return sortie


def correspondance_composante(kind: str, axe: int, m, type_cible: str):
    """The terms [(kind, axis, factor)] whose sum in the target frame is the
    component (kind, axis) of the source frame (the target is m times the
    source); None when one of them does not exist in the target type."""
    termes = []
    for j in range(3):
        a = m[j][axe]
        if abs(a) < 1e-9:
            continue
        if not existe(type_cible, kind, j):
            return None
        termes.append((kind, j, a))
    return termes



# ================================================================ the structure moved, turned, retyped

BIG = 1.5e11  # a support held through an elastic support's matrix: as stiff as the program's rigid supports
# The in-plane stiffness factor of a space frame that stands for a grid
# (no axial force, as a grid): the program holds a rigid support by a spring
# 1E5 times the largest diagonal term of the stiffness, so in-plane terms
# above the grid's own (areas 1E4 larger) made the twin's supports stiffer
# than the case's, and an extreme's concomitant values, whose loaded zones end
# where a line barely crosses zero, moved by 1E-4 with that give.
SOUPLE_DANS_LE_PLAN = 1e-3
AXIAL_RIGIDE = 1e4  # the area factor of a frame that stands for a grid: no axial strain


def signe_permutation(m) -> bool:
    """Whether m sends each axis to one axis (a signed permutation)."""
    return all(sum(1 for v in ligne if abs(v) > 1e-9) == 1 and any(abs(abs(v) - 1) < 1e-9 for v in ligne)
               for ligne in m)


def image_axe(m, i: int):
    """(j, sign) with m e_i = sign e_j, for a signed permutation."""
    for j in range(3):
        if abs(m[j][i]) > 1e-9:
            return j, (1.0 if m[j][i] > 0 else -1.0)
    raise SansObjet("axe sans image")


class Geometrique(Transformation):
    """The case written as another type of structure, or turned and moved:
    x_new = R x + t for the points; the bars keep their nodes; in a space
    frame each bar gets the beta that makes its local axes the turned ones
    (where the target's axes are fixed, as in a plane frame or a grid, the
    local components follow the bars' frames). `tenir`: degrees of freedom
    held at every node (a plane frame written in space is held out of its
    plane), by supports numbered after the case's; `un_noeud`: degrees of
    freedom held at the first node only (a grid written in space keeps its
    in-plane shortening free); `rigide_axial`: areas multiplied, no axial
    strain (what a grid is, where a cable's axial force would shorten the
    bars); `souple_dans_le_plan`: the in-plane constants a thousandth of the
    out-of-plane ones (IZ of IY, SX of IX), no axial force, the supports'
    penalty the grid's."""
    garder = {"MATERIAUX", "SECTIONS", "RESULTATS", "NBPTE", "TABLIER"}
    quoi = "le changement de type"

    def __init__(self, etude, cible, R, t=(0.0, 0.0, 0.0), tenir=(), un_noeud=(), rigide_axial=False, nom="",
                 souple_dans_le_plan=False):
        super().__init__(etude)
        self.souple_dans_le_plan = souple_dans_le_plan
        self.source, self.cible, self.R, self.t = etude.type, cible, R, t
        self.tenir, self.un_noeud, self.rigide_axial, self.nom = set(tenir), set(un_noeud), rigide_axial, nom
        self.det = 1.0 if determinant(R) > 0 else -1.0
        self.coords = {n: tuple(a + b for a, b in zip(mat_vec(R, xyz), t)) for n, xyz in etude.noeuds.items()}
        if cible != "ESPACE":
            for n, (x, y, z) in self.coords.items():
                if abs(z) > 1e-9 * max(1.0, abs(x), abs(y)):
                    raise SansObjet(f"noeud {n} hors du plan XY du jumeau ({self.nom})")
        self.betas, self.Q = {}, {}
        for b, (o, e) in etude.barres.items():
            if o not in etude.noeuds or e not in etude.noeuds:
                raise SansObjet(f"barre {b} sur un noeud sans coordonnees")
            xo = tuple(e2 - o2 for o2, e2 in zip(etude.noeuds[o], etude.noeuds[e]))
            if norme(xo) == 0:
                raise SansObjet(f"barre {b} de longueur nulle")
            ancien = repere(self.source, xo, etude.beta.get(b, 0.0) if self.source == "ESPACE" else 0.0)
            xn = mat_vec(R, ancien[0])
            if cible == "ESPACE":
                yv = mat_vec(R, ancien[1])
                self.betas[b] = beta_pour(xn, yv)
                nouveau = repere("ESPACE", xn, self.betas[b])
            else:
                nouveau = repere(cible, xn)
            # new local = Q old local
            F_old = [list(a) for a in ancien]
            F_new = [list(a) for a in nouveau]
            self.Q[b] = arrondir_matrice(mat_mat(mat_mat(F_new, R), transposee(F_old)))
            if not signe_permutation(self.Q[b]):
                raise SansObjet(f"barre {b} : ses axes locaux ne se correspondent pas ({self.nom})")
        self.na = max(etude.appuis, default=0)
        self.tenus = {}  # node -> added support
        if self.tenir:
            for k, n in enumerate(sorted(etude.noeuds)):
                self.tenus[n] = self.na + k + 1
        elif self.un_noeud:
            # one node of each part the bars join (and each node alone)
            for k, n in enumerate(premiers_des_parties(etude)):
                self.tenus[n] = self.na + k + 1
        self.appuis_ecrits = False
        self.derniere_geometrie = None

    # --- the frame's helpers
    def classe(self, b):
        return tuple(tuple(l) for l in self.Q[b])

    def grouper(self, barres):
        """Bars grouped by their local frame's correspondence."""
        groupes = {}
        for b in (sorted(self.etude.barres) if barres == "TOUT" else barres):
            if b not in self.Q:
                raise SansObjet(f"barre {b} inconnue")
            groupes.setdefault(self.classe(b), []).append(b)
        return groupes

    def ecrire(self):
        texte = super().ecrire()
        return texte

    def commande(self, c):
        lignes = super().commande(c)
        if c.nom in ("APPUI",):
            self.derniere_appui = True
        return lignes

    # --- commands
    def c_STRUCTURE(self, c):
        nn, nb, na = self.etude.structure
        return [f"STRUCTURE {nn} {nb} {max(na, self.na) + len(self.tenus)}"] + [l.texte() for l in c.lignes[1:]]

    def c_OPTIONS(self, c):
        return [f"OPTIONS {self.cible}"] + [l.texte() for l in c.lignes[1:]]

    def point(self, n):
        x, y, z = self.coords[n]
        if self.cible == "ESPACE":
            return f"{n} {nombre_texte(x)} {nombre_texte(y)} {nombre_texte(z)}"
        return f"{n} {nombre_texte(x)} {nombre_texte(y)}"

    def c_NOEUD(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            if l.jetons and est_valeur(l.premier):
                for n, _ in lire_ligne_noeud(l.jetons, self.variables, self.source):
                    sortie.append(self.point(n))
            else:
                sortie.append(l.texte())
        return sortie

    def barres_de(self, c):
        if c.nom == "GENERER":
            e = Etude(self.etude.chemin, [], type=self.source)
            lire_generer(e, c.tete.jetons, self.variables)
            return sorted(e.barres), sorted(e.noeuds)
        bs = []
        for l in c.lignes[1:]:
            if l.jetons and est_valeur(l.premier):
                bs += [b for b, _ in lire_ligne_barre(l.jetons, self.variables)]
        return bs, []

    def c_GENERER(self, c):
        barres, noeuds = self.barres_de(c)
        if noeuds:
            return ["NOEUD"] + [self.point(n) for n in noeuds]
        return [l.texte() for l in c.lignes] + self.betas_de(barres)

    def c_BARRE(self, c):
        barres, _ = self.barres_de(c)
        return [l.texte() for l in c.lignes] + self.betas_de(barres)

    def betas_de(self, barres):
        if self.cible != "ESPACE":
            return []
        lignes = [f"{b} {nombre_texte(self.betas[b])}" for b in barres if b in self.betas and self.betas[b] != 0.0]
        return ["BETA"] + lignes if lignes else []

    def c_BETA(self, c):
        return []  # each bar's beta follows its BARRE

    # --- supports
    def ddl_cible(self, mot_source):
        kind, i = COMPOSANTES[mot_source]
        j, _ = image_axe(self.R, i)
        if not existe(self.cible, kind, j):
            return None
        return f"{kind}{AXES[j]}"

    def c_APPUI(self, c):
        if not signe_permutation(self.R):
            return self.appuis_tournes(c)
        sortie = [c.tete.texte()]
        matrice = False
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            if matrice and est_valeur(t[0]):
                raise SansObjet("appui elastique sur plusieurs lignes")
            appuis, i = lire_liste(t, 0, self.variables)
            sortie_l = ecrire_liste(appuis)
            termes = None
            while i < len(t):
                j = t[i]
                if j.est("NOEUD"):
                    noeuds, i = lire_liste(t, i + 1, self.variables)
                    sortie_l += [jeton_mot("NOEUD")] + liste_ordonnee(noeuds)
                    continue
                if j.est("SOULEVEMENT"):
                    i += 1
                    sens = []
                    while i < len(t) and t[i].est("X", "Y", "Z", "MOINS", "PLUS", "NON"):
                        sens.append(t[i].mot)
                        i += 1
                    sortie_l += [jeton_mot("SOULEVEMENT")] + [jeton_mot(m) for m in self.soulevement(sens)]
                    continue
                if j.est("ANGLE"):
                    if self.R[2][2] != 1.0:
                        raise SansObjet("appui tourne (ANGLE autour de Z) dont l'axe Z ne reste pas Z")
                    a = valeur(t[i + 1], self.variables)
                    sortie_l += [t[i], jeton_nombre(-a if self.det < 0 else a)]
                    i += 2
                    continue
                if j.est(*DDL["ESPACE"]):
                    d = self.ddl_cible(j.mot)
                    if d:
                        sortie_l.append(jeton_mot(d))
                    i += 1
                    continue
                if j.est("MATRICE"):
                    raise SansObjet("appui elastique par sa matrice (MATRICE)")
                if j.est("DIAGONALE"):
                    termes = []
                    i += 1
                    while i < len(t) and est_valeur(t[i]):
                        termes.append(valeur(t[i], self.variables))
                        i += 1
                    sortie_l += [jeton_mot("DIAGONALE")] + [jeton_nombre(v) for v in self.diagonale(termes)]
                    continue
                if j.est("LIBRE"):
                    sortie_l.append(j)
                    i += 1
                    continue
                raise SansObjet(f"ligne d'appui : {j.texte}")
            sortie.append(l.changer(sortie_l).texte())
        sortie += self.appuis_tenus()
        return sortie

    def appuis_tournes(self, c):
        """Supports of a structure turned by any rotation: each must hold all
        or none of its translations, all or none of its rotations."""
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            mots = set(l.mots())
            if mots & {"MATRICE", "DIAGONALE", "ANGLE", "SOULEVEMENT"}:
                raise SansObjet("appui elastique, tourne ou a soulevement d'une structure tournee")
            d = mots & set(DDL["ESPACE"])
            for groupe in (("DX", "DY", "DZ"), ("RX", "RY", "RZ")):
                if 0 < len(d & set(groupe)) < 3:
                    raise SansObjet("appui qui ne tient qu'une partie des translations ou des rotations")
            sortie.append(l.texte())
        return sortie + self.appuis_tenus()

    def soulevement(self, sens):
        sortie = []
        for m in sens:
            if m in ("X", "Y", "Z"):
                j, sg = image_axe(self.R, AXES.index(m))
                if not existe(self.cible, "D", j):
                    raise SansObjet("soulevement hors du plan du jumeau")
                sortie.append(AXES[j])
                self.sg_soulevement = sg
            elif m in ("MOINS", "PLUS"):
                sortie.append(m if getattr(self, "sg_soulevement", 1.0) > 0 else ("PLUS" if m == "MOINS" else "MOINS"))
            else:
                sortie.append(m)
        if getattr(self, "sg_soulevement", 1.0) < 0 and not any(m in ("MOINS", "PLUS") for m in sens):
            sortie.append("PLUS")  # MOINS by default
        self.sg_soulevement = 1.0
        return sortie

    def diagonale(self, termes):
        ddl_s, ddl_c = DDL[self.source], DDL[self.cible]
        if len(termes) != len(ddl_s):
            raise SansObjet("appui elastique : termes de la diagonale")
        k = {}
        for d, v in zip(ddl_s, termes):
            dc = self.ddl_cible(d)
            if dc is None:
                if v:
                    raise SansObjet(f"appui elastique selon {d}, hors du jumeau")
                continue
            k[dc] = v
        # what the twin holds at every node its added rigid supports hold:
        # nothing of the spring's there (a stiff term would only load the
        # solution's rounding)
        return [k.get(d, 0.0) for d in ddl_c]

    def appuis_tenus(self):
        if self.appuis_ecrits or not self.tenus:
            return []
        self.appuis_ecrits = True
        ddl = self.tenir or self.un_noeud
        return [" ".join([str(a), "NOEUD", str(n)] + sorted(ddl, key=DDL["ESPACE"].index)) for n, a in self.tenus.items()]

    # --- sections
    def nom_propriete(self, mot, Q):
        """A section constant's word in the twin's frame, and whether its
        sign turns (a fibre distance on the other side)."""
        if mot in ("IY", "IZ", "SY", "SZ"):
            j, _ = image_axe(Q, "XYZ".index(mot[1]))
            return mot[0] + AXES[j], False
        if mot in ("VY", "VZ", "WY", "WZ"):
            j, sg = image_axe(Q, "XYZ".index(mot[1]))
            cote = mot[0] if sg > 0 else ("W" if mot[0] == "V" else "V")
            return cote + AXES[j], False
        if mot in ("EXTY", "EXTZ"):
            j, sg = image_axe(Q, "XYZ".index(mot[3]))
            return "EXT" + AXES[j], sg < 0
        if mot in ("KFX", "KFY", "KFZ"):
            j, _ = image_axe(Q, "XYZ".index(mot[2]))
            return "KF" + AXES[j], False
        return mot, False

    PROPRIETES = {"SX", "SY", "SZ", "IX", "IY", "IZ", "IP", "EXTY", "EXTZ", "VY", "VZ", "WY", "WZ", "KFX", "KFY",
                  "KFZ", "KMX"}
    PROPRES = {"PLAN": {"SX", "SY", "IZ", "VY", "WY", "KFX", "KFY"},
               "GRILLE": {"SZ", "IX", "IY", "VZ", "WZ", "KFZ", "KMX"},
               "ESPACE": {"SX", "SY", "SZ", "IX", "IY", "IZ", "IP", "EXTY", "EXTZ", "VY", "VZ", "WY", "WZ", "KFX",
                          "KFY", "KFZ", "KMX"}}

    def c_CARAC(self, c):
        if a_mot(c, "SPECIALE"):
            raise SansObjet("barre speciale")
        sortie = [c.tete.texte()]
        bloc_barres = None
        # The inertias a plane frame's space twin adds out of its plane (held
        # at every node) under a variable law: the smallest IZ of the command,
        # the same at both ends. The program holds a rigid support by a spring
        # of 1E5 times the largest diagonal term of K: IZ's end values under
        # IY's law (exponent 1 where IZ has 3) would raise that term and
        # stiffen every support, and the twin would not be the same structure.
        self.inertie_hors_plan = None
        if self.source == "PLAN" and self.cible == "ESPACE" and any(j.est("VARIABLE") for l in c.lignes
                                                                     for j in l.jetons):
            iz = [valeur(l.jetons[k + 1], self.variables) for l in c.lignes for k, j in enumerate(l.jetons[:-1])
                  if j.est("IZ") and est_valeur(l.jetons[k + 1])]
            self.inertie_hors_plan = min((v for v in iz if v > 0), default=None)
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            if t[0].est("SEUILS", "ZONE", "ORIGINE", "MILIEU", "EXTREMITE") or \
                    (t[0].genre == "MOT" and t[0].mot in self.PROPRIETES):
                if bloc_barres is None:
                    raise SansObjet("CARAC : ligne de valeurs sans barres")
                sortie += self.ligne_carac(l, 0, bloc_barres, ajout=not t[0].est("SEUILS", "ZONE"))
                continue
            # VARIABLE LINEAIRE Y, FONDATION, CONSTANTE...: the words of the
            # law, then the bars the line gives, if it does
            k = 0
            while k < len(t) and t[k].est("CONSTANTE", "VARIABLE", "LINEAIRE", "PARABOLIQUE", "Y", "Z", "FONDATION"):
                k += 1
            tete = t[:k]
            if k < len(t) and (est_valeur(t[k]) or t[k].est("TOUT")):
                barres, i = lire_liste(t, k, self.variables)
                bloc_barres = barres
                tete = [self.direction_loi(j, barres) for j in tete]
                for ligne in self.ligne_carac(l.changer(t[k:]), i - k, barres):
                    sortie.append(Ligne(tete + ligne_de(ligne).jetons).texte())
                continue
            sortie.append(l.changer([self.direction_loi(j, bloc_barres) for j in t]).texte())
        return sortie

    def direction_loi(self, j, barres):
        if j.est("Y", "Z") and barres is not None:
            g = self.grouper(barres)
            if len(g) != 1:
                raise SansObjet("loi variable sur des barres de reperes differents")
            Q = next(iter(g))
            k, _ = image_axe(Q, "XYZ".index(j.mot))
            return jeton_mot(AXES[k])
        return j

    def ligne_carac(self, l, i, barres, ajout=True):
        """A line of CARAC for each group of bars of the same frame: each
        constant renamed where it stands; the constants the twin's type
        needs added at the end of each group of values (a law's ORIGINE,
        MILIEU, EXTREMITE each have theirs)."""
        t = l.jetons
        sortie = []
        propres = self.PROPRES[self.cible]
        for Q, bs in self.grouper(barres).items():
            jet = ecrire_liste(bs) if i else []
            props = {}

            def vider():
                if ajout and props:
                    self.completer(props)
                if self.rigide_axial and "SX" in props:
                    props["SX"] *= AXIAL_RIGIDE
                if self.souple_dans_le_plan and "IY" in props:
                    props["IZ"] = SOUPLE_DANS_LE_PLAN * props["IY"]
                    props["SX"] = SOUPLE_DANS_LE_PLAN * props.get("IX", props["IY"])
                for nom, v in props.items():
                    if nom in propres:
                        jet.extend([jeton_mot(nom), jeton_nombre(v)])
                props.clear()
            k = i
            while k < len(t):
                j = t[k]
                if j.genre == "MOT" and j.mot in self.PROPRIETES and k + 1 < len(t) and est_valeur(t[k + 1]):
                    v = valeur(t[k + 1], self.variables)
                    nom, neg = self.nom_propriete(j.mot, Q)
                    props[nom] = -v if neg else v
                    k += 2
                    continue
                if j.est("ORIGINE", "MILIEU", "EXTREMITE", "SEUILS", "ZONE", "ABSCISSE"):
                    vider()
                if j.est("MOINS", "PLUS"):
                    # the side of a threshold: along local y (z in a grid)
                    a = 2 if self.source == "GRILLE" else 1
                    b, sg = image_axe(Q, a)
                    if b != (2 if self.cible == "GRILLE" else 1):
                        raise SansObjet("seuil de fondation d'un sens hors de son axe dans le jumeau")
                    if sg < 0:
                        jet.append(jeton_mot("PLUS" if j.est("MOINS") else "MOINS"))
                        k += 1
                        continue
                if j.est("SECTION", "ARMATURES") and not est_identite(Q):
                    raise SansObjet("section au feu dans un repere tourne")
                jet.append(j)
                k += 1
            vider()
            sortie.append(l.changer(jet).texte())
        return sortie

    def completer(self, props):
        """The constants the twin's type needs and the case's has not."""
        if self.cible == "ESPACE":
            ref = props.get("IZ") or props.get("IY")
            if ref:
                hors_plan = getattr(self, "inertie_hors_plan", None) or ref
                props.setdefault("IY", hors_plan)
                props.setdefault("IZ", ref)
                props.setdefault("IX", hors_plan)
            if "SX" not in props and ref:
                props["SX"] = math.sqrt(12 * ref)  # an area of the inertia's order: its strains are left out
            # the fibres the space frame places its creep at: the other
            # axis's distances stand for the missing ones
            for a, b in (("Y", "Z"), ("Z", "Y")):
                if f"V{a}" in props and f"V{b}" not in props:
                    props[f"V{b}"] = props[f"V{a}"]
                if f"W{a}" in props and f"W{b}" not in props:
                    props[f"W{b}"] = props[f"W{a}"]
        if self.cible == "GRILLE":
            ref = props.get("IY")
            if ref:
                props.setdefault("IX", ref)
        if self.cible == "PLAN" and "SX" not in props and props.get("IZ"):
            props["SX"] = math.sqrt(12 * props["IZ"])

    # --- materials: the values given per extreme fibre follow the fibres
    FIBRES = {"PLAN": [(1, 0), (-1, 0)], "GRILLE": [(0, 1), (0, -1)],
              "ESPACE": [(1, 1), (-1, 1), (1, -1), (-1, -1)]}  # (side along y, side along z); VyVz, WyVz, VyWz, WyWz

    def c_MATERIAU(self, c):
        mots_fibre = ("RATIO", "HYGROMETRIE", "RMOYEN", "H0", "EAU")
        if not any(j.est(*mots_fibre) for l in c.lignes for j in l.jetons):
            return [l.texte() for l in c.lignes]
        classes = {self.classe(b) for b in self.etude.barres}
        if len(classes) != 1:
            raise SansObjet("valeurs par fibre d'un materiau de barres de reperes differents")
        Q = next(iter(classes))
        sortie = []
        for l in c.lignes:
            t = l.jetons
            jet, i = [], 0
            while i < len(t):
                j = t[i]
                jet.append(j)
                i += 1
                if j.est(*mots_fibre):
                    vals = []
                    while i < len(t) and est_valeur(t[i]):
                        vals.append(valeur(t[i], self.variables))
                        i += 1
                    fibres = self.par_fibre(vals, Q) if len(set(vals)) > 1 else vals[:1]
                    while len(fibres) > 1 and fibres[-1] == fibres[-2]:
                        fibres.pop()  # the last value holds for the fibres after it
                    jet += [jeton_nombre(v) for v in fibres]
            sortie.append(l.changer(jet).texte())
        return sortie

    def par_fibre(self, vals, Q):
        source, cible = self.FIBRES[self.source], self.FIBRES[self.cible]
        vals = vals + [vals[-1]] * (len(source) - len(vals))
        sortie = []
        for cy, cz in cible:
            # the source fibre on the same side of the axes the source tells
            trouve = None
            for k, (sy, sz) in enumerate(source):
                ok = True
                for a, s_ in ((1, sy), (2, sz)):
                    if s_ == 0:
                        continue
                    j, sg = image_axe(Q, a)
                    cote = {1: cy, 2: cz}.get(j, 0)
                    if cote == 0:
                        raise SansObjet("fibres du materiau sans equivalent")
                    if cote != s_ * sg:
                        ok = False
                if ok:
                    trouve = k
                    break
            sortie.append(vals[trouve])
        return sortie

    def axes_de_charge(self, c):
        """CONVOI and REPARTIE: the direction of their loads (AXES GLOBAL FY -1)."""
        sortie = []
        for l in c.lignes:
            t = l.jetons
            if not any(j.est("AXES") for j in t):
                sortie.append(l.texte())
                continue
            if any(j.est("LOCAL") for j in t):
                classes = {self.classe(b) for b in self.etude.barres}
                if len(classes) != 1:
                    raise SansObjet("direction locale des charges sur des barres de reperes differents")
            i = mots_index(t, "AXES")
            vals, autres = self.composantes(t, i + 1, {"FX", "FY", "FZ", "MX", "MY", "MZ"})
            local = any(j.est("LOCAL") for _, j in autres)
            m = self.pseudo(next(iter({self.classe(b) for b in self.etude.barres}))) if local else self.R_pseudo()
            w = self.tourner_valeurs(vals, m, "direction des charges")
            sortie.append(l.changer(t[:i + 1] + [j for _, j in autres] + self.jetons_composantes(w)).texte())
        if not a_mot(c, "AXES") and self.source != self.cible and c.nom == "CONVOI":
            # the default: downwards along the vertical of the case's type
            vertical = 1 if self.source == "PLAN" else 2
            w = transformer_composantes({("F", vertical): -1.0}, self.R, self.cible, "direction des charges")
            sortie.insert(1, "AXES GLOBAL " + Ligne(self.jetons_composantes({k: [v] for k, v in w.items()})).texte())
        return sortie

    def c_CONVOI(self, c):
        return self.axes_de_charge(c)

    def c_REPARTIE(self, c):
        return self.axes_de_charge(c)

    def c_REPARTIE2(self, c):
        return self.axes_de_charge(c)

    # --- bars' ends
    def c_ARTICULATION(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            barres, i = lire_liste(t, 0, self.variables)
            for Q, bs in self.grouper(barres).items():
                jet = ecrire_liste(bs)
                for j in t[i:]:
                    if j.est("RX", "RY", "RZ"):
                        k, _ = image_axe(Q, "XYZ".index(j.mot[1]))
                        if not existe(self.cible, "R", k):
                            raise SansObjet("articulation sans equivalent dans le jumeau")
                        jet.append(jeton_mot("R" + AXES[k]))
                    else:
                        jet.append(j)
                sortie.append(l.changer(jet).texte())
        return sortie

    def vecteur(self, t, i, quoi):
        """A vector of the data (x y [z], or X x Y y Z z) at t[i]: its turned
        tokens and the next index."""
        v = [0.0, 0.0, 0.0]
        k = 0
        while i < len(t):
            j = t[i]
            if j.est("X", "Y", "Z") and i + 1 < len(t) and est_valeur(t[i + 1]):
                v["XYZ".index(j.mot)] = valeur(t[i + 1], self.variables)
                i += 2
                continue
            if est_valeur(j) and k < 3:
                v[k] = valeur(j, self.variables)
                k += 1
                i += 1
                continue
            break
        w = mat_vec(self.R, v)
        jet = []
        for a in range(3):
            if abs(w[a]) > 1e-12:
                if a == 2 and self.cible != "ESPACE":
                    raise SansObjet(f"{quoi} hors du plan du jumeau")
                jet += [jeton_mot(AXES[a]), jeton_nombre(w[a])]
        if not jet:
            jet = [jeton_mot("X"), jeton_nombre(0.0)]
        return jet, i

    def c_EXCENTREMENT(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            barres, i = lire_liste(t, 0, self.variables)
            jet = ecrire_liste(barres)
            while i < len(t):
                j = t[i]
                if j.est("ORIGINE", "EXTREMITE"):
                    v, i = self.vecteur(t, i + 1, "excentrement")
                    jet += [j] + v
                    continue
                raise SansObjet(f"excentrement : {j.texte}")
            sortie.append(l.changer(jet).texte())
        return sortie

    # --- masses
    def c_MASSES(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t or not t[0].est("NOEUD"):
                if any(j.est("EXCENTREMENT") for j in t):
                    jet, i = [], 0
                    while i < len(t):
                        if t[i].est("ORIGINE", "EXTREMITE"):
                            v, i2 = self.vecteur(t, i + 1, "excentrement de masse")
                            jet += [t[i]] + v
                            i = i2
                            continue
                        jet.append(t[i])
                        i += 1
                    sortie.append(l.changer(jet).texte())
                else:
                    sortie.append(l.texte())
                continue
            noeuds, i = lire_liste(t, 1, self.variables)
            mots = [j.mot for j in t[i:] if j.genre == "MOT"]
            if "DIAGONALE" not in mots:
                raise SansObjet("masse de noeud par sa matrice")
            termes = [valeur(j, self.variables) for j in t[i:] if est_valeur(j)]
            ddl_s = DDL[self.source]
            if len(termes) > len(ddl_s):
                raise SansObjet("masse de noeud sur plusieurs lignes")
            if not signe_permutation(self.R):
                # a turn that mixes axes keeps a diagonal only where it is the
                # same along the axes it mixes
                m = dict(zip(ddl_s, termes))
                for groupe in (("DX", "DY", "DZ"), ("RX", "RY", "RZ")):
                    melees = [d for d in groupe if any(abs(self.R[AXES.index(e[1])][AXES.index(d[1])]) > 1e-9
                                                       for e in groupe if e != d)]
                    if len({m.get(d, 0.0) for d in melees}) > 1:
                        raise SansObjet("masse de noeud inegale selon des axes que la rotation mele")
                sortie.append(l.texte())
                continue
            m = {}
            for d, v in zip(ddl_s, termes):
                dc = self.ddl_cible(d)
                if dc is None:
                    if v:
                        raise SansObjet("masse de noeud hors du plan du jumeau")
                    continue
                m[dc] = v
            # a mass on the translations held anyway: the same on each
            jet = [t[0]] + ecrire_liste(noeuds) + [j for j in t[i:] if j.genre == "MOT"] + \
                [jeton_nombre(m.get(d, 0.0)) for d in DDL[self.cible]]
            sortie.append(l.changer(jet).texte())
        return sortie

    # --- loads
    def composantes(self, t, i, mots):
        """{(kind, axis): value} of the component words at t[i:], and the
        other tokens."""
        vals, autres = {}, []
        while i < len(t):
            j = t[i]
            if j.genre == "MOT" and j.mot in mots and i + 1 < len(t) and est_valeur(t[i + 1]):
                kind, a = COMPOSANTES[j.mot]
                v = [valeur(t[i + 1], self.variables)]
                i += 2
                if i < len(t) and est_valeur(t[i]) and not (i + 1 < len(t) and t[i + 1].genre == "MOT"
                                                          and t[i + 1].mot in mots and False):
                    v.append(valeur(t[i], self.variables))
                    i += 1
                vals[(kind, a)] = v
                continue
            autres.append((i, j))
            i += 1
        return vals, autres

    def tourner_valeurs(self, vals, m, quoi):
        """Vectors of one or two values (a linear load) turned by m."""
        n = max((len(v) for v in vals.values()), default=1)
        sortie = {}
        for r in range(n):
            plat = {k: (v[r] if r < len(v) else v[0]) for k, v in vals.items()}
            for k, w in transformer_composantes(plat, m, self.cible, quoi, self.det).items():
                sortie.setdefault(k, [0.0] * n)[r] = w
        if not sortie and vals:
            # a load of zeros still defines its case (a fire's case without load)
            kind = next(iter(vals))[0]
            sortie[(kind, 0)] = [0.0] * n
        return sortie

    def jetons_composantes(self, vals, prefixes=("F", "M")):
        jet = []
        for (kind, a), v in sorted(vals.items()):
            jet.append(jeton_mot(f"{kind}{AXES[a]}"))
            jet += [jeton_nombre(x) for x in v]
        return jet

    def c_CHARG(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            sortie += self.ligne_de_charge(l)
        return sortie

    def ligne_de_charge(self, l):
        t = l.jetons
        if not t:
            return [l.texte()]
        if t[0].est("NOEUD"):
            noeuds, i = lire_liste(t, 1, self.variables)
            vals, autres = self.composantes(t, i, {"FX", "FY", "FZ", "MX", "MY", "MZ"})
            if autres:
                raise SansObjet(f"charge de noeud : {autres[0][1].texte}")
            w = self.tourner_valeurs(vals, self.R_pseudo(), "charge de noeud")
            return [l.changer([t[0]] + ecrire_liste(noeuds) + self.jetons_composantes(w)).texte()] if w else []
        if t[0].est("APPUI"):
            appuis, i = lire_liste(t, 1, self.variables)
            vals, autres = self.composantes(t, i, {"DX", "DY", "DZ", "RX", "RY", "RZ"})
            if autres:
                raise SansObjet(f"tassement : {autres[0][1].texte}")
            w = self.tourner_valeurs(vals, self.R_pseudo(), "tassement")
            return [l.changer([t[0]] + ecrire_liste(appuis) + self.jetons_composantes(w)).texte()] if w else []
        if t[0].est("BARRE", "DEFORMATION"):
            barres, i = lire_liste(t, 1, self.variables)
            mots = {"FX", "FY", "FZ", "MX", "MY", "MZ"} if t[0].est("BARRE") else {"DX", "DY", "DZ", "RX", "RY", "RZ"}
            vals, autres = self.composantes(t, i, mots)
            local = any(j.est("LOCAL") for _, j in autres)
            sortie = []
            groupes = self.grouper(barres) if local else {None: barres}
            for Q, bs in groupes.items():
                m = self.pseudo(Q) if local else self.R_pseudo()
                w = self.tourner_valeurs(vals, m, "charge de barre")
                if not w:
                    continue
                jet = [t[0]] + ecrire_liste(bs)
                # the words (CONCENTREE, ABSCISSE x...) in their order, then the components
                k = i
                while k < len(t):
                    j = t[k]
                    if j.genre == "MOT" and j.mot in mots and k + 1 < len(t) and est_valeur(t[k + 1]):
                        k += 2
                        if k < len(t) and est_valeur(t[k]):
                            k += 1
                        continue
                    jet.append(j)
                    k += 1
                sortie.append(l.changer(jet + self.jetons_composantes(w)).texte())
            return sortie
        if t[0].est("TEMPERATURE"):
            barres, i = lire_liste(t, 1, self.variables)
            sortie = []
            for Q, bs in self.grouper(barres).items():
                jet = [t[0]] + ecrire_liste(bs)
                k = i
                while k < len(t):
                    j = t[k]
                    if j.est("GRADY", "GRADZ") and k + 1 < len(t):
                        a, sg = image_axe(Q, "XYZ".index(j.mot[-1]))
                        if a == 0:
                            raise SansObjet("gradient thermique selon l'axe de la barre")
                        g = valeur(t[k + 1], self.variables) * sg
                        jet += [jeton_mot("GRAD" + AXES[a]), jeton_nombre(g)]
                        k += 2
                        continue
                    jet.append(j)
                    k += 1
                sortie.append(l.changer(jet).texte())
            return sortie
        if t[0].est("POIDS"):
            axe, signe = None, -1.0
            k = 1
            while k < len(t) and t[k].genre == "MOT" and t[k].mot in ("PROPRE", "X", "Y", "Z", "MOINS", "PLUS"):
                if t[k].est("X", "Y", "Z"):
                    axe = "XYZ".index(t[k].mot)
                    signe = 1.0
                if t[k].est("MOINS"):
                    signe = -1.0
                if t[k].est("PLUS"):
                    signe = 1.0
                k += 1
            if axe is None:
                axe = 1 if self.source == "PLAN" else 2
            if self.cible == "GRILLE":
                raise SansObjet("poids propre en grillage (ignore par le programme)")
            j, sg = image_axe(self.R, axe) if signe_permutation(self.R) else (None, None)
            if j is None:
                raise SansObjet("poids propre dans une direction tournee")
            if not existe(self.cible, "D", j):
                raise SansObjet("poids propre hors du plan du jumeau")
            s2 = signe * sg
            return [l.changer([t[0], jeton_mot(AXES[j]), jeton_mot("PLUS" if s2 > 0 else "MOINS")] + t[k:]).texte()]
        if t[0].est("CABLE", "CHARG"):
            return [l.texte()]
        raise SansObjet(f"ligne de charge : {t[0].texte}")

    def R_pseudo(self):
        return self.R

    def pseudo(self, Q):
        return [list(r) for r in Q]

    # --- cables
    def c_CABLE(self, c):
        if self.det < 0:
            return self.cable_retourne(c)
        sortie = []
        trace = False
        for l in c.lignes:
            t = l.jetons
            if t and t[0].est("TRACE"):
                trace = True
                sortie.append(l.texte())
                continue
            if trace and t and (est_valeur(t[0]) or t[0].est("X", "Y", "Z")):
                sortie.append(self.point_de_trace(l))
                continue
            if t and not t[0].est("INTERIEUR", "EXTERIEUR"):
                trace = False
            sortie.append(l.texte())
        return sortie

    def cable_retourne(self, c):
        """A cable of a mirrored structure, its trace run the other way so
        that it keeps going along +X: its points in reverse order, each slope
        the opposite, ALIGNE on the point before, and its tensioned and
        sheathed ends swapped."""
        self.cables_retournes = True
        entete, points, apres = [], [], []
        dans = False
        for l in c.lignes:
            t = l.jetons
            if t and t[0].est("TRACE"):
                dans = True
                entete.append(l)
                continue
            if dans and t and (est_valeur(t[0]) or t[0].est("X", "Y", "Z")):
                points.append(l)
                continue
            if dans and t and t[0].est("INTERIEUR", "EXTERIEUR"):
                raise SansObjet("trace interieur et exterieur d'un cable retourne")
            if dans and not t:
                apres.append(l)
                continue
            dans = False
            (apres if points else entete).append(l)
        if any(j.est("GISEMENT") for l in points for j in l.jetons):
            raise SansObjet("cable de gisement donne dans une structure retournee")
        ncoord = 2 if self.source == "PLAN" else 3
        lus = []
        for l in points:
            t = l.jetons
            v, k, i = [0.0, 0.0, 0.0], 0, 0
            while i < len(t):
                j = t[i]
                if j.est("X", "Y", "Z") and i + 1 < len(t) and est_valeur(t[i + 1]):
                    v["XYZ".index(j.mot)] = valeur(t[i + 1], self.variables)
                    i += 2
                    continue
                if est_valeur(j) and k < ncoord:
                    v[k] = valeur(j, self.variables)
                    k += 1
                    i += 1
                    continue
                break
            pente, rayon, aligne = None, None, False
            while i < len(t):
                j = t[i]
                if j.est("PENTE") and i + 1 < len(t):
                    pente = valeur(t[i + 1], self.variables)
                    i += 2
                elif j.est("RAYON") and i + 1 < len(t):
                    rayon = valeur(t[i + 1], self.variables)
                    i += 2
                elif j.est("ALIGNE"):
                    aligne = True
                    i += 1
                else:
                    raise SansObjet(f"point de trace : {j.texte}")
            w = tuple(a + b for a, b in zip(mat_vec(self.R, v), self.t))
            lus.append((w, pente, rayon, aligne))
        sortie = []
        for l in entete:
            t = [jeton_mot({"ORIGINE": "EXTREMITE", "EXTREMITE": "ORIGINE"}[j.mot]) if j.est("ORIGINE", "EXTREMITE")
                 else j for j in l.jetons]
            if any(j.est("GAINE") for j in t) and sum(1 for j in t if j.est("ORIGINE", "EXTREMITE")) > 1:
                raise SansObjet("gaines aux deux bouts d'un cable retourne")
            sortie.append(l.changer(t).texte())
        for k in range(len(lus) - 1, -1, -1):
            w, pente, rayon, _ = lus[k]
            aligne = k > 0 and lus[k - 1][3]
            jet = [jeton_nombre(x) for x in (w[:2] if self.cible == "PLAN" else w)]
            if pente is not None:
                jet += [jeton_mot("PENTE"), jeton_nombre(-pente)]
            if rayon is not None:
                jet += [jeton_mot("RAYON"), jeton_nombre(rayon)]
            if aligne:
                jet.append(jeton_mot("ALIGNE"))
            sortie.append(Ligne(jet).texte())
        return sortie + [l.texte() for l in apres]

    def c_RESULTATS(self, c):
        if self.det < 0 and a_mot(c, "CABLE") and a_mot(c, "ABSCISSES"):
            raise SansObjet("abscisses le long d'un cable retourne")
        return [l.texte() for l in c.lignes]

    def point_de_trace(self, l):
        t = l.jetons
        v = [0.0, 0.0, 0.0]
        k, i = 0, 0
        ncoord = 2 if self.source == "PLAN" else 3
        while i < len(t):
            j = t[i]
            if j.est("X", "Y", "Z") and i + 1 < len(t) and est_valeur(t[i + 1]):
                v["XYZ".index(j.mot)] = valeur(t[i + 1], self.variables)
                i += 2
                continue
            if est_valeur(j) and k < ncoord:
                v[k] = valeur(j, self.variables)
                k += 1
                i += 1
                continue
            break
        w = tuple(a + b for a, b in zip(mat_vec(self.R, v), self.t))
        if self.cible == "PLAN":
            if abs(w[2]) > 1e-9:
                raise SansObjet("cable hors du plan du jumeau")
            jet = [jeton_nombre(w[0]), jeton_nombre(w[1])]
        else:
            jet = [jeton_nombre(x) for x in w]
        # the tangent: PENTE in the vertical plane of the trace; its plane
        # must stay vertical
        reste = t[i:]
        vertical_s = 1 if self.source == "PLAN" else 2
        vertical_c = 1 if self.cible == "PLAN" else 2
        jv, sg = image_axe(self.R, vertical_s) if signe_permutation(self.R) else (None, 0)
        for j in reste:
            if j.est("PENTE", "GISEMENT", "RAYON") and not j.est("RAYON"):
                if j.est("GISEMENT") or jv != vertical_c or sg < 0 or abs(self.R[0][0] - 1) > 1e-12:
                    raise SansObjet("tangente de cable dans un repere tourne")
        return l.changer(jet + reste).texte()

    # --- phasing: a node's held support comes into service with the node
    # (right after the action that brings it: a bar, or a support of the
    # case), and stays: held before, the node would stand at its design
    # place and a bar cast to it would take the chord instead of following
    # the deformed structure; a continuation (SUITE, RAPPEL) takes the nodes
    # of the phases or states it continues
    def c_PHASAGE(self, c):
        sortie = []
        charge = False
        tenues = self.__dict__.setdefault("phases_tenues", {})  # (PHASAGE|ETAT, n) -> nodes in service
        t0 = c.lignes[0].jetons if c.lignes else []
        numero = int(valeur(t0[1], self.variables)) if len(t0) > 1 and est_valeur(t0[1]) else 1
        actifs, suite = set(), False
        for l in c.lignes:
            t = l.jetons
            if t and t[0].est("CHARG"):
                charge = True
            elif t and charge and t[0].est("NOEUD", "APPUI", "BARRE", "DEFORMATION", "TEMPERATURE", "POIDS", "CABLE"):
                sortie += self.ligne_de_charge(l)
                continue
            elif t:
                charge = False
            sortie.append(l.texte())
            if not self.tenus or not t:
                continue
            if t[0].est("SUITE", "RAPPEL") or (suite and t[0].est("PHASAGE", "ETAT") and len(t) > 1
                                               and all(est_valeur(j) or j.genre == "VIRGULE" or j.est("A", "PAS")
                                                       for j in t[1:])):
                k = 1 if t[0].est("PHASAGE", "ETAT") else 2
                genre = t[k - 1].mot if k == 2 and len(t) > 1 and t[1].est("PHASAGE", "ETAT") else t[0].mot
                liste, _ = lire_liste(t, k, self.variables)
                if liste == "TOUT" or any((genre, n) not in tenues for n in liste):
                    raise SansObjet(f"{l.texte()} : suite d'une phase ou d'un etat que le jumeau ne suit pas")
                if t[0].est("RAPPEL"):
                    actifs = set()
                for n in liste:
                    actifs |= tenues[(genre, n)]
                suite = not t[0].est("RAPPEL")
                continue
            suite = False
            if t[0].est("ETAT") and len(t) > 1 and est_valeur(t[1]):
                tenues[("ETAT", int(valeur(t[1], self.variables)))] = set(actifs)
            for i, j in enumerate(t):
                if j.est("ACTIVER"):
                    nouveaux = self.noeuds_actives(t, i) - actifs
                    actifs |= nouveaux
                    appuis = sorted(self.tenus[n] for n in nouveaux if n in self.tenus)
                    if appuis:
                        sortie.append("ET ACTIVER APPUI " + Ligne(ecrire_liste(appuis)).texte())
            if any(j.est("DESACTIVER") for j in t) and any(j.est("APPUI") for j in t) and \
                    any(j.est("TOUT") for j in t):
                raise SansObjet("DESACTIVER APPUI TOUT")
        tenues[("PHASAGE", numero)] = actifs
        return sortie

    def noeuds_actives(self, t, i):
        """The nodes of the bars or supports the ACTIVER at t[i] puts into
        service (none for envelopes)."""
        k, genre = i + 1, "BARRE"
        if k < len(t) and t[k].est("APPUI", "BARRE", "ENV"):
            genre, k = t[k].mot, k + 1
        if genre == "ENV":
            return set()
        liste, _ = lire_liste(t, k, self.variables)
        if genre == "APPUI":
            numeros = sorted(self.etude.appuis) if liste == "TOUT" else liste
            return {self.etude.appuis[a].noeud for a in numeros if a in self.etude.appuis}
        numeros = sorted(self.etude.barres) if liste == "TOUT" else liste
        return {n for b in numeros if b in self.etude.barres for n in self.etude.barres[b]}

    def c_ACTIVER(self, c):
        lignes = [l.texte() for l in c.lignes]
        if self.tenus and a_mot(c, "APPUI") and not getattr(self, "tenus_actives", False):
            self.tenus_actives = True
            lignes.append("ACTIVER APPUI " + Ligne(ecrire_liste(sorted(self.tenus.values()))).texte())
        return lignes

    def c_DESACTIVER(self, c):
        if self.tenus and a_mot(c, "APPUI") and a_mot(c, "TOUT"):
            raise SansObjet("DESACTIVER APPUI TOUT")
        return [l.texte() for l in c.lignes]

    # --- moving loads, spectra, histories: the components they name
    def mot_composante(self, mot, local_barres=None):
        """A component word of a pivot (DEPLA DY, REACTIONS FY, EFFORT MZ) in
        the twin."""
        if mot in EFFORTS_BARRE:
            kind, a = EFFORTS_BARRE[mot]
            classes = set(self.Q[b] and self.classe(b) for b in self.etude.barres)
            images = {image_axe(Q, a)[0] for Q in classes}
            if len(images) != 1:
                raise SansObjet("composante d'effort de barres de reperes differents")
            j = images.pop()
            if not existe(self.cible, kind, j):
                raise SansObjet(f"effort {mot} sans equivalent dans le jumeau")
            n = NOMS_EFFORTS[(kind, j)]
            return "NX" if n == "N" and mot == "NX" else n
        if mot in COMPOSANTES:
            d = self.ddl_cible(mot)
            if d is None:
                raise SansObjet(f"composante {mot} sans equivalent dans le jumeau")
            return d
        return mot

    def renommer_pivots(self, l):
        t = list(l.jetons)
        for i, j in enumerate(t[:-1]):
            if j.est("DEPLA", "REACTIONS", "EFFORT") and t[i + 1].genre == "MOT":
                m = t[i + 1].mot
                if m in COMPOSANTES or m in EFFORTS_BARRE:
                    t[i + 1] = jeton_mot(self.mot_composante(m))
            if j.est("CONTR", "PRESS", "CONTRG", "SURFACE") and self.cible != self.source:
                raise SansObjet(f"{j.texte} dans un autre type de structure")
        return l.changer(t)

    def c_SURCH(self, c):
        sortie = []
        for l in c.lignes:
            l2 = self.renommer_pivots(l)
            if self.det < 0 and abs(self.R[0][0] + 1) < 1e-12:
                t = list(l2.jetons)
                for i, j in enumerate(t[:-1]):
                    if j.est("DIRECTION") and est_valeur(t[i + 1]):
                        d = int(valeur(t[i + 1], self.variables))
                        t[i + 1] = Jeton("NOMBRE", str({1: 2, 2: 1}.get(d, d)))
                l2 = l2.changer(t)
            sortie.append(l2.texte())
        return sortie

    def c_ENV(self, c):
        return [self.renommer_pivots(l).texte() for l in c.lignes]

    def c_TABLIER(self, c):
        if a_mot(c, "DISTRIBUTION") and self.cible != "PLAN":
            raise SansObjet("distribution transversale (portique plan seulement)")
        return [l.texte() for l in c.lignes]

    def c_SPECT(self, c):
        sortie = []
        for l in c.lignes:
            t = list(l.jetons)
            if any(j.est("EUROCODE", "HORIZONTALE", "VERTICALE") for j in t) and not est_identite(self.R):
                raise SansObjet("spectre de l'Eurocode dans un repere tourne")
            if any(j.est("BETA") for j in t) and abs(self.R[2][2] - 1) > 1e-12:
                raise SansObjet("spectre tourne (BETA) dont l'axe Z ne reste pas Z")
            sortie.append(self.directions(l).texte())
        return sortie

    def directions(self, l):
        """Direction words with their values (X cx, AX ax...): the vector turned."""
        t = l.jetons
        for prefixe in ("", "A"):
            mots = [prefixe + a for a in AXES]
            vals = {}
            pos = []
            for i, j in enumerate(t[:-1]):
                if j.genre == "MOT" and j.mot in mots and est_valeur(t[i + 1]):
                    vals[("D", mots.index(j.mot))] = valeur(t[i + 1], self.variables)
                    pos.append(i)
            if not vals:
                continue
            if not signe_permutation(self.R) and prefixe == "A":
                raise SansObjet("accelerations par direction dans un repere tourne")
            if prefixe == "A":
                m = [[abs(v) for v in r] for r in self.R]  # a spectrum's values are magnitudes
            else:
                m = self.R
            w = transformer_composantes(vals, m, self.cible, "direction")
            garde = [j for i, j in enumerate(t) if i not in pos and i - 1 not in pos]
            premier = min(pos)
            avant = [j for i, j in enumerate(t[:premier]) if i not in pos and i - 1 not in pos]
            apres = garde[len(avant):]
            nouveaux = []
            for (kind, a), v in sorted(w.items()):
                nouveaux += [jeton_mot(prefixe + AXES[a]), jeton_nombre(v)]
            t = avant + nouveaux + apres
        return l.changer(t)

    def c_ACCELEROGRAMME(self, c):
        sortie = []
        for l in c.lignes:
            if any(j.est("LISTER") for j in l.jetons) and not est_identite(self.R):
                raise SansObjet("accelerogramme en listes dans un repere tourne")
            if any(j.est("BETA") for j in l.jetons) and abs(self.R[2][2] - 1) > 1e-12:
                raise SansObjet("accelerogramme tourne (BETA) dont l'axe Z ne reste pas Z")
            l2 = self.renommer_pivots(l)
            sortie.append(self.accelerations(l2).texte())
        return sortie

    def accelerations(self, l):
        t = l.jetons
        if not any(j.est("AX", "AY", "AZ") for j in t):
            return l
        if any(j.genre == "VIRGULE" for j in t):
            if est_identite(self.R):
                return l
            raise SansObjet("accelerogramme en listes dans un repere tourne")
        vals, pos = {}, []
        for i, j in enumerate(t[:-1]):
            if j.est("AX", "AY", "AZ") and est_valeur(t[i + 1]):
                vals[("D", "XYZ".index(j.mot[1]))] = valeur(t[i + 1], self.variables)
                pos += [i, i + 1]
        w = transformer_composantes(vals, self.R, self.cible, "acceleration du sol")
        autres = [j for i, j in enumerate(t) if i not in pos]
        nouveaux = []
        for (kind, a), v in sorted(w.items()):
            nouveaux += [jeton_mot("A" + AXES[a]), jeton_nombre(v)]
        if not nouveaux:
            nouveaux = [jeton_mot("AX"), jeton_nombre(0.0)]
        return l.changer(autres + nouveaux)

    def c_DYNAMIQUE(self, c):
        sortie = []
        for l in c.lignes:
            l2 = self.renommer_pivots(l)
            t = l2.jetons
            if any(j.est("BARRE") for j in t) and any(j.genre == "MOT" and j.mot in ("FX", "FY", "FZ", "MX", "MY", "MZ")
                                                    for j in t):
                i = mots_index(t, "BARRE")
                barres, k = lire_liste(t, i + 1, self.variables)
                vals, autres = self.composantes(t, k, {"FX", "FY", "FZ", "MX", "MY", "MZ"})
                local = any(j.est("LOCAL") for _, j in autres)
                g = self.grouper(barres) if local else {None: barres}
                if len(g) != 1:
                    raise SansObjet("charge dynamique locale sur des barres de reperes differents")
                Q = next(iter(g))
                w = self.tourner_valeurs(vals, self.pseudo(Q) if local else self.R_pseudo(), "charge dynamique")
                jet = t[:i + 1] + ecrire_liste(barres) + [j for _, j in autres] + self.jetons_composantes(w)
                sortie.append(l2.changer(jet).texte())
            else:
                sortie.append(l2.texte())
        return sortie

    def c_EXECUTER(self, c):
        g, _ = genre_execution(c.tete)
        if self.cible == "GRILLE" and self.source != "GRILLE" and g in ("MODE", "FLAMB", "SPECT", "ACCELEROGRAMME", "DYNAMIQUE", "INCEN"):
            raise SansObjet(f"EXECUTER {g} refuse en grillage")
        if self.cible == "GRILLE" and self.source != "GRILLE" and "FONDATION" in c.tete.mots():
            raise SansObjet("ressorts non lineaires en grillage")
        return [l.texte() for l in c.lignes]

    def c_CONTRG(self, c):
        raise SansObjet("contraintes generalisees")

    def c_INCEN(self, c):
        if self.cible != self.source:
            raise SansObjet("calcul au feu : les sections au feu se placent dans les axes de leur type")
        return [l.texte() for l in c.lignes]


def premiers_des_parties(etude: Etude) -> list:
    """The first node of each part of the structure its bars join."""
    parent = {n: n for n in etude.noeuds}

    def racine(n):
        while parent[n] != n:
            parent[n] = parent[parent[n]]
            n = parent[n]
        return n
    for o, e in etude.barres.values():
        if o in parent and e in parent:
            a, b = racine(o), racine(e)
            if a != b:
                parent[max(a, b)] = min(a, b)
    return sorted({min(m for m in etude.noeuds if racine(m) == racine(n)) for n in etude.noeuds})


def est_identite(m) -> bool:
    return all(abs(m[i][j] - (1.0 if i == j else 0.0)) < 1e-12 for i in range(3) for j in range(3))


def liste_ordonnee(nombres) -> list:
    """A list whose order counts (the nodes of supports, a deck's bars):
    written as given, its runs of consecutive numbers as ranges (1 A 20,
    40 A 21 PAS -1)."""
    jet, i = [], 0
    nombres = list(nombres)
    while i < len(nombres):
        j = i
        pas = nombres[i + 1] - nombres[i] if i + 1 < len(nombres) else 0
        if pas in (1, -1):
            while j + 1 < len(nombres) and nombres[j + 1] - nombres[j] == pas:
                j += 1
        if jet:
            jet.append(Jeton("VIRGULE", ","))
        if j - i >= 2:
            jet += [Jeton("NOMBRE", str(nombres[i])), jeton_mot("A"), Jeton("NOMBRE", str(nombres[j]))]
            if pas == -1:
                jet += [jeton_mot("PAS"), Jeton("NOMBRE", "-1")]
            i = j + 1
        else:
            jet.append(Jeton("NOMBRE", str(nombres[i])))
            i += 1
    return jet



def pivots(etude: Etude) -> dict:
    """(family, number) -> {table: component} of the moving-load cases and
    envelopes: the component whose extremes a table's rows are."""
    p = {}
    for c in etude.commandes:
        if c.nom not in ("SURCH", "ENV", "ACCELEROGRAMME", "DYNAMIQUE"):
            continue
        t = c.tete.jetons
        num = int(valeur(t[1], etude.variables_finales)) if len(t) > 1 and est_valeur(t[1]) else 1
        if c.nom == "DYNAMIQUE":
            k = 2 if len(t) > 2 and est_valeur(t[2]) else 1
            num = int(valeur(t[k], etude.variables_finales)) if len(t) > k and est_valeur(t[k]) else 1
        fam = {"SURCH": "SURCH", "ENV": "ENV", "ACCELEROGRAMME": "HISTO", "DYNAMIQUE": "HISTO"}[c.nom]
        d = {}
        for l in c.lignes:
            u = l.jetons
            for i, j in enumerate(u[:-1]):
                if j.est("EFFORT") and u[i + 1].genre == "MOT" and u[i + 1].mot in EFFORTS_BARRE:
                    d["BARRE"] = "N" if u[i + 1].mot == "NX" else u[i + 1].mot
                if j.est("REACTIONS") and u[i + 1].genre == "MOT" and u[i + 1].mot in COMPOSANTES:
                    d["APPUI"] = u[i + 1].mot
                if j.est("DEPLA") and u[i + 1].genre == "MOT" and u[i + 1].mot in COMPOSANTES:
                    d["NOEUD"] = u[i + 1].mot
        p[(fam, num)] = d
    return p


# Families whose bars' displacements are listed in global axes (the others'
# in the bar's local axes).
DEPLA_BARRE_GLOBAUX = ("SPECT",)
MAGNITUDES = ("SPECT",)  # families whose values are magnitudes (combined over modes)


def magnitudes(etude: Etude) -> set:
    """(family, number) of the results that are magnitudes: the spectral
    cases, and the combinations of spectral cases (sums of maxima)."""
    m = set()
    for c in etude.commandes:
        if c.nom == "COMB" and any(l.premier is not None and l.premier.est("SPECT") for l in c.lignes[1:]):
            t = c.tete.jetons
            try:
                m.add(("COMB", int(valeur(t[1], etude.variables_finales))))
            except (Inconnue, IndexError):
                pass
    return m


def est_magnitude(corr, famille, numero=None) -> bool:
    return famille in MAGNITUDES or (famille, numero) in getattr(corr, "magnitudes", ())


class CorrGeometrique(Correspondance):
    """The values of a case in its twin written by Geometrique: the same
    objects; global components turned by R, local ones by each bar's Q."""

    def __init__(self, tr: Geometrique):
        self.tr = tr
        self.pivots = pivots(tr.etude)
        self.magnitudes = magnitudes(tr.etude)

    def termes(self, famille, table, cle, col):
        tr = self.tr

        def m_de(m, kind):
            return m if kind in "FD" else fois(m, tr.det)
        if table in ("NOEUD", "APPUI"):
            if col not in COMPOSANTES:
                return None
            if table == "APPUI" and cle in tr.etude.appuis and tr.etude.appuis[cle].angle and not est_identite(tr.R):
                return None  # its reactions may be listed in its own axes too
            kind, a = COMPOSANTES[col]
            t = correspondance_composante(kind, a, m_de(tr.R, kind), tr.cible)
            return None if t is None else [(f"{k}{AXES[j]}", c) for k, j, c in t]
        if table == "BARRE":
            b = cle[0] if isinstance(cle, tuple) else cle
            if b not in tr.Q:
                return None
            Q = tr.Q[b]
            if col in EFFORTS_BARRE:
                kind, a = EFFORTS_BARRE[col]
                t = correspondance_composante(kind, a, m_de(Q, kind), tr.cible)
                return None if t is None else [(NOMS_EFFORTS[(k, j)], c) for k, j, c in t]
            if col in COMPOSANTES:
                kind, a = COMPOSANTES[col]
                # a spectrum's bar displacements are listed in global axes
                M = tr.R if famille in DEPLA_BARRE_GLOBAUX else Q
                t = correspondance_composante(kind, a, m_de(M, kind), tr.cible)
                return None if t is None else [(f"{k}{AXES[j]}", c) for k, j, c in t]
            if col in ("VY", "VZ", "WY", "WZ"):
                nom, _ = tr.nom_propriete(col, Q)
                return [(nom, 1.0)] if existe_fibre(tr.cible, nom) else None
            return [(col, 1.0)] if est_identite(Q) and tr.cible == tr.source else None
        if table == "CABLE":
            if col in ("X", "Y", "Z"):
                return None
            if col == "VAR.TENSION" and getattr(tr, "cables_retournes", False):
                return None
            return [(col, 1.0)]
        return [(col, 1.0)] if tr.cible == tr.source and est_identite(tr.R) else None

    def objet(self, table, cle):
        if table == "CABLE":
            tr = self.tr
            if abs(abs(tr.R[0][0]) - 1) > 1e-12:
                return None
            c, x = cle
            return (c, round(tr.R[0][0] * x + tr.t[0], 6))
        return cle

    def colonne(self, famille, table, cle, col):
        t = self.termes(famille, table, cle, col)
        if t is None:
            return None
        if est_magnitude(self, famille, getattr(self, "numero", None)):
            if len(t) != 1:
                return None
            return [(t[0][0], abs(t[0][1]))]
        return t

    def signe_pivot(self, famille, numero, table, cle):
        piv = self.pivots.get((famille, numero), {}).get(table)
        if piv is None:
            return None
        t = self.termes(famille, table, cle, piv)
        if not t or len(t) != 1:
            return 0.0
        return t[0][1]

    def cle(self, cle):
        self.numero = cle[2]
        if cle[0] == "T" and cle[6] in ("MIN", "MAX"):
            _, f, n, k, table, obj, borne, col, occ = cle
            if getattr(self, "pivots_seuls", False):
                piv = self.pivots.get((f, n), {}).get(table)
                if piv is not None and col != piv:
                    return None
            o = self.objet(table, obj)
            t = self.colonne(f, table, obj, col)
            if o is None or t is None:
                return None
            s = self.signe_pivot(f, n, table, obj)
            if s == 0.0:
                return None
            sortie = []
            for c2, a in t:
                sg = s if s is not None else a
                b2 = borne if sg > 0 else ("MAX" if borne == "MIN" else "MIN")
                sortie.append((("T", f, n, k, table, o, b2, c2, occ), a))
            return sortie
        if cle[0] == "L" and not est_identite(self.tr.R) and not cle[4].startswith("Direction ") and \
                re.search(r"Participation|Masse Modale|Rigidite Modale", cle[5]):
            # The mode's own factor sums every component, rotations with their
            # signs: a frame that turns a rotation's sign changes it.
            return None
        if cle[0] == "L" and self.tr.source != self.tr.cible and not cle[4].startswith("Direction ") and \
                cle[5].startswith("Taux Participation"):
            # The mode's own ratio is over the mass of every degree of freedom
            # (rotations too): another structure type has other ones.
            return None
        if cle[0] == "L" and cle[4].startswith("Direction "):
            _, f, n, k, ctx, modele, rang, occ = cle
            a = "XYZ".index(ctx[-1]) if ctx[-1] in "XYZ" else None
            if a is None:
                return None
            j, _ = image_axe(self.tr.R, a) if signe_permutation(self.tr.R) else (None, 0)
            if j is None:
                return None
            return [(("L", f, n, k, "Direction " + AXES[j], modele, rang, occ), 1.0)]
        return super().cle(cle)


def existe_fibre(type_, nom):
    return (type_ == "ESPACE") or (type_ == "PLAN" and nom in ("VY", "WY")) or (type_ == "GRILLE" and nom in ("VZ", "WZ"))


CONVOIS_EN_FILES = {"CAMION", "VEH2", "CONVOI"} | {f"VEH{k}" for k in range(4, 33)}


def convois_en_files(etude: Etude) -> str:
    """The convoy words of the moving-load cases (not of a dynamic convoy)."""
    for c in etude.commandes:
        if c.nom == "SURCH":
            for l in c.lignes:
                for j in l.jetons:
                    if j.genre == "MOT" and j.mot in CONVOIS_EN_FILES:
                        return j.mot
    return ""


def sur_une_droite_x(etude: Etude) -> bool:
    return all(abs(y) < 1e-9 and abs(z) < 1e-9 for _, y, z in etude.noeuds.values())


def plan_xy(etude: Etude) -> bool:
    return all(abs(z) < 1e-9 for _, _, z in etude.noeuds.values())


def plan_xz(etude: Etude) -> bool:
    return all(abs(y) < 1e-9 for _, y, _ in etude.noeuds.values())


def charges_du_plan(etude: Etude, hors: set) -> bool:
    """Whether no load, support stiffness or ground motion of the data
    names one of the components `hors` (out of a plane)."""
    for c in etude.commandes:
        if c.nom in ("CHARG", "DYNAMIQUE", "ACCELEROGRAMME", "SPECT", "SURCH"):
            for l in c.lignes:
                mots = set(l.mots())
                if mots & hors:
                    return False
    return True


@relation
class TypesDeStructure(Relation):
    nom = "types"
    titre = "Jumeaux plan, grillage et espace"
    tolerance = ("egal a 1E-6 de l'echelle de la colonne et au dernier chiffre liste : la meme flexion dans le "
                 "plan, les memes matrices ; les effets axiaux sont laisses hors du grillage (le portique ou "
                 "l'ossature qui lui repond a des aires multipliees par 1E4 : ses deformations axiales sont "
                 "1E-4 des autres)")

    def controles(self, etude):
        typ = etude.type
        controles, raisons = [], []

        def essayer(etiquette, nom, cible, R, base=None, **kw):
            try:
                tr = Geometrique(etude, cible, R, nom=etiquette, **kw)
                j = Jumeau(nom, tr.ecrire(), CorrGeometrique(tr))
            except SansObjet as e:
                raisons.append(f"{etiquette} : {e}")
                return None
            except Inconnue as e:
                raisons.append(f"{etiquette} : {e}")
                return None
            controles.append(Controle(etiquette, [j], rel=1e-6, base=base))
            return j

        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")
        if typ == "PLAN":
            files = convois_en_files(etude)
            if files:
                raise SansObjet(f"{files} : les files de camions cote a cote d'un portique plan suivent sa regle "
                                "propre (une file sur l'axe comptee n x bc(n)), pas celle du grillage")
            dans_l_espace = not (etude.mots & ({"SURCH", "TABLIER", "CABLE"}))
            if dans_l_espace:
                essayer("espace XY", "espace_xy", "ESPACE", IDENTITE, tenir=("DZ", "RX", "RY"))
            else:
                raisons.append("espace XY : charges verticales selon Y (surcharges, cables) : le jumeau XZ les porte")
            essayer("espace XZ", "espace_xz", "ESPACE", QUART_X, tenir=("DY", "RX", "RZ"))
            if sur_une_droite_x(etude) and charges_du_plan(etude, {"FX"}):
                try:
                    etoile = Geometrique(etude, "PLAN", IDENTITE, rigide_axial=True, nom="plan rigide")
                    base = Jumeau("plan_rigide", etoile.ecrire())
                    essayer("grillage", "grille", "GRILLE", QUART_X, base=base, tenir=("RX",))
                except SansObjet as e:
                    raisons.append(f"grillage : {e}")
            else:
                raisons.append("grillage : barres hors de l'axe X ou charges axiales")
        elif typ == "GRILLE":
            # (a cable's axial force shortens the bars of a soft frame)
            cables = "CABLE" in etude.mots
            essayer("espace", "espace", "ESPACE", IDENTITE, un_noeud=("DX", "DY", "RZ"), rigide_axial=cables,
                    souple_dans_le_plan=not cables)
            if sur_une_droite_x(etude):
                essayer("plan", "plan", "PLAN", transposee(QUART_X), un_noeud=("DX",), rigide_axial=True)
            else:
                raisons.append("plan : barres hors de l'axe X")
        elif typ == "ESPACE":
            if any(abs(b) > 1e-12 for b in etude.beta.values()):
                pass
            if plan_xy(etude) and charges_du_plan(etude, {"FZ", "MX", "MY", "DZ", "RX", "RY", "AZ"}):
                essayer("plan", "plan", "PLAN", IDENTITE)
            elif plan_xz(etude) and charges_du_plan(etude, {"FY", "MX", "MZ", "DY", "RX", "RZ", "AY"}):
                essayer("plan (XZ)", "plan", "PLAN", transposee(QUART_X))
            else:
                raisons.append("plan : structure ou charges hors d'un plan vertical")
            if plan_xy(etude) and charges_du_plan(etude, {"FX", "FY", "MZ", "DX", "DY", "RZ", "AX", "AY"}):
                essayer("grillage", "grille", "GRILLE", IDENTITE)
            else:
                raisons.append("grillage : structure hors du plan XY ou charges dans ce plan")
        if not controles:
            raise SansObjet(" ; ".join(raisons) or "type sans jumeau")
        return controles



@relation
class Miroir(Relation):
    nom = "miroir"
    titre = "Miroir"
    tolerance = ("egal a 1E-6 de l'echelle de la colonne et au dernier chiffre liste : la structure retournee "
                 "x -> xmin + xmax - x est la meme (un vehicule qui peut aller dans les deux sens donne les "
                 "memes extremes aux objets retournes, les composantes selon x et les moments qui tournent dans "
                 "le plan changent de signe ; d'un extreme de charges mobiles, sa valeur seule : deux "
                 "chargements symetriques qui l'atteignent ont des valeurs concomitantes differentes)")

    def controles(self, etude):
        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")
        xs = [xyz[0] for xyz in etude.noeuds.values()]
        if max(xs) - min(xs) <= 0:
            raise SansObjet("structure sans longueur selon X")
        ys = [xyz[1] for xyz in etude.noeuds.values()]
        if etude.type == "PLAN":
            # x -> xmin + xmax - x
            R = [[-1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]]
            t, etiquette = (min(xs) + max(xs), 0.0, 0.0), "miroir x"
        else:
            # A deck's ordinates are taken across its line, from its own
            # direction: the mirror of a deck is the deck turned end for
            # end, a half turn about Z (x -> xmin + xmax - x, y -> -y).
            R = [[-1.0, 0.0, 0.0], [0.0, -1.0, 0.0], [0.0, 0.0, 1.0]]
            t, etiquette = (min(xs) + max(xs), 0.0, 0.0), "demi-tour"
        tr = Geometrique(etude, etude.type, R, t, nom=etiquette)
        tr.quoi = "le miroir"
        corr = CorrGeometrique(tr)
        # an extreme that mirrored loadings reach alike (a symmetric deck)
        # takes the concomitant values of the one its search meets first
        corr.pivots_seuls = True
        return [Controle(etiquette, [Jumeau("miroir", tr.ecrire(), corr)], rel=1e-6)]



# ================================================================ bars cut, reversed, renumbered

def propriete_dans(mot: str, Q):
    """A section constant's word in a bar frame Q times the old one, and
    whether its value changes sign (a fibre distance goes to the other side
    under its name: V and W swap)."""
    if mot in ("IY", "IZ", "SY", "SZ"):
        j, _ = image_axe(Q, "XYZ".index(mot[1]))
        return mot[0] + AXES[j], False
    if mot in ("VY", "VZ", "WY", "WZ"):
        j, sg = image_axe(Q, "XYZ".index(mot[1]))
        cote = mot[0] if sg > 0 else ("W" if mot[0] == "V" else "V")
        return cote + AXES[j], False
    if mot in ("EXTY", "EXTZ"):
        j, sg = image_axe(Q, "XYZ".index(mot[3]))
        return "EXT" + AXES[j], sg < 0
    if mot in ("KFX", "KFY", "KFZ"):
        j, _ = image_axe(Q, "XYZ".index(mot[2]))
        return "KF" + AXES[j], False
    return mot, False


# How each constant of a variable section follows its law along the bar:
# the power of the height (VARIABLE LINEAIRE Y or Z) it varies as.
PUISSANCES_LOI = {"Y": {"SX": 1, "SY": 1, "SZ": 1, "IY": 1, "IX": 2, "IP": 2, "IZ": 3},
                  "Z": {"SX": 1, "SY": 1, "SZ": 1, "IZ": 1, "IX": 2, "IP": 2, "IY": 3}}


def loi_lineaire(p0: float, p1: float, puissance: int, r: float) -> float:
    """A constant at the fraction r of a bar whose height is linear: p0 (1 + c r)^n."""
    if puissance == 1 or p0 == 0:
        return p0 + (p1 - p0) * r
    c = (p1 / p0) ** (1.0 / puissance) - 1.0
    return p0 * (1.0 + c * r) ** puissance


def loi_parabolique(p0: float, pm: float, p1: float, r: float) -> float:
    """A constant at the fraction r of a bar whose inverse is the parabola
    through the inverses at the origin, the middle and the end."""
    if 0.0 in (p0, pm, p1):
        raise SansObjet("loi parabolique d'une valeur nulle")
    a, b, c = 1 / p0, 1 / pm, 1 / p1
    inv = a * (1 - r) * (1 - 2 * r) + 4 * b * r * (1 - r) + c * r * (2 * r - 1)
    return 1 / inv


@dataclass
class Morceau:
    barre: int  # number in the twin
    s0: float  # where it starts and ends along the case's bar
    s1: float
    origine: int  # its nodes in the twin
    extremite: int


class Reseau(Transformation):
    """The case with its bars cut into pieces, reversed, or its nodes, bars
    and supports renumbered: every list names the twin's objects, every
    abscissa and every value along a bar its piece's."""
    quoi = "le decoupage ou la renumerotation"
    garder = {"OPTIONS"}

    def __init__(self, etude, morceaux: dict, noeuds: dict, appuis: dict, nouveaux: dict, retourner=False, nom=""):
        super().__init__(etude)
        self.morceaux, self.pn, self.pa, self.nouveaux = morceaux, noeuds, appuis, nouveaux
        self.retourner, self.nom = retourner, nom
        self.Q = {}
        for b, (o, e) in etude.barres.items():
            if retourner:
                d = etude.direction(b)
                beta = etude.beta.get(b, 0.0) if etude.type == "ESPACE" else 0.0
                ancien = repere(etude.type, d, beta)
                nouveau = repere(etude.type, tuple(-x for x in d), beta)
                self.Q[b] = arrondir_matrice(mat_mat([list(a) for a in nouveau], transposee([list(a) for a in ancien])))
                if not signe_permutation(self.Q[b]):
                    raise SansObjet(f"barre {b} retournee : ses axes locaux ne se correspondent pas")
            else:
                self.Q[b] = [list(r) for r in IDENTITE]

    # --- lists
    def barres_de(self, liste):
        if liste == "TOUT":
            return "TOUT"
        sortie = []
        for b in liste:
            sortie += [m.barre for m in self.morceaux.get(b, [Morceau(b, 0, 0, 0, 0)])]
        return sortie

    def noeuds_de(self, liste):
        return liste if liste == "TOUT" else [self.pn.get(n, n) for n in liste]

    def appuis_de(self, liste):
        return liste if liste == "TOUT" else [self.pa.get(a, a) for a in liste]

    def mapper(self, t, i, genre, ordonnee=False):
        """The list at t[i] mapped; its tokens and the next index."""
        liste, k = lire_liste(t, i, self.variables)
        m = {"barre": self.barres_de, "noeud": self.noeuds_de, "appui": self.appuis_de}[genre](liste)
        if m == "TOUT":
            return [jeton_mot("TOUT")], k
        return (liste_ordonnee(m) if ordonnee else ecrire_liste(m)), k

    def mapper_ligne(self, l, debut=None, apres=None):
        """A line whose lists are named by the word before them (NOEUD, BARRE,
        APPUI, CABLE) or by their place at its start."""
        apres = apres or {"NOEUD": "noeud", "NOEUDS": "noeud", "BARRE": "barre", "APPUI": "appui"}
        t = l.jetons
        jet, i = [], 0
        if debut and t and (est_valeur(t[0]) or t[0].est("TOUT")):
            m, i = self.mapper(t, 0, debut)
            jet += m
        while i < len(t):
            j = t[i]
            jet.append(j)
            i += 1
            if j.est("APPUI") and i < len(t) and t[i].est("LOCAL"):
                jet.append(t[i])
                i += 1
            if j.genre == "MOT" and j.mot in apres and i < len(t) and (est_valeur(t[i]) or t[i].est("TOUT")
                                                                        or t[i].genre == "LISTE"):
                m, i = self.mapper(t, i, apres[j.mot])
                jet += m
        return l.changer(jet)

    # --- the structure
    def c_STRUCTURE(self, c):
        nn, nb, na = self.etude.structure
        nn2 = max([nn] + list(self.pn.values()) + [n for v in self.nouveaux.values() for n, _ in v])
        nb2 = max([nb] + [m.barre for ms in self.morceaux.values() for m in ms])
        return [f"STRUCTURE {nn2} {nb2} {max(na, max(self.pa.values(), default=0))}"] + \
            [l.texte() for l in c.lignes[1:]]

    def c_NBPTE(self, c):
        # room for the pieces' end sections and the sections given by abscissa
        ajout = sum(2 * len(ms) for ms in self.morceaux.values())
        return [f"NBPTE {self.etude.nbpte + ajout + 10}"]

    def point(self, n, xyz):
        if self.etude.type == "ESPACE":
            return f"{n} " + " ".join(nombre_texte(v) for v in xyz)
        return f"{n} {nombre_texte(xyz[0])} {nombre_texte(xyz[1])}"

    def c_NOEUD(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            if l.jetons and est_valeur(l.premier):
                for n, _ in lire_ligne_noeud(l.jetons, self.variables, self.etude.type):
                    sortie.append(self.point(self.pn.get(n, n), self.etude.noeuds[n]))
            else:
                sortie.append(l.texte())
        return sortie

    def lignes_barres(self, barres):
        sortie = ["BARRE"]
        nouveaux = []
        for b in barres:
            for m in self.morceaux.get(b, []):
                sortie.append(f"{m.barre} {m.origine} {m.extremite}")
            nouveaux += self.nouveaux.get(b, [])
        if nouveaux:
            sortie += ["NOEUD"] + [self.point(n, xyz) for n, xyz in nouveaux]
        return sortie

    def c_BARRE(self, c):
        barres = []
        for l in c.lignes[1:]:
            if l.jetons and est_valeur(l.premier):
                barres += [b for b, _ in lire_ligne_barre(l.jetons, self.variables)]
        return self.lignes_barres(barres)

    def c_GENERER(self, c):
        e = Etude(self.etude.chemin, [], type=self.etude.type)
        lire_generer(e, c.tete.jetons, self.variables)
        if e.noeuds:
            return ["NOEUD"] + [self.point(self.pn.get(n, n), self.etude.noeuds[n]) for n in sorted(e.noeuds)]
        return self.lignes_barres(sorted(e.barres))

    def c_APPUI(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t or not (est_valeur(t[0]) or t[0].est("TOUT")):
                sortie.append(l.texte())
                continue
            appuis, i = lire_liste(t, 0, self.variables)
            if appuis == "TOUT":
                appuis = sorted(self.etude.appuis)
            jet = liste_ordonnee(self.appuis_de(appuis))
            if not any(j.est("NOEUD") for j in t[i:]):
                # a support on the node of its own number: named
                jet += [jeton_mot("NOEUD")] + liste_ordonnee(
                    [self.pn.get(self.etude.appuis[a].noeud if a in self.etude.appuis else a, a) for a in appuis])
            while i < len(t):
                j = t[i]
                if j.est("NOEUD"):
                    noeuds, i = lire_liste(t, i + 1, self.variables)
                    jet += [j] + liste_ordonnee(self.noeuds_de(noeuds))
                    continue
                jet.append(j)
                i += 1
            sortie.append(l.changer(jet).texte())
        return sortie

    def c_BETA(self, c):
        return [c.tete.texte()] + [self.mapper_ligne(l, "barre").texte() if l.jetons else l.texte()
                                   for l in c.lignes[1:]]

    def c_MATERIAUX(self, c):
        return self.c_BETA(c)

    def c_ACTIVER(self, c):
        return [self.mapper_ligne(l).texte() for l in c.lignes]

    c_DESACTIVER = c_ACTIVER
    c_ACTIVATION = c_ACTIVER

    def c_TABLIER(self, c):
        if self.retourner and (self.etude.type != "PLAN" or a_mot(c, "DISTRIBUTION")):
            # a grid's or a space frame's ordinates across the deck are taken
            # from its direction: the deck run the other way is the other side
            raise SansObjet("tablier de barres retournees hors du portique plan : ses ordonnees changent de cote")
        if self.retourner and any(d.nom == "DYNAMIQUE" and a_mot(d, "CONVOI") for d in self.etude.commandes):
            # a convoy in time enters the deck at the start of its file
            raise SansObjet("tablier de barres retournees sous un convoi dynamique : il entrerait par l'autre bout")
        sortie = []
        for l in c.lignes:
            t = l.jetons
            jet, i = [], 0
            while i < len(t):
                j = t[i]
                jet.append(j)
                i += 1
                if j.est("BARRE", "BARRESDIST") and i < len(t) and (est_valeur(t[i]) or t[i].est("TOUT")):
                    liste, i = lire_liste(t, i, self.variables)
                    liste = sorted(self.etude.barres) if liste == "TOUT" else liste
                    m = self.barres_de(liste)
                    # a plane deck's bars reversed: its file runs the other way
                    jet += liste_ordonnee(list(reversed(m)) if self.retourner else m)
            sortie.append(l.changer(jet).texte())
        return sortie

    def c_RESULTATS(self, c):
        return [self.mapper_ligne(l).texte() for l in c.lignes]

    def c_CONTRG(self, c):
        raise SansObjet("contraintes generalisees")

    def c_SURCH(self, c):
        if a_mot(c, "SURFACE", "ETUDE"):
            raise SansObjet("SURFACE ou ETUDE d'un cas de surcharge")
        return [l.texte() for l in c.lignes]

    def c_CABLE(self, c):
        return [self.mapper_ligne(l, apres={"BARRE": "barre"}).texte() for l in c.lignes]

    def c_DYNAMIQUE(self, c):
        sortie = []
        for l in c.lignes:
            t = l.jetons
            if any(j.est("LOCAL") for j in t) and self.retourner:
                raise SansObjet("charge dynamique en axes locaux de barres retournees")
            sortie.append(self.mapper_ligne(l, apres={"BARRE": "barre"}).texte())
        return sortie

    def c_PHASAGE(self, c):
        sortie = []
        charge = False
        for l in c.lignes:
            t = l.jetons
            if t and t[0].est("CHARG"):
                charge = True
            elif t and charge and t[0].est("NOEUD", "APPUI", "BARRE", "DEFORMATION", "TEMPERATURE", "POIDS", "CABLE"):
                sortie += self.ligne_de_charge(l)
                continue
            elif t:
                charge = False
            jet, i = [], 0
            while i < len(t):
                j = t[i]
                jet.append(j)
                i += 1
                if i >= len(t):
                    break
                suivant = t[i]
                if j.est("ACTIVER", "DESACTIVER", "COULER", "DECOFFRER"):
                    if suivant.est("BARRE") and i + 1 < len(t):
                        jet.append(suivant)
                        m, i = self.mapper(t, i + 1, "barre")
                        jet += m
                    elif suivant.est("APPUI") and i + 1 < len(t):
                        jet.append(suivant)
                        m, i = self.mapper(t, i + 1, "appui")
                        jet += m
                    elif est_valeur(suivant) or suivant.est("TOUT"):
                        m, i = self.mapper(t, i, "barre")
                        jet += m
                elif j.est("VERINER", "MODIFIER"):
                    if suivant.est("APPUI"):
                        jet.append(suivant)
                        i += 1
                    if i < len(t) and (est_valeur(t[i]) or t[i].est("TOUT")):
                        m, i = self.mapper(t, i, "appui")
                        jet += m
                elif j.est("EQUIPAGE") and est_valeur(suivant):
                    jet.append(suivant)
                    i += 1
                    if i + 1 < len(t) and t[i].est("BARRE"):
                        jet.append(t[i])
                        m, i = self.mapper(t, i + 1, "barre")
                        jet += m
            sortie.append(l.changer(jet).texte())
        return sortie

    def c_MATERIAU(self, c):
        mots_fibre = ("RATIO", "HYGROMETRIE", "RMOYEN", "H0", "EAU")
        if self.retourner and any(j.est(*mots_fibre) for l in c.lignes for j in l.jetons):
            vals = [valeur(t2, self.variables) for l in c.lignes for i, j in enumerate(l.jetons)
                    if j.est(*mots_fibre) for t2 in l.jetons[i + 1:i + 2] if est_valeur(t2)]
            if any(len(set(vals)) > 1 for _ in [0]):
                raise SansObjet("valeurs par fibre d'un materiau de barres retournees")
        return [l.texte() for l in c.lignes]

    def c_EXCENTREMENT(self, c):
        if any(len(ms) > 1 for ms in self.morceaux.values()):
            raise SansObjet("barres excentrees coupees")
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            l2 = self.mapper_ligne(l, "barre")
            if self.retourner:
                l2 = l2.changer([jeton_mot({"ORIGINE": "EXTREMITE", "EXTREMITE": "ORIGINE"}[j.mot])
                                 if j.est("ORIGINE", "EXTREMITE") else j for j in l2.jetons])
            sortie.append(l2.texte())
        return sortie

    def c_ARTICULATION(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            barres, i = lire_liste(t, 0, self.variables)
            barres = sorted(self.etude.barres) if barres == "TOUT" else barres
            bouts, courant = {}, None
            for j in t[i:]:
                if j.est("ORIGINE", "EXTREMITE"):
                    courant = j.mot
                    bouts.setdefault(courant, [])
                elif courant:
                    bouts[courant].append(j.mot)
            par_morceau = {}
            for b in barres:
                ms = self.morceaux[b]
                for bout, ddl in bouts.items():
                    if self.retourner:
                        bout2 = "EXTREMITE" if bout == "ORIGINE" else "ORIGINE"
                        par_morceau.setdefault((ms[0].barre, bout2), []).extend(ddl)
                    else:
                        m = ms[0] if bout == "ORIGINE" else ms[-1]
                        par_morceau.setdefault((m.barre, bout), []).extend(ddl)
            groupes = {}
            for (b2, bout), ddl in par_morceau.items():
                groupes.setdefault(b2, []).append((bout, ddl))
            for b2, bs in sorted(groupes.items()):
                sortie.append(" ".join([str(b2)] + [" ".join([bout] + ddl) for bout, ddl in bs]))
        return sortie

    # --- sections
    def c_CARAC(self, c):
        """Blocks of CARAC: a line of bars and the lines that go on with their
        values (ORIGINE, EXTREMITE, SEUILS, ZONE...), written for the pieces."""
        if a_mot(c, "SPECIALE"):
            raise SansObjet("barre speciale")
        sortie = [c.tete.texte()]
        loi, direction = "CONSTANTE", "Y"
        bloc = None  # (bars, value tokens, continuation lines)

        def vider():
            if bloc is not None:
                sortie.extend(self.carac_bloc(bloc[0], bloc[1], bloc[2], loi, direction))
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                continue
            k = 0
            tete = []
            while k < len(t) and t[k].est("CONSTANTE", "VARIABLE", "LINEAIRE", "PARABOLIQUE", "Y", "Z", "FONDATION"):
                tete.append(t[k])
                k += 1
            if k < len(t) and (est_valeur(t[k]) or t[k].est("TOUT")):
                vider()
                for j in tete:
                    if j.est("CONSTANTE"):
                        loi = "CONSTANTE"
                    if j.est("LINEAIRE", "PARABOLIQUE"):
                        loi = j.mot
                    if j.est("Y", "Z"):
                        direction = j.mot
                    if j.est("FONDATION"):
                        loi = "FONDATION"
                if tete:
                    sortie.append(Ligne(tete).texte())
                barres, i = lire_liste(t, k, self.variables)
                barres = sorted(self.etude.barres) if barres == "TOUT" else barres
                bloc = (barres, list(t[i:]), [])
                continue
            if tete:
                vider()
                bloc = None
                for j in tete:
                    if j.est("CONSTANTE"):
                        loi = "CONSTANTE"
                    if j.est("LINEAIRE", "PARABOLIQUE"):
                        loi = j.mot
                    if j.est("Y", "Z"):
                        direction = j.mot
                    if j.est("FONDATION"):
                        loi = "FONDATION"
                sortie.append(l.texte())
                continue
            if bloc is None:
                raise SansObjet("CARAC : valeurs sans barres")
            if t[0].est("SEUILS", "ZONE"):
                bloc[2].append(t)
            else:
                bloc[1].extend(t)
        vider()
        return sortie

    def carac_bloc(self, barres, valeurs, suites, loi, direction):
        blocs, courant = {"": {}}, ""
        k = 0
        while k < len(valeurs):
            j = valeurs[k]
            if j.est("ORIGINE", "MILIEU", "EXTREMITE"):
                courant = j.mot
                blocs.setdefault(courant, {})
                k += 1
                continue
            if j.genre == "MOT" and j.mot in Geometrique.PROPRIETES and k + 1 < len(valeurs) \
                    and est_valeur(valeurs[k + 1]):
                blocs[courant][j.mot] = valeur(valeurs[k + 1], self.variables)
                k += 2
                continue
            if j.est("SEUILS", "ZONE"):
                suites.insert(0, valeurs[k:])
                break
            if j.est("SECTION", "ARMATURES") and k + 1 < len(valeurs):
                if self.retourner:
                    raise SansObjet("section au feu d'une barre retournee : ses faces changent de cote")
                blocs.setdefault("*", []).extend([j, valeurs[k + 1]])
                k += 2
                continue
            raise SansObjet(f"CARAC : {j.texte}")
        zones = [s2 for s2 in suites if s2 and s2[0].est("ZONE")]
        if len(zones) > 1 or any(sum(1 for j in s2 if j.est("ZONE")) > 1 for s2 in suites):
            if any(len(self.morceaux[b]) > 1 for b in barres) or self.retourner:
                raise SansObjet("fondation de plusieurs zones")
        variable = any(b2 in blocs for b2 in ("ORIGINE", "MILIEU", "EXTREMITE"))
        if len(blocs[""]) and variable:
            raise SansObjet("CARAC : valeurs constantes et valeurs aux bouts sur une ligne")
        autres = blocs.pop("*", [])
        # the pieces grouped by what they are given
        groupes = {}
        for b in barres:
            L = self.etude.longueur(b)
            Q = self.Q[b]
            for m in self.morceaux[b]:
                if variable:
                    texte = self.valeurs_morceau(blocs, m, L, Q, loi, direction)
                else:
                    texte = self.props(blocs[""], Q)
                if autres:
                    texte += " " + Ligne(autres).texte()
                seul = len(self.morceaux[b]) == 1
                cle = (texte, tuple(self.autres_carac(s2, m, L, Q, seul) for s2 in suites))
                groupes.setdefault(cle, []).append(m.barre)
        sortie = []
        for (texte, lignes), bs in groupes.items():
            sortie.append((Ligne(ecrire_liste(bs)).texte() + " " + texte).strip())
            sortie += list(lignes)
        return sortie

    def valeurs_morceau(self, blocs, m, L, Q, loi, direction):
        r0, r1 = m.s0 / L, m.s1 / L
        o, mi, e = blocs.get("ORIGINE", {}), blocs.get("MILIEU", {}), blocs.get("EXTREMITE", {})
        noms = set(o) | set(mi) | set(e)
        vals = {}
        if loi == "PARABOLIQUE":
            bouts = (("ORIGINE", r0), ("MILIEU", (r0 + r1) / 2), ("EXTREMITE", r1))
        else:
            bouts = (("ORIGINE", r0), ("EXTREMITE", r1))
        puis = PUISSANCES_LOI[direction]
        for bout, r in bouts:
            vals[bout] = {}
            for p in noms:
                if loi == "PARABOLIQUE" and p in o and p in mi and p in e:
                    vals[bout][p] = loi_parabolique(o[p], mi[p], e[p], r)
                elif p in o and p in e:
                    vals[bout][p] = loi_lineaire(o[p], e[p], puis.get(p, 1) if loi == "LINEAIRE" else 1, r)
                else:
                    vals[bout][p] = o[p] if p in o else mi.get(p, e.get(p))
        if self.retourner:
            vals = dict(reversed(list(vals.items())))
            vals = {{"ORIGINE": "EXTREMITE", "EXTREMITE": "ORIGINE"}.get(k2, k2): v for k2, v in vals.items()}
        return " ".join(f"{bout} " + self.props(v, Q) for bout, v in vals.items())

    def props(self, vals, Q):
        mots = []
        for p, v in vals.items():
            nom, neg = propriete_dans(p, Q)
            mots.append(f"{nom} {nombre_texte(-v if neg else v)}")
        return " ".join(mots)

    def autres_carac(self, t, m, L, Q, seul=False):
        """SEUILS, ZONE...: a foundation of one zone over the whole bar."""
        if seul and not self.retourner:
            return Ligne(list(t)).texte()
        jet, k, zones = [], 0, 0
        while k < len(t):
            j = t[k]
            if j.est("ZONE"):
                zones += 1
                if zones > 1:
                    raise SansObjet("fondation de plusieurs zones")
            if j.est("ABSCISSE") and k + 1 < len(t):
                if valeur(t[k + 1], self.variables) < L - 1e-9:
                    raise SansObjet("zone de fondation plus courte que sa barre")
                jet += [j.texte, nombre_texte(m.s1 - m.s0)]
                k += 2
                continue
            if j.est("MOINS", "PLUS") and image_axe(Q, 1)[1] < 0 and self.etude.type != "GRILLE":
                jet.append("PLUS" if j.est("MOINS") else "MOINS")
                k += 1
                continue
            if j.genre == "MOT" and j.mot in ("KFX", "KFY", "KFZ") and k + 1 < len(t):
                nom, _ = propriete_dans(j.mot, Q)
                jet += [nom, t[k + 1].texte]
                k += 2
                continue
            jet.append(j.texte)
            k += 1
        return " ".join(jet)

    def c_SECTIONS(self, c):
        """The study sections, each at its piece's abscissa, named absolute."""
        jetons = [j for l in c.lignes for j in l.jetons]
        sortie = [Ligne(jetons[:1] + [j for j in jetons[1:2] if j.est("CUMULER", "REMPLACER")]).texte()]
        i = 1 + (1 if len(jetons) > 1 and jetons[1].est("CUMULER", "REMPLACER") else 0)
        genre = []  # the kind of the sections, given on the line of their bars
        while i < len(jetons):
            j = jetons[i]
            if j.est("EFFORT", "DEPLA"):
                if genre and genre[-1] == "*":
                    genre = []
                genre.append(j.mot)
                i += 1
                continue
            prefixe = " ".join(g for g in genre if g != "*")
            genre = genre + ["*"] if genre and genre[-1] != "*" else genre
            if not (est_valeur(j) or j.est("TOUT")):
                raise SansObjet(f"SECTIONS : {j.texte}")
            barres, i = lire_liste(jetons, i, self.variables)
            barres = sorted(self.etude.barres) if barres == "TOUT" else barres
            if i < len(jetons) and jetons[i].est("SECTION"):
                i += 1
                relatif = True
                while i < len(jetons) and jetons[i].est("RELATIF", "ABSOLU"):
                    relatif = jetons[i].est("RELATIF")
                    i += 1
                abscisses, i = lire_liste_reels(jetons, i, self.variables)
                while i < len(jetons) and jetons[i].est("RELATIF", "ABSOLU"):
                    relatif = jetons[i].est("RELATIF")
                    i += 1
                par_morceau = {}
                for b in barres:
                    L = self.etude.longueur(b)
                    if len(self.morceaux[b]) > 1:
                        for m in self.morceaux[b]:  # a piece's ends: the bar's sections between them
                            par_morceau.setdefault(m.barre, []).extend([0.0, 1.0])
                    for a in abscisses:
                        m, x = self.place(b, a * L if relatif else a)
                        par_morceau.setdefault(m.barre, []).append(x / (m.s1 - m.s0))
                # relative abscissas: an end is the bar's own end section
                for b2, xs in sorted(par_morceau.items()):
                    sortie.append(f"{prefixe} {b2} SECTION RELATIF ".lstrip() +
                                  ", ".join(nombre_texte(round(x, 12)) for x in sorted(set(xs))))
            else:
                sortie.append((prefixe + " " + Ligne(ecrire_liste(self.barres_de(barres))).texte()).strip())
        return sortie

    def place(self, b, s):
        """The piece of bar b at its abscissa s, and the abscissa there: a
        point between two pieces is the next one's origin (the side after a
        load, as the listing gives it), the bar's end its last piece's end."""
        L = self.etude.longueur(b)
        if self.retourner:
            s = L - s
        ms = self.morceaux[b]
        for m in ms:
            if m.s0 - 1e-9 <= s < m.s1 - 1e-9:
                return m, max(0.0, s - m.s0)
        m = ms[-1]
        return m, min(s, m.s1) - m.s0

    # --- masses and loads
    def c_MASSES(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if t and t[0].est("BARRE"):
                barres, i = lire_liste(t, 1, self.variables)
                barres = sorted(self.etude.barres) if barres == "TOUT" else barres
                reste = t[i:]
                if any(j.est("EXCENTREMENT") for j in reste) and (self.retourner or any(
                        len(self.morceaux[b]) > 1 for b in barres)):
                    raise SansObjet("masses excentrees de barres coupees ou retournees")
                for b in barres:
                    L = self.etude.longueur(b)
                    for m in self.morceaux[b]:
                        sortie.append(Ligne([t[0], Jeton("NOMBRE", str(m.barre))] +
                                            self.valeurs_le_long(reste, m, L, ("LINEAIRE", "PARABOLIQUE"))).texte())
                continue
            sortie.append(self.mapper_ligne(l).texte())
        return sortie

    def valeurs_le_long(self, t, m, L, mots):
        """LINEAIRE m1 m2, PARABOLIQUE m1 m2 m3: the values over a piece."""
        jet, k = [], 0
        while k < len(t):
            j = t[k]
            jet.append(j)
            if j.est("LINEAIRE") and k + 2 < len(t) and est_valeur(t[k + 1]) and est_valeur(t[k + 2]):
                a, b2 = valeur(t[k + 1], self.variables), valeur(t[k + 2], self.variables)
                v0, v1 = (a + (b2 - a) * m.s0 / L, a + (b2 - a) * m.s1 / L)
                if self.retourner:
                    v0, v1 = v1, v0
                jet += [jeton_nombre(v0), jeton_nombre(v1)]
                k += 3
                continue
            if j.est("PARABOLIQUE") and k + 3 < len(t):
                v = [valeur(t[k + q], self.variables) for q in (1, 2, 3)]

                def par(r):
                    return v[0] * (1 - r) * (1 - 2 * r) + 4 * v[1] * r * (1 - r) + v[2] * r * (2 * r - 1)
                w = [par(m.s0 / L), par((m.s0 + m.s1) / 2 / L), par(m.s1 / L)]
                if self.retourner:
                    w.reverse()
                jet += [jeton_nombre(x) for x in w]
                k += 4
                continue
            k += 1
        return jet

    def c_CHARG(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            sortie += self.ligne_de_charge(l)
        return sortie

    def ligne_de_charge(self, l):
        t = l.jetons
        if not t:
            return [l.texte()]
        if t[0].est("NOEUD"):
            return [self.mapper_ligne(l).texte()]
        if t[0].est("APPUI"):
            return [self.mapper_ligne(l, apres={"APPUI": "appui"}).texte()]
        if t[0].est("CABLE", "CHARG"):
            return [l.texte()]
        if t[0].est("TEMPERATURE", "POIDS"):
            k = 1
            while k < len(t) and t[k].genre == "MOT" and t[k].mot in ("PROPRE", "X", "Y", "Z", "MOINS", "PLUS"):
                k += 1
            barres, i = lire_liste(t, k, self.variables)
            barres = sorted(self.etude.barres) if barres == "TOUT" else barres
            sortie = []
            if t[0].est("POIDS"):
                return [l.changer(t[:k] + ecrire_liste(self.barres_de(barres)) + t[i:]).texte()]
            for b in barres:
                Q = self.Q[b]
                reste = []
                q = i
                while q < len(t):
                    if t[q].est("GRADY", "GRADZ") and q + 1 < len(t):
                        a, sg = image_axe(Q, "XYZ".index(t[q].mot[-1]))
                        reste += [jeton_mot("GRAD" + AXES[a]), jeton_nombre(sg * valeur(t[q + 1], self.variables))]
                        q += 2
                        continue
                    reste.append(t[q])
                    q += 1
                sortie.append(Ligne([t[0]] + ecrire_liste([m.barre for m in self.morceaux[b]]) + reste).texte())
            return sortie
        if t[0].est("BARRE", "DEFORMATION"):
            if t[0].est("DEFORMATION") and self.retourner:
                raise SansObjet("deformation imposee de barres retournees")
            return self.charge_de_barre(l)
        raise SansObjet(f"ligne de charge : {t[0].texte}")

    def charge_de_barre(self, l):
        t = l.jetons
        barres, i = lire_liste(t, 1, self.variables)
        barres = sorted(self.etude.barres) if barres == "TOUT" else barres
        mots = {"FX", "FY", "FZ", "MX", "MY", "MZ"} if t[0].est("BARRE") else {"DX", "DY", "DZ", "RX", "RY", "RZ"}
        genre, relatif, local, projet = None, False, False, False
        x = []
        vals = {}
        k = i
        while k < len(t):
            j = t[k]
            if j.est("CONCENTREE", "UNIFORME", "LINEAIRE"):
                genre = j.mot
                k += 1
            elif j.est("ABSCISSE"):
                k += 1
                if k < len(t) and t[k].est("ABSOLU", "RELATIF"):
                    relatif = t[k].est("RELATIF")
                    k += 1
                while k < len(t) and est_valeur(t[k]) and len(x) < 2:
                    x.append(valeur(t[k], self.variables))
                    k += 1
            elif j.est("LOCAL"):
                local = True
                k += 1
            elif j.est("GLOBAL"):
                k += 1
            elif j.est("PROJET"):
                projet = True
                k += 1
            elif j.genre == "MOT" and j.mot in mots and k + 1 < len(t) and est_valeur(t[k + 1]):
                v = [valeur(t[k + 1], self.variables)]
                k += 2
                if k < len(t) and est_valeur(t[k]):
                    v.append(valeur(t[k], self.variables))
                    k += 1
                vals[COMPOSANTES[j.mot]] = v
            else:
                raise SansObjet(f"charge de barre : {j.texte}")
        if genre is None:
            raise SansObjet("charge de barre sans genre")
        sortie = []
        for b in barres:
            L = self.etude.longueur(b)
            Q = self.Q[b]
            w = vals
            if local and self.retourner:
                w = {}
                for (kind, a), v in vals.items():
                    j2, sg = image_axe(Q, a)
                    w[(kind, j2)] = [sg * y for y in v]  # applied forces: no action sign
            xs = [xx * L if relatif else xx for xx in x]
            for m, mots_m in self.repartir(b, L, genre, xs, w):
                sortie.append(" ".join([t[0].texte, str(m.barre)] + mots_m + (["LOCAL"] if local else [])
                                       + (["PROJET"] if projet else [])))
        return sortie

    def repartir(self, b, L, genre, xs, vals):
        """Each piece's part of a bar load: (piece, its words)."""
        def comps(r0, r1=None):
            mots = []
            for (kind, a), v in sorted(vals.items()):
                v0, v1 = v[0], (v[1] if len(v) > 1 else v[0])
                if r1 is None:
                    mots += [f"{kind}{AXES[a]}", nombre_texte(v0)]
                else:
                    mots += [f"{kind}{AXES[a]}", nombre_texte(v0 + (v1 - v0) * r0), nombre_texte(v0 + (v1 - v0) * r1)]
            return mots
        sortie = []
        if genre == "UNIFORME":
            for m in self.morceaux[b]:
                sortie.append((m, ["UNIFORME"] + comps(0)))
            return sortie
        if genre == "CONCENTREE":
            s = xs[0] if xs else 0.0
            m, x = self.place(b, s)
            return [(m, ["CONCENTREE", "ABSCISSE", "ABSOLU", nombre_texte(x)] + comps(0))]
        # LINEAIRE: from x1 to x2 (the whole bar without ABSCISSE)
        x1, x2 = (xs[0], xs[1]) if len(xs) == 2 else (0.0, L)
        if x2 <= x1:
            raise SansObjet("charge lineaire d'abscisses non croissantes")
        for m in self.morceaux[b]:
            a0, a1 = (L - m.s1, L - m.s0) if self.retourner else (m.s0, m.s1)
            lo, hi = max(a0, x1), min(a1, x2)
            if hi - lo <= 1e-12:
                continue
            r0, r1 = (lo - x1) / (x2 - x1), (hi - x1) / (x2 - x1)
            p0, p1 = lo - a0, hi - a0
            if self.retourner:
                p0, p1 = L - hi - (L - a1), L - lo - (L - a1)
                r0, r1 = r1, r0
                p0, p1 = (a1 - hi), (a1 - lo)
            sortie.append((m, ["LINEAIRE", "ABSCISSE", "ABSOLU", nombre_texte(p0), nombre_texte(p1)] + comps(r0, r1)))
        return sortie


def lire_liste_reels(jetons, i, variables):
    """A list of abscissas (reals, commas between them)."""
    vals = []
    while i < len(jetons) and est_valeur(jetons[i]):
        vals.append(valeur(jetons[i], variables))
        i += 1
        if i < len(jetons) and jetons[i].genre == "VIRGULE":
            i += 1
            continue
        if i + 1 < len(jetons) and jetons[i].est("A"):
            raise SansObjet("plage d'abscisses")
        break
    return vals, i


class CorrReseau(Correspondance):
    """The values of a case in its twin written by Reseau."""

    def __init__(self, tr: Reseau):
        self.tr = tr
        self.pivots = pivots(tr.etude)
        self.magnitudes = magnitudes(tr.etude)
        self.concentrees = concentrees(tr.etude) if tr.retourner else {}

    def objet(self, table, cle):
        tr = self.tr
        if table == "NOEUD":
            return tr.pn.get(cle, cle)
        if table == "APPUI":
            return tr.pa.get(cle, cle)
        if table == "BARRE":
            b, s = cle
            if b not in tr.morceaux:
                return None
            if tr.retourner and any(abs(s - x) < 1e-6 for x in self.concentrees.get(b, ())):
                return None  # under a load: the other side of it
            m, x = tr.place(b, s)
            return (m.barre, round(x, 6))
        return cle

    def colonne(self, famille, table, cle, col):
        tr = self.tr
        if table != "BARRE" or not tr.retourner:
            return [(col, 1.0)]
        b = cle[0] if isinstance(cle, tuple) else cle
        Q = tr.Q[b]
        if col in EFFORTS_BARRE:
            kind, a = EFFORTS_BARRE[col]
            j, sg = image_axe(Q, a)
            # the action of the origin's side: the other side, turned
            coef = -sg if not est_magnitude(self, famille, getattr(self, "numero", None)) else 1.0
            return [(NOMS_EFFORTS[(kind, j)], coef)]
        if col in COMPOSANTES:
            if famille in DEPLA_BARRE_GLOBAUX:
                return [(col, 1.0)]  # global axes, whichever way the bar runs
            kind, a = COMPOSANTES[col]
            j, sg = image_axe(Q, a)
            return [(f"{kind}{AXES[j]}", sg if not est_magnitude(self, famille, getattr(self, "numero", None)) else 1.0)]
        if col in ("VY", "VZ", "WY", "WZ"):
            nom, _ = propriete_dans(col, Q)
            return [(nom, 1.0)]
        return None

    def histoire(self, hcle):
        genre, num, x, soll = hcle
        if genre == "BARRE":
            o = self.objet("BARRE", (num, x if x is not None else 0.0))
            return None if o is None else (genre, o[0], o[1] if x is not None else None, soll)
        return (genre, self.objet(genre, num), x, soll)

    def cle(self, cle):
        self.numero = cle[2]
        if cle[0] == "T" and cle[6] in ("MIN", "MAX") and self.tr.retourner:
            _, f, n, k, table, obj, borne, col, occ = cle
            o = self.objet(table, obj)
            t = self.colonne(f, table, obj, col)
            if o is None or t is None:
                return None
            piv = self.pivots.get((f, n), {}).get(table)
            s = None
            if piv is not None:
                tp = self.colonne(f, table, obj, piv)
                s = tp[0][1] if tp else None
            sortie = []
            for c2, a in t:
                sg = s if s is not None else a
                b2 = borne if sg > 0 else ("MAX" if borne == "MIN" else "MIN")
                sortie.append((("T", f, n, k, table, o, b2, c2, occ), a))
            return sortie
        return super().cle(cle)


def concentrees(etude: Etude) -> dict:
    """bar -> the abscissas of its concentrated loads (the listing gives the
    side after them)."""
    sortie = {}
    for c in etude.commandes:
        if c.nom not in ("CHARG", "PHASAGE"):
            continue
        for l in c.lignes:
            t = l.jetons
            if not t or not t[0].est("BARRE") or not any(j.est("CONCENTREE") for j in t):
                continue
            try:
                barres, _ = lire_liste(t, 1, etude.variables_finales)
                i = mots_index(t, "ABSCISSE")
                k = i + 1
                relatif = False
                if k < len(t) and t[k].est("ABSOLU", "RELATIF"):
                    relatif = t[k].est("RELATIF")
                    k += 1
                x = valeur(t[k], etude.variables_finales) if i >= 0 else 0.0
            except (Inconnue, IndexError):
                continue
            for b in (etude.barres if barres == "TOUT" else barres):
                sortie.setdefault(b, []).append(x * etude.longueur(b) if relatif else x)
    return sortie


def renumerotation(etude: Etude):
    """Nodes, bars and supports numbered backwards."""
    nn, nb = max(etude.noeuds), max(etude.barres)
    pn = {n: nn + 1 - n for n in etude.noeuds}
    pb = {b: nb + 1 - b for b in etude.barres}
    pa = {a: max(etude.appuis) + 1 - a for a in etude.appuis} if etude.appuis else {}
    morceaux = {b: [Morceau(pb[b], 0.0, etude.longueur(b), pn[o], pn[e])] for b, (o, e) in etude.barres.items()}
    return Reseau(etude, morceaux, pn, pa, {}, nom="renumerotation")


def retournement(etude: Etude):
    morceaux = {b: [Morceau(b, 0.0, etude.longueur(b), e, o)] for b, (o, e) in etude.barres.items()}
    return Reseau(etude, morceaux, {}, {}, {}, retourner=True, nom="retournement")


def decoupage(etude: Etude, k: int):
    """Every bar cut into k equal pieces, numbered in a row bar after bar
    (the pieces of a deck's file follow each other in its list); the new
    nodes numbered after the case's."""
    nn = max(etude.noeuds)
    morceaux, nouveaux = {}, {}
    prochain_n = nn
    for rang, b in enumerate(sorted(etude.barres)):
        o, e = etude.barres[b]
        if b in etude.excentrees:
            raise SansObjet("barres excentrees (leurs abscisses suivent la partie souple)")
        L = etude.longueur(b)
        xo, xe = etude.noeuds[o], etude.noeuds[e]
        noeuds = [o]
        nouveaux[b] = []
        for i in range(1, k):
            prochain_n += 1
            r = i / k
            nouveaux[b].append((prochain_n, [a + (c - a) * r for a, c in zip(xo, xe)]))
            noeuds.append(prochain_n)
        noeuds.append(e)
        ms = []
        for i in range(k):
            ms.append(Morceau(rang * k + i + 1, L * i / k, L * (i + 1) / k, noeuds[i], noeuds[i + 1]))
        morceaux[b] = ms
    return Reseau(etude, morceaux, {}, {}, nouveaux, nom=f"coupe {k}")


@relation
class Renumerotation(Relation):
    nom = "renumeros"
    titre = "Barres retournees, objets renumerotes"
    tolerance = ("egal a 1E-6 de l'echelle de la colonne et au dernier chiffre liste : la meme structure ; une "
                 "barre retournee liste l'action de l'autre cote dans ses axes (N et les efforts selon un axe qui "
                 "ne tourne pas changent de signe, comme le veut la convention) ; sous une charge concentree la "
                 "section donne l'autre cote de la charge, et n'est pas comparee")

    def controles(self, etude):
        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")
        controles, raisons = [], []
        for quoi in (renumerotation, retournement):
            try:
                tr = quoi(etude)
                controles.append(Controle(tr.nom, [Jumeau(tr.nom, tr.ecrire(), CorrReseau(tr))], rel=1e-6))
            except SansObjet as e:
                raisons.append(f"{quoi.__name__} : {e}")
        if not controles:
            raise SansObjet(" ; ".join(raisons))
        return controles



FAMILLES_STATIQUES = ("CHARG", "COMB", "ENV", "SURCH", "PHASAGE", "ETAT", "PHASE")


def suivant_le_maillage(base: dict):
    """What a finer mesh may change in its own way: the modes' shares (the
    new nodes' rotations enter them with their inertias; two neighbours
    swap them), the modes whose frequency is within 20 % of another (a finer
    mesh may put one between them or change their order), and the shapes
    (compared through their frequencies)."""
    g = modes_groupes(base, 2e-1)

    def garde(cle):
        if cle[1] in FAMILLES_MODALES and (cle[1], cle[2]) in g:
            return False
        if cle[1] in FAMILLES_MODALES and cle[0] == "T":
            return False
        if cle[0] == "L" and cle[1] in FAMILLES_MODALES and re.search(r"Participation|Masse Modale|Rigidite Modale",
                                                                       cle[5]):
            return False  # a mode's share, of all directions or of one, moves to its neighbour when they swap
        return True
    return garde


def hors_seuils(base: dict):
    """suivant_le_maillage without the nonlinear springs' results of a
    foundation with thresholds: it yields bar by bar (one secant from the
    bar's mean displacement), and the points where its pressure reaches the
    threshold or changes sign lie inside bars at places that move as the
    bars are cut; its results converge to the point-by-point pressure, not
    each cut closer than the last (a hinged beam's end rotation 0.39000,
    0.37472, 0.40225, 0.39535, 0.40228 with 1, 2, 4, 8, 16 bars a half, a
    dense model of that law, towards 0.40242). A twin that does not
    converge where the case does is still said."""
    garde = suivant_le_maillage(base)
    return lambda cle: cle[1] != "RESSORT" and garde(cle)


def exacte_pour_la_barre(etude: Etude) -> str:
    """Why a case's static results are not exact for its bars whatever their
    cut ('' when they are: prismatic bars, loads on them)."""
    mots = etude.mots
    if mots & {"FLUAGE", "RETRAIT", "RELAXATION"}:
        return "fluage et retrait (lineaires entre les sections)"
    if "FONDATION" in mots:
        return "fondation elastique"
    if "VARIABLE" in mots:
        return "sections variables"
    if "CABLE" in mots:
        return "cables (forces aux points du decoupage)"
    if "INCEN" in mots:
        return "feu"
    return ""


def pas_des_lignes_coupees(etude: Etude, k: int):
    """(the case's step of the influence lines, a step whose points the case
    and its bars cut in k share), or None where the case's step already
    gives them the same points or no common step is found. Each deck bar is
    divided into equal parts of at most the step, on either side of a study
    section of its own: cut in k, a bar of 50 parts is 4 pieces of 13 (the
    lines sampled elsewhere, an extreme found elsewhere)."""
    if not ({"SURCH", "TABLIER"} <= etude.mots):
        return None
    pas = 0.5
    for c in etude.commandes:
        if c.nom == "TABLIER":
            for l in c.lignes:
                t = l.jetons
                for i, j in enumerate(t[:-1]):
                    if j.est("PARAMETRE") and est_valeur(t[i + 1]):
                        x = valeur(t[i + 1], etude.variables_finales)
                        pas = x if x > 0 else 0.5
    file = file_du_tablier(etude)
    # the lengths the step divides: the cut pieces of the deck's bars and
    # their study sections' abscissas
    longueurs = [L / k for _, _, L in file]
    dans = {b: L for b, _, L in file}
    for c in etude.commandes:
        if c.nom != "SECTIONS":
            continue
        t = [j for l in c.lignes for j in l.jetons]
        for i, j in enumerate(t):
            if not j.est("SECTION"):
                continue
            a = i - 1
            while a > 0 and (est_valeur(t[a - 1]) or t[a - 1].genre == "VIRGULE" or t[a - 1].est("A", "PAS")):
                a -= 1
            barres, _ = lire_liste(t, a, etude.variables_finales) if a < i else ([], a)
            barres = sorted(etude.barres) if barres == "TOUT" else barres
            m = i + 1
            relatif = True
            while m < len(t) and t[m].est("RELATIF", "ABSOLU"):
                relatif = t[m].est("RELATIF")
                m += 1
            xs, _ = lire_liste_reels(t, m, etude.variables_finales)
            for b in barres:
                if b in dans:
                    longueurs += [x * dans[b] if relatif else x for x in xs]
    longueurs = [x for x in longueurs if x > 1e-9]
    if not longueurs:
        return None

    def divise(q):
        return all(abs(x / q - round(x / q)) <= 1e-9 * max(1.0, x / q) for x in longueurs)
    if divise(pas):
        return None
    g = min(longueurs)
    for m in range(1, 13):
        if divise(g / m):
            n = math.ceil(g / m / pas - 1e-9)
            return pas, g / m / n
    return None


# The section constants a held stub copies, by structure type.
CONSTANTES_DU_TALON = {"PLAN": ("SX", "IZ"), "GRILLE": ("IX", "IY"), "ESPACE": ("SX", "IX", "IY", "IZ")}


def avec_talon(etude: Etude) -> str | None:
    """The moving-load case with a held stub (a detached bar held at both
    ends, the length of the shortest bar, each constant 1E4 times the
    case's largest) that sets the stiffness matrix's largest diagonal term,
    or None where it does not apply. A rigid support is a spring of 1E5
    times that term: cutting the bars raises it (12 EI / l^3), and with it
    every support's spring; a concomitant value of an extreme follows the
    ends of its loaded zones, where a line crosses zero, which a change of
    1E-6 in the line moves (grillage_lm1: Mx at the My maximum -6.1087,
    -6.1082, -6.1078 as the bars are cut; -6.1077 for all three with the
    stub). With the stub the case and its cuts hold their supports to 1E-9
    alike, and the cut compares the bars alone."""
    if not ({"SURCH", "TABLIER"} <= etude.mots) or etude.mots & {"MODE", "SPECT", "DYNAMIQUE", "ACCELEROGRAMME"}:
        return None
    if etude.type not in CONSTANTES_DU_TALON or not etude.barres or not etude.noeuds:
        return None
    if not any(a.ddl and a.elastique is None for a in etude.appuis.values()):
        return None
    noms = CONSTANTES_DU_TALON[etude.type]
    plus_grandes, materiau = {}, None
    for c in etude.commandes:
        for l in c.lignes if c.nom in ("CARAC", "MATERIAUX") else []:
            t = l.jetons
            for i, j in enumerate(t[:-1]):
                if c.nom == "CARAC" and j.est(*noms) and est_valeur(t[i + 1]):
                    x = abs(valeur(t[i + 1], etude.variables_finales))
                    plus_grandes[j.mot] = max(plus_grandes.get(j.mot, 0.0), x)
                if c.nom == "MATERIAUX" and materiau is None and j.est("MATERIAU") and est_valeur(t[i + 1]):
                    materiau = t[i + 1].texte
    if materiau is None or set(plus_grandes) != set(noms):
        return None
    n, b, a = max(etude.noeuds) + 1, max(etude.barres) + 1, max(etude.appuis) + 1
    lmin = min(etude.longueur(k) for k in etude.barres)
    xs = [p for x in etude.noeuds.values() for p in x]
    loin = max(abs(p) for p in xs) + 10.0 * lmin
    coords = {"PLAN": (0.0, loin), "GRILLE": (0.0, loin), "ESPACE": (0.0, loin, 0.0)}[etude.type]
    autre = (lmin,) + coords[1:]

    def ajout(lignes):
        return lambda tr, c: [l.texte() for l in c.lignes] + lignes
    struct = etude.structure
    fonctions = {
        "NOEUD": ajout([f"{n} " + " ".join(nombre_texte(x) for x in coords),
                        f"{n + 1} " + " ".join(nombre_texte(x) for x in autre)]),
        "BARRE": ajout([f"{b} {n} {n + 1}"]),
        "CARAC": ajout([f"{b} " + " ".join(f"{k} {nombre_texte(1e4 * plus_grandes[k])}" for k in noms)]),
        "MATERIAUX": ajout([f"{b} MATERIAU {materiau}"]),
        "APPUI": ajout([f"{a} NOEUD {n} " + " ".join(DDL[etude.type]),
                        f"{a + 1} NOEUD {n + 1} " + " ".join(DDL[etude.type])]),
        "STRUCTURE": lambda tr, c: [f"STRUCTURE {max(struct[0], n + 1)} {max(struct[1], b)} {max(struct[2], a + 1)}"]
                                   + [l.texte() for l in c.lignes[1:]],
    }
    if not all(etude.a(k) for k in fonctions):
        return None
    return Pas(etude, fonctions).ecrire()


@relation
class Coupe(Relation):
    nom = "coupe"
    titre = "Barres coupees en deux, puis en quatre"
    tolerance = ("statique de barres prismatiques : egale a 1E-6 de l'echelle de la colonne et au dernier chiffre ; "
                 "le reste (modes, masses, flambement, fluage, fondations, sections variables, feu, cables) : "
                 "chaque coupe plus pres que la precedente, au dernier chiffre pres (une fondation a seuils, qui plastifie "
                 "barre par barre, converge sans cela : ses jumeaux convergent ou le cas converge) ; une histoire par son plus grand "
                 "ecart sur ses instants, au plus la moitie du precedent (son extreme passe d'un pic a un autre)")

    def controles(self, etude):
        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")
        # the case and its cuts at a step of the influence lines that gives
        # them the same points, the case rewritten at it their base
        base, pas = None, pas_des_lignes_coupees(etude, 4)
        if pas is not None:
            texte = Pas(etude, {"TABLIER": lambda tr, c: [remplacer_apres(l, ("PARAMETRE",), lambda x: pas[1],
                                                                          tr.variables).texte() for l in c.lignes]
                                + ([] if a_mot(c, "PARAMETRE") else [f"PARAMETRE {nombre_texte(pas[1])}"])}).ecrire()
            base, etude = Jumeau("coupe_1", texte), lire_etude(etude.chemin, texte)
        # the case and its cuts held alike (a stub sets the supports' spring)
        texte = avec_talon(etude)
        if texte is not None:
            base, etude = Jumeau("coupe_1", texte), lire_etude(etude.chemin, texte)
        t2, t4 = decoupage(etude, 2), decoupage(etude, 4)
        j2 = Jumeau("coupe_2", t2.ecrire(), CorrReseau(t2))
        j4 = Jumeau("coupe_4", t4.ecrire(), CorrReseau(t4))
        controles = []
        pas_exact = exacte_pour_la_barre(etude)
        mags = magnitudes(etude)
        if not pas_exact:
            def statiques(base, mags=mags):
                return lambda cle: cle[1] in FAMILLES_STATIQUES and (cle[1], cle[2]) not in mags
            controles.append(Controle("statique exacte", [j2, j4], filtre=statiques, base=base))
        suite = suivant_le_maillage if "SEUILS" not in etude.mots else hors_seuils
        controles.append(Controle("convergence", [j2, j4], genre="suite", filtre=suite, base=base))
        if suite is hors_seuils:
            controles[-1].laisse = "fondation a seuils : plastifiee barre par barre, elle converge sans que chaque coupe " \
                                   "soit plus pres que la precedente"
        return controles


class Masses(Transformation):
    """The case with its bars' masses the other way: consistent where they
    were lumped from the material, lumped where they were consistent."""
    garder = OBJETS

    def c_MASSES(self, c):
        sortie = [c.tete.texte()]
        vu = False
        for l in c.lignes[1:]:
            t = l.jetons
            if t and t[0].est("BARRE"):
                vu = True
                mots = [j.mot for j in t if j.genre == "MOT"]
                if any(m in mots for m in ("UNIFORME", "LINEAIRE", "PARABOLIQUE", "DIAGONALE", "EXCENTREMENT")):
                    raise SansObjet("masses de barres donnees (UNIFORME, LINEAIRE...) : pas de masse coherente")
                # A space frame's consistent mass holds the sections' torsional
                # inertia (IP), a mass of the rotations that does not shrink
                # with the bars: its lumped twin lumps every degree of freedom
                # (DIAGONALE), and a mass lumped on the translations alone has
                # no consistent twin where the sections give IP.
                if "MASSES" in mots:
                    sans = [j for j in t if not j.est("MASSES")]
                    sortie.append(l.changer(sans + [jeton_mot("DIAGONALE")] if self.etude.type == "ESPACE"
                                            else sans).texte())
                else:
                    if self.etude.type == "ESPACE" and any(
                            j.est("IP") for x in self.etude.commandes if x.nom == "CARAC" for y in x.lignes
                            for j in y.jetons):
                        raise SansObjet("masses concentrees sur les translations d'une ossature dont les sections "
                                        "ont une inertie polaire (IP) : la masse coherente y ajoute leur torsion")
                    sortie.append(l.changer(list(t) + [jeton_mot("MASSES")]).texte())
                continue
            sortie.append(l.texte())
        if not vu:
            sortie.append("BARRE TOUT MASSES")
        return sortie


class AppuisRessorts(Transformation):
    """The case with its rigid supports held by springs as stiff as the
    program's own (DIAGONALE 1.5E11 on what they held): a node on a spring
    moves with the ground through it, its mass and the mass coupled to it
    with it."""
    garder = OBJETS

    def c_APPUI(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            mots = set(l.mots())
            if not t or mots & {"DIAGONALE", "MATRICE", "ANGLE", "SOULEVEMENT", "LIBRE"}:
                sortie.append(l.texte())
                continue
            d = mots & set(DDL["ESPACE"])
            jet = [j for j in t if not (j.genre == "MOT" and j.mot in DDL["ESPACE"])]
            jet += [jeton_mot("DIAGONALE")] + [jeton_nombre(BIG if x in d else 0.0) for x in DDL[self.etude.type]]
            sortie.append(l.changer(jet).texte())
        return sortie


class MassesReseau(Reseau):
    def c_MASSES(self, c):
        lignes = Reseau.c_MASSES(self, c)
        return Masses(self.etude).c_MASSES(Commande("MASSES", [ligne_de(x) for x in lignes]))


def comparer_paires(passages: list, corrs: list, rel: float, filtre=None) -> tuple:
    """Pairs at finer and finer cuts (the case and its other mass model, then
    each cut and its other): the gap within a pair shrinks."""
    base = passages[0].extremes
    ech = echelles(base)
    garde = filtre(base) if filtre is not None else None
    paires = list(zip(passages[0::2], passages[1::2]))
    appariements = [(apparier_modes(passages[0].valeurs, p.valeurs, corr), apparier_modes(passages[0].valeurs, q.valeurs, corr))
                    for (p, q), corr in zip(paires, corrs)]
    ecarts, n = [], 0
    for cle, t in base.items():
        if garde is not None and not garde(cle):
            continue
        ecarts_k, textes = [], []
        ok = True
        for (p, q), corr, (ap, aq) in zip(paires, corrs, appariements):
            c2 = corr.cle(cle) if corr is not None else [(cle, 1.0)]
            cp = renumeroter_modes(c2, ap) if c2 else None
            cq = renumeroter_modes(c2, aq) if c2 else None
            if not cp or not cq:
                ok = False
                break
            try:
                a = sum(f * texte_nombre(p.index_extremes[k]) for k, f in cp)
                b = sum(f * texte_nombre(q.index_extremes[k]) for k, f in cq)
            except KeyError:
                ok = False
                break
            if cle[1] in FAMILLES_MODALES and cle[0] == "T":
                a, b = abs(a), abs(b)
            ecarts_k.append(abs(a - b))
            textes.append(f"{a:.5g}/{b:.5g}")
        if not ok:
            continue
        echelle, plancher = ech.get(groupe(cle), (abs(texte_nombre(t)), 0.0))
        admis = max(rel, pente(cle[1])) * echelle + plancher + 2 * manuel.demi_chiffre(t)
        n += 1
        # two models converging from either side cross: the gap at the
        # finest cut no larger than the largest before it
        if len(ecarts_k) > 1 and ecarts_k[-1] > max(ecarts_k[:-1]) + admis:
            ecarts.append(Ecart(cle, " -> ".join(textes), "", ecarts_k[-1], max(ecarts_k[:-1]) + admis))
    return ecarts, n, []


@relation
class ModeleDeMasse(Relation):
    nom = "masses"
    titre = "Masses concentrees et coherentes"
    tolerance = ("l'ecart entre les deux modeles de masse diminue a chaque coupe des barres (en deux, en quatre), "
                 "au dernier chiffre liste pres : ils convergent vers la meme reponse (en ossature spatiale, la "
                 "masse concentree l'est sur tous les degres de liberte : l'inertie de torsion des sections ne "
                 "diminue pas avec les barres)")

    def controles(self, etude):
        if not etude.a("MASSES"):
            raise SansObjet("pas de masses")
        if not any(genre_execution(c.tete)[0] in ("MODE", "SPECT", "ACCELEROGRAMME", "DYNAMIQUE")
                   for c in etude.commandes if c.nom == "EXECUTER"):
            raise SansObjet("pas de calcul dynamique")
        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")
        autre = Jumeau("masses_autres", Masses(etude).ecrire())
        jeux = [autre]
        corrs = [None]
        for k in (2, 4):
            t = decoupage(etude, k)
            tm = decoupage(etude, k)
            tm.__class__ = MassesReseau
            corr = CorrReseau(t)
            jeux += [Jumeau(f"coupe_{k}", t.ecrire(), corr), Jumeau(f"coupe_{k}_masses", tm.ecrire(), corr)]
            corrs.append(corr)
        c = Controle("concentrees et coherentes", jeux, genre="paires", filtre=suivant_le_maillage)
        c.corrs = corrs
        controles = [c]
        if any(genre_execution(x.tete)[0] == "ACCELEROGRAMME" for x in etude.commandes if x.nom == "EXECUTER"):
            # A support's reaction is the spring's, which carries its node's
            # own inertia too: reactions are not compared.
            # 1E-2 of the column: the spring's node vibrates at its own high
            # frequency after each jump of the ground's acceleration, which
            # the integration does not damp.
            controles.append(Controle("appuis rigides ou ressorts sous le seisme",
                                      [Jumeau("appuis_ressorts", AppuisRessorts(etude).ecrire())], rel=1e-2,
                                      filtre=lambda base: lambda cle: not (cle[0] in ("T", "H") and (
                                          cle[4] == "APPUI" or (cle[0] == "H" and cle[4][0] == "APPUI")))))
        return controles



class Tournee(Geometrique):
    """The structure turned about Z by theta (or any rotation) and moved:
    a spectrum's and an accelerogram's horizontal directions turn with it
    by their BETA; supports hold what they held in their turned axes."""

    def __init__(self, etude, R, t, theta, nom):
        super().__init__(etude, etude.type, R, t, nom=nom)
        self.theta = theta  # None: not a turn about Z
        self.quoi = "la rotation"

    def c_APPUI(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            mots = set(l.mots())
            if "MATRICE" in mots or "SOULEVEMENT" in mots:
                raise SansObjet("appui elastique par sa matrice ou a soulevement dans une structure tournee")
            d = mots & set(DDL["ESPACE"])
            groupes = (("DX", "DY", "DZ"), ("RX", "RY", "RZ")) if self.theta is None else \
                (("DX", "DY"), ("RX", "RY"))
            for g in groupes:
                if 0 < len(d & set(g)) < len(g):
                    raise SansObjet("appui qui ne tient qu'une partie des directions que la rotation mele")
            if "DIAGONALE" in mots:
                if self.theta is None:
                    raise SansObjet("appui elastique d'une structure tournee hors de Z")
                # its axes turn with the structure: ANGLE + theta
                jet, i, vu = [], 0, False
                while i < len(t):
                    if t[i].est("ANGLE"):
                        jet += [t[i], jeton_nombre(valeur(t[i + 1], self.variables) + self.theta)]
                        i += 2
                        vu = True
                        continue
                    if t[i].est("DIAGONALE") and not vu:
                        jet += [jeton_mot("ANGLE"), jeton_nombre(self.theta)]
                        vu = True
                    jet.append(t[i])
                    i += 1
                sortie.append(l.changer(jet).texte())
                continue
            sortie.append(l.texte())
        return sortie + self.appuis_tenus()

    def beta_plus(self, l):
        t = list(l.jetons)
        for i, j in enumerate(t[:-1]):
            if j.est("BETA") and est_valeur(t[i + 1]):
                t[i + 1] = jeton_nombre(valeur(t[i + 1], self.variables) + self.theta)
                return l.changer(t), True
        return l, False

    def c_SPECT(self, c):
        if self.theta is None:
            raise SansObjet("spectre d'une structure tournee hors de Z")
        if any(j.est("CQC", "COMB") for j in c.tete.jetons):
            return [l.texte() for l in c.lignes]  # a case: its directions are the spectrum's
        sortie, vu = [], False
        for l in c.lignes:
            l2, fait = self.beta_plus(l)
            vu = vu or fait
            sortie.append(l2.texte())
        if not vu:
            t = c.tete.jetons
            k = 2 if len(t) > 1 and est_valeur(t[1]) else 1
            sortie[0] = Ligne(t[:k] + [jeton_mot("BETA"), jeton_nombre(self.theta)] + t[k:]).texte()
        return sortie

    def c_ACCELEROGRAMME(self, c):
        if self.theta is None:
            raise SansObjet("accelerogramme d'une structure tournee hors de Z")
        sortie, vu = [], False
        for l in c.lignes:
            l2, fait = self.beta_plus(self.renommer_pivots(l))
            vu = vu or fait
            sortie.append(l2.texte())
        if not vu:
            sortie.insert(1, f"BETA {nombre_texte(self.theta)}")
        return sortie


@relation
class MouvementRigide(Relation):
    nom = "rotation"
    titre = "Mouvement rigide"
    tolerance = ("egal a 1E-6 de l'echelle de la colonne et au dernier chiffre liste : en axes locaux les memes "
                 "valeurs, en axes globaux les valeurs tournees (les maxima combines d'un spectre, qui ne se "
                 "tournent pas, seulement selon un axe qui reste un axe)")

    def controles(self, etude):
        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")
        if etude.type == "PLAN":
            raise SansObjet("portique plan : son plan vertical ne tourne qu'en tournant sa verticale")
        controles, raisons = [], []
        theta = 0.5235987755982988  # 30 degrees
        Rz = rotation((0.0, 0.0, 1.0), theta)
        essais = [("autour de Z", Rz, (12.0, -7.0, 0.0), theta)]
        if etude.type == "ESPACE":
            essais.append(("quelconque", rotation((1.0, 2.0, 3.0), 0.7), (12.0, -7.0, 3.0), None))
        for etiquette, R, t, th in essais:
            try:
                tr = Tournee(etude, R, t, th, etiquette)
                controles.append(Controle(f"rotation {etiquette}", [Jumeau("rotation_" + ("z" if th else "q"),
                                                                           tr.ecrire(), CorrGeometrique(tr))]))
            except SansObjet as e:
                raisons.append(f"{etiquette} : {e}")
        if not controles:
            raise SansObjet(" ; ".join(raisons))
        return controles



# ================================================================ superposition and scaling

FAMILLES_LINEAIRES = ("CHARG", "COMB", "ENV")


def non_lineaire(etude: Etude) -> str:
    mots = etude.mots
    if "SOULEVEMENT" in mots:
        return "appuis a soulevement (non lineaires)"
    if "SEUILS" in mots:
        return "seuils de fondation (non lineaires)"
    if "SPECIALE" in mots:
        return "barres speciales"
    return ""


class Echelle(Transformation):
    """The case with each load of its load cases multiplied by `k` (self
    weight given twice for k = 2), everything else as it is."""
    garder = OBJETS

    def __init__(self, etude, k=2.0):
        super().__init__(etude)
        self.k = k

    def c_CHARG(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if not t:
                sortie.append(l.texte())
                continue
            if t[0].est("CABLE"):
                raise SansObjet("effet des cables dans un cas de charge")
            if t[0].est("CHARG"):
                sortie.append(l.texte())  # an included case is scaled where it is defined
                continue
            if t[0].est("POIDS"):
                sortie += [l.texte(), l.texte()]
                continue
            jet, i = [], 0
            while i < len(t):
                j = t[i]
                jet.append(j)
                i += 1
                composante = j.genre == "MOT" and (j.mot in COMPOSANTES or j.mot in ("GRADY", "GRADZ", "UNIFORME"))
                if composante and not (j.est("UNIFORME") and not t[0].est("TEMPERATURE")):
                    while i < len(t) and est_valeur(t[i]):
                        jet.append(jeton_nombre(self.k * valeur(t[i], self.variables)))
                        i += 1
                elif j.est("ABSCISSE"):
                    while i < len(t) and (est_valeur(t[i]) or t[i].est("ABSOLU", "RELATIF")):
                        jet.append(t[i])
                        i += 1
            sortie.append(l.changer(jet).texte())
        return sortie

    def c_PHASAGE(self, c):
        if a_mot(c, "CHARG"):
            raise SansObjet("charges dans un phasage")
        return [l.texte() for l in c.lignes]


class CorrEchelle(Correspondance):
    def __init__(self, k):
        self.k = k

    def cle(self, cle):
        self.numero = cle[2]
        if cle[1] in FAMILLES_LINEAIRES and cle[0] in ("T", "H"):
            return [(cle, 1.0 / self.k)]
        if cle[1] in FAMILLES_LINEAIRES:
            return None  # a labelled line of a load case (its title...)
        if cle[1] == "FLAMB":
            # a critical factor multiplies the variable load: the load twice,
            # the factor half; shapes and factors normed by the geometric
            # stiffness are left out
            if cle[0] == "L" and cle[5].startswith("Coeff critique"):
                return [(cle, self.k)]
            return None
        if cle[1] in ("INCEN", "PHASAGE", "ETAT", "PHASE", "RESSORT"):
            return None  # a fire's, a phasing's response is not linear in the loads
        return [(cle, 1.0)]


class Somme(Transformation):
    """The case and, after it, the load case of its first two load cases'
    loads (the second included in the first by CHARG inclusion), run and
    listed like them."""
    garder = OBJETS

    def __init__(self, etude, a, b, n):
        super().__init__(etude)
        self.a, self.b, self.n = a, b, n

    def ecrire(self):
        texte = super().ecrire()
        ajout = (f"FIN\nCHARG {self.n} 'somme des cas {self.a} et {self.b}'\nCHARG {self.a} 1.\nCHARG {self.b} 1.\n"
                 f"EXECUTER {self.n}\nRESULTATS CHARG {self.n} NOEUD TOUT APPUI TOUT BARRE TOUT\nFIN\n")
        lignes = texte.splitlines()
        fin = next((i for i in range(len(lignes) - 1, -1, -1) if re.match(r"^\s*FINIR\b", lignes[i], re.I)),
                   len(lignes))
        return "\n".join(lignes[:fin] + ajout.splitlines() + lignes[fin:]) + "\n"


class CorrSomme(Correspondance):
    """A value of the first case: the sum's, less the second's."""

    def __init__(self, a, b, n):
        self.a, self.b, self.n = a, b, n

    def cle(self, cle):
        # (a support's table may be listed in its own axes too: the nodes'
        # and the bars' tables say enough)
        if cle[0] != "T" or cle[1] != "CHARG" or cle[2] != self.a or cle[4] == "APPUI":
            return None
        somme = ("T", "CHARG", self.n, 0) + cle[4:]
        autre = ("T", "CHARG", self.b) + cle[3:]
        return [(somme, 1.0), (autre, -1.0)]


def cas_de_charge(etude: Etude) -> list:
    nums = []
    for c in etude.commandes:
        if c.nom == "CHARG" and len(c.tete.jetons) > 1 and est_valeur(c.tete.jetons[1]):
            try:
                n = int(valeur(c.tete.jetons[1], etude.variables_finales))
            except Inconnue:
                continue
            if n not in nums:
                nums.append(n)
    return nums


@relation
class Superposition(Relation):
    nom = "superposition"
    titre = "Superposition et proportionnalite"
    tolerance = ("egal a 1E-6 de l'echelle de la colonne et au dernier chiffre liste (celui de chaque terme) : "
                 "les cas de charge, leurs combinaisons et enveloppes sont lineaires en leurs charges")

    def controles(self, etude):
        raison = non_lineaire(etude)
        if raison:
            raise SansObjet(raison)
        if not etude.a("CHARG"):
            raise SansObjet("pas de cas de charge")
        controles, raisons = [], []
        try:
            controles.append(Controle("charges doublees", [Jumeau("double", Echelle(etude).ecrire(), CorrEchelle(2.0))]))
        except SansObjet as e:
            raisons.append(f"proportionnalite : {e}")
        cas = cas_de_charge(etude)
        if len(cas) >= 2 and not etude.a("PHASAGE", "ACTIVER", "DESACTIVER", "ACTIVATION") and \
                not any(a_mot(c, "CABLE") for c in etude.commandes if c.nom == "CHARG"):
            a, b = cas[0], cas[1]
            n = max(cas) + 100
            controles.append(Controle(f"somme des cas {a} et {b}", [Jumeau("somme", Somme(etude, a, b, n).ecrire(),
                                                                         CorrSomme(a, b, n))]))
        else:
            raisons.append("somme : moins de deux cas de charge, ou un phasage, des activations, des cables")
        if not controles:
            raise SansObjet(" ; ".join(raisons))
        return controles



# ================================================================ units

MN = 1e-3  # kN -> MN


class EnMN(Transformation):
    """The case with its forces in MN where they were in kN (lengths kept):
    loads, moduli and stresses, unit weights, masses (t -> MN.s2/m),
    stiffnesses of supports and foundations scaled by 1E-3; a concrete law
    gives its modulus in MPa (no unit word) instead of kN/m2 (KPA); the
    traffic models, whose loads are in kN, weighted by VALEUR 0.001."""
    garder = {"OPTIONS", "STRUCTURE", "NBPTE", "NOEUD", "BARRE", "GENERER", "MATERIAUX", "SECTIONS", "ARTICULATION",
              "EXCENTREMENT", "BETA", "TABLIER", "ACTIVER", "DESACTIVER", "ACTIVATION", "RESULTATS", "CABLE"}
    quoi = "le passage en MN"

    def echelle_apres(self, l, mots, f=MN):
        t = list(l.jetons)
        jet, i = [], 0
        while i < len(t):
            j = t[i]
            jet.append(j)
            i += 1
            if j.genre == "MOT" and j.mot in mots:
                while i < len(t) and est_valeur(t[i]):
                    jet.append(jeton_nombre(f * valeur(t[i], self.variables)))
                    i += 1
        return l.changer(jet)

    def c_CHARG(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if t and t[0].est("NOEUD", "BARRE"):
                sortie.append(self.echelle_apres(l, ("FX", "FY", "FZ", "MX", "MY", "MZ")).texte())
            else:
                sortie.append(l.texte())
        return sortie

    def c_PHASAGE(self, c):
        sortie = []
        for l in c.lignes:
            t = l.jetons
            if t and t[0].est("NOEUD", "BARRE"):
                sortie.append(self.echelle_apres(l, ("FX", "FY", "FZ", "MX", "MY", "MZ")).texte())
            else:
                sortie.append(l.texte())
        return sortie

    def c_MATERIAU(self, c):
        sortie = []
        for l in c.lignes:
            t = list(l.jetons)
            if any(j.est("TM2") for j in t):
                raise SansObjet("module en t/m2 (TM2)")
            if any(j.est("CONDUCTIVITE", "CHALEUR", "EMISSIVITE") for j in t):
                raise SansObjet("donnees d'incendie (unites fixees)")
            jet, i = [], 0
            while i < len(t):
                j = t[i]
                if j.est("KPA"):
                    i += 1  # the law's modulus in MPa, the data's unit
                    continue
                jet.append(j)
                i += 1
                if j.est("YOUNG", "POIDSVOL", "POIDSSEC") and i < len(t) and est_valeur(t[i]):
                    jet.append(jeton_nombre(MN * valeur(t[i], self.variables)))
                    i += 1
                    if i < len(t) and t[i].est("KPA"):
                        jet.append(jeton_mot("MPA"))
                        i += 1
            sortie.append(l.changer(jet).texte())
        return sortie

    def c_PRECONTRAINTE(self, c):
        if a_mot(c, "PRETENSION"):
            raise SansObjet("pretension d'un dispositif (unites de sa loi de scellement)")
        # stresses: tension, modulus, guaranteed strength (the relaxation
        # law's ratio); GLISSEMENT, a loss of stress
        return [self.echelle_apres(l, ("TENSION", "YOUNG", "FPRG", "GLISSEMENT")).texte() for l in c.lignes]

    def c_APPUI(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if any(j.est("DIAGONALE", "MATRICE") for j in t):
                i = next(k for k, j in enumerate(t) if j.est("DIAGONALE", "MATRICE"))
                jet = list(t[:i]) + [j if not est_valeur(j) else jeton_nombre(MN * valeur(j, self.variables))
                                     for j in t[i:]]
                sortie.append(l.changer(jet).texte())
            elif t and all(est_valeur(j) for j in t):
                sortie.append(l.changer([jeton_nombre(MN * valeur(j, self.variables)) for j in t]).texte())
            else:
                sortie.append(l.texte())
        return sortie

    def c_CARAC(self, c):
        if a_mot(c, "SPECIALE"):
            raise SansObjet("barre speciale")
        return [self.echelle_apres(l, ("KFX", "KFY", "KFZ", "KMX")).texte() for l in c.lignes]

    def c_MASSES(self, c):
        sortie = [c.tete.texte()]
        for l in c.lignes[1:]:
            t = l.jetons
            if t and t[0].est("NOEUD"):
                noeuds, i = lire_liste(t, 1, self.variables)
                jet = list(t[:i]) + [j if not est_valeur(j) else jeton_nombre(MN * valeur(j, self.variables))
                                     for j in t[i:]]
                sortie.append(l.changer(jet).texte())
            elif t and t[0].est("BARRE"):
                sortie.append(self.echelle_apres(l, ("UNIFORME", "LINEAIRE", "PARABOLIQUE")).texte())
            elif t and all(est_valeur(j) for j in t):
                sortie.append(l.changer([jeton_nombre(MN * valeur(j, self.variables)) for j in t]).texte())
            else:
                sortie.append(l.texte())
        return sortie

    def c_SURCH(self, c):
        if a_mot(c, "CONVOI"):
            # a user convoy's weights are the data's: scaled where it is defined
            return [l.texte() for l in c.lignes]
        sortie, vu = [], False
        for l in c.lignes:
            if any(j.est("VALEUR") for j in l.jetons):
                vu = True
                sortie.append(self.echelle_apres(l, ("VALEUR",)).texte())
            else:
                sortie.append(l.texte())
        if not vu:
            # after the effect studied (its lines come first), with the options
            k = next((i for i, l in enumerate(c.lignes[1:], 1) if l.premier is not None
                      and not l.premier.est("DEPLA", "REACTIONS", "EFFORT", "CONTR", "PRESS", "CONTRG")), len(c.lignes))
            sortie.insert(k, "VALEUR 0.001")
        return sortie

    def c_CONVOI(self, c):
        return [self.echelle_apres(l, ("POIDS",)).texte() for l in c.lignes]

    def c_REPARTIE(self, c):
        raise SansObjet("charge repartie generalisee (densites en unites des donnees)")

    c_REPARTIE2 = c_REPARTIE

    def c_DYNAMIQUE(self, c):
        return [self.echelle_apres(l, ("FX", "FY", "FZ", "MX", "MY", "MZ")).texte() for l in c.lignes]

    def c_EUROCODE(self, c):
        return [l.texte() for l in c.lignes]

    def c_CONTRG(self, c):
        raise SansObjet("contraintes generalisees")

    def c_INCEN(self, c):
        raise SansObjet("calcul au feu (unites fixees : m, degres, minutes, kN/m2)")

    def c_SECTION(self, c):
        raise SansObjet("sections au feu (unites fixees)")


FORCES = {"FX", "FY", "FZ", "MX", "MY", "MZ", "N", "NX", "TY", "TZ", "VY", "VZ", "WY", "WZ", "TENSION",
          "VAR.TENSION", "PX", "PY", "PZ"}
LONGUEURS = {"DX", "DY", "DZ", "RX", "RY", "RZ"}


class CorrMN(Correspondance):
    """A value of the case in kN: the twin's in MN times 1000 for forces,
    moments and stresses; lengths as they are; a mode's shape normed by
    its mass (1E-3 times) by the square root of 1000."""

    def cle(self, cle):
        self.numero = cle[2]
        f = self.facteur(cle)
        return None if f is None else [(cle, f)]

    def facteur(self, cle):
        if cle[0] in ("T", "H", "HX"):
            col = cle[7] if cle[0] == "T" else cle[6]
            table = cle[4] if cle[0] == "T" else cle[4][0]
            if cle[1] in FAMILLES_MODALES:
                return (1.0 / math.sqrt(1e3)) if table == "NOEUD" and col in LONGUEURS else None
            if table == "APPUI":  # reactions (a spectral case's table names them Rx, Ry, Rz)
                return 1e3 if col in COMPOSANTES else None
            if col in LONGUEURS:
                return 1.0
            if col in FORCES:
                return 1e3
            return None
        _, f, n, k, ctx, modele, rang, occ = cle
        if f == "MODE":
            if modele.startswith("Periode") or modele.startswith("Masse Modale Generalisee"):
                return 1.0
            if modele.startswith("Facteur Participation"):
                return math.sqrt(1e3) if rang == 0 else 1e3
            if "Masse mobile" in modele:
                return 1e3 if rang == 2 else 1.0
            if modele.startswith("Taux"):
                return 1.0
            return None
        if f == "FLAMB":
            return 1.0 if modele.startswith("Coeff critique") else None
        if f == "CABLE":
            return 1.0
        return None


@relation
class Unites(Relation):
    nom = "unites"
    titre = "Unites (forces en MN)"
    tolerance = ("egal a 1E-6 de l'echelle de la colonne et au dernier chiffre liste : le meme calcul dans "
                 "d'autres unites, ses forces 1000 fois plus petites")

    def controles(self, etude):
        if etude.a("INCEN", "FEU"):
            raise SansObjet("calcul au feu (unites fixees)")
        tr = EnMN(etude)
        return [Controle("forces en MN", [Jumeau("mn", tr.ecrire(), CorrMN())])]



# ================================================================ replayed loading

@dataclass
class Extreme:
    """An extreme of a moving-load case and the loading POSITION lists for it."""
    surch: int
    objet: tuple  # ("APPUI", n) or ("BARRE", (b, x))
    composante: str  # the listing's column (FY, MZ...)
    borne: str  # MAX or MIN
    valeur: str
    files: list = field(default_factory=list)  # (coefficient, sens, [[axles]])
    voies: list = field(default_factory=list)  # (zone, y_bord) of the traffic engine's vehicles
    autre: bool = False  # a loading the tool does not replay (a distributed load...)


def lire_positions(listing: str) -> list:
    """The extremes of EXECUTER SURCH POSITION."""
    extremes, surch, objet, courant = [], None, None, None
    for ligne in listing.splitlines():
        m = re.match(r"^\s*--- POSITIONS DES CHARGES DE LA SURCHARGE :\s+(\d+)", ligne)
        if m:
            surch = int(m.group(1))
            continue
        if re.match(r"^\s*--- ", ligne):
            surch = None
            continue
        if surch is None:
            continue
        m = re.match(r"^\s*appui\s+(\d+)\s*$", ligne)
        if m:
            objet = ("APPUI", int(m.group(1)))
            continue
        m = re.match(r"^\s*barre\s+(\d+)\s+abscisse\s+(" + manuel.NOMBRE + r")\s*$", ligne)
        if m:
            objet = ("BARRE", (int(m.group(1)), round(float(m.group(2)), 6)))
            continue
        m = re.match(r"^\s*(reaction|effort|deplacement)\s+(\w+)\s+(Max|Min)\s+(" + manuel.NOMBRE + r")\s*$", ligne)
        if m and objet is not None:
            courant = Extreme(surch, objet, m.group(2).upper(), m.group(3).upper(), m.group(4))
            extremes.append(courant)
            continue
        if courant is None:
            continue
        m = re.match(r"^\s*convoi\s*:\s*file\s+(\d+)\s+sens\s+(\d)\s+coefficient\s+(" + manuel.NOMBRE + ")", ligne)
        if m:
            courant.files.append([float(m.group(3)), int(m.group(2)), []])
            continue
        m = re.match(r"^\s*camion\s+\d+\s*:\s*x\s*=\s*" + manuel.NOMBRE + r"\s+essieux\s*:\s*(.*)$", ligne)
        if m and courant.files:
            courant.files[-1][2].append([float(x) for x in m.group(1).split()])
            continue
        m = re.match(r"^\s*modele de voie.*zone\s+(\d+)", ligne)
        if m:
            courant.voies.append([int(m.group(1)), None, 0.0])
            courant.autre = True
            continue
        m = re.search(r"y bord\s*=\s*(" + manuel.NOMBRE + r")(?:\s+coefficient\s+(" + manuel.NOMBRE + "))?", ligne)
        if m and courant.voies:
            # an LM3 vehicle beside its LM1's tandems: the vehicle is the one
            # listed with a factor (1), the tandems with their axle loads
            coef = float(m.group(2)) if m.group(2) else 1.0
            v = courant.voies[-1]
            if coef < 10.0 and (v[1] is None or coef < v[2]):
                v[1:] = [float(m.group(1)), coef]
            continue
        if re.search(r"charge repartie|voie chargee|densite", ligne):
            courant.autre = True
    return extremes


# The vehicles whose axles the tool replays: weights (front to rear, in the
# order POSITION lists the axles) and their contacts' lengths.
VEHICULES = {"CAMION": ([6.0, 12.0, 12.0], [0.20, 0.25, 0.25]), "VEH2": ([6.0, 12.0, 12.0], [0.20, 0.25, 0.25]),
             "VEH4": ([16.0, 16.0], [0.25, 0.25])}
# Widths of the LM3 special vehicles (4.5 m with 240 kN lines).
LARGEURS_LM3 = {**{f"VS{k}": 3.0 for k in range(1, 19)}, "VS10": 4.5, "VS13": 4.5, "VS16": 4.5, "VS17": 4.5}


def zones_du_tablier(etude: Etude) -> dict:
    """zone -> (lowest, highest ordinate) across the deck."""
    largeurs = []
    for c in etude.commandes:
        if c.nom != "TABLIER":
            continue
        dans = False
        for l in c.lignes:
            t = l.jetons
            for i, j in enumerate(t):
                if j.est("ZONES"):
                    dans = True
                if dans and j.est("LARG") and i >= 1 and i + 1 < len(t) and est_valeur(t[i - 1]):
                    z = int(valeur(t[i - 1], etude.variables_finales))
                    w = valeur(t[i + 1], etude.variables_finales)
                    largeurs = [x for x in largeurs if x[0] != z] + [(z, w)]
    largeurs.sort()
    W = sum(w for _, w in largeurs)
    zones = {}
    if etude.type == "PLAN":
        y = -W / 2
        for z, w in largeurs:
            zones[z] = (y, y + w)
            y += w
    else:
        y = W / 2
        for z, w in largeurs:
            zones[z] = (y - w, y)
            y -= w
    return zones


def cas_de_surcharge(etude: Etude) -> dict:
    """surch number -> (its vehicle word, the zones it loads, its weighting)."""
    cas = {}
    for c in etude.commandes:
        if c.nom != "SURCH":
            continue
        t = c.tete.jetons
        try:
            n = int(valeur(t[1], etude.variables_finales)) if len(t) > 1 and est_valeur(t[1]) else 1
        except Inconnue:
            continue
        vehicule, zones, ponderation, vs = None, [], 1.0, None
        for l in c.lignes:
            u = l.jetons
            for i, j in enumerate(u):
                if j.genre == "MOT" and j.mot in CONVOIS_EN_FILES | {"LM1", "LM2", "LM3", "LM4", "LMF3", "LMF3B",
                                                                     "REPARTIE", "REPARTIE2", "TROTTOIR"}:
                    vehicule = vehicule or j.mot
                if j.genre == "MOT" and j.mot in LARGEURS_LM3:
                    vs = j.mot
                if j.est("ZONE") and i + 1 < len(u):
                    try:
                        z, _ = lire_liste(u, i + 1, etude.variables_finales)
                        zones = z
                    except Inconnue:
                        pass
                if j.est("VALEUR") and i + 1 < len(u) and est_valeur(u[i + 1]):
                    ponderation = valeur(u[i + 1], etude.variables_finales)
        cas[n] = (vehicule, zones, ponderation, vs)
    return cas


class Rejeu(Transformation):
    """The case, then each replayed extreme as a load case of its axles."""
    garder = OBJETS

    def __init__(self, etude, charges: list, resultats: list):
        super().__init__(etude)
        self.charges, self.resultats = charges, resultats

    def ecrire(self):
        lignes = super().ecrire().splitlines()
        fin = next((i for i in range(len(lignes) - 1, -1, -1) if re.match(r"^\s*FINIR\b", lignes[i], re.I)),
                   len(lignes))
        ajout = ["FIN"]
        for n, lignes_charge in self.charges:
            ajout += [f"CHARG {n} 'chargement liste par POSITION'"] + lignes_charge
        ajout += ["FIN", "EXECUTER " + ", ".join(str(n) for n, _ in self.charges)] + self.resultats + ["FIN"]
        return "\n".join(lignes[:fin] + ajout + lignes[fin:]) + "\n"


def file_du_tablier(etude: Etude) -> list:
    """The deck's bars in order, each (bar, start along the deck, length,
    reversed)."""
    barres = []
    for c in etude.commandes:
        if c.nom == "TABLIER":
            for l in c.lignes:
                t = l.jetons
                for i, j in enumerate(t):
                    if j.est("BARRE") and i + 1 < len(t) and (est_valeur(t[i + 1]) or t[i + 1].est("TOUT")):
                        liste, _ = lire_liste(t, i + 1, etude.variables_finales)
                        barres = sorted(etude.barres) if liste == "TOUT" else liste
    sortie, s = [], 0.0
    for b in barres:
        L = etude.longueur(b)
        sortie.append((b, s, L))
        s += L
    return sortie


def charges_d_essieux(etude, file, axes, poids, contacts, facteur) -> list:
    """The lines of a load case: each axle's weight over its contact, on the
    deck's bars (cut at the deck's ends)."""
    lignes = []
    fin = file[-1][1] + file[-1][2] if file else 0.0
    for x, w, c in zip(axes, poids, contacts):
        a, b2 = max(0.0, x - c / 2), min(fin, x + c / 2)
        if b2 <= a:
            continue
        q = -w * facteur / c
        for barre, s0, L in file:
            lo, hi = max(a, s0), min(b2, s0 + L)
            if hi - lo > 1e-12:
                lignes.append(f"BARRE {barre} LINEAIRE ABSCISSE ABSOLU {nombre_texte(lo - s0)} {nombre_texte(hi - s0)} "
                              f"FY {nombre_texte(q)} {nombre_texte(q)}")
    return lignes


@relation
class ChargementRejoue(Relation):
    nom = "rejeu"
    titre = "Chargement liste par POSITION, rejoue"
    tolerance = ("EXECUTER SURCH POSITION : les memes extremes, au dernier chiffre liste ; chaque chargement "
                 "liste rejoue comme cas de charge donne l'extreme, a 1E-3 pres (les essieux sont listes au "
                 "millimetre) et au dernier chiffre liste ; un vehicule liste reste dans les zones que le cas charge")

    def controles(self, etude):
        if not etude.a("SURCH"):
            raise SansObjet("pas de surcharges mobiles")
        if etude.inconnues:
            raise SansObjet(f"geometrie inconnue avant le calcul : {etude.inconnues[0]}")

        def avec_position(l):
            g, _ = genre_execution(l)
            if g == "SURCH" and not any(j.est("POSITION") for j in l.jetons):
                return [l.changer(list(l.jetons) + [jeton_mot("POSITION")]).texte()]
            return [l.texte()]
        j = Jumeau("position", Executions(etude, avec_position).ecrire())
        c = Controle("POSITION", [j])
        c.rejeu = True
        return [c]


def juger_rejeu(etude: Etude, passe: Passage, lanceur, nom: str, fichiers: list) -> list:
    """The positions listed: in the zones the case loads; the convoys'
    axles replayed as load cases give the extremes."""
    details = []
    extremes = lire_positions(passe.listing)
    cas = cas_de_surcharge(etude)
    zones = zones_du_tablier(etude)
    for e in extremes:
        vehicule, zs, _, vs = cas.get(e.surch, (None, [], 1.0, None))
        if vehicule == "LM3" and vs in LARGEURS_LM3 and zs:
            for z, y, _ in e.voies:
                if y is None:
                    continue
                dedans = any(zones[k][0] - 1e-3 <= y and y + LARGEURS_LM3[vs] <= zones[k][1] + 1e-3
                             for k in (zones if zs == "TOUT" else zs) if k in zones)
                if not dedans:
                    o = f"{e.objet[0]} {e.objet[1][0]} X {e.objet[1][1]:g}" if e.objet[0] == "BARRE" else \
                        f"{e.objet[0]} {e.objet[1]}"
                    details.append(f"SURCH {e.surch} {o} {e.composante} {e.borne} : vehicule liste en y bord = {y:g}, "
                                   f"hors des zones {zs} du cas ({', '.join(f'{k} : {zones[k][0]:g} a {zones[k][1]:g}' for k in sorted(zones))})")
    # the replay of the convoys' axles, on a plane frame's deck
    file = file_du_tablier(etude) if etude.type == "PLAN" else []
    charges, resultats, attendus = [], [], []
    for e in extremes:
        vehicule, _, ponderation, _ = cas.get(e.surch, (None, [], 1.0, None))
        if not file or vehicule not in VEHICULES or e.autre or not e.files:
            continue
        poids, contacts = VEHICULES[vehicule]
        lignes = []
        for coef, sens, camions in e.files:
            for axes in camions:
                if len(axes) != len(poids):
                    lignes = None
                    break
                lignes += charges_d_essieux(etude, file, axes, poids, contacts, coef * ponderation)
            if lignes is None:
                break
        if not lignes:
            continue
        n = 9001 + len(charges)
        charges.append((n, lignes))
        if e.objet[0] == "APPUI":
            resultats.append(f"RESULTATS CHARG {n} APPUI {e.objet[1]}")
        else:
            resultats.append(f"RESULTATS CHARG {n} BARRE {e.objet[1][0]}")
        attendus.append((n, e))
        if len(charges) >= 12:
            break
    if charges:
        texte = Rejeu(etude, charges, resultats).ecrire()
        p = lanceur.lancer(texte, f"{nom}_rejeu", fichiers).result()
        for n, e in attendus:
            table = e.objet[0]
            cle = ("T", "CHARG", n, 0, table, e.objet[1], "", e.composante, 0)
            try:
                t = Index(p.valeurs)[cle]
            except KeyError:
                details.append(f"rejeu de SURCH {e.surch} {table} {e.objet[1]} {e.composante} {e.borne} : absent")
                continue
            v, w = texte_nombre(e.valeur), texte_nombre(t)
            # 1E-3 of the case's column: the influence lines are tables at
            # their step (the replay is exact), the axles listed to 1 mm
            echelle = max([abs(texte_nombre(x)) for k2, x in passe.valeurs.items() if k2[0] == "T" and
                           k2[1] == "SURCH" and k2[2] == e.surch and k2[4] == table and k2[7] == e.composante]
                          + [abs(v)])
            admis = 1e-3 * echelle + manuel.demi_chiffre(e.valeur) + manuel.demi_chiffre(t)
            if abs(v - w) > admis:
                o = f"BARRE {e.objet[1][0]} X {e.objet[1][1]:g}" if table == "BARRE" else f"APPUI {e.objet[1]}"
                details.append(f"SURCH {e.surch} {o} {e.composante} {e.borne} : extreme {e.valeur}, son chargement "
                               f"liste rejoue {t} (ecart {abs(v - w):.3g} > {admis:.3g})")
    return details


if __name__ == "__main__":
    sys.exit(main())
