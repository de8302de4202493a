"""The user's reference of the command language, doc/commandes.md.

Built by generer.py from, and only from:
  - the dictionary (src/Decode/dictionnaire.txt): the words, their codes and meanings;
  - the command tables of the sources: a command is available in this version when
    its keyword constant appears in a table {MOT_X, handler} of src/ (the tables the
    principal decoder dispatches through); every other command answers "commande non
    disponible";
  - the grammar tables of the sources (16-bit arrays TAB_* of src/): the forms of a
    command are read from its table (grammaires.py);
  - reference/commandes.txt: what the tables do not carry (what the handler does
    after each case of its table, the meaning of the values, defaults, remarks, and
    the forms of the commands read without a table);
  - reference/introduction.md and reference/conventions.md, written by hand;
  - the example data files of examples/: the first lines that use a command.
Each input is checked against the others (a case of a table with no continuation, a
value with no meaning, a meaning with no value, a word that is not in the
dictionary, an available command with no entry...): the first mismatch stops the
generator with a message, so the reference cannot drift from the program.
"""
import os
import re

import grammaires as G

ICI = os.path.dirname(os.path.abspath(__file__))
DONNEES = os.path.join(ICI, 'reference', 'commandes.txt')
INTRODUCTION = os.path.join(ICI, 'reference', 'introduction.md')
CONVENTIONS = os.path.join(ICI, 'reference', 'conventions.md')

TYPES_NOMS = {210: 'portique plan', 220: 'grillage', 310: 'ossature spatiale'}
MESSAGE_NON_DISPONIBLE = 'non disponible dans cette version'


class Erreur(Exception):
    pass


# ---- the data file ----------------------------------------------------------------------------------
class Entree:
    def __init__(self, mot, ligne):
        self.mot = mot
        self.ligne = ligne
        self.role = ''
        self.table = None
        self.cas = {}
        self.formes = []
        self.valeurs = []      # (key, display, meaning)
        self.mots = {}         # code -> (word shown or None, meaning)
        self.calculs = []      # (word, CALCUL_ name, meaning)
        self.defauts = []
        self.notes = []


def lire_donnees(chemin=DONNEES):
    entrees, courante = {}, None
    with open(chemin, encoding='utf-8') as f:
        for num, ligne in enumerate(f, 1):
            ligne = ligne.rstrip('\n')
            ou = f'{os.path.relpath(chemin, os.path.dirname(ICI))}:{num}'
            if not ligne.strip() or ligne.startswith('#'):
                continue
            if ligne.startswith('== '):
                mot = ligne[3:].strip()
                if mot in entrees:
                    raise Erreur(f'{ou}: commande {mot} deja decrite')
                courante = entrees[mot] = Entree(mot, ou)
                continue
            if courante is None or ':' not in ligne:
                raise Erreur(f'{ou}: ligne illisible')
            cle, _, texte = ligne.partition(':')
            cle, texte = cle.strip(), texte.strip()
            champ = cle.split()[0]
            if champ == 'role':
                courante.role = texte
            elif champ == 'table':
                courante.table = texte
            elif champ == 'cas':
                courante.cas = lire_cas(texte, ou)
            elif champ == 'forme':
                courante.formes.append(texte)
            elif champ == 'defaut':
                courante.defauts.append(texte)
            elif champ == 'note':
                courante.notes.append(texte)
            elif champ == 'valeur':
                m = re.fullmatch(r'valeur\s+(\S+)\s*=\s*(.+?)\s*:\s*(.+)', ligne.strip())
                if not m:
                    raise Erreur(f'{ou}: valeur CLE = <affichage> : sens attendu')
                courante.valeurs.append((m.group(1), m.group(2), m.group(3)))
            elif champ == 'mot':
                m = re.fullmatch(r'mot\s+(\d+)\s*(?:=\s*(\S+))?', cle)
                if not m:
                    raise Erreur(f'{ou}: mot CODE [= MOT] : sens attendu')
                courante.mots[int(m.group(1))] = (m.group(2), texte)
            elif champ == 'calcul':
                m = re.fullmatch(r'calcul\s+(\S+)\s*=\s*(CALCUL_\w+)', cle)
                if not m:
                    raise Erreur(f'{ou}: calcul MOT = CALCUL_X : sens attendu')
                courante.calculs.append((m.group(1), m.group(2), texte))
            else:
                raise Erreur(f'{ou}: champ inconnu {champ!r}')
    return entrees


