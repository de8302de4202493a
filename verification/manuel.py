#!/usr/bin/env python3
"""The verification manual: small structures whose answers are known
independently, one data file a case, each with its references in its header.

    python3 verification/manuel.py [--qor PROGRAMME] [-j N] [CAS ...]
        runs every case (or those named) in a temporary folder, compares
        each value with its reference, prints one line a case and exits
        with 1 when a case fails (a case of en_attente.txt is reported
        "en attente" and does not fail);
    python3 verification/manuel.py --readme [--valeurs resultats.json]
        writes the tables of verification/README.md from the headers (the
        last values from a run's results, else those already there);
    python3 verification/manuel.py --verifier-readme
        checks the headers and that the README's tables are those the
        headers give (the column of last values aside).

The header of a case is made of REM lines starting with a field:

    REM @genre      statique
    REM @aspects    liberations, appuis-elastiques
    REM @source     equation des trois moments ...
    REM @soit       L = 20
    REM @valeur     CHARG 1 BARRE 1 X 20 MZ = 150*L**2/8 +- 0.01 %
    REM @refus      3013 'pas de masses'
    REM @sortie     1

README.md (beside this file) says what each field means.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import importlib.util
import json
import math
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

ICI = Path(__file__).resolve().parent
sys.path.insert(0, str(ICI))  # the cases' models import modeles.py
RACINE = ICI.parent
DOSSIER_CAS = ICI / "cas"
README = ICI / "README.md"
EN_ATTENTE = ICI / "en_attente.txt"
CELLULES_VIDES = ICI / "cellules_vides.txt"
CATALOGUE = RACINE / "src" / "Edition" / "QORERR_TEXTES.inc"

# Rows of the matrix: the kinds of analysis.
GENRES = [
    ("statique", "Statique (charges fixes)"),
    ("ressorts", "Ressorts non lineaires, fondations, soulevement"),
    ("phasage", "Phasage, fluage et retrait"),
    ("precontrainte", "Precontrainte"),
    ("surch-lm1", "Surcharges : LM1"),
    ("surch-lm2", "Surcharges : LM2"),
    ("surch-lm3", "Surcharges : LM3 (vehicules speciaux)"),
    ("surch-lm4", "Surcharges : foule LM4, trottoirs EN"),
    ("surch-fatigue", "Surcharges : fatigue LMF3"),
    ("surch-bc", "Surcharges : Bc (CAMION)"),
    ("surch-bt", "Surcharges : Bt (VEH4)"),
    ("surch-militaire", "Surcharges : Mc, Me (VEH5 a VEH8)"),
    ("surch-exceptionnel", "Surcharges : convois exceptionnels"),
    ("surch-al", "Surcharges : A(l), trottoirs (REPARTIE, TROTTOIR)"),
    ("surch-repartie", "Surcharges : charge repartie generalisee (REPARTIE2 n)"),
    ("surch-convoi", "Surcharges : convoi utilisateur (CONVOI)"),
    ("modes", "Modes propres"),
    ("flambement", "Flambement"),
    ("spectre", "Spectres de reponse"),
    ("histoire", "Histoires temporelles (accelerogrammes)"),
    ("dynamique", "Charges forcees et convois dynamiques"),
    ("feu", "Feu"),
]

# Columns of the matrix: the modelling features, each with the words that
# show it in a data file (a case that names a feature must use it).
ASPECTS = [
    ("plan", "portique plan", r"^\s*OPTIONS\s+PLAN\b"),
    ("grille", "grillage", r"^\s*OPTIONS\s+GRILLE\b"),
    ("espace", "ossature spatiale", r"^\s*OPTIONS\s+ESPACE\b"),
    ("liberations", "liberations d'extremite", r"^\s*ARTICULATION\b"),
    ("excentrements", "excentrements rigides", r"^\s*EXCENTREMENT\b"),
    ("variables", "sections variables", r"\bVARIABLE\s+(LINEAIRE|PARABOLIQUE)\b"),
    ("cisaillement", "aires de cisaillement", r"\bS[YZ]\s+[-+(.\d]"),
    ("appuis-elastiques", "appuis elastiques", r"\b(DIAGONALE|MATRICE)\b"),
    ("appuis-biais", "appuis biais", None),
    ("appuis-tournes", "appuis tournes", r"\bANGLE\b"),
    ("tassements", "tassements", r"^\s*APPUI\s+(\d|TOUT).*\bD[XYZ]\s+[-+(.\d]"),
    ("speciales", "barres speciales", r"\bSPECIALE\b"),
    ("masses", "masses des noeuds, inertie de rotation", r"^\s*NOEUD\b.*\b(DIAGONALE|MATRICE)\b"),
    ("temperature", "temperature et gradients", r"\bTEMPERATURE\b.*\b(UNIFORME|GRADY|GRADZ)\b"),
    ("materiaux", "plusieurs materiaux", None),
    ("activation", "barres activees par phase", r"\b(ACTIVER|DESACTIVER|ACTIVATION)\b"),
]
TYPES = {"PLAN": "plan", "GRILLE": "grille", "ESPACE": "espace"}

NOMBRE = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?"
FAMILLES = {
    "DU CHARGEMENT": "CHARG",
    "DE LA COMBINAISON": "COMB",
    "DE L'ENVELOPPE": "ENV",
    "DU PHASAGE": "PHASAGE",
    "DE LA PHASE": "PHASE",
    "DE L'ETAT": "ETAT",
    "CHARGE RESSORT NL": "RESSORT",
    "DE LA SURCHARGE": "SURCH",
    "CHARGE INCENDIE": "INCEN",
    "DU MODE PROPRE": "MODE",
    "DU MODE CRITIQUE": "FLAMB",
    "REPONSE SPECTRALE": "SPECT",
    "DE L HISTORIQUE": "HISTO",
}
ALIAS_COMPOSANTES = {"NX": "N"}


class ErreurEntete(Exception):
    pass


# ---------------------------------------------------------------- listing


def nombre(t: str) -> float:
    return float(t.replace("D", "E").replace("d", "e"))


def demi_chiffre(t: str) -> float:
    """Half a unit of the last digit printed: the listing's own rounding."""
    m = re.fullmatch(r"[-+]?(\d*)\.?(\d*)(?:[EeDd]([-+]?\d+))?", t)
    if not m:
        return 0.0
    decimales = len(m.group(2)) if "." in t else 0
    exposant = int(m.group(3)) if m.group(3) else 0
    return 0.5 * 10.0 ** (exposant - decimales)


