"""Reads the grammar tables of the commands and turns each into its forms.

A grammar table (its codes: tools/grammaires/codes.py) is a
program of steps and jumps that the interpreter runs token by token; the
command's handler adds what happens after each end case (the line is applied
and the table is run again from some position, or the command ends). This
module runs a table symbolically over the classes of tokens (a given keyword,
a number, a text, an end of line), following every branch, and folds the
paths into an expression: sequences, alternatives, optional parts and
repetitions. Syntax errors are not forms: their paths are dropped.

    lire_tables(racine)            {name: codes} of the 16-bit arrays TAB_* of src/
    formes(codes, cas)             the expression of a command from its table and
                                   the handler's continuation after each case
    texte(expr, nommer)            the expression written in the reference's notation
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'grammaires'))
import codes as C  # noqa: E402


class ErreurGrammaire(Exception):
    pass


def fichiers_sources(racine):
    """(path relative to racine, text) of every .cpp, .hpp and .inc of src/, in a fixed order."""
    for dossier, _, fichiers in sorted(os.walk(os.path.join(racine, 'src'))):
        for nom in sorted(fichiers):
            if nom.endswith(('.cpp', '.hpp', '.inc')):
                chemin = os.path.join(dossier, nom)
                with open(chemin, encoding='utf-8', errors='replace') as f:
                    yield os.path.relpath(chemin, racine), f.read()


def lire_tables(racine):
    """The 16-bit arrays whose name begins with TAB_ in the sources of src/ (C arrays,
    std::array or std::vector): {name: (codes, file)}."""
    tables = {}
    motif = re.compile(r'int16_t(?:\s*,\s*\d+)?\s*>?\s+(TAB_\w*)\s*(?:\[[^\]]*\])?\s*(?:=\s*)?'
                       r'\{([^;]*?)\}\s*;', re.S)
    for chemin, texte in fichiers_sources(racine):
        for m in motif.finditer(texte):
            valeurs = [int(x) for x in re.findall(r'-?\d+', re.sub(r'//[^\n]*', '', m.group(2)))]
            tables[m.group(1)] = (valeurs, chemin)
    return tables


# ---- problem types -------------------------------------------------------------------------------
# TDM_ITDIM(k) by problem type (plane frame 210, grid 220, space frame 310), as the
# computation-options command sets it: a slot or count written -k in a table.
TYPES = (210, 220, 310)
TDM = {
    1: (2, 2, 3), 2: (3, 3, 6), 3: (6, 6, 21), 4: (1, 1, 1), 5: (2, 2, 2), 6: (0, 0, 3),
    7: (1, 0, 1), 8: (2, 0, 2), 9: (0, 2, 3), 10: (0, 1, 4), 11: (0, 3, 5), 12: (3, 0, 6),
    13: (0, 0, 7), 14: (0, 0, 1), 15: (3, 3, 5), 16: (4, 4, 7),
}


def types_ou(k):
    """Problem types where TDM_ITDIM(k) is not 0."""
    return tuple(t for t, v in zip(TYPES, TDM.get(k, (0, 0, 0))) if v != 0)


# ---- expressions ---------------------------------------------------------------------------------
# Tuples, so that equal structures compare equal:
#   ('mot', code, une_fois, k)   a keyword (k: the TDM_ITDIM index that must not be 0, or 0)
#   ('nb', slot, nombre)         up to `nombre` numbers into the real slots from `slot`
#                                (slot and count as written: 5, or 'T4', 'T4+1', or -k)
#   ('liste', rang)              a list of numbers (rang: 1-based rank of the step in the table)
#   ('texte',) ('titre',)        a quoted text; texts and numbers joined
#   ('eol',)                     the end of the line
#   ('sep',)                     a comma
#   ('seq', items)  ('alt', branches)  ('rep', corps)
#   ('fin',)                     the command ends (the token stays for the next command)
#   ('retour', cle)              back to an enclosing state (only while folding)
#   ('vide',)                    nothing more (end of a repeated part)
VIDE = ('vide',)
FIN = ('fin',)


def seq(*items):
    out = []
    for it in items:
        if it is None:
            return None
        if it[0] == 'seq':
            out.extend(it[1])
        elif it != VIDE:
            out.append(it)
    if not out:
        return VIDE
    if len(out) == 1:
        return out[0]
    return ('seq', tuple(out))


def alt(branches):
    out = []
    for b in branches:
        if b is None:
            continue
        for x in (b[1] if b[0] == 'alt' else (b,)):
            if x not in out:
                out.append(x)
    if not out:
        return None
    if len(out) == 1:
        return out[0]
    return ('alt', tuple(out))


def symbole(e):
    """A word, a value or an end of line: what a form reads (every kind of tuple that
    is not a structure)."""
    return e[0] not in ('seq', 'alt', 'rep', 'rep1', 'fin', 'retour', 'vide', 'ref')


def feuille(e):
    return e[0] in ('fin', 'retour', 'vide')


def restreindre(e, garder):
    """The part of a path tree whose paths end on a leaf kept by `garder`; None when none."""
    if e is None:
        return None
    if feuille(e):
        return e if garder(e) else None
    if e[0] == 'alt':
        return alt(restreindre(b, garder) for b in e[1])
    if e[0] == 'seq':
        *tete, queue = e[1]
        r = restreindre(queue, garder)
        return None if r is None else seq(*tete, r)
    return e if garder(VIDE) else None  # a symbol or a repetition ends the path


def remplacer_feuille(e, avant, apres):
    if e == avant:
        return apres
    if e[0] == 'alt':
        return alt(remplacer_feuille(b, avant, apres) for b in e[1])
    if e[0] == 'seq':
        *tete, queue = e[1]
        return seq(*tete, remplacer_feuille(queue, avant, apres))
    return e


def contient(e, cible):
    if e == cible:
        return True
    if e[0] in ('seq', 'alt'):
        return any(contient(x, cible) for x in e[1])
    if e[0] == 'rep':
        return contient(e[1], cible)
    return False


# ---- symbolic run ----------------------------------------------------------------------------------
# Classes of tokens: ('k', code) a given keyword, 'NB' a number (or a list opener),
# 'TXT' a quoted text, 'EOL' an end of line, 'SEP' a comma; 'KW' stands for every
# keyword at once.
# The token in hand is None (a new one will be read), one class, or ('hors', S): a
# token that belongs to none of the classes of S.
AUTRES = frozenset({'NB', 'TXT', 'EOL', 'SEP'})
MOT = ('hors', AUTRES)  # some keyword, not known which


def classe_garde(g):
    if g > 0:
        return ('k', g)
    return {C.ICLE: 'KW', C.NOMBRES: 'NB', C.LISTE: 'NB', C.TEXTE: 'TXT', C.FDL: 'EOL', C.SEP: 'SEP'}.get(g)


def est_hors(jeton):
    return isinstance(jeton, tuple) and jeton[0] == 'hors'


def connu(jeton):
    return jeton is not None and not est_hors(jeton)


def possible(classe, jeton):
    """Whether a token of class `classe` (a guard's or a step's) may be the token in hand."""
    if jeton is None:
        return True
    if est_hors(jeton):
        exclus = jeton[1]
        if classe in exclus:
            return False
        if (classe == 'KW' or isinstance(classe, tuple)) and 'KW' in exclus:
            return False
        if classe == 'KW':
            return True
        return True
    return classe == jeton or (classe == 'KW' and isinstance(jeton, tuple))


def apres_garde(classe, jeton):
    """The token in hand after a guard of `classe` took it without consuming it."""
    if classe == 'KW':
        if connu(jeton):
            return jeton
        exclus = set(AUTRES) | (set(jeton[1]) if est_hors(jeton) else set())
        return ('hors', frozenset(exclus))
    return classe


class Decompilateur:
    """Runs table `t` (codes) symbolically. A state is a position where a new token
    is read (a choice, or the target of a jump or of the handler's continuation);
    `regles` gives, for each state reached from position 1, the tree of the paths
    from it up to the next states (leaves ('ref', position)), to the end of the
    command (FIN) or to a syntax error (dropped). `cas` gives, for each end case, the
    positions the handler runs the table again from (empty: the command ends), or
    None when the case is a syntax error."""

    def __init__(self, t, cas, nom=''):
        self.t = t
        self.cas = cas
        self.nom = nom
        self.cas_vus = set()
        self.profondeur = 0
        self._rangs = None

    def at(self, p):
        if not 1 <= p <= len(self.t):
            raise ErreurGrammaire(f'{self.nom} : position {p} hors de la table')
        return self.t[p - 1]

    def operande_slot(self, p):
        """Slot operand at p: (text, number of codes): s, or 'Tk+d' for -k d."""
        s = self.at(p)
        if s >= 0:
            return str(s), 1
        d = self.at(p + 1)
        return (f'T{-s}' + (f'+{d}' if d > 0 else f'{d}' if d < 0 else '')), 2

    def rang_liste(self, p):
        """1-based rank of the list step at p among the list steps of the table."""
        if self._rangs is None:
            gardes = set()
            for q in range(1, len(self.t) + 1):
                if self.t[q - 1] == C.CHOIX and q + 2 <= len(self.t):
                    n, m = self.t[q], self.t[q + 1]
                    if n >= 0 and m >= 1:
                        gardes |= {q + 3 + a * m for a in range(n)}
            etapes = [q for q in range(1, len(self.t) + 1) if self.t[q - 1] == C.LISTE and q not in gardes]
            self._rangs = {q: i + 1 for i, q in enumerate(etapes)}
        return self._rangs.get(p, 0)

    def canonique(self, p):
        """The first position from p whose code reads or tests a token, jumps being
        followed: positions that lead to it without reading are the same state."""
        vus = set()
        while p not in vus:
            vus.add(p)
            c = self.at(p)
            if c in (C.RIEN, C.FDL, C.UNE, C.PRISE, C.LIGNE, C.ICLE, C.REARMER, C.DECALER):
                p += C.longueur_pas(self.at, p)
            elif c == C.VA:
                p = self.at(p + 1)
            else:
                return p
        raise ErreurGrammaire(f'{self.nom} : boucle sans lecture en {p}')

    # ---- the rules ----
    def regles(self):
        debut = self.canonique(1)
        self.debut = debut
        regles = {}
        a_faire = [debut]
        while a_faire:
            p = a_faire.pop()
            if p in regles:
                continue
            e = self.marcher(p, None, None, entree=p)
            regles[p] = e
            a_faire.extend(r for r in refs(e) if r not in regles)
        return regles

    def etat(self, p, jeton, tenu):
        """Where a jump or a continuation leads: a state (a reference), or, with a
        token in hand that the next steps take at once, the walk goes on."""
        if tenu is None and (jeton is None or est_hors(jeton)):
            # A token known only to be none of some classes counts as a new one:
            # what may come is never narrower than that.
            return ('ref', self.canonique(p))
        self.profondeur += 1
        if self.profondeur > 200:
            raise ErreurGrammaire(f'{self.nom} : boucle sans lecture en {p}')
        try:
            return self.marcher(p, jeton, tenu)
        finally:
            self.profondeur -= 1

    def marcher(self, p, jeton, tenu, entree=None):
        """The path tree from position p, the token in hand `jeton`, `tenu` the token
        just taken by a guard (it comes back with -13 or -9)."""
        items = []

        def lacher():
            nonlocal tenu
            if tenu is not None:
                items.append(tenu)
                tenu = None

        while True:
            c = self.at(p)
            if c > 0:
                lacher()
                if not possible(('k', c), jeton):
                    return None  # another token: a syntax error
                items.append(('mot', c, False, 0))
                jeton = None
                p += 1
            elif c in (C.RIEN, C.FDL, C.UNE, C.PRISE, C.ICLE):
                p += C.longueur_pas(self.at, p)
            elif c in (C.NOMBRES, C.LISTE, C.TEXTE, C.TITRE):
                lacher()
                longueur = 1
                if c == C.NOMBRES:
                    slot, n = self.operande_slot(p + 1)
                    combien = self.at(p + 1 + n)
                    longueur = 2 + n
                voulu = 'TXT' if c in (C.TEXTE, C.TITRE) else 'NB'
                if possible(voulu, jeton):
                    if c == C.NOMBRES:
                        apres = items[-1][1] if items and items[-1][0] == 'mot' else 0
                        items.append(('nb', slot, combien if combien >= 0 else f'T{-combien}', apres))
                    elif c == C.LISTE:
                        items.append(('liste', self.rang_liste(p)))
                    else:
                        items.append(('texte',) if c == C.TEXTE else ('titre',))
                    jeton = None
                p += longueur
            elif c == C.VA:
                q = self.at(p + 1)
                if self.at(q) == C.LIGNE and tenu == ('eol',):
                    tenu = None  # the line goes on (see -11)
                elif self.at(q) not in (C.RENDRE, C.CAS):
                    lacher()  # only these two give the token just taken back
                return seq(*items, self.etat(q, jeton, tenu))
            elif c in (C.REARMER, C.MSG, C.DECALER):
                p += C.longueur_pas(self.at, p)
            elif c == C.CHOIX:
                lacher()
                if p != entree and jeton is None:
                    return seq(*items, ('ref', p))
                return seq(*items, self.choix(p, jeton))
            elif c == C.CAS:
                if tenu is not None:
                    jeton, tenu = classe_symbole(tenu), None
                return seq(*items, self.fin_cas(self.at(p + 1), jeton))
            elif c == C.LIGNE:
                # A new line asked for after an end of line: the line goes on, the
                # end of line is no mark of the form.
                if tenu == ('eol',):
                    tenu = None
                elif items and items[-1] == ('eol',):
                    items.pop()
                lacher()
                p += 1
            elif c == C.RENDRE:
                if tenu is not None:
                    jeton, tenu = classe_symbole(tenu), None
                p += 1
            elif c == C.ERREUR:
                self.cas_vus.add(self.at(p + 1))
                return None
            else:
                raise ErreurGrammaire(f'{self.nom} : code {c} inconnu en {p}')

    def fin_cas(self, cas, jeton):
        if cas not in self.cas:
            raise ErreurGrammaire(f'{self.nom} : cas {cas} sans suite connue')
        self.cas_vus.add(cas)
        suite = self.cas[cas]
        if suite is None:
            return None
        if suite == 'fin+':
            # The handler takes the token left pending, then the command ends.
            mot = [('mot', jeton[1], False, 0)] if isinstance(jeton, tuple) and jeton[0] == 'k' else []
            return seq(*mot, FIN)
        if not suite:
            return FIN
        return alt(self.etat(q, jeton, None) for q in suite)

    def choix(self, p, jeton):
        n, m = self.at(p + 1), self.at(p + 2)
        if n < 0 or m < 1:
            n = 0
        branches = []
        classes = set()
        for a in range(n):
            d = p + 3 + a * m
            g = self.at(d)
            classe = classe_garde(g)
            if classe is None or not possible(classe, jeton):
                continue
            branche = self.alternative(d, g, classe, m, jeton)
            if connu(jeton):
                return branche  # the first alternative that takes the token
            branches.append(branche)
            classes.add(classe)
        if connu(jeton):
            defaut = jeton
        else:
            defaut = ('hors', frozenset(classes | (set(jeton[1]) if est_hors(jeton) else set())))
        branches.append(self.marcher(p + 3 + n * m, defaut, None))
        return alt(branches)

    def alternative(self, d, g, classe, m, jeton):
        q = d + 1
        k = 0
        une_fois = False
        if g > 0 and m >= 3 and self.at(q) == C.MSG:
            k = -self.at(q + 1)
            q += 2
        if g > 0 and q < d + m and self.at(q) in (C.UNE, C.PRISE):
            une_fois = True
            q += 1
        if g > 0:
            return self.marcher(q, None, ('mot', g, une_fois, k))
        if g == C.FDL:
            return self.marcher(q, None, ('eol',))
        if g == C.SEP:
            return self.marcher(q, None, ('sep',))
        return self.marcher(q, apres_garde(classe, jeton), None)


def classe_symbole(s):
    if s[0] == 'mot':
        return ('k', s[1])
    if s[0] == 'eol':
        return 'EOL'
    if s[0] == 'sep':
        return 'SEP'
    raise ErreurGrammaire(f'symbole {s} rendu')


def refs(e):
    """The states a rule's tree leads to."""
    if e is None:
        return set()
    if e[0] == 'ref':
        return {e[1]}
    if e[0] in ('seq', 'alt'):
        return set().union(*(refs(x) for x in e[1]))
    return set()


# ---- widening by simulation ------------------------------------------------------------------------
def chemins(e):
    """The paths of a rule's tree: (symbols, leaf)."""
    if e is None:
        return []
    if e[0] in ('ref', 'fin'):
        return [((), e)]
    if e == VIDE:
        return [((), VIDE)]
    if e[0] == 'alt':
        return [c for b in e[1] for c in chemins(b)]
    if e[0] == 'seq':
        resultats = [((), None)]
        for it in e[1]:
            suite = chemins(it) if it[0] in ('alt', 'seq', 'ref', 'fin') else [((it,), None)]
            nouveaux = []
            for syms, feuille_ in resultats:
                if feuille_ is not None:
                    nouveaux.append((syms, feuille_))
                    continue
                for s2, f2 in suite:
                    nouveaux.append((syms + s2, f2))
            resultats = nouveaux
        return [(s, f if f is not None else VIDE) for s, f in resultats]
    return [((e,), VIDE)]


def simulation(regles, debut=None, faible=False):
    """The pairs (a, b) of states such that whatever may be read from a may be read
    from b, leading to states in the same relation (the greatest such relation).
    faible: a way back to the start of the command without reading (the end of a
    definition) needs no match."""
    ch = {k: chemins(e) for k, e in regles.items()}
    rel = {(a, b) for a in regles for b in regles if a != b}

    def couvre(a, b):
        for syms, f in ch[a]:
            if faible and not syms and f in (('ref', debut), FIN):
                continue
            ok = False
            for s2, f2 in ch[b]:
                if s2 != syms:
                    continue
                if f == f2 or (f[0] == 'ref' and f2[0] == 'ref' and (f[1], f2[1]) in rel):
                    ok = True
                    break
            if not ok:
                return False
        return True

    change = True
    while change:
        change = False
        for paire in sorted(rel):
            if not couvre(*paire):
                rel.discard(paire)
                change = True
    return rel


def elargir(regles, debut, faible=False):
    """Each state replaced by a state that reads all it reads and more, when one
    leads back to it (a permutation of options written as several states becomes one
    state with all the options): the forms may then accept a little more than the
    command, never less. faible: the ways on without reading of a replaced state are
    added to the state that replaces it."""
    rel = simulation(regles, debut, faible)
    atteint = {k: atteignables(regles, k) for k in regles}
    interieur = {k: atteignables(regles, k, sauf=debut) for k in regles}
    ch = {k: chemins(e) for k, e in regles.items()}

    def permutation(a, b):
        """b reads what a reads and more, each more leading back to a without going
        back to the start: a is b with some options already taken."""
        lus = {syms for syms, _ in ch[a]}
        for syms, f in ch[b]:
            if syms and syms not in lus:
                if f[0] != 'ref' or f[1] == a or a not in interieur[f[1]]:
                    return False
        return True

    rep = {}
    for a in regles:
        candidats = [b for b in regles if (a, b) in rel and a in atteint[b] and b in atteint[a]
                     and (not faible or permutation(a, b))]
        # The largest: simulates every other candidate.
        grands = [b for b in candidats if all((c, b) in rel or c == b for c in candidats)]
        if grands:
            b = min(grands)
            if (b, a) in rel and a < b:
                continue  # equivalent: the smaller position stays
            rep[a] = b

    def final(k):
        vus = set()
        while k in rep and k not in vus:
            vus.add(k)
            k = rep[k]
        return k
    nouvelles = {}
    for k, e in regles.items():
        if final(k) == k:
            nouvelles[k] = renommer(e, final)
    if faible:
        # The ends of definition of a replaced state join the state that replaces it.
        for k, e in regles.items():
            f = final(k)
            if f != k:
                fins = [x for syms, x in chemins(e) if not syms and x in (('ref', debut), FIN)]
                if fins:
                    nouvelles[f] = alt([nouvelles[f]] + [renommer(x, final) for x in fins])
    return nouvelles, final(debut)


def atteignables(regles, k, sauf=None):
    """The states reached from k (through `sauf` or not)."""
    vus, pile = set(), [k]
    while pile:
        x = pile.pop()
        for r in refs(regles.get(x)):
            if r not in vus and r != sauf:
                vus.add(r)
                pile.append(r)
    return vus


def renommer(e, f):
    if e is None or e[0] in ('fin', 'vide'):
        return e
    if e[0] == 'ref':
        return ('ref', f(e[1]))
    if e[0] == 'seq':
        return seq(*(renommer(x, f) for x in e[1]))
    if e[0] == 'alt':
        return alt(renommer(x, f) for x in e[1])
    return e


# ---- expansion -------------------------------------------------------------------------------------
def feuilles(e):
    """Where the paths of a rule's tree end."""
    if e is None:
        return set()
    if e[0] in ('ref', 'fin', 'vide'):
        return {e}
    if e[0] == 'seq':
        return feuilles(e[1][-1])
    if e[0] == 'alt':
        return set().union(*(feuilles(x) for x in e[1]))
    return {VIDE}


def inclure(e, k, par):
    """e with every reference to state k replaced by the tree `par`."""
    if e is None or e[0] in ('fin', 'vide'):
        return e
    if e[0] == 'ref':
        return par if e[1] == k else e
    if e[0] == 'seq':
        return seq(*(inclure(x, k, par) for x in e[1]))
    if e[0] == 'alt':
        return alt(inclure(x, k, par) for x in e[1])
    return e


def reduire(regles, debut):
    """States written in place where they are met, so that a loop is seen from the
    state where it turns: a state whose every path leads to one same other state (a
    passage), and a state met from one place only (not itself)."""
    regles = dict(regles)
    change = True
    while change:
        change = False
        for k in sorted(regles):
            if k == debut:
                continue
            e = regles[k]
            f = feuilles(e)
            utilisateurs = [u for u in regles if u != k and k in refs(regles[u])]
            passage = len(f) == 1 and next(iter(f))[0] == 'ref' and next(iter(f))[1] != k
            unique = len(utilisateurs) == 1 and k not in refs(e)
            if passage or unique:
                for u in utilisateurs:
                    regles[u] = inclure(regles[u], k, e)
                del regles[k]
                change = True
                break
    return regles


def developper(regles, debut, nom=''):
    """One expression from the rules: each state expanded in place, a way back to an
    enclosing state turned into a repetition of what leads back to it."""
    pile = []

    def dev(k):
        if k in pile:
            return ('retour', k)
        if len(pile) > 300:
            raise ErreurGrammaire(f'{nom} : imbrication trop profonde')
        pile.append(k)
        try:
            e = remplacer(regles[k])
        finally:
            pile.pop()
        if e is None:
            return None
        retour = ('retour', k)
        if contient(e, retour):
            boucle = restreindre(e, lambda f: f == retour)
            sortie = restreindre(e, lambda f: f != retour)
            if sortie is None:
                raise ErreurGrammaire(f'{nom} : boucle sans sortie en {k}')
            e = seq(('rep', remplacer_feuille(boucle, retour, VIDE)), sortie)
        return e

    def remplacer(e):
        if e is None or e[0] in ('fin', 'vide'):
            return e
        if e[0] == 'ref':
            return dev(e[1])
        if e[0] == 'seq':
            return seq(*(remplacer(x) for x in e[1]))
        if e[0] == 'alt':
            return alt(remplacer(x) for x in e[1])
        return e

    return dev(debut)


def formes(codes, cas, nom=''):
    """The expression of a command's forms, and the decompiler (its cases seen): the
    shortest of the expansions of the rules as they are and widened (on a tie the
    least widened). cas: for each end case, the positions the handler runs the table
    again from, [] when the command ends, 'fin+' when it ends after taking the
    pending word, None for a syntax error."""
    d = Decompilateur(codes, cas, nom)
    regles = d.regles()
    essais = []
    for faible in (None, False, True):
        r, debut = (regles, d.debut) if faible is None else elargir(regles, d.debut, faible)
        e = developper(reduire(r, debut), debut, nom)
        if e is None:
            raise ErreurGrammaire(f'{nom} : aucune forme')
        e = simplifier(e)
        essais.append((taille(e), len(essais), e))
    return annoter(min(essais)[2]), d


def annoter(e, avant=None):
    """Each number read right after a keyword in a sequence knows that keyword (it
    names the value when one slot serves several keywords)."""
    if e is None or not isinstance(e, tuple):
        return e
    if e[0] == 'nb':
        if e[3] == 0 and avant is not None and avant[0] == 'mot':
            return e[:3] + (avant[1],)
        return e
    if e[0] == 'seq':
        sortie, prec = [], None
        for x in e[1]:
            sortie.append(annoter(x, prec))
            prec = x
        return ('seq', tuple(sortie))
    if e[0] == 'alt':
        return ('alt', tuple(annoter(x, avant) for x in e[1]))
    if e[0] in ('rep', 'rep1'):
        return (e[0], annoter(e[1]))
    return e


def taille(e):
    if e is None or not isinstance(e, tuple):
        return 0
    if e[0] in ('seq', 'alt'):
        return 1 + sum(taille(x) for x in e[1])
    if e[0] in ('rep', 'rep1'):
        return 1 + taille(e[1])
    return 1


# ---- simplification ---------------------------------------------------------------------------------
def items_de(e):
    return list(e[1]) if e[0] == 'seq' else ([] if e == VIDE else [e])


def simplifier(e):
    """Folds the path tree into a shorter expression of the same language: common
    ends of alternatives factored, a part followed by its own repetition written as a
    repetition of at least one, empty lines (always allowed) left out of repetitions."""
    precedent = None
    while e != precedent:
        precedent = e
        e = _simplifier(e)
    return e


def _simplifier(e):
    if e is None or feuille(e) or symbole(e):
        return e
    if e[0] in ('rep', 'rep1'):
        corps = _simplifier(e[1])
        if corps is None or corps == VIDE:
            return VIDE
        if corps[0] == 'alt' and VIDE in corps[1]:
            corps = alt(b for b in corps[1] if b != VIDE)  # an empty turn adds nothing
            if corps is None:
                return VIDE
        if corps[0] == 'alt' and ('eol',) in corps[1] and len(corps[1]) > 1:
            corps = alt(b for b in corps[1] if b != ('eol',))
        if corps == ('eol',):
            return VIDE
        if corps[0] in ('rep', 'rep1'):
            return ('rep', corps[1])
        return (e[0], corps)
    if e[0] == 'seq':
        items = []
        for it in e[1]:
            it = _simplifier(it)
            items.extend(items_de(it))
        items = [it for it in items if it != VIDE and not (it[0] in ('rep', 'rep1') and it[1] == VIDE)]
        sortie = []
        i = 0
        while i < len(items):
            it = items[i]
            if it[0] == 'rep':
                corps = items_de(it[1])
                n = len(corps)
                if n and items[i + 1:i + 1 + n] == corps:
                    sortie.append(('rep1', it[1]))
                    i += 1 + n
                    continue
                if n and len(sortie) >= n and sortie[len(sortie) - n:] == corps:
                    del sortie[len(sortie) - n:]
                    sortie.append(('rep1', it[1]))
                    i += 1
                    continue
                if sortie and sortie[-1] in (it, ('rep1', it[1])):
                    i += 1
                    continue
                # [A] {A}: the optional part is one more turn.
                if sortie and accepte_vide(sortie[-1]) and tour_de(sortie[-1], it[1]):
                    sortie[-1] = it
                    i += 1
                    continue
            if sortie and sortie[-1][0] == 'rep' and accepte_vide(it) and tour_de(it, sortie[-1][1]):
                i += 1
                continue
            sortie.append(it)
            i += 1
        return seq(*sortie) if sortie else VIDE
    if e[0] == 'alt':
        branches = [_simplifier(b) for b in e[1]]
        branches = [b for b in branches if b is not None]
        branches = factoriser_prefixes_optionnels(branches)
        branches = factoriser_fins(branches)
        # Nothing or at least one turn: any number of turns.
        if VIDE in branches and any(b[0] == 'rep1' for b in branches):
            branches = [('rep', b[1]) if b[0] == 'rep1' else b for b in branches if b != VIDE]
        # A branch read by another one adds nothing.
        gardees = []
        for i, b in enumerate(branches):
            if any(j != i and inclus(b, c) and (not inclus(c, b) or j < i) for j, c in enumerate(branches)):
                continue
            gardees.append(b)
        branches = gardees
        # A common last item.
        listes = [items_de(b) for b in branches]
        if len(listes) > 1 and all(listes) and all(l[-1] == listes[0][-1] for l in listes):
            dernier = listes[0][-1]
            return seq(alt(seq(*l[:-1]) for l in listes), dernier)
        # A common first item.
        if len(listes) > 1 and all(listes) and all(l[0] == listes[0][0] for l in listes):
            return seq(listes[0][0], alt(seq(*l[1:]) for l in listes))
        return alt(branches)
    return e


def accepte_vide(e):
    """Whether the expression may read nothing."""
    if e is None:
        return False
    if e == VIDE or e[0] in ('rep', 'fin'):
        return True
    if e[0] == 'alt':
        return any(accepte_vide(x) for x in e[1])
    if e[0] == 'seq':
        return all(accepte_vide(x) for x in e[1])
    if e[0] == 'rep1':
        return accepte_vide(e[1])
    return False


def inclus(a, b):
    """Whether whatever a reads, b reads too (a sure answer when True)."""
    if a == b:
        return True
    if a == VIDE:
        return accepte_vide(b)
    if a[0] == 'alt':
        return all(inclus(x, b) for x in a[1])
    if b[0] == 'alt':
        return any(inclus(a, x) for x in b[1])
    if b[0] in ('rep', 'rep1'):
        if a[0] in ('rep', 'rep1') and inclus(a[1], b[1]) and (b[0] == 'rep' or a[0] == 'rep1'):
            return True
        if inclus(a, b[1]):
            return True
    ia, ib = items_de(a), items_de(b)
    if len(ia) == 1 and len(ib) == 1:
        return False
    return _suite_incluse(tuple(ia), tuple(ib))


def tour_de(a, corps):
    """Whether a is nothing or one turn of a repetition of `corps`, as written (each of
    its alternatives one of those of corps)."""
    options = corps[1] if corps[0] == 'alt' else (corps,)
    for x in (a[1] if a[0] == 'alt' else (a,)):
        if x != VIDE and x not in options and x != corps:
            return False
    return True


def _suite_incluse(ia, ib):
    if not ia:
        return all(accepte_vide(x) for x in ib)
    if not ib:
        return all(x == VIDE for x in ia)
    if len(ib) == 1 and len(ia) > 1 and ib[0][0] == 'alt' and inclus(seq(*ia), ib[0]):
        return True
    x, y = ia[0], ib[0]
    if y[0] in ('rep', 'rep1') and x[0] in ('rep', 'rep1') and inclus(x[1], y[1]) and \
            _suite_incluse(ia[1:], ib):
        return True
    if accepte_vide(y) and _suite_incluse(ia, ib[1:]):
        return True
    if inclus(x, y) and _suite_incluse(ia[1:], ib[1:]):
        return True
    return False


def factoriser_prefixes_optionnels(branches):
    """P Q | q1 | q2 ..., the qi being the alternatives of Q: [ P ] Q."""
    for i, b in enumerate(branches):
        it = items_de(b)
        if len(it) < 2 or it[-1][0] != 'alt':
            continue
        q = it[-1]
        if all(x in branches for x in q[1]):
            reste = [x for j, x in enumerate(branches) if j != i and x not in q[1]]
            nouvelle = seq(alt([seq(*it[:-1]), VIDE]), q)
            reste.insert(min(i, len(reste)), nouvelle)
            return reste
    return branches


def factoriser_fins(branches):
    """Alternatives that end alike: the largest group sharing an end (the longest end
    on a tie) becomes one branch, the differing beginnings an alternative; again
    until no two branches share an end."""
    while True:
        listes = [items_de(b) for b in branches]
        fins = {}
        for i, l in enumerate(listes):
            for k in range(1, len(l) + 1):
                fins.setdefault(tuple(l[-k:]), set()).add(i)
        meilleur = None
        for fin, qui in fins.items():
            if len(qui) < 2:
                continue
            cle = (len(qui), len(fin))
            if meilleur is None or cle > meilleur[0]:
                meilleur = (cle, fin, qui)
        if meilleur is None:
            return branches
        _, fin, qui = meilleur
        debuts = [seq(*listes[i][:len(listes[i]) - len(fin)]) for i in sorted(qui)]
        fusion = seq(alt(debuts), *fin)
        premier = min(qui)
        branches = [fusion if i == premier else b for i, b in enumerate(branches) if i == premier or i not in qui]


# ---- writing ------------------------------------------------------------------------------------------
def lignes(e, nommer, largeur=76, retrait=0):
    """The expression written on lines of at most `largeur` characters where it can:
    an alternative or a repetition too long for its line opens, one branch a line."""
    plat = texte(e, nommer)
    if len(plat) + retrait <= largeur or symbole(e):
        return [plat]
    if e[0] == 'seq':
        sortie, courante = [], ''
        for x in e[1]:
            t = texte(x, nommer)
            if not t:
                continue
            if len(courante) + 1 + len(t) + retrait <= largeur:
                courante = (courante + ' ' + t).strip()
                continue
            if courante:
                sortie.append(courante)
                courante = ''
            sous = lignes(x, nommer, largeur, retrait)
            if len(sous) == 1:
                courante = sous[0]
            else:
                sortie.extend(sous)
        if courante:
            sortie.append(courante)
        return sortie
    if e[0] == 'alt':
        optionnel = VIDE in e[1] or any(b[0] == 'fin' for b in e[1])
        branches = [b for b in e[1] if b != VIDE and b[0] != 'fin' and texte(b, nommer)]
        ouvre, ferme = ('[', ']') if optionnel else ('(', ')')
        # Short branches go several to a line; a longer one opens its own lines.
        sortie, courante = [], None
        for i, b in enumerate(branches):
            tete = (ouvre if i == 0 else '|') + ' '
            plat = texte(b, nommer)
            if len(plat) <= 24:
                if courante is not None and len(courante) + 3 + len(plat) + retrait + 2 <= largeur:
                    courante += ' | ' + plat
                    continue
                if courante is not None:
                    sortie.append(courante)
                courante = tete + plat
                continue
            if courante is not None:
                sortie.append(courante)
                courante = None
            sous = lignes(b, nommer, largeur, retrait + 2)
            sortie.append(tete + sous[0])
            sortie.extend('  ' + x for x in sous[1:])
        if courante is not None and len(courante) + 2 + retrait <= largeur:
            sortie.append(courante + ' ' + ferme)
        else:
            if courante is not None:
                sortie.append(courante)
            sortie.append(ferme)
        return sortie
    if e[0] in ('rep', 'rep1'):
        sous = lignes(e[1], nommer, largeur, retrait + 2)
        return ['{'] + ['  ' + x for x in sous] + ['}' + ('+' if e[0] == 'rep1' else '')]
    return [plat]


def texte(e, nommer, niveau=0):
    """The expression in the reference's notation; nommer(symbol) gives the text of a
    keyword or value."""
    if e == VIDE or e[0] in ('fin', 'retour'):
        return ''
    if symbole(e):
        return nommer(e)
    if e[0] == 'seq':
        return ' '.join(t for t in (texte(x, nommer, niveau + 1) for x in e[1]) if t)
    if e[0] == 'alt':
        optionnel = VIDE in e[1] or any(b[0] == 'fin' for b in e[1])
        textes = [texte(b, nommer, niveau + 1) for b in e[1] if b != VIDE and b[0] != 'fin']
        textes = [t for t in textes if t]
        if not textes:
            return ''
        if optionnel:
            return '[ ' + ' | '.join(textes) + ' ]'
        if len(textes) == 1:
            return textes[0]
        return '( ' + ' | '.join(textes) + ' )'
    if e[0] == 'rep':
        return '{ ' + texte(e[1], nommer, niveau + 1) + ' }'
    if e[0] == 'rep1':
        return '{ ' + texte(e[1], nommer, niveau + 1) + ' }+'
    raise ErreurGrammaire(f'expression inconnue {e[0]}')