def lire_cas(texte, ou):
    """'1 -> 1 | 30 ; 2 fin ; 3 fin+ ; 4 erreur' -> {1: [1, 30], 2: [], 3: 'fin+', 4: None}"""
    cas = {}
    for morceau in texte.split(';'):
        m = re.fullmatch(r'\s*(\d+)\s*(?:->\s*([\d\s|]+)|(fin\+|fin|erreur))\s*', morceau)
        if not m:
            raise Erreur(f'{ou}: cas illisible : {morceau.strip()!r}')
        c = int(m.group(1))
        if m.group(2):
            cas[c] = [int(x) for x in m.group(2).split('|')]
        else:
            cas[c] = {'fin': [], 'fin+': 'fin+', 'erreur': None}[m.group(3)]
    return cas


# ---- the sources --------------------------------------------------------------------------------------
fichiers_sources = G.fichiers_sources


def commandes_disponibles(racine, code_de_constante):
    """Codes of the commands that have a handler: the entries {MOT_X, handler} of the
    command tables of src/ (each folder that handles commands keeps one)."""
    codes = {}
    motif = re.compile(r'\{\s*(MOT_[A-Z0-9_]+)\s*,\s*[A-Za-z_][\w:]*\s*\}')
    for chemin, texte in fichiers_sources(racine):
        for m in motif.finditer(re.sub(r'//[^\n]*', '', texte)):
            if m.group(1) not in code_de_constante:
                raise Erreur(f'{chemin}: {m.group(1)} n\'est pas une constante du dictionnaire')
            codes.setdefault(code_de_constante[m.group(1)], chemin)
    return codes


def calculs_disponibles(racine):
    """The run kinds that have a driver: the CALCUL_ kinds a row of the dispatch
    table of src/Calcul names (Pilote{CALCUL_X, ...}), or a case of a switch."""
    noms, connus = set(), set()
    for chemin, texte in fichiers_sources(racine):
        if chemin.startswith(os.path.join('src', 'Calcul')):
            connus |= set(re.findall(r'\b(CALCUL_[A-Z_]+)\s*=', texte))
            noms |= set(re.findall(r'case\s+(?:\w+::)*(CALCUL_[A-Z_]+)\s*:', texte))
            noms |= set(re.findall(r'Pilote\{\s*(?:\w+::)*(CALCUL_[A-Z_]+)\s*,', texte))
    return noms, connus


def articles_lister_non_disponibles(racine, codes_lister):
    """Items of LISTER whose listing answers "non disponible": the data-listing
    command sets one slot per item (TVD_ICLE) and calls LST_NON_DISPONIBLE for the
    slots whose owner is not in the program. codes_lister: item code -> slot."""
    chemin = os.path.join(racine, 'src', 'Lib_principal', 'MDL_LISTER_DONNEES.cpp')
    with open(chemin, encoding='utf-8') as f:
        texte = f.read()
    # The slots are named at the grammar's owner (ART_... = n).
    with open(os.path.join(racine, 'src', 'Modele', 'MDL_GRAMMAIRES_MOD.hpp'), encoding='utf-8') as f:
        noms = {n: int(v) for n, v in re.findall(r'\b(ART_\w+)\s*=\s*(\d+)', f.read())}

    def slot(x):
        x = x.strip()
        return int(x) if x.isdigit() else noms[x]

    slots = set()
    for m in re.finditer(r'if\s*\((.*?)\)\s*LST_NON_DISPONIBLE\(', texte):
        cond = m.group(1)
        slots |= {slot(x) for x in re.findall(r'TVD_ICLE\((\w+)\)', cond)}
        for groupe in re.findall(r'LST_UN_DE\(\{([\w,\s]+)\}\)', cond):
            slots |= {slot(x) for x in groupe.split(',')}
    return {code for code, slot in codes_lister.items() if slot in slots}


def slots_articles(codes):
    """Item code -> slot of a table whose first choice sets one slot per item
    (k, -1, s, 1, -6, p): the data-listing grammar."""
    r = {}
    if len(codes) > 3 and codes[1] == -8:
        n, m = codes[2], codes[3]
        for a in range(n):
            i = 4 + a * m  # 0-based index of the alternative's guard
            if codes[i] > 0 and codes[i + 1] == -1:
                r[codes[i]] = codes[i + 2]
    return r