def est_nombre(t: str) -> bool:
    return re.fullmatch(NOMBRE, t) is not None


@dataclass
class Bloc:
    famille: str
    numero: int
    lignes: list = field(default_factory=list)
    # table name (NOEUD, APPUI, BARRE) -> list of (key, {column: text}, "MIN"/"MAX"/"")
    tables: dict = field(default_factory=dict)
    # history rows: (object kind, number, abscissa or None, sollicitation) -> list of (time, {column: text})
    histoire: dict = field(default_factory=dict)


def lire_listing(texte: str) -> dict:
    """The results blocks of a listing by (family, number): each listing of
    a block, in order, its pages ("(suite)") joined."""
    blocs: dict = {}
    bloc = None
    colonnes = None
    table = None
    dernier = None
    objet_h = None
    sollicitation = ""
    entete_page = 0
    tete = re.compile(r"--- RESULTATS (.*?) :\s+(\d+) ---(.*)$")
    for ligne in texte.splitlines():
        m = tete.search(ligne)
        if m:
            genre = m.group(1).strip()
            famille = FAMILLES.get(genre, genre.upper().replace(" ", "_"))
            cle = (famille, int(m.group(2)))
            if "(suite)" in m.group(3) and cle in blocs:
                bloc = blocs[cle][-1]
            else:
                bloc = Bloc(famille, int(m.group(2)))
                blocs.setdefault(cle, []).append(bloc)
                colonnes = table = dernier = objet_h = None
                sollicitation = ""
            continue
        if bloc is None:
            continue
        if re.match(r"^ QOR\s+PROGRAMME QOR", ligne):
            entete_page = 3  # the page's title and units lines follow
            continue
        if entete_page:
            entete_page -= 1
            if ligne.startswith(" Valeurs dans les unites"):
                entete_page = 0
            continue
        bloc.lignes.append(ligne)
        mots = ligne.split()
        if not mots:
            continue
        ms = re.match(r"^\s*Sollicitation\s*:\s*(\S+)", ligne)
        if ms:
            sollicitation = ms.group(1)
            continue
        mo = re.match(r"^\s*(Noeud|Appui|Barre)\s*:\s*(\d+)\s*$", ligne)
        if mo:
            objet_h = (mo.group(1).upper(), int(mo.group(2)))
            continue
        premier = mots[0].upper()
        if premier in ("NOEUD", "APPUI", "BARRE", "CABLE", "TEMPS") and all(not est_nombre(x) for x in mots):
            table = premier
            colonnes = [x.upper() for x in mots]
            continue
        if colonnes is None:
            continue
        if table == "TEMPS":
            if objet_h is None or not all(est_nombre(x) for x in mots):
                continue
            valeurs = dict(zip(colonnes[1:], mots[1:]))
            x = nombre(valeurs["ABSCISSE"]) if "ABSCISSE" in valeurs else None
            cle = (objet_h[0], objet_h[1], x, sollicitation)
            bloc.histoire.setdefault(cle, []).append((nombre(mots[0]), valeurs))
            continue
        borne = ""
        if premier == "MAX" and dernier is not None:
            valeurs = [x for x in mots[1:]]
            if not all(est_nombre(x) for x in valeurs):
                continue
            noms = colonnes[1:]
            if table == "BARRE":
                noms = colonnes[2:]
            elif table in ("APPUI", "NOEUD") and len(noms) > len(valeurs):
                noms = noms[len(noms) - len(valeurs):]
            bloc.tables.setdefault(table, []).append((dernier, dict(zip(noms, valeurs)), "MAX"))
            continue
        if not re.fullmatch(r"\d+", mots[0]):
            continue
        reste = mots[1:]
        if "Min" in reste:
            i = reste.index("Min")
            reste = reste[:i] + reste[i + 1:]
            borne = "MIN"
        if not all(est_nombre(x) for x in reste):
            continue
        valeurs = dict(zip(colonnes[1:], reste))
        if table in ("BARRE", "CABLE"):
            # A bar's row by its abscissa, a cable's by its point's X.
            repere = "ABSCISSE" if table == "BARRE" else "X"
            if repere not in valeurs:
                continue
            cle = (int(mots[0]), nombre(valeurs[repere]))
        else:
            cle = int(mots[0])
        dernier = cle
        bloc.tables.setdefault(table, []).append((cle, valeurs, borne))
    return blocs


