#!/usr/bin/env python3
"""The grammar assembler: writes the grammar tables of the command decoders from
their sources, one notation for every table.

Each folder that decodes commands with grammar tables keeps one source,
src/<Dossier>/grammaires.txt, which names the module it generates and holds
its grammars, written with labels, named cases, keyword names and mnemonics
instead of positions and raw codes. The assembler writes src/<Dossier>/<module>.hpp
and .cpp: for each grammar its sequence starts PT_<NOM> and codes TAB_<NOM>
(16-bit arrays, as the grammar interpreter reads them), its cases
(<NOM>_CAS_<cas>), the positions of its labels (<NOM>_POS_<etiquette>) and its
named slots (<NOM>_ICLE_<nom>, <NOM>_X_<nom>) as named constants, and an accessor GRAM_<NOM>() returning the working grammar
(MDL_GRAMMAIRES_MOD::Grammaire).

    python3 tools/grammaires/assembler.py [SOURCE ...]             write the modules
    python3 tools/grammaires/assembler.py --verifier [SOURCE ...]  check that the
                                     committed modules are what the sources give
Without SOURCE: every src/*/grammaires.txt.

Source (whitespace-separated tokens; '#' starts a comment; '[', '|' and ']'
stand alone):
  module NOM_MOD            the generated module (namespace and file names)
  dossier Dossier           its folder under src/
  grammaire NOM             starts a grammar
    longueur N              the table has exactly N codes (the last sequence
                            padded with 0 before its closing error)
    zeros N                 N codes 0 after the last sequence, outside it
  cas NOM valeur            a case of the grammar
  entier NOM s [n]          names the integer slot TVD_ICLE(s) (a run of n slots
                            from s) for the handlers: <GRAMMAIRE>_ICLE_NOM = s
  reel NOM s [n]            names the real slot TVD_X(s) (a run of n): <GRAMMAIRE>_X_NOM
                            A slot name may stand for its number in ICLE, X and
                            NOMBRE (an entier name in ICLE, a reel name in the others);
                            a name is declared once per kind in a grammar, before
                            its use, and its slots lie in the decoder's tables.
  sequence CAS [en P]       starts a sequence (an error zone) whose syntax
                            errors give case CAS: the assembler closes it with
                            ERREUR CAS. 'sequence -': a sequence not closed.
                            'en P': it starts at position P (the sequence
                            before is padded with 0 before its closing)
  ETIQUETTE:                the position of the next code
Steps (the codes of src/Decode/DEC_GRAMMAIRE_MOD.hpp, tools/grammaires/codes.py):
  MOT_XXX                   the keyword XXX must come (a constant of
                            src/Base/QOR_MOTS_CLES.hpp)
  ICLE s v                  -1 s v    TVD_ICLE(s) := v
  X s n                     -2 s n    up to n numbers into TVD_X(s) ...
  LISTE  TEXTE  TITRE       -3  -4  -5
  VA @ETIQUETTE             -6 p      go on at the label
  REARMER [d]               -7 [d]    re-arm the once-only marks of the choice
                                      that follows (column d, or all)
  LIRE                      -8 0 1    read the next token, leave it pending
  CAS NOM                   -9 c      end with case NOM
  LIGNE                     -11       continuation prompt
  RENDRE                    -13       give the current token back
  DECALER a b               -14 a b   slot offset for the -1 and -2 that follow
  ERREUR NOM                -15 c     syntax error (NOM: the sequence's case)
  RIEN                      0
  RENDRE*n, RIEN*n ...      a step of one code, n times
  [ garde [UNE] [MSG k f] : pas ... | garde ... : pas ... ]
                            a choice (-8 n m), its alternatives laid end to
                            end, padded with 0 to one width. garde: a keyword
                            MOT_XXX, MOT (any keyword), NB (a number), OBJ (a
                            number or a list), TXT (a text), FDL (the end of
                            the line), SEP (a comma). UNE: a once-only alternative; MSG k f:
                            raise message flag f when TDM_ITDIM(k) = 0 (a
                            keyword guard only; the flag is the alternative's
                            last code). Every alternative ends with VA, CAS or
                            ERREUR: the interpreter would run on into the next
                            one.
  NOMBRE s                  one number, required, into TVD_X(s):
                            [ NB : X s 1 VA @after ] ERREUR <the sequence's case>
  OBJETS @suite [D] CAS c | ERREUR c
                            the objects of an instruction: a list, or MOT_TOUT
                            (ICLE 1 1), then VA @suite; an empty line before
                            them is passed over (with D it also sets
                            ICLE 17 2); anything else ends with the step given.
Operands: a number; a slot name (for a slot); Mk (TDM_ITDIM(k), written -k) and, for a slot, Mk+d or
Mk-d (written -k d); MOT_XXX (a keyword code as a value).
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codes as C  # noqa: E402
import sorties as S  # noqa: E402

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
MOTS = os.path.join(RACINE, 'src', 'Base', 'QOR_MOTS_CLES.hpp')
DECODEUR = os.path.join(RACINE, 'src', 'Decode', 'DEC_MOD.hpp')
OUTIL = 'tools/grammaires/assembler.py'

# Steps of one code, by mnemonic.
SIMPLES = {'LISTE': C.LISTE, 'TEXTE': C.TEXTE, 'TITRE': C.TITRE, 'LIGNE': C.LIGNE, 'RENDRE': C.RENDRE,
           'RIEN': C.RIEN}


class Erreur(Exception):
    pass


def lire_mots():
    mots = {}
    with open(MOTS, encoding='utf-8') as f:
        for m in re.finditer(r'^\s*(MOT_\w+) = (\d+),', f.read(), re.M):
            mots[m.group(1)] = int(m.group(2))
    return mots


def lire_bornes():
    """{'ICLE': size of TVD_ICLE, 'X': size of TVD_X}, as the decoder declares them."""
    with open(DECODEUR, encoding='utf-8') as f:
        texte = f.read()
    return {k: int(re.search(rf'\bDEC_NB_{k}\s*=\s*(\d+)', texte).group(1)) for k in ('ICLE', 'X')}


def jetons(texte):
    """(line, token) of a source; brackets and bars stand alone."""
    out = []
    for num, ligne in enumerate(texte.splitlines(), 1):
        ligne = ligne.split('#', 1)[0]
        for j in re.findall(r'\[|\]|\||[^\s\[\]|]+', ligne):
            out.append((num, j))
    return out


# ---- the parts of a grammar ---------------------------------------------------------------------
# A sequence's items: an int (a code), ('@', label, line) (the position of a
# label), ('$', case, line) (the value of a case), ('etiquette', name, line),
# ('choix', alternatives, line) with each alternative
# {'garde': [codes], 'drapeau': f or None, 'pas': [items], 'ligne': n}.

class Grammaire:
    def __init__(self, nom, ligne):
        self.nom = nom
        self.ligne = ligne
        self.cas = {}
        self.sequences = []   # {'cas': name or None, 'en': P or None, 'items': [...], 'ligne': n}
        self.longueur = None
        self.zeros = 0
        self.etiquettes = {}  # label -> position
        self.slots = {}       # (kind 'ICLE' or 'X', slot name) -> (first slot, count), in source order
        self.internes = 0     # labels made by the macros

    def valeur_cas(self, nom, ligne):
        if nom not in self.cas:
            raise Erreur(f'ligne {ligne}: {self.nom}: cas inconnu {nom}')
        return self.cas[nom]

    def etiquette_interne(self, racine):
        self.internes += 1
        return f'_{racine}{self.internes}'


class Lecteur:
    """Reads a source into its module, folder and grammars."""

    def __init__(self, texte, mots, source, bornes=None):
        self.j = jetons(texte)
        self.i = 0
        self.mots = mots
        self.bornes = bornes or lire_bornes()
        self.g = None
        self.source = source
        self.module = self.dossier = None
        self.grammaires = []

    # ---- tokens ----
    def voir(self, k=0):
        return self.j[self.i + k][1] if self.i + k < len(self.j) else None

    def suivant(self, quoi='un jeton'):
        if self.i >= len(self.j):
            raise Erreur(f'fin du source : {quoi} attendu')
        ligne, t = self.j[self.i]
        self.i += 1
        return ligne, t

    def entier(self, quoi):
        ligne, t = self.suivant(quoi)
        if not re.fullmatch(r'-?\d+', t):
            raise Erreur(f'ligne {ligne}: {quoi} attendu, lu {t!r}')
        return int(t)

    def mot(self, t, ligne):
        if t not in self.mots:
            raise Erreur(f'ligne {ligne}: mot-cle inconnu {t}')
        return self.mots[t]

    def valeur(self, quoi):
        """A value operand: n, Mk (-k) or MOT_XXX."""
        ligne, t = self.suivant(quoi)
        if re.fullmatch(r'-?\d+', t):
            return [int(t)]
        m = re.fullmatch(r'M(\d+)', t)
        if m:
            return [-int(m.group(1))]
        if t.startswith('MOT_'):
            return [self.mot(t, ligne)]
        raise Erreur(f'ligne {ligne}: {quoi} attendu, lu {t!r}')

    def slot(self, quoi, genre):
        """A slot operand of kind genre ('ICLE' or 'X'): s, a slot name, or
        Mk+d / Mk-d (-k d)."""
        ligne, t = self.suivant(quoi)
        m = re.fullmatch(r'M(\d+)([+-]\d+)', t)
        if m:
            return [-int(m.group(1)), int(m.group(2))]
        if re.fullmatch(r'\d+', t):
            return [int(t)]
        if self.g is not None and (genre, t) in self.g.slots:
            return [self.g.slots[(genre, t)][0]]
        if self.g is not None and any(n == t for _, n in self.g.slots):
            raise Erreur(f'ligne {ligne}: {t} ne nomme pas un slot {genre}')
        raise Erreur(f'ligne {ligne}: {quoi} attendu, lu {t!r}')

    def declarer_slot(self, g, genre, ligne):
        """entier|reel NOM s [n]: a named slot (or run of n slots) of the grammar."""
        nom = self.suivant('le nom du slot')[1]
        if not re.fullmatch(r'[A-Z][A-Z0-9_]*', nom) or re.fullmatch(r'M\d+', nom):
            raise Erreur(f'ligne {ligne}: nom de slot illisible {nom!r}')
        if (genre, nom) in g.slots:
            raise Erreur(f'ligne {ligne}: {g.nom}: slot {genre} {nom} deja nomme')
        s = self.entier('le numero du slot')
        n = 1
        if self.voir() is not None and re.fullmatch(r'\d+', self.voir()):
            n = self.entier('le nombre de slots')
        if s < 1 or n < 1 or s + n - 1 > self.bornes[genre]:
            raise Erreur(f'ligne {ligne}: {g.nom}: slot {nom} ({s}, {n}) hors de TVD_{genre}'
                         f'(1..{self.bornes[genre]})')
        g.slots[(genre, nom)] = (s, n)

    def etiquette(self):
        ligne, t = self.suivant('@etiquette')
        if not t.startswith('@') or len(t) < 2:
            raise Erreur(f'ligne {ligne}: @etiquette attendu, lu {t!r}')
        return ('@', t[1:], ligne)

    def cas(self):
        ligne, t = self.suivant('un cas')
        return ('$', t, ligne)

    # ---- the source ----
    def lire(self):
        g = None
        while self.i < len(self.j):
            ligne, t = self.suivant()
            if t == 'module':
                self.module = self.suivant('le module')[1]
            elif t == 'dossier':
                self.dossier = self.suivant('le dossier')[1]
            elif t == 'grammaire':
                g = self.g = Grammaire(self.suivant('le nom de la grammaire')[1], ligne)
                if any(x.nom == g.nom for x in self.grammaires):
                    raise Erreur(f'ligne {ligne}: grammaire {g.nom} deja definie')
                self.grammaires.append(g)
            elif g is None:
                raise Erreur(f'ligne {ligne}: {t!r} hors d\'une grammaire')
            elif t == 'longueur':
                g.longueur = self.entier('la longueur')
            elif t == 'zeros':
                g.zeros = self.entier('le nombre de zeros')
            elif t == 'cas':
                nom = self.suivant('le nom du cas')[1]
                if nom in g.cas:
                    raise Erreur(f'ligne {ligne}: cas {nom} deja defini')
                g.cas[nom] = self.entier('la valeur du cas')
            elif t in ('entier', 'reel'):
                self.declarer_slot(g, 'ICLE' if t == 'entier' else 'X', ligne)
            elif t == 'sequence':
                nom = self.suivant('le cas de la sequence')[1]
                s = {'cas': None if nom == '-' else nom, 'en': None, 'items': [], 'ligne': ligne}
                if self.voir() == 'en':
                    self.i += 1
                    s['en'] = self.entier('la position de la sequence')
                g.sequences.append(s)
            else:
                if not g.sequences:
                    raise Erreur(f'ligne {ligne}: {t!r} hors d\'une sequence')
                self.pas(t, ligne, g, g.sequences[-1]['items'])
        if not self.module or not self.dossier:
            raise Erreur('module et dossier requis')
        return self.module, self.dossier, self.grammaires

    def pas(self, t, ligne, g, cible):
        """One step into `cible` (the items of a sequence or of an alternative)."""
        if t.endswith(':') and len(t) > 1:
            cible.append(('etiquette', t[:-1], ligne))
        elif t.startswith('MOT_'):
            cible.append(self.mot(t, ligne))
        elif t in SIMPLES:
            cible.append(SIMPLES[t])
        elif re.fullmatch(r'[A-Z]+\*\d+', t) and t.split('*')[0] in SIMPLES:
            base, n = t.split('*')
            cible += [SIMPLES[base]] * int(n)
        elif t == 'ICLE':
            cible += [C.ICLE] + self.slot('le slot entier', 'ICLE') + self.valeur('la valeur')
        elif t == 'X':
            cible += [C.NOMBRES] + self.slot('le slot reel', 'X') + self.valeur('le nombre de valeurs')
        elif t == 'VA':
            cible += [C.VA, self.etiquette()]
        elif t == 'CAS':
            cible += [C.CAS, self.cas()]
        elif t == 'ERREUR':
            cible += [C.ERREUR, self.cas()]
        elif t == 'LIRE':
            cible += [C.CHOIX, 0, 1]
        elif t == 'DECALER':
            cible += [C.DECALER, self.entier('a'), self.entier('b')]
        elif t == 'REARMER':
            cible.append(C.REARMER)
            if self.voir() is not None and re.fullmatch(r'\d+', self.voir()):
                cible.append(self.entier('la colonne'))
            k = self.i
            while k < len(self.j) and self.j[k][1].endswith(':') and len(self.j[k][1]) > 1:
                k += 1  # labels emit nothing
            if k >= len(self.j) or self.j[k][1] != '[':
                raise Erreur(f'ligne {ligne}: REARMER doit preceder un choix')
        elif t == '[':
            cible.append(('choix', self.choix(g, ligne), ligne))
        elif t == 'NOMBRE':
            s = self.slot('le slot reel', 'X')
            apres = g.etiquette_interne('nombre')
            alt = {'garde': [C.NOMBRES], 'drapeau': None, 'ligne': ligne,
                   'pas': [C.NOMBRES] + s + [1, C.VA, ('@', apres, ligne)]}
            cas = g.sequences[-1]['cas']
            if cas is None:
                raise Erreur(f'ligne {ligne}: NOMBRE dans une sequence sans cas d\'erreur')
            cible += [('choix', [alt], ligne), C.ERREUR, ('$', cas, ligne), ('etiquette', apres, ligne)]
        elif t == 'OBJETS':
            self.objets(g, ligne, cible)
        else:
            raise Erreur(f'ligne {ligne}: {t!r} illisible')

    def choix(self, g, ligne0):
        """The alternatives of a choice, after its '['."""
        alternatives = []
        while True:
            ligne, t = self.suivant('une alternative')
            if t == ']':
                break
            if t != '|' and alternatives:
                raise Erreur(f'ligne {ligne}: "|" ou "]" attendu, lu {t!r}')
            if t == '|':
                ligne, t = self.suivant('la garde')
            alternatives.append(self.alternative(g, t, ligne))
        if not alternatives:
            raise Erreur(f'ligne {ligne0}: choix vide')
        return alternatives

    def alternative(self, g, t, ligne):
        deux_points = t.endswith(':') and len(t) > 1
        if deux_points:
            t = t[:-1]
        if t in C.GARDES:
            garde = [C.GARDES[t]]
        elif t.startswith('MOT_'):
            garde = [self.mot(t, ligne)]
        else:
            raise Erreur(f'ligne {ligne}: garde illisible {t!r}')
        drapeau = None
        une = False
        while not deux_points:
            l2, m = self.suivant('":"')
            if m == ':':
                break
            if m == 'UNE':
                une = True
            elif m == 'MSG':
                k = self.entier('k')
                drapeau = self.entier('le drapeau')
                if garde[0] <= 0:
                    raise Erreur(f'ligne {l2}: MSG apres une garde qui n\'est pas un mot-cle')
                garde += [C.MSG, -k]
            else:
                raise Erreur(f'ligne {l2}: {m!r} inattendu avant ":"')
        if une:
            if garde[0] <= 0:
                raise Erreur(f'ligne {ligne}: UNE apres une garde qui n\'est pas un mot-cle')
            garde.append(C.UNE)
        pas = []
        while self.voir() not in ('|', ']'):
            if self.voir() is None:
                raise Erreur(f'ligne {ligne}: choix non ferme')
            l2, m = self.suivant()
            self.pas(m, l2, g, pas)
        return {'garde': garde, 'drapeau': drapeau, 'pas': pas, 'ligne': ligne}

    def objets(self, g, ligne, cible):
        suite = self.etiquette()
        avec_d = self.voir() == 'D'
        if avec_d:
            self.i += 1
        l2, fin = self.suivant('CAS ou ERREUR')
        if fin not in ('CAS', 'ERREUR'):
            raise Erreur(f'ligne {l2}: OBJETS : CAS ou ERREUR attendu, lu {fin!r}')
        sinon = [C.CAS if fin == 'CAS' else C.ERREUR, self.cas()]
        debut = g.etiquette_interne('objets')
        tout = g.etiquette_interne('tout')
        alternatives = [
            {'garde': [C.FDL], 'drapeau': None, 'ligne': ligne,
             'pas': ([C.ICLE, 17, 2] if avec_d else []) + [C.VA, ('@', debut, ligne)]},
            {'garde': [C.LISTE], 'drapeau': None, 'ligne': ligne, 'pas': [C.LISTE, C.VA, suite]},
            {'garde': [self.mot('MOT_TOUT', ligne)], 'drapeau': None, 'ligne': ligne,
             'pas': [C.VA, ('@', tout, ligne)]},
        ]
        cible += [('etiquette', debut, ligne), ('choix', alternatives, ligne)] + sinon
        cible += [('etiquette', tout, ligne), C.ICLE, 1, 1, C.VA, suite]


# ---- assembling ---------------------------------------------------------------------------------
def aplatir(items, codes, etiquettes, g):
    """Appends the codes of `items` to `codes` (placeholders kept), the labels at
    their offsets in `etiquettes`."""
    for it in items:
        if isinstance(it, tuple) and it[0] == 'etiquette':
            if it[1] in etiquettes:
                raise Erreur(f'ligne {it[2]}: {g.nom}: etiquette {it[1]} definie deux fois')
            etiquettes[it[1]] = len(codes)
        elif isinstance(it, tuple) and it[0] == 'choix':
            alternatives = []
            for a in it[1]:
                c, e = [], {}
                aplatir(a['pas'], c, e, g)
                if len(c) < 2 or c[-2] not in C.TRANSFERTS:
                    raise Erreur(f'ligne {a["ligne"]}: {g.nom}: une alternative ne finit pas par VA, CAS '
                                 'ou ERREUR')
                alternatives.append((a['garde'] + c, e, a['drapeau']))
            drapeaux = any(d is not None for _, _, d in alternatives)
            m = max(len(c) for c, _, _ in alternatives) + (1 if drapeaux else 0)
            codes += [C.CHOIX, len(alternatives), m]
            for (c, e, d), a in zip(alternatives, it[1]):
                debut = len(codes)
                for nom, off in e.items():
                    if nom in etiquettes:
                        raise Erreur(f'ligne {a["ligne"]}: {g.nom}: etiquette {nom} definie deux fois')
                    etiquettes[nom] = debut + len(a['garde']) + off
                bourre = c + [C.RIEN] * (m - len(c))
                if d is not None:
                    bourre[-1] = d
                codes += bourre
        else:
            codes.append(it)


def assembler(g):
    """(sequence starts and end mark, codes) of a grammar, its label positions in
    g.etiquettes."""
    zones = []
    for s in g.sequences:
        codes, etiquettes = [], {}
        aplatir(s['items'], codes, etiquettes, g)
        fin = [C.ERREUR, ('$', s['cas'], s['ligne'])] if s['cas'] is not None else []
        zones.append({'s': s, 'codes': codes, 'etiquettes': etiquettes, 'fin': fin, 'bourrage': 0})
    if not zones:
        raise Erreur(f'{g.nom}: aucune sequence')
    # Padding: a sequence placed at a given position, the table's length.
    pos = 1
    for k, z in enumerate(zones):
        en = z['s']['en']
        if en is not None:
            if k == 0 and en != 1:
                raise Erreur(f'ligne {z["s"]["ligne"]}: {g.nom}: la premiere sequence commence en 1')
            if en < pos:
                raise Erreur(f'ligne {z["s"]["ligne"]}: {g.nom}: sequence placee en {en}, mais la sequence '
                             f'precedente finit en {pos - 1}')
            if k > 0:
                zones[k - 1]['bourrage'] = en - pos
            pos = en
        pos += len(z['codes']) + len(z['fin'])
    if g.longueur is not None:
        manque = g.longueur + 1 - pos
        if manque < 0:
            raise Erreur(f'{g.nom}: table de {pos - 1} codes, plus longue que {g.longueur}')
        zones[-1]['bourrage'] += manque
    debuts, pos = [], 1
    for z in zones:
        debuts.append(pos)
        for nom, off in z['etiquettes'].items():
            if nom in g.etiquettes:
                raise Erreur(f'{g.nom}: etiquette {nom} definie deux fois')
            g.etiquettes[nom] = pos + off
        pos += len(z['codes']) + z['bourrage'] + len(z['fin'])
    # The codes, labels and cases resolved.
    table = []
    for z in zones:
        cas_zone = z['s']['cas']
        brut = z['codes'] + [C.RIEN] * z['bourrage'] + z['fin']
        for k, c in enumerate(brut):
            if isinstance(c, tuple) and c[0] == '@':
                if c[1] not in g.etiquettes:
                    raise Erreur(f'ligne {c[2]}: {g.nom}: etiquette {c[1]} inconnue')
                c = g.etiquettes[c[1]]
            elif isinstance(c, tuple) and c[0] == '$':
                if k > 0 and brut[k - 1] == C.ERREUR and c[1] != cas_zone:
                    raise Erreur(f'ligne {c[2]}: {g.nom}: ERREUR {c[1]} dans une sequence dont le cas '
                                 f'd\'erreur est {cas_zone}')
                c = g.valeur_cas(c[1], c[2])
            table.append(c)
    table += [C.RIEN] * g.zeros
    if len(table) > 32767:
        raise Erreur(f'{g.nom}: table trop longue')
    for c in table:
        if not -32768 <= c <= 32767:
            raise Erreur(f'{g.nom}: code {c} hors de 16 bits')
    return debuts + [len(table) - g.zeros + 1], table


# ---- the module ---------------------------------------------------------------------------------
def texte_tableau(nom, valeurs, lignes=None):
    """A 16-bit array; `lignes` maps a 0-based index to a comment starting a line there."""
    out = [f'const std::array<std::int16_t, {len(valeurs)}> {nom} = {{']
    courant = []
    for k, v in enumerate(valeurs):
        if lignes and k in lignes:
            if courant:
                out.append('    ' + ' '.join(courant))
                courant = []
            out.append(f'    // {lignes[k]}')
        courant.append(f'{v},')
        if len(courant) == 16:
            out.append('    ' + ' '.join(courant))
            courant = []
    if courant:
        out.append('    ' + ' '.join(courant))
    out.append('};')
    return '\n'.join(out)


def generer(source, mots=None):
    """{path: text} of the module a source gives."""
    with open(source, encoding='utf-8') as f:
        texte = f.read()
    relatif = os.path.relpath(source, RACINE)
    try:
        module, dossier, grammaires = Lecteur(texte, mots or lire_mots(), relatif).lire()
        tables = [(g, *assembler(g)) for g in grammaires]
    except Erreur as e:
        raise Erreur(f'{relatif}: {e}')
    tete = f'// Generated by {OUTIL} from {relatif}; do not edit.'
    hpp = [tete,
           f'// The grammar tables of the {dossier} commands: sequence starts, codes, cases and',
           '// the positions at which the handlers resume the interpretation.',
           '#pragma once', '', '#include <cstdint>', '', '#include "Modele/MDL_GRAMMAIRES_MOD.hpp"', '',
           f'namespace {module} {{', '']
    cpp = [tete, f'#include "{dossier}/{module}.hpp"', '', '#include <array>', '',
           f'namespace {module} {{', '', 'namespace {', '', '// clang-format off']
    for g, pt, codes in tables:
        publiques = {n: p for n, p in g.etiquettes.items() if not n.startswith('_')}
        hpp.append(f'// ---- {g.nom} ----')
        hpp.append(f'enum Cas{g.nom.capitalize()} : int {{')
        for nom, v in sorted(g.cas.items(), key=lambda x: x[1]):
            hpp.append(f'  {g.nom}_CAS_{nom} = {v},')
        hpp.append('};')
        for nom, p in sorted(publiques.items(), key=lambda x: x[1]):
            hpp.append(f'inline constexpr std::int32_t {g.nom}_POS_{nom} = {p};')
        for (genre, nom), (s, _) in g.slots.items():
            hpp.append(f'inline constexpr int {g.nom}_{genre}_{nom} = {s};')
        hpp.append(f'MDL_GRAMMAIRES_MOD::Grammaire& GRAM_{g.nom}();')
        hpp.append('')
        lignes = {p - 1: n for n, p in publiques.items()}
        cpp.append(texte_tableau(f'PT_{g.nom}', pt))
        cpp.append(texte_tableau(f'TAB_{g.nom}', codes, lignes))
    cpp += ['// clang-format on', '', '}  // namespace', '']
    for g, _, _ in tables:
        cpp += [f'MDL_GRAMMAIRES_MOD::Grammaire& GRAM_{g.nom}() {{',
                f'  static MDL_GRAMMAIRES_MOD::Grammaire g(PT_{g.nom}, TAB_{g.nom});', '  return g;', '}', '']
    hpp.append(f'}}  // namespace {module}')
    cpp.append(f'}}  // namespace {module}')
    base = os.path.join(RACINE, 'src', dossier, module)
    return {base + '.hpp': '\n'.join(hpp) + '\n', base + '.cpp': '\n'.join(cpp) + '\n'}


def sources_par_defaut():
    return sorted(glob.glob(os.path.join(RACINE, 'src', '*', 'grammaires.txt')))


def main(argv):
    verifier = '--verifier' in argv
    sources = [a for a in argv if not a.startswith('--')] or sources_par_defaut()
    mots = lire_mots()
    ecarts = 0
    for source in sources:
        try:
            sorties = generer(os.path.abspath(source), mots)
        except Erreur as e:
            print('grammaires : ' + str(e), file=sys.stderr)
            return 1
        ecarts += S.ecrire_ou_verifier(
            sorties, verifier, RACINE,
            lambda c: print(f'grammaires : {c} n\'est pas a jour '
                            f'(relancer {OUTIL} {os.path.relpath(os.path.abspath(source), RACINE)})', file=sys.stderr))
    return 1 if ecarts else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