# ---- examples ----------------------------------------------------------------------------------------
def fichiers_exemples(racine):
    dossier = os.path.join(racine, 'examples')
    noms = sorted(n for n in os.listdir(dossier) if n.endswith('.qor'))
    # The portal frame first: its lines are the first example of most commands.
    noms.sort(key=lambda n: (n != 'portique.qor', n))
    for nom in noms:
        with open(os.path.join(dossier, nom), encoding='utf-8') as f:
            yield 'examples/' + nom, f.read().splitlines()


def premier_mot(ligne, plier):
    m = re.match(r'\s*([A-Za-zÀ-ÖØ-öø-ÿ][A-Za-z0-9_À-ÖØ-öø-ÿ]*)', ligne)
    return plier(m.group(1)) if m else None


def exemple(mots, racine, plier, mots_commandes, limite=10):
    """The first lines of the examples that use a command: the line that starts with
    one of its words, and the lines that follow it up to a blank line or a line that
    starts with a word of `mots_commandes` (another command) or ends a block (FIN)."""
    return next(exemples(mots, racine, plier, mots_commandes, limite), None)


def exemples(mots, racine, plier, mots_commandes, limite=10):
    """Every such block of the examples, in order (a line that starts with one of
    the command's words may also continue another command)."""
    cles = {plier(m) for m in mots}
    fin = plier('FIN')
    phasage = plier('PHASAGE')
    for fichier, lignes in fichiers_exemples(racine):
        # The instructions of a phasing block are not the commands of the same name.
        dans_phasage = False
        for i, ligne in enumerate(lignes):
            mot = premier_mot(ligne, plier)
            if dans_phasage:
                dans_phasage = mot != fin
                if mot not in cles or mot == phasage or dans_phasage:
                    continue
            if mot == phasage:
                dans_phasage = True
            if mot not in cles:
                continue
            bloc = [ligne.rstrip()]
            for suite in lignes[i + 1:]:
                if not suite.strip() or len(bloc) >= limite:
                    break
                mot = premier_mot(suite, plier)
                if mot in mots_commandes or mot == fin:
                    break
                bloc.append(suite.rstrip())
            yield fichier, i + 1, bloc


# ---- an example read through the forms ------------------------------------------------------------
# The example of an entry must be accepted by the entry's forms: a check of the forms
# drawn from the table against lines that the program runs (the shipped examples run
# in the program's tests).
JETON = re.compile(r"'[^']*'|\"[^\"]*\"|\$\w+|[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?|[A-Za-zÀ-ÖØ-öø-ÿ]\w*|[,;(]")


def jetons(lignes, code_de_mot, plier):
    """The tokens of example lines: ('k', code) a word, 'NB' a number, an expression
    or a named list, 'TXT' a text, ',' a separator; comments and ends of lines left
    out."""
    out = []
    for ligne in lignes:
        i = 0
        while i < len(ligne):
            if ligne[i] == '!':
                break
            m = JETON.match(ligne, i)
            if not m:
                i += 1
                continue
            t = m.group(0)
            if t == '(':
                profondeur, j = 0, i
                while j < len(ligne):
                    profondeur += {'(': 1, ')': -1}.get(ligne[j], 0)
                    j += 1
                    if profondeur == 0:
                        break
                out.append('NB')
                i = j
                continue
            i = m.end()
            if t[0] in '\'"':
                out.append('TXT')
            elif t[0] == '$' or t[0].isdigit() or t[0] in '+-.':
                out.append('NB')
            elif t == ',':
                out.append(',')
            elif t == ';':
                continue
            else:
                code = code_de_mot.get(plier(t))
                if code in (2000, 2001):  # REM, ECHO: the rest of the line
                    break
                out.append(('k', code))
    return out