# ---------------------------------------------------------------- headers


@dataclass
class Valeur:
    texte: str  # the whole line after @valeur
    lieu: list  # tokens of the locator
    expression: str
    tolerance: float
    relative: bool
    tolerance_texte: str
    reference: float = math.nan

    @property
    def signe_libre(self) -> bool:
        return any(t.upper() == "ABS" for t in self.lieu[2:])


@dataclass
class Cas:
    nom: str
    chemin: Path
    titre: str = ""
    genre: str = ""
    aspects: list = field(default_factory=list)
    sources: list = field(default_factory=list)
    valeurs: list = field(default_factory=list)
    refus: list = field(default_factory=list)  # (number, excerpt)
    sortie: int = 0
    duree: float = 60.0


def decouper_valeur(texte: str) -> Valeur:
    if "=" not in texte:
        raise ErreurEntete(f"@valeur sans '=' : {texte}")
    gauche, droite = texte.split("=", 1)
    m = re.match(r"^(.*?)(?:±|\+-)\s*(" + NOMBRE + r")\s*(%?)\s*$", droite)
    if not m:
        raise ErreurEntete(f"@valeur sans tolerance (± t ou ± t %) : {texte}")
    tol = nombre(m.group(2))
    relative = m.group(3) == "%"
    try:
        lieu = shlex.split(gauche)
    except ValueError as e:
        raise ErreurEntete(f"@valeur mal formee ({e}) : {texte}")
    if not lieu:
        raise ErreurEntete(f"@valeur sans lieu : {texte}")
    return Valeur(texte.strip(), lieu, m.group(1).strip(), tol / 100 if relative else tol, relative,
                  m.group(2) + (" %" if relative else ""))


def lire_cas(chemin: Path) -> Cas:
    cas = Cas(chemin.stem, chemin)
    soit = {}
    texte = chemin.read_text(encoding="utf-8", errors="replace")
    for ligne in texte.splitlines():
        m = re.match(r"^\s*REM\s+@(\w+)\s*(.*?)\s*$", ligne, re.IGNORECASE)
        if not m:
            continue
        cle, val = m.group(1).lower(), m.group(2)
        if cle == "titre":
            cas.titre = val
        elif cle == "genre":
            cas.genre = val
        elif cle == "aspects":
            cas.aspects = [a.strip() for a in val.split(",") if a.strip()]
        elif cle == "source":
            cas.sources.append(val)
        elif cle == "soit":
            ms = re.match(r"^([A-Za-z_]\w*)\s*=\s*(.+)$", val)
            if not ms:
                raise ErreurEntete(f"{cas.nom} : @soit nom = expression : {val}")
            soit[ms.group(1)] = ms.group(2)
        elif cle == "valeur":
            cas.valeurs.append(decouper_valeur(val))
        elif cle == "refus":
            mr = re.match(r"^(\d+(?:\.\d+)?)\s+'(.+)'$", val)
            if not mr:
                raise ErreurEntete(f"{cas.nom} : @refus numero 'extrait du message' : {val}")
            cas.refus.append((mr.group(1), mr.group(2)))
        elif cle == "sortie":
            cas.sortie = int(val)
        elif cle == "duree":
            cas.duree = float(val)
        else:
            raise ErreurEntete(f"{cas.nom} : champ inconnu @{cle}")
    if not cas.titre:
        # The first comment line that is not a field or a rule.
        for ligne in texte.splitlines():
            m = re.match(r"^\s*REM\s+([^@=\s].*?)\s*$", ligne)
            if m and not re.fullmatch(r"[-=*]+", m.group(1)):
                cas.titre = m.group(1)
                break
    # The structure type is the OPTIONS line's.
    types = set()
    for ligne in texte.splitlines():
        mt = re.match(r"^\s*OPTIONS\s+(PLAN|GRILLE|ESPACE)\b", ligne, re.IGNORECASE)
        if mt:
            types.add(TYPES[mt.group(1).upper()])
    for t in sorted(types):
        if t not in cas.aspects:
            cas.aspects.insert(0, t)
    # References: the companion module's values, then the header's expressions.
    noms = dict(MATHS)
    module = chemin.with_suffix(".py")
    if module.exists():
        spec = importlib.util.spec_from_file_location(f"reference_{cas.nom}", module)
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        noms.update(mod.references())
    for nom, expr in soit.items():
        noms[nom] = evaluer(expr, noms, cas.nom)
    for v in cas.valeurs:
        v.reference = evaluer(v.expression, noms, cas.nom)
    return cas


