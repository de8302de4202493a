#!/usr/bin/env python3
"""Assembles a grammar table of the command reader from its readable source.

The source names positions by labels and writes each control code by a
mnemonic; this script turns it into the table of 16-bit codes and the table
of sequence starts (the error zones) that the grammar interpreter reads, and
writes them as a C++ source file.

    python3 tools/grammaires/assembler_zones.py SOURCE SORTIE [--verifier]

--verifier checks that SORTIE is what SOURCE gives (exit 1 otherwise).

Source language (one item per whitespace-separated token; '#' starts a
comment to the end of the line):

  NOM nom                   the C++ names of the tables: TAB_<nom> and PT_<nom>
  MODULE m                  the module (namespace, and header <dossier>/<m>.hpp)
  DOSSIER d                 the source folder of the module
  FONCTION f                the accessor of the grammar (a
                            MDL_GRAMMAIRES_MOD::Grammaire& f() of the module)
  LONGUEUR n                the table must end exactly at n codes (the last
                            zone is padded with zeros before its end code)
  ZONE c [A p]              a new sequence (error zone) whose syntax-error
                            case is c ('-' for none): the zone ends with
                            -15 c. With A p the zone starts at position p:
                            the zone before is padded with zeros (before its
                            -15) to reach it.
  etiquette:                a label at the current position
  n                         a code as it is (keyword codes, raw values)
  @etiquette                the position of a label
  ICLE s v                  -1 s v     integer slot s := v
  X s n                     -2 s n     up to n numbers into real slot s
                            (a slot written Mk+d is the component map entry
                            k plus d, coded -k d; a value or count Mk is -k)
  LISTE                     -3         a list into the list area
  TEXTE                     -4         a quoted text
  TITRE                     -5         a title (texts and numbers joined)
  VA @e                     -6 p       go on at position p
  REARMER [d]               -7 [d]     re-arm the once-only marks of the
                            choice that follows (column d, or all)
  CAS c                     -9 c       end with case c (token pending)
  LIGNE                     -11        continuation prompt
  RENDRE                    -13        give the current token back
  ERREUR c                  -15 c      syntax error, case c
  CHOIX                     a choice: its alternatives follow, one per '|',
    | garde [UNE] [MSG k f] : pas ...
  FIN                       end of the choice
      garde: a keyword code, MOT (any keyword), NB (a number), OBJ (a
      number or a list), TXT (a text) or FDL (the end of the line). UNE marks
      a once-only alternative; MSG k f raises message flag f when the
      component map entry k is 0. Every alternative ends with VA, CAS or
      ERREUR (the alternatives are laid end to end, padded to one width).
  OBJETS suite [D] [ERR c]  the objects of an instruction: a list, or item 11
                            (all objects: ICLE(1) := 1), then VA suite; an
                            empty line before them is passed over (with D it
                            also sets ICLE(17) := 2); any other keyword or
                            the end of the input ends with case 58 (with
                            ERR c: the syntax error c).
"""
import os
import re
import sys

GARDES = {'MOT': -1, 'NB': -2, 'OBJ': -3, 'TXT': -4, 'FDL': -10}
CODE_TOUT = 11  # keyword "all objects"
SIMPLES = {'LISTE': -3, 'TEXTE': -4, 'TITRE': -5, 'LIGNE': -11, 'RENDRE': -13}  # one code, no operand


class Erreur(Exception):
    pass


def lire_jetons(texte):
    jetons = []
    for num, ligne in enumerate(texte.splitlines(), 1):
        ligne = ligne.split('#', 1)[0]
        for j in ligne.split():
            jetons.append((j, num))
    return jetons