def fins(e, t, i):
    """The positions where the expression e may end when it starts at token i."""
    if e is None:
        return set()
    k = e[0]
    if k in ('vide', 'fin', 'eol'):
        return {i}
    if k == 'mot':
        return {i + 1} if i < len(t) and t[i] == ('k', e[1]) else set()
    if k == 'sep':
        return {i + 1} if i < len(t) and t[i] == ',' else set()
    if k in ('texte', 'titre'):
        return {i + 1} if i < len(t) and t[i] == 'TXT' else set()
    if k == 'nb':
        n = e[2] if isinstance(e[2], int) else max(G.TDM[int(e[2][1:])])
        r, j = {i}, i
        for c in range(n or 120):
            if c > 0 and j < len(t) and t[j] == ',':
                j += 1
            if j >= len(t) or t[j] != 'NB':
                break
            j += 1
            r.add(j)
        return r
    if k == 'liste':
        if i >= len(t) or t[i] != 'NB':
            return set()
        r, j = set(), i + 1
        while True:
            r.add(j)
            if j + 1 < len(t) and t[j + 1] == 'NB' and t[j] in (',', ('k', 1002), ('k', 1003)):
                j += 2
            else:
                return r
    if k == 'seq':
        pos = {i}
        for x in e[1]:
            pos = set().union(*(fins(x, t, p) for p in pos))
        return pos
    if k == 'alt':
        return set().union(*(fins(x, t, i) for x in e[1]))
    if k in ('rep', 'rep1'):
        vus = {i} if k == 'rep' else set()
        frontiere = {i} if k == 'rep' else fins(e[1], t, i)
        vus |= frontiere
        while frontiere:
            suivants = set().union(*(fins(e[1], t, p) for p in frontiere)) - vus
            vus |= suivants
            frontiere = suivants
        return vus
    return set()


# ---- writing an entry ------------------------------------------------------------------------------------
def nom_nb(s):
    return f'{s[1]}:{s[2]}'


class Redaction:
    """Names the symbols of a command's forms and checks the names against the data."""

    def __init__(self, entree, mot_de, mots_de):
        self.e = entree
        self.mot_de = mot_de      # code -> first word
        self.mots_de = mots_de    # code -> every word
        self.valeurs = {cle: (aff, sens) for cle, aff, sens in entree.valeurs}
        self.utilisees = set()

    def nommer(self, s):
        if s[0] == 'val':
            return s[1]
        if s[0] == 'mot':
            montre = self.e.mots.get(s[1], (None, ''))[0]
            if montre and montre not in self.mots_de.get(s[1], []):
                raise Erreur(f'{self.e.ligne}: {montre} n\'est pas un mot du code {s[1]}')
            return montre or self.mot_de[s[1]]
        if s[0] == 'eol':
            return '↵'
        if s[0] == 'sep':
            return ','
        if s[0] == 'nb':
            cles = [nom_nb(s)]
            if s[3]:
                cles.insert(0, f'{nom_nb(s)}@{self.mot_de[s[3]]}')
        elif s[0] == 'liste':
            cles = [f'liste{s[1]}']
        else:
            cles = ['texte']
        for cle in cles:
            if cle in self.valeurs:
                self.utilisees.add(cle)
                return self.valeurs[cle][0]
        raise Erreur(f'commande {self.e.mot} : la valeur {cles[0]} de {self.e.table} n\'a pas de sens '
                     f'dans {os.path.relpath(DONNEES, os.path.dirname(ICI))}')


def nommer_valeurs(e, red):
    """The values of an expression replaced by their names (('val', name))."""
    if e is None or not isinstance(e, tuple):
        return e
    if e[0] in ('seq', 'alt'):
        return (e[0], tuple(nommer_valeurs(x, red) for x in e[1]))
    if e[0] in ('rep', 'rep1'):
        return (e[0], nommer_valeurs(e[1], red))
    if e[0] in ('nb', 'liste', 'texte', 'titre'):
        return ('val', red.nommer(e))
    return e


def symboles(e, acc):
    if e is None or not isinstance(e, tuple):
        return
    if e[0] in ('seq', 'alt'):
        for x in e[1]:
            symboles(x, acc)
    elif e[0] in ('rep', 'rep1'):
        symboles(e[1], acc)
    elif e[0] in ('mot', 'nb', 'liste', 'texte', 'titre'):
        acc.append(e)


def pour_commande(e, code):
    """The forms of a table shared by several commands (FINIR, FERMER, ENREGISTRER)
    that begin with the command's own word, that word written first."""
    if e is None:
        return None
    if e[0] == 'mot':
        return e if e[1] == code else None
    if e[0] == 'alt':
        return G.alt(pour_commande(b, code) for b in e[1])
    if e[0] == 'seq':
        tete = pour_commande(e[1][0], code)
        return None if tete is None else G.seq(tete, *e[1][1:])
    return None