MATHS = {k: getattr(math, k) for k in ("sqrt", "pi", "sin", "cos", "tan", "atan", "asin", "acos", "exp", "log",
                                       "log10", "cosh", "sinh", "tanh", "atan2", "hypot", "e")}
MATHS["abs"] = abs
MATHS["min"] = min
MATHS["max"] = max


def evaluer(expr: str, noms: dict, cas: str) -> float:
    try:
        return float(eval(expr, {"__builtins__": {}}, noms))
    except Exception as e:  # noqa: BLE001 - a header in fault is said with its case
        raise ErreurEntete(f"{cas} : reference '{expr}' : {e}")


def verifier_entete(cas: Cas, en_attente: dict) -> list:
    fautes = []
    genres = {g for g, _ in GENRES}
    aspects = {a: motif for a, _, motif in ASPECTS}
    if cas.genre not in genres:
        fautes.append(f"genre inconnu '{cas.genre}' (genres : {', '.join(sorted(genres))})")
    texte = cas.chemin.read_text(encoding="utf-8", errors="replace")
    donnees = "\n".join(l for l in texte.splitlines() if not re.match(r"^\s*REM\b", l, re.IGNORECASE))
    for a in cas.aspects:
        if a not in aspects:
            fautes.append(f"aspect inconnu '{a}'")
            continue
        motif = aspects[a]
        if motif and not re.search(motif, donnees, re.IGNORECASE | re.MULTILINE):
            fautes.append(f"aspect '{a}' sans les mots qui le donnent ({motif})")
    if "materiaux" in cas.aspects and len(re.findall(r"^\s*MATERIAU\s+\d", donnees, re.I | re.M)) < 2:
        fautes.append("aspect 'materiaux' avec moins de deux MATERIAU")
    if not cas.sources:
        fautes.append("pas de @source")
    if not cas.valeurs and not cas.refus:
        fautes.append("ni @valeur ni @refus")
    for v in cas.valeurs:
        if math.isnan(v.reference):
            fautes.append(f"reference non calculee : {v.texte}")
        if v.tolerance <= 0:
            fautes.append(f"tolerance nulle : {v.texte}")
    catalogue = lire_catalogue()
    for num, extrait in cas.refus:
        textes = catalogue.get(num.split(".")[0], [])
        if not any(dans_le_message(extrait, t) for t in textes):
            fautes.append(f"@refus {num} : '{extrait}' n'est pas un texte du message {num}")
    return fautes


def dans_le_message(extrait: str, texte: str) -> bool:
    """Whether an excerpt can be a piece of a message of the table, each
    field of the text ({S10}, {P10}...) standing for any characters; the
    excerpt starts and ends on the text's own characters (not inside a
    field, which any words would fit)."""
    jetons = []
    for morceau in re.split(r"(\{[^}]*\})", texte):
        if morceau.startswith("{") and morceau.endswith("}"):
            jetons.append(None)
        else:
            jetons.extend(morceau)
    if not extrait:
        return False
    # States: (next token, whether the last character was the text's own).
    etats = {(j + 1, True) for j, t in enumerate(jetons) if t == extrait[0]}
    for c in extrait[1:]:
        suivants = set()
        for j0, _ in etats:
            a_voir, vus = [j0], set()
            while a_voir:  # a field may also end without a character
                j = a_voir.pop()
                if j in vus:
                    continue
                vus.add(j)
                if j < len(jetons) and jetons[j] is None:
                    a_voir.append(j + 1)
            for j in vus:
                if j < len(jetons):
                    if jetons[j] is None:
                        suivants.add((j, False))
                    elif jetons[j] == c:
                        suivants.add((j + 1, True))
        etats = suivants
        if not etats:
            return False
    return any(propre for _, propre in etats)


_CATALOGUE = None


def lire_catalogue() -> dict:
    """Message texts by family number, from the program's message table."""
    global _CATALOGUE
    if _CATALOGUE is None:
        _CATALOGUE = {}
        if CATALOGUE.exists():
            for m in re.finditer(r"\b[A-Z]+\((\d+),[^\"\n]*\"((?:[^\"\\]|\\.)*)\"", CATALOGUE.read_text(errors="replace")):
                _CATALOGUE.setdefault(m.group(1), []).append(m.group(2))
    return _CATALOGUE