class Assembleur:
    def __init__(self, jetons):
        self.jetons = jetons
        self.i = 0
        self.nom = None
        self.module = None
        self.dossier = None
        self.fonction = None
        self.longueur = None
        self.zones = []  # each: {'erreur': c, 'a': p, 'codes': [...], 'ligne': n}
        self.etiquettes = {}  # label -> (zone index, offset)
        self.refs = []  # (zone, offset, label, line)
        self.nb_objets = 0

    # ---- tokens ---------------------------------------------------------------------------
    def suivant(self):
        if self.i >= len(self.jetons):
            raise Erreur('fin du source inattendue')
        j = self.jetons[self.i]
        self.i += 1
        return j

    def entier(self, j, ligne):
        try:
            return int(j)
        except ValueError:
            raise Erreur(f'ligne {ligne}: nombre attendu, lu {j!r}')

    def slot(self, j, ligne):
        """A slot or a value: n, Mk (map entry k) or Mk+d / Mk-d."""
        m = re.fullmatch(r'M(\d+)([+-]\d+)?', j)
        if m:
            k = int(m.group(1))
            if m.group(2) is None:
                return [-k]
            return [-k, int(m.group(2))]
        return [self.entier(j, ligne)]

    # ---- emission -------------------------------------------------------------------------
    def zone(self):
        if not self.zones:
            raise Erreur('code hors de toute ZONE')
        return self.zones[-1]

    def emettre(self, codes, cible):
        cible.extend(codes)

    def ref(self, cible, etiquette, ligne):
        # position resolved later; cible is a list inside the current zone's
        # code list (alternatives are built apart and copied in).
        cible.append(('@', etiquette, ligne))

    def pas(self, j, ligne, cible):
        """One step (outside choices or inside an alternative). Returns True
        when it is an unconditional transfer."""
        if j.endswith(':') and len(j) > 1:
            raise Erreur(f'ligne {ligne}: etiquette {j} dans une alternative')
        if j.startswith('@'):
            self.ref(cible, j[1:], ligne)
            return False
        if j == 'ICLE':
            s, _ = self.suivant()
            v, _ = self.suivant()
            cible.extend([-1] + self.slot(s, ligne) + self.slot(v, ligne))
            return False
        if j == 'X':
            s, _ = self.suivant()
            n, _ = self.suivant()
            cible.extend([-2] + self.slot(s, ligne) + self.slot(n, ligne))
            return False
        if j in SIMPLES:
            cible.append(SIMPLES[j])
            return False
        if j == 'VA':
            e, l = self.suivant()
            if not e.startswith('@'):
                raise Erreur(f'ligne {l}: VA attend @etiquette')
            cible.append(-6)
            self.ref(cible, e[1:], l)
            return True
        if j == 'CAS':
            c, l = self.suivant()
            cible.extend([-9, self.entier(c, l)])
            return True
        if j == 'ERREUR':
            c, l = self.suivant()
            self.verifier_erreur(self.entier(c, l), l)
            cible.extend([-15, self.entier(c, l)])
            return True
        return None

    def alternative(self, ligne0):
        """Reads one alternative after '|': returns (codes, flag or None)."""
        g, l = self.suivant()
        codes = [GARDES[g] if g in GARDES else self.entier(g, l)]
        drapeau = None
        while True:
            j, l = self.suivant()
            if j == ':':
                break
            if j == 'UNE':
                codes.append(-16)
            elif j == 'MSG':
                k, _ = self.suivant()
                f, _ = self.suivant()
                if codes[0] <= 0:
                    raise Erreur(f'ligne {l}: MSG apres une garde qui n est pas un mot-cle')
                codes[1:1] = [-12, -self.entier(k, l)]
                drapeau = self.entier(f, l)
            else:
                raise Erreur(f'ligne {l}: {j!r} inattendu avant ":"')
        fin = False
        while True:
            if self.i >= len(self.jetons):
                raise Erreur(f'ligne {ligne0}: CHOIX sans FIN')
            j, l = self.jetons[self.i]
            if j in ('|', 'FIN'):
                break
            self.i += 1
            r = self.pas(j, l, codes)
            if r is None:
                codes.append(self.entier(j, l))
                r = False
            fin = r
        if not fin:
            raise Erreur(f'ligne {ligne0}: une alternative doit finir par VA, CAS ou ERREUR')
        return codes, drapeau

    def choix(self, ligne0, cible):
        alts = []
        while True:
            j, l = self.suivant()
            if j == 'FIN':
                break
            if j != '|':
                raise Erreur(f'ligne {l}: "|" ou FIN attendu, lu {j!r}')
            alts.append(self.alternative(ligne0))
        if not alts:
            raise Erreur(f'ligne {ligne0}: CHOIX vide')
        avec_drapeau = any(d is not None for _, d in alts)
        m = max(len(c) for c, _ in alts) + (1 if avec_drapeau else 0)
        cible.extend([-8, len(alts), m])
        for codes, d in alts:
            bourre = codes + [0] * (m - len(codes))
            if d is not None:
                bourre[-1] = d
            cible.extend(bourre)

    def objets(self, suite, ligne, avec_d, erreur, cible):
        self.nb_objets += 1
        e = f'_objets{self.nb_objets}'
        tout = f'_tout{self.nb_objets}'
        self.poser_etiquette(e, ligne)
        alt_fdl = [GARDES['FDL']] + ([-1, 17, 2] if avec_d else []) + [-6, ('@', e, ligne)]
        alts = [
            alt_fdl,
            [GARDES['OBJ'], -3, -6, ('@', suite, ligne)],
            [CODE_TOUT, -6, ('@', tout, ligne)],
        ]
        m = max(len(a) for a in alts)
        cible.extend([-8, len(alts), m])
        for a in alts:
            cible.extend(a + [0] * (m - len(a)))
        # any other item, the end of the input
        cible.extend([-9, 58] if erreur is None else [-15, erreur])
        self.poser_etiquette(tout, ligne)
        cible.extend([-1, 1, 1, -6, ('@', suite, ligne)])

    def verifier_erreur(self, c, ligne):
        """The interpreter reports a syntax error with the last code of the
        zone that holds it: an error case must be its zone's."""
        if self.zone()['erreur'] != c:
            raise Erreur(f'ligne {ligne}: ERREUR {c} dans une zone dont le cas d erreur est {self.zone()["erreur"]}')

    def poser_etiquette(self, e, ligne):
        if e in self.etiquettes:
            raise Erreur(f'ligne {ligne}: etiquette {e} deja posee')
        self.etiquettes[e] = (len(self.zones) - 1, len(self.zone()['codes']))

    # ---- the source -----------------------------------------------------------------------
    def lire(self):
        while self.i < len(self.jetons):
            j, l = self.suivant()
            if j == 'NOM':
                self.nom, _ = self.suivant()
            elif j == 'MODULE':
                self.module, _ = self.suivant()
            elif j == 'DOSSIER':
                self.dossier, _ = self.suivant()
            elif j == 'FONCTION':
                self.fonction, _ = self.suivant()
            elif j == 'LONGUEUR':
                n, l2 = self.suivant()
                self.longueur = self.entier(n, l2)
            elif j == 'ZONE':
                c, l2 = self.suivant()
                z = {'erreur': None if c == '-' else self.entier(c, l2), 'a': None, 'codes': [], 'ligne': l}
                if self.i < len(self.jetons) and self.jetons[self.i][0] == 'A':
                    self.i += 1
                    p, l3 = self.suivant()
                    z['a'] = self.entier(p, l3)
                self.zones.append(z)
            elif j.endswith(':') and len(j) > 1:
                self.poser_etiquette(j[:-1], l)
            elif j == 'CHOIX':
                self.choix(l, self.zone()['codes'])
            elif j == 'REARMER':
                codes = self.zone()['codes']
                if self.i < len(self.jetons) and re.fullmatch(r'-?\d+', self.jetons[self.i][0]):
                    d, l2 = self.suivant()
                    codes.extend([-7, self.entier(d, l2)])
                else:
                    codes.append(-7)
                k = self.i
                while k < len(self.jetons) and self.jetons[k][0].endswith(':') and len(self.jetons[k][0]) > 1:
                    k += 1  # labels emit nothing
                if k >= len(self.jetons) or self.jetons[k][0] != 'CHOIX':
                    raise Erreur(f'ligne {l}: REARMER doit preceder un CHOIX')
            elif j == 'OBJETS':
                s, l2 = self.suivant()
                avec_d = self.i < len(self.jetons) and self.jetons[self.i][0] == 'D'
                if avec_d:
                    self.i += 1
                erreur = None
                if self.i < len(self.jetons) and self.jetons[self.i][0] == 'ERR':
                    self.i += 1
                    c, l3 = self.suivant()
                    erreur = self.entier(c, l3)
                    self.verifier_erreur(erreur, l3)
                if not s.startswith('@'):
                    raise Erreur(f'ligne {l2}: OBJETS attend @etiquette')
                self.objets(s[1:], l, avec_d, erreur, self.zone()['codes'])
            else:
                r = self.pas(j, l, self.zone()['codes'])
                if r is None:
                    self.zone()['codes'].append(self.entier(j, l))
        for champ in ('nom', 'module', 'dossier', 'fonction'):
            if not getattr(self, champ):
                raise Erreur(f'{champ.upper()} manquant')

    def placer(self):
        """Positions of the zones (padding for fixed starts) and the final
        codes with the labels resolved."""
        fins = [[-15, z['erreur']] if z['erreur'] is not None else [] for z in self.zones]
        debuts = []
        pos = 1
        for k, z in enumerate(self.zones):
            if z['a'] is not None:
                if k == 0:
                    if z['a'] != 1:
                        raise Erreur('la premiere zone commence en 1')
                else:
                    manque = z['a'] - pos
                    if manque < 0:
                        raise Erreur(f'zone de la ligne {z["ligne"]}: placee en {z["a"]}, mais la zone '
                                     f'precedente finit en {pos - 1}')
                    self.zones[k - 1]['bourrage'] = manque
                    pos = z['a']
            debuts.append(pos)
            z['bourrage'] = 0
            pos += len(z['codes']) + len(fins[k])
        if self.longueur is not None:
            manque = self.longueur + 1 - pos
            if manque < 0:
                raise Erreur(f'table de {pos - 1} codes, plus longue que {self.longueur}')
            self.zones[-1]['bourrage'] = manque
        # recompute the starts with the padding
        debuts = []
        pos = 1
        for k, z in enumerate(self.zones):
            debuts.append(pos)
            pos += len(z['codes']) + z.get('bourrage', 0) + len(fins[k])
        position = {e: debuts[zk] + off for e, (zk, off) in self.etiquettes.items()}
        table = []
        for k, z in enumerate(self.zones):
            if z['a'] is not None and debuts[k] != z['a']:
                raise Erreur(f'zone de la ligne {z["ligne"]} en {debuts[k]}, attendue en {z["a"]}')
            for c in z['codes']:
                if isinstance(c, tuple):
                    if c[1] not in position:
                        raise Erreur(f'ligne {c[2]}: etiquette {c[1]} inconnue')
                    table.append(position[c[1]])
                else:
                    table.append(c)
            table.extend([0] * z.get('bourrage', 0))
            table.extend(fins[k])
        for c in table:
            if not -32768 <= c <= 32767:
                raise Erreur(f'code {c} hors de 16 bits')
        return table, debuts + [len(table) + 1], position