def commence_par(e, code):
    if e is None or not isinstance(e, tuple):
        return False
    if e[0] == 'mot':
        return e[1] == code
    if e[0] == 'seq':
        return commence_par(e[1][0], code)
    if e[0] == 'alt':
        return any(commence_par(b, code) for b in e[1])
    return False


def bloc_code(lignes):
    return ['```'] + lignes + ['```']


class Reference:
    def __init__(self, racine, entrees_dico, plier):
        self.racine = racine
        self.plier = plier
        self.dico = entrees_dico
        self.mot_de = {e['code']: e['mots'][0] for e in entrees_dico}
        self.mots_de = {e['code']: e['mots'] for e in entrees_dico}
        self.code_de_mot = {plier(m): e['code'] for e in entrees_dico for m in e['mots']}
        self.constante = {'MOT_' + plier(e['mots'][0]): e['code'] for e in entrees_dico}
        self.commandes = sorted((e for e in entrees_dico if 'C' in e['drapeaux']), key=lambda e: e['mots'][0])
        self.articles = [e for e in entrees_dico if 'I' in e['drapeaux']]
        self.donnees = lire_donnees()
        self.tables = G.lire_tables(racine)
        self.disponibles = commandes_disponibles(racine, self.constante)
        # Where an example's block ends: a line that starts with an available
        # command or an inline item.
        self.mots_commandes = {plier(m) for e in self.commandes + self.articles for m in e['mots']
                               if e['code'] in self.disponibles or 'I' in e['drapeaux']}
        self.verifier_donnees()

    def verifier_donnees(self):
        connus = {e['mots'][0]: e for e in self.commandes + self.articles}
        for mot, d in self.donnees.items():
            if mot not in connus:
                raise Erreur(f'{d.ligne}: {mot} n\'est ni une commande ni un article du dictionnaire')
            code = connus[mot]['code']
            if 'C' in connus[mot]['drapeaux'] and code not in self.disponibles:
                raise Erreur(f'{d.ligne}: {mot} est decrite mais n\'a pas de traitement dans les tables de '
                             'commandes (retirer sa description ou ajouter la commande)')
        for code, ou in self.disponibles.items():
            if self.mot_de[code] not in self.donnees:
                raise Erreur(f'la commande {self.mot_de[code]} ({ou}) n\'est pas decrite dans '
                             f'{os.path.relpath(DONNEES, self.racine)}')

    # ---- forms ----
    def formes(self, d, code):
        """(lines of the forms, words read, the expression of a table's forms or None)
        of an entry."""
        if d.table:
            if d.table not in self.tables:
                raise Erreur(f'{d.ligne}: pas de table {d.table} dans src/')
            codes, _ = self.tables[d.table]
            e, dec = G.formes(codes, d.cas, f'{d.mot} ({d.table})')
            inutiles = set(d.cas) - dec.cas_vus
            if inutiles:
                raise Erreur(f'{d.ligne}: cas {sorted(inutiles)} que la table {d.table} ne donne pas')
            # A table shared by several commands gives the forms that begin with this
            # command's word; the other tables start after the command's word.
            e = pour_commande(e, code) if commence_par(e, code) else G.seq(('mot', code, False, 0), e)
            mots = []
            symboles(e, mots)
            mots = [s for s in mots if s[0] == 'mot']
            # Values that show alike are the same value to the reader of the forms:
            # the forms are folded again once the values are named.
            red = Redaction(d, self.mot_de, self.mots_de)
            nommer_valeurs(e, red)
            inutilisees = {cle for cle, _, _ in d.valeurs} - red.utilisees
            if inutilisees:
                raise Erreur(f'{d.ligne}: valeurs {sorted(inutilisees)} que la table {d.table} ne lit pas')
            return G.lignes(G.simplifier(nommer_valeurs(e, red)), red.nommer), mots, e
        if not d.formes:
            raise Erreur(f'{d.ligne}: ni table ni forme pour {d.mot}')
        mots = []
        for forme in d.formes:
            for w in re.findall(r"(?<![<'\w])[A-Z][A-Z0-9_]*(?![\w>'])", forme):
                c = self.code_de_mot.get(self.plier(w))
                if c is None:
                    raise Erreur(f'{d.ligne}: {w} n\'est pas un mot du dictionnaire')
                mots.append(('mot', c, False, 0))
        affichages = set(re.findall(r"'?<\w+>'?", ' '.join(d.formes)))
        declarees = {cle for cle, _, _ in d.valeurs}
        if affichages != declarees:
            raise Erreur(f'{d.ligne}: valeurs des formes {sorted(affichages)} et valeurs decrites '
                         f'{sorted(declarees)} differentes')
        return list(d.formes), mots, None

    def tableau_mots(self, d, mots, code_commande, non_disponibles=frozenset()):
        vus = {}
        for s in mots:
            if s[1] == code_commande:
                continue
            une_fois, k = vus.get(s[1], (True, 0))
            vus[s[1]] = (une_fois and s[2], k or s[3])
        if not vus:
            return []
        lignes = ['| Mot | Sens | Remarque |', '|---|---|---|']
        for c in sorted(vus, key=lambda c: self.mot_de[c]):
            une_fois, k = vus[c]
            montre = d.mots.get(c, (None, ''))[0] or self.mot_de[c]
            autres = [m for m in self.mots_de[c] if m != montre]
            sens = d.mots.get(c, (None, ''))[1] or self.dico_sens(c)
            remarques = []
            if k:
                types = G.types_ou(k)
                if len(types) < 3:
                    remarques.append('en ' + ' et '.join(TYPES_NOMS[t] for t in types) + ' seulement')
            if une_fois:
                remarques.append('une fois au plus a cette place')
            if c in non_disponibles:
                remarques.append(f'*{MESSAGE_NON_DISPONIBLE}*')
            mot = f'`{montre}`' + (f' ({", ".join(autres)})' if autres else '')
            lignes.append(f'| {mot} | {sens} | {" ; ".join(remarques)} |')
        return lignes

    def dico_sens(self, code):
        for e in self.dico:
            if e['code'] == code:
                return e['sens']
        return ''

    # ---- the document ----
    def texte(self):
        out = []
        with open(INTRODUCTION, encoding='utf-8') as f:
            out.append(f.read().rstrip('\n'))
        with open(CONVENTIONS, encoding='utf-8') as f:
            conventions = f.read().rstrip('\n')
        out.append(conventions.replace('{{MOTS_COURTS}}', self.mots_courts()))
        out += self.section_articles()
        out += self.section_resume()
        out += self.section_commandes()
        return '\n'.join(out) + '\n'

    def mots_courts(self):
        courts = sorted({m for e in self.dico for m in e['mots'] if len(m) <= 3 and 'V' not in e['drapeaux']},
                        key=lambda m: (len(m), m))
        return ', '.join(f'`{m}`' for m in courts)

    def section_articles(self):
        out = ['', '## Articles en ligne', '',
               'Ils peuvent figurer dans n\'importe quelle commande, et sont lus des qu\'ils sont rencontres :',
               '']
        for a in self.articles:
            mot = a['mots'][0]
            d = self.donnees.get(mot)
            if d is None:
                out.append(f'- `{mot}` : {a["sens"]}.')
        for a in self.articles:
            d = self.donnees.get(a['mots'][0])
            if d is not None:
                out += [''] + self.entree(a, d, niveau='###')
        return out

    def section_resume(self):
        n = len(self.commandes)
        dispo = [e for e in self.commandes if e['code'] in self.disponibles]
        out = ['', '## Commandes', '',
               f'Le dictionnaire compte {n} commandes ; {len(dispo)} sont disponibles dans cette version. '
               'Les autres sont reconnues mais repondent "commande non disponible" (message compte comme '
               'une erreur) : elles sont marquees *non disponible* ci-dessous.', '',
               '| Commande | Autres mots | Role | Disponible |', '|---|---|---|---|']
        for e in self.commandes:
            ok = 'oui' if e['code'] in self.disponibles else '*non disponible*'
            lien = f'[`{e["mots"][0]}`](#{ancre(e["mots"][0])})'
            role = self.donnees[e['mots'][0]].role if e['mots'][0] in self.donnees else e['sens']
            out.append(f'| {lien} | {" ".join(e["mots"][1:])} | {premiere_phrase(role)} | {ok} |')
        return out

    def section_commandes(self):
        out = []
        for e in self.commandes:
            d = self.donnees.get(e['mots'][0])
            out += ['']
            if d is None:
                autres = f' (autres mots : {", ".join(e["mots"][1:])})' if len(e['mots']) > 1 else ''
                out += [f'### {e["mots"][0]}', '',
                        f'*Non disponible dans cette version* : la commande repond "commande non disponible". '
                        f'Role : {e["sens"]}{autres}.']
            else:
                out += self.entree(e, d)
        return out

    def entree(self, e, d, niveau='###'):
        code = e['code']
        mot = e['mots'][0]
        out = [f'{niveau} {mot}', '']
        role = d.role or e['sens']
        out.append(role + (f' Autres mots : {", ".join(e["mots"][1:])}.' if len(e['mots']) > 1 else ''))
        lignes, mots, expression = self.formes(d, code)
        out += ['', 'Formes :', ''] + bloc_code(lignes)
        non = set()
        if mot == 'LISTER':
            codes, _ = self.tables[d.table]
            non = articles_lister_non_disponibles(self.racine, slots_articles(codes))
        tableau = self.tableau_mots(d, mots, code, non)
        if tableau:
            out += ['', 'Mots :', ''] + tableau
        if d.valeurs:
            out += ['', 'Valeurs :', '', '| Valeur | Sens |', '|---|---|']
            vus = set()
            for _, aff, sens in d.valeurs:
                if (aff, sens) in vus:
                    continue
                vus.add((aff, sens))
                out.append(f'| `{aff}` | {sens} |')
        if d.calculs:
            out += self.tableau_calculs(d)
        for titre, textes in (('Par defaut', d.defauts), ('Remarques', d.notes)):
            if textes:
                out += ['', f'{titre} :', ''] + [f'- {t}' for t in textes]
        # The first block the command's forms read: a line that begins with a
        # word of the command inside another command (SECTION in SECTIONS) is
        # passed over; the first block is refused when none is read.
        # A line that begins with a word the command's forms read (SECTION in
        # PRECONTRAINTE, TRACE in CABLE) goes on with the example, even when that
        # word also names a command: the example shows the command whole.
        # Only a command of several lines (its reference says where it ends)
        # reads such lines; a one-line command ends with its line.
        propres = {self.plier(m) for m in e['mots']}
        if any(n.startswith('Fin de la commande') for n in d.notes):
            propres |= {self.plier(w) for s in mots for w in self.mots_de.get(s[1], [])}
        candidats = list(exemples(e['mots'], self.racine, self.plier, self.mots_commandes - propres))
        ex = candidats[0] if candidats else None
        if ex and expression is not None:
            # Each candidate as far as the forms read it whole (its longest
            # leading lines that they accept).
            def lu(c):
                for k in range(len(c[2]), 0, -1):
                    j = jetons(c[2][:k], self.code_de_mot, self.plier)
                    if len(j) in fins(expression, j, 0):
                        return (c[0], c[1], c[2][:k])
                return None
            lus = [x for x in map(lu, candidats) if x]
            if not lus:
                fichier, num, _ = ex
                raise Erreur(f'{fichier}:{num}: l\'exemple de {mot} n\'est pas lu par les formes tirees de '
                             f'{d.table} (formes ou exemple a revoir)')
            ex = lus[0]
        if ex:
            fichier, num, bloc = ex
            out += ['', f'Exemple ({fichier}, ligne {num}) :', ''] + bloc_code(bloc)
        else:
            out += ['', 'Exemple : aucun dans les exemples livres.']
        return out

    def tableau_calculs(self, d):
        avec_pilote, connus = calculs_disponibles(self.racine)
        out = ['', 'Calculs :', '', '| Famille | Calcul | Disponible |', '|---|---|---|']
        for mot, nom, sens in d.calculs:
            if nom not in connus:
                raise Erreur(f'{d.ligne}: {nom} n\'est pas un type de calcul de src/Calcul')
            if self.code_de_mot.get(self.plier(mot)) is None:
                raise Erreur(f'{d.ligne}: {mot} n\'est pas un mot du dictionnaire')
            ok = 'oui' if nom in avec_pilote else f'*non : message 2190, {MESSAGE_NON_DISPONIBLE}*'
            out.append(f'| `{mot}` | {sens} | {ok} |')
        return out


def premiere_phrase(texte):
    m = re.match(r'(.+?\.)(\s|$)', texte)
    return (m.group(1) if m else texte).rstrip('.')


def ancre(mot):
    return mot.lower()


def texte_reference(racine, entrees_dico, plier):
    try:
        return Reference(racine, entrees_dico, plier).texte()
    except G.ErreurGrammaire as e:
        raise Erreur(str(e))