def lire_en_attente() -> dict:
    attente = {}
    if EN_ATTENTE.exists():
        for ligne in EN_ATTENTE.read_text(encoding="utf-8").splitlines():
            if not ligne.strip() or ligne.lstrip().startswith("#"):
                continue
            nom, _, raison = ligne.partition(":")
            attente[nom.strip()] = raison.strip()
    return attente


def lire_cellules_vides() -> list:
    vides = []
    if CELLULES_VIDES.exists():
        for ligne in CELLULES_VIDES.read_text(encoding="utf-8").splitlines():
            if not ligne.strip() or ligne.lstrip().startswith("#"):
                continue
            parties = [p.strip() for p in ligne.split("|")]
            if len(parties) != 3:
                raise ErreurEntete(f"cellules_vides.txt : genre | aspect | raison : {ligne}")
            vides.append(tuple(parties))
    return vides


def tous_les_cas(noms=None) -> list:
    return [lire_cas(p) for p in sorted(DOSSIER_CAS.glob("*.qor")) if noms is None or p.stem in noms]


# ---------------------------------------------------------------- runs


def trouver(blocs: dict, lieu: list, cas: str):
    """The text of the value a locator names, or raise with the reason."""
    t = [x.upper() for x in lieu]
    if t[0] == "TEXTE":
        raise AssertionError("TEXTE se lit sur tout le listing")
    famille = t[0]
    if len(t) < 2 or not re.fullmatch(r"\d+", t[1]):
        raise ErreurEntete(f"{cas} : lieu sans numero de cas : {' '.join(lieu)}")
    cle = (famille, int(t[1]))
    if cle not in blocs:
        raise LookupError(f"pas de resultats {famille} {t[1]} dans le listing")
    reste = lieu[2:]
    # LISTE k: the k-th listing of the block; by default the last listing
    # that holds the value.
    if len(t) > 3 and t[2] == "LISTE":
        rang = int(t[3])
        if not 1 <= rang <= len(blocs[cle]):
            raise LookupError(f"resultats {famille} {t[1]} listes {len(blocs[cle])} fois, pas {rang}")
        return trouver_dans(blocs[cle][rang - 1], famille, t, lieu[4:], cas)
    erreur = None
    for bloc in reversed(blocs[cle]):
        try:
            return trouver_dans(bloc, famille, t, reste, cas)
        except LookupError as e:
            erreur = erreur or e
    raise erreur


def trouver_dans(bloc, famille, t, reste, cas):
    if len(reste) == 1 and not reste[0].upper() in ("NOEUD", "APPUI", "BARRE", "CABLE"):
        # A label of the block: the first number after it.
        etiquette = reste[0]
        for l in bloc.lignes:
            i = l.find(etiquette)
            if i >= 0:
                m = re.search(NOMBRE, l[i + len(etiquette):])
                if m:
                    return m.group(0)
        raise LookupError(f"'{etiquette}' absent des resultats {famille} {t[1]}")
    r = [x.upper() for x in reste]
    objet = r[0]
    if objet not in ("NOEUD", "APPUI", "BARRE", "CABLE") or len(r) < 3:
        raise ErreurEntete(f"{cas} : lieu mal forme : {' '.join(reste)}")
    num = int(r[1])
    i = 2
    x = None
    if objet in ("BARRE", "CABLE"):
        if r[2] != "X" or len(r) < 5:
            raise ErreurEntete(f"{cas} : {objet} n X abscisse composante : {' '.join(reste)}")
        x = float(r[3])
        i = 4
    comp = ALIAS_COMPOSANTES.get(r[i], r[i])
    mods = r[i + 1:]
    if famille == "HISTO":
        return trouver_histoire(bloc, objet, num, x, comp, mods)
    borne = ""
    if mods and mods[0] in ("MIN", "MAX"):
        borne = mods[0]
    lignes = bloc.tables.get(objet, [])
    for k, valeurs, b in reversed(lignes):
        if objet in ("BARRE", "CABLE"):
            if k[0] != num or abs(k[1] - x) > 1e-3:
                continue
        elif k != num:
            continue
        if borne and b != borne:
            continue
        if comp not in valeurs:
            raise LookupError(f"composante {comp} absente de la table {objet} ({', '.join(valeurs)})")
        return valeurs[comp]
    ou = f"{objet} {num}" + (f" X {x}" if x is not None else "") + (f" {borne}" if borne else "")
    raise LookupError(f"{ou} absent des resultats {famille} {t[1]}")