def cpp(a, table, pt, source):
    nom = a.nom
    lignes = [
        f'// Generated by tools/grammaires/assembler_zones.py from {source}: do not edit.',
        f'#include "{a.dossier}/{a.module}.hpp"',
        '',
        '#include <array>',
        '#include <cstdint>',
        '',
        f'namespace {a.module} {{',
        '',
        'namespace {',
        '// clang-format off',
        f'const std::array<std::int16_t, {len(pt)}> PT_{nom} = {{',
    ]
    for k in range(0, len(pt), 12):
        lignes.append('    ' + ', '.join(str(c) for c in pt[k:k + 12]) + ',')
    lignes.append('};')
    lignes.append(f'const std::array<std::int16_t, {len(table)}> TAB_{nom} = {{')
    for k in range(0, len(table), 16):
        lignes.append('    ' + ', '.join(str(c) for c in table[k:k + 16]) + ',')
    lignes += [
        '};',
        '// clang-format on',
        '}  // namespace',
        '',
        f'MDL_GRAMMAIRES_MOD::Grammaire& {a.fonction}() {{',
        f'  static MDL_GRAMMAIRES_MOD::Grammaire g(PT_{nom}, TAB_{nom});',
        '  return g;',
        '}',
        '',
        f'}}  // namespace {a.module}',
    ]
    return '\n'.join(lignes) + '\n'


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    verifier = '--verifier' in argv
    if len(args) != 2:
        print(__doc__)
        return 2
    source, sortie = args
    try:
        with open(source, encoding='utf-8') as f:
            a = Assembleur(lire_jetons(f.read()))
        a.lire()
        table, pt, _ = a.placer()
    except Erreur as e:
        print(f'{source}: {e}', file=sys.stderr)
        return 1
    racine = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
    texte = cpp(a, table, pt, os.path.relpath(os.path.abspath(source), racine))
    if verifier:
        try:
            with open(sortie, encoding='utf-8') as f:
                actuel = f.read()
        except OSError:
            actuel = None
        if actuel != texte:
            print(f'{sortie} n est pas a jour : relancer tools/grammaires/assembler_zones.py', file=sys.stderr)
            return 1
        return 0
    with open(sortie, 'w', encoding='utf-8') as f:
        f.write(texte)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