def trouver_histoire(bloc: Bloc, objet: str, num: int, x, comp: str, mods: list):
    """A value of a history: at a time (TEMPS t), or the extreme over the
    steps (MAX, MIN, MAXABS); the sollicitation by SOLL s (the first listed
    by default)."""
    soll = None
    temps = None
    mode = None
    j = 0
    while j < len(mods):
        if mods[j] == "TEMPS":
            temps = float(mods[j + 1])
            j += 2
        elif mods[j] == "SOLL":
            soll = mods[j + 1]
            j += 2
        elif mods[j] in ("MAX", "MIN", "MAXABS"):
            mode = mods[j]
            j += 1
        else:
            raise ErreurEntete(f"modificateur inconnu {mods[j]}")
    cles = [k for k in bloc.histoire if k[0] == objet and k[1] == num
            and (x is None or (k[2] is not None and abs(k[2] - x) < 1e-3))
            and (soll is None or k[3].upper() == soll)]
    if not cles:
        raise LookupError(f"{objet} {num} absent de l'histoire {bloc.numero}")
    pas = bloc.histoire[cles[0]]
    if temps is not None:
        for tps, v in pas:
            if abs(tps - temps) <= 1e-9 + 1e-6 * abs(temps):
                return v[comp]
        raise LookupError(f"temps {temps} absent de l'histoire {bloc.numero}")
    if mode is None:
        raise ErreurEntete("une valeur d'histoire demande TEMPS t, MAX, MIN ou MAXABS")
    vals = [v[comp] for _, v in pas]
    if mode == "MAX":
        return max(vals, key=nombre)
    if mode == "MIN":
        return min(vals, key=nombre)
    return max(vals, key=lambda s: abs(nombre(s)))


@dataclass
class Resultat:
    cas: str
    statut: str  # "ok", "ECHEC", "attente", "erreur"
    duree: float
    details: list  # one line a value: text
    valeurs: list  # per @valeur: value found (float or None)


def lancer_cas(cas: Cas, qor: Path) -> Resultat:
    debut = time.monotonic()
    details = []
    valeurs = []
    ok = True
    with tempfile.TemporaryDirectory(prefix=f"verif_{cas.nom}_") as dossier:
        d = Path(dossier)
        shutil.copy(cas.chemin, d / cas.chemin.name)
        for f in cas.chemin.parent.glob(cas.nom + ".*"):
            if f.suffix not in (".qor", ".py"):
                shutil.copy(f, d / f.name)
        try:
            p = subprocess.run([str(qor), cas.chemin.name], cwd=d, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=cas.duree)
            console = p.stdout.decode("utf-8", "replace")
            code = p.returncode
        except subprocess.TimeoutExpired:
            return Resultat(cas.nom, "ECHEC", time.monotonic() - debut,
                            [f"plus de {cas.duree:.0f} s"], [None] * len(cas.valeurs))
        listing = "\n".join(f.read_text(encoding="utf-8", errors="replace") for f in sorted(d.glob("*.lis")))
        erreurs = "\n".join(f.read_text(encoding="utf-8", errors="replace") for f in sorted(d.glob("*.err")))
    if not listing:
        listing = console
    if code != cas.sortie:
        ok = False
        details.append(f"code de sortie {code}, attendu {cas.sortie}")
    blocs = lire_listing(listing)
    for v in cas.valeurs:
        try:
            # A difference of two places: "lieu - lieu" (the increment of a
            # phase, the gap between two cases).
            termes, courant = [], []
            for t in v.lieu:
                if t == "-":
                    termes.append(courant)
                    courant = []
                else:
                    courant.append(t)
            termes.append(courant)
            if len(termes) > 2 or not all(termes):
                raise ErreurEntete(f"{cas.nom} : une difference a deux lieux : {' '.join(v.lieu)}")
            textes = []
            for lieu in termes:
                if lieu[0].upper() == "TEXTE":
                    m = re.search(lieu[1], listing, re.MULTILINE)
                    if not m:
                        raise LookupError(f"motif absent du listing : {lieu[1]}")
                    textes.append(m.group(1))
                else:
                    textes.append(trouver(blocs, [t for t in lieu if t.upper() != "ABS"], cas.nom))
        except (LookupError, KeyError) as e:
            ok = False
            valeurs.append(None)
            details.append(f"{' '.join(v.lieu)} : {e}")
            continue
        x = nombre(textes[0]) - (nombre(textes[1]) if len(textes) > 1 else 0.0)
        texte = " - ".join(textes)
        valeurs.append(x)
        tol = v.tolerance * abs(v.reference) if v.relative else v.tolerance
        # ABS: a value whose sign is arbitrary (a mode's shape).
        ecart = abs(abs(x) - abs(v.reference)) if v.signe_libre else abs(x - v.reference)
        admis = tol + sum(demi_chiffre(t) for t in textes)
        bon = ecart <= admis
        ok = ok and bon
        details.append(f"{' '.join(v.lieu)} = {texte} ; reference {v.reference:.6g} ; ecart {ecart:.3g}"
                       f" {'<=' if bon else '>'} {admis:.3g}")
    tout = console + "\n" + erreurs
    plat = re.sub(r"\s+", " ", tout)
    for num, extrait in cas.refus:
        if re.sub(r"\s+", " ", extrait) in plat:
            details.append(f"refus {num} : '{extrait}' dit")
        else:
            ok = False
            details.append(f"refus {num} : '{extrait}' absent de la console et du fichier erreur")
    return Resultat(cas.nom, "ok" if ok else "ECHEC", time.monotonic() - debut, details, valeurs)


def lancer(args) -> int:
    qor = Path(args.qor).resolve()
    if not qor.exists():
        print(f"programme absent : {qor}", file=sys.stderr)
        return 2
    noms = {Path(c).stem for c in args.cas} if args.cas else None
    tous = tous_les_cas(noms)
    if args.cas:
        if len(tous) != len(noms):
            print(f"cas inconnus : {sorted(noms - {c.nom for c in tous})}", file=sys.stderr)
            return 2
    attente = lire_en_attente()
    fautes = {c.nom: verifier_entete(c, attente) for c in tous}
    debut = time.monotonic()
    resultats = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as pool:
        futurs = {pool.submit(lancer_cas, c, qor): c for c in tous}
        for f in concurrent.futures.as_completed(futurs):
            resultats.append(f.result())
    resultats.sort(key=lambda r: r.cas)
    echecs = 0
    for r in resultats:
        if fautes[r.cas]:
            r.statut = "ECHEC"
            r.details = [f"en-tete : {x}" for x in fautes[r.cas]] + r.details
        if r.cas in attente:
            if r.statut == "ok":
                etat = f"ok (en attente a retirer : {attente[r.cas]})"
            else:
                etat = f"en attente : {attente[r.cas]}"
                r.statut = "attente"
        else:
            etat = r.statut
            if r.statut != "ok":
                echecs += 1
        print(f"{r.cas:<44} {etat:<10} {r.duree:6.2f} s")
        if r.statut != "ok" or args.detail:
            for d in r.details:
                print(f"    {d}")
    for nom in sorted(set(attente) - {p.stem for p in DOSSIER_CAS.glob("*.qor")}):
        print(f"en_attente.txt : cas inconnu {nom}")
        echecs += 1
    print(f"{len(resultats)} cas, {echecs} en echec, "
          f"{sum(1 for r in resultats if r.statut == 'attente')} en attente, {time.monotonic() - debut:.2f} s")
    if args.resultats:
        Path(args.resultats).write_text(json.dumps(
            {r.cas: {"statut": r.statut, "valeurs": r.valeurs} for r in resultats}, indent=1) + "\n")
    return 1 if echecs else 0


# ---------------------------------------------------------------- README

DEBUT_TABLE, FIN_TABLE = "<!-- debut des cas (manuel.py --readme) -->", "<!-- fin des cas -->"
DEBUT_MATRICE, FIN_MATRICE = "<!-- debut de la matrice (manuel.py --readme) -->", "<!-- fin de la matrice -->"


def format_ref(x: float) -> str:
    return f"{x:.6g}"


def derniers_du_readme() -> dict:
    """Last values already in the README, by (case, value line)."""
    derniers = {}
    if not README.exists():
        return derniers
    texte = README.read_text(encoding="utf-8")
    if DEBUT_TABLE not in texte:
        return derniers
    table = texte.split(DEBUT_TABLE, 1)[1].split(FIN_TABLE, 1)[0]
    for ligne in table.splitlines():
        cellules = [c.strip() for c in ligne.strip().strip("|").split("|")]
        if len(cellules) == 7 and cellules[2].startswith("["):
            nom = re.match(r"\[([^\]]+)\]", cellules[2]).group(1)
            derniers[(nom, cellules[3])] = cellules[6]
    return derniers


def echapper(t: str) -> str:
    return t.replace("|", "\\|")


def tables_readme(tous: list, derniers: dict) -> tuple:
    noms_genres = dict((g, n) for g, n in GENRES)
    lignes = ["| Kind | Features | Case | Value checked | Reference | Tolerance | Last value |",
              "|---|---|---|---|---|---|---|"]
    ordre = {g: i for i, (g, _) in enumerate(GENRES)}
    for c in sorted(tous, key=lambda c: (ordre.get(c.genre, 99), c.nom)):
        lien = f"[{c.nom}](cas/{c.chemin.name})"
        entrees = [(f"`{echapper(' '.join(v.lieu))}`", f"`{echapper(v.expression)}` = {format_ref(v.reference)}",
                    v.tolerance_texte) for v in c.valeurs]
        entrees += [(f"refusal, message {n}", f"'{echapper(e)}'", "text") for n, e in c.refus]
        for lieu, ref, tol in entrees:
            dernier = derniers.get((c.nom, lieu), "")
            lignes.append(f"| {c.genre} | {', '.join(c.aspects)} | {lien} | {lieu} | {ref} | {tol} | {dernier} |")
    table = "\n".join(lignes)

    vides = {(g, a): r for g, a, r in lire_cellules_vides()}
    remplies = {}
    for c in tous:
        for a in c.aspects:
            remplies.setdefault((c.genre, a), []).append(c.nom)
    m = ["| Kind \\ feature | " + " | ".join(a for a, _, _ in ASPECTS) + " |",
         "|---|" + "---|" * len(ASPECTS)]
    renvois = []
    a_faire = []
    for g, nom in GENRES:
        cellules = []
        for a, _, _ in ASPECTS:
            if (g, a) in remplies:
                cellules.append(" ".join(sorted(remplies[(g, a)])))
            elif (g, a) in vides:
                renvois.append((g, a, vides[(g, a)]))
                cellules.append(f"empty ({len(renvois)})")
            else:
                a_faire.append((g, a))
                cellules.append("to do")
        m.append(f"| {g} | " + " | ".join(cellules) + " |")
    m.append("")
    m.append("Empty cells, and why (`cellules_vides.txt`):")
    m.append("")
    for i, (g, a, r) in enumerate(renvois):
        m.append(f"{i + 1}. {g} x {a} : {r}")
    if not renvois:
        m.append("(none)")
    m.append("")
    m.append(f"Cells still to fill: {len(a_faire)}.")
    matrice = "\n".join(m)
    return table, matrice


def remplacer(texte: str, debut: str, fin: str, contenu: str) -> str:
    if debut not in texte or fin not in texte:
        raise ErreurEntete(f"README.md sans les marques {debut} ... {fin}")
    avant, reste = texte.split(debut, 1)
    _, apres = reste.split(fin, 1)
    return avant + debut + "\n" + contenu + "\n" + fin + apres


def readme_attendu(derniers: dict) -> str:
    tous = tous_les_cas()
    table, matrice = tables_readme(tous, derniers)
    texte = README.read_text(encoding="utf-8")
    texte = remplacer(texte, DEBUT_TABLE, FIN_TABLE, table)
    return remplacer(texte, DEBUT_MATRICE, FIN_MATRICE, matrice)


def ecrire_readme(args) -> int:
    derniers = derniers_du_readme()
    if args.valeurs:
        donnees = json.loads(Path(args.valeurs).read_text())
        for c in tous_les_cas():
            r = donnees.get(c.nom)
            if not r:
                continue
            for v, x in zip(c.valeurs, r["valeurs"]):
                lieu = f"`{echapper(' '.join(v.lieu))}`"
                derniers[(c.nom, lieu)] = "absente" if x is None else f"{x:.6g}"
            for n, e in c.refus:
                derniers[(c.nom, f"refusal, message {n}")] = "said" if r["statut"] == "ok" else "not said"
    README.write_text(readme_attendu(derniers), encoding="utf-8")
    return 0


def verifier_readme(_args) -> int:
    fautes = []
    attente = lire_en_attente()
    tous = tous_les_cas()
    noms = {c.nom for c in tous}
    for c in tous:
        fautes += [f"{c.nom} : {f}" for f in verifier_entete(c, attente)]
    for nom in attente:
        if nom not in noms:
            fautes.append(f"en_attente.txt : cas inconnu {nom}")
    genres = {g for g, _ in GENRES}
    aspects = {a for a, _, _ in ASPECTS}
    for g, a, r in lire_cellules_vides():
        if g not in genres or a not in aspects:
            fautes.append(f"cellules_vides.txt : {g} x {a} n'est pas une cellule")
        elif any(c.genre == g and a in c.aspects for c in tous):
            fautes.append(f"cellules_vides.txt : {g} x {a} a un cas")
        if not r:
            fautes.append(f"cellules_vides.txt : {g} x {a} sans raison")
    if README.read_text(encoding="utf-8") != readme_attendu(derniers_du_readme()):
        fautes.append("README.md n'est pas a jour : python3 verification/manuel.py --readme")
    for f in fautes:
        print(f)
    return 1 if fautes else 0


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("cas", nargs="*", help="cas a lancer (tous par defaut)")
    ap.add_argument("--qor", default=str(RACINE / "build" / "release" / "bin" / "qor"))
    ap.add_argument("-j", type=int, default=max(1, min(8, len(os.sched_getaffinity(0)))))
    ap.add_argument("--detail", action="store_true", help="chaque valeur de chaque cas")
    ap.add_argument("--resultats", help="ecrire les valeurs trouvees (json)")
    ap.add_argument("--readme", action="store_true")
    ap.add_argument("--valeurs", help="avec --readme : les valeurs d'un --resultats")
    ap.add_argument("--verifier-readme", action="store_true")
    args = ap.parse_args()
    try:
        if args.readme:
            return ecrire_readme(args)
        if args.verifier_readme:
            return verifier_readme(args)
        return lancer(args)
    except ErreurEntete as e:
        print(f"en-tete : {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
