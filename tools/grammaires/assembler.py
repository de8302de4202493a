#!/usr/bin/env python3
"""Assembles the grammar tables of command decoders from a readable source.

A source file (for instance src/Materiau/grammaires.txt) names the module it
generates and holds one or more grammars written with labels instead of
positions. The assembler writes src/<dossier>/<module>.hpp and .cpp: for each
grammar its sequence starts PT_<NOM> and codes TAB_<NOM> (16-bit arrays, as the
grammar interpreter of the reader reads them), its cases and the positions of
its labels as named constants, and an accessor GRAM_<NOM>() returning the
working grammar (MDL_GRAMMAIRES_MOD::Grammaire).

Source syntax (whitespace-separated tokens; '#' starts a comment):
  module NOM_MOD            the generated module (namespace and file names)
  dossier Dossier           its source folder under src/
  grammaire NOM             starts a grammar
  cas NOM valeur            a case number, written $NOM in the codes
  sequence NOM_CAS          starts a sequence; the assembler closes it with
                            -15 and the value of case NOM_CAS, so that a
                            syntax error inside the sequence returns that case
  ETIQUETTE:                the position of the next code, written @ETIQUETTE
  123, -8 ...               a code
  MOT_XXX                   a keyword code of src/Base/QOR_MOTS_CLES.hpp
  [ a ... | b ... | ... ]   a choice: -8 n m and the n alternatives, each
                            padded with 0 to the longest (m codes); every
                            alternative must end with a jump (-6 p), an end
                            (-9 c) or an error (-15 c), as the codes of an
                            alternative run on into the next one otherwise
  NOMBRE(s)                 one number, required, into TVD_X(s): a choice on
                            a number followed by -15 (11 codes)

    python3 tools/grammaires/assembler.py SOURCE            write the outputs
    python3 tools/grammaires/assembler.py --verifier SOURCE check they are up to date
"""
import os
import re
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
MOTS = os.path.join(RACINE, 'src', 'Base', 'QOR_MOTS_CLES.hpp')


class Erreur(Exception):
    pass


def lire_mots():
    mots = {}
    with open(MOTS, encoding='utf-8') as f:
        for m in re.finditer(r'^\s*(MOT_\w+) = (\d+),', f.read(), re.M):
            mots[m.group(1)] = int(m.group(2))
    return mots


def jetons(source):
    """Tokens of the source, with their line numbers; brackets and bars stand alone."""
    with open(source, encoding='utf-8') as f:
        for num, ligne in enumerate(f, 1):
            ligne = ligne.split('#', 1)[0]
            for j in re.findall(r'\[|\]|\||[^\s\[\]|]+', ligne):
                yield num, j


class Grammaire:
    def __init__(self, nom):
        self.nom = nom
        self.cas = {}
        self.sequences = []   # (case name, list of items)
        self.etiquettes = {}  # label -> position

    def assembler(self, mots):
        """Two passes: positions of the labels, then the codes."""
        for passe in (1, 2):
            codes, debuts = [], []
            for nom_cas, elements in self.sequences:
                debuts.append(len(codes) + 1)
                self.emettre(elements, codes, passe, mots, nom_cas)
                codes += [-15, self.valeur_cas(nom_cas)]
            if passe == 2:
                if len(codes) > 32767:
                    raise Erreur(f'{self.nom}: table trop longue')
                return debuts + [len(codes) + 1], codes

    def valeur_cas(self, nom):
        if nom not in self.cas:
            raise Erreur(f'{self.nom}: cas inconnu {nom}')
        return self.cas[nom]

    def code(self, j, passe, mots):
        if re.fullmatch(r'-?\d+', j):
            return int(j)
        if j.startswith('MOT_'):
            if j not in mots:
                raise Erreur(f'{self.nom}: mot-cle inconnu {j}')
            return mots[j]
        if j.startswith('@'):
            if passe == 2 and j[1:] not in self.etiquettes:
                raise Erreur(f'{self.nom}: etiquette inconnue {j}')
            return self.etiquettes.get(j[1:], 0)
        if j.startswith('$'):
            return self.valeur_cas(j[1:])
        raise Erreur(f'{self.nom}: code illisible {j!r}')

    def longueur(self, elements):
        """Number of codes of a list of items (labels take none)."""
        n = 0
        for e in elements:
            if isinstance(e, tuple) and e[0] == 'choix':
                n += 3 + len(e[1]) * max(self.longueur(a) for a in e[1])
            elif isinstance(e, tuple) and e[0] == 'nombre':
                n += 11
            elif not (isinstance(e, tuple) and e[0] == 'etiquette'):
                n += 1
        return n

    def emettre(self, elements, codes, passe, mots, nom_cas):
        """Appends the codes of the items to the table `codes`; in pass 1 the
        labels take the positions (1-based) at which they stand."""
        for e in elements:
            if isinstance(e, tuple) and e[0] == 'choix':
                m = max(self.longueur(a) for a in e[1])
                codes += [-8, len(e[1]), m]
                for alt in e[1]:
                    debut = len(codes)
                    self.emettre(alt, codes, passe, mots, nom_cas)
                    n = len(codes) - debut
                    if n < 2 or codes[len(codes) - 2] not in (-6, -9, -15):
                        raise Erreur(f'{self.nom}: une alternative ne finit pas par -6, -9 ou -15 : {alt}')
                    codes += [0] * (m - n)
            elif isinstance(e, tuple) and e[0] == 'nombre':
                apres = len(codes) + 11 + 1  # the position after the 11 codes
                codes += [-8, 1, 6, -2, -2, e[1], 1, -6, apres, -15, self.valeur_cas(nom_cas)]
            elif isinstance(e, tuple) and e[0] == 'etiquette':
                if passe == 1:
                    if e[1] in self.etiquettes:
                        raise Erreur(f'{self.nom}: etiquette {e[1]} definie deux fois')
                    self.etiquettes[e[1]] = len(codes) + 1
            else:
                codes.append(self.code(e, passe, mots))


def lire_source(source):
    """Module, folder and grammars of a source."""
    module = dossier = None
    grammaires = []
    g = None
    pile = []  # open choices: lists of alternatives
    flux = list(jetons(source))
    i = 0

    def courant():
        if pile:
            return pile[-1][-1]
        if g is None or not g.sequences:
            raise Erreur(f'{source}: code hors d\'une sequence')
        return g.sequences[-1][1]

    while i < len(flux):
        num, j = flux[i]
        i += 1
        try:
            if j in ('module', 'dossier', 'grammaire', 'sequence') and not pile:
                v = flux[i][1]
                i += 1
                if j == 'module':
                    module = v
                elif j == 'dossier':
                    dossier = v
                elif j == 'grammaire':
                    g = Grammaire(v)
                    grammaires.append(g)
                else:
                    g.sequences.append((v, []))
            elif j == 'cas' and not pile:
                g.cas[flux[i][1]] = int(flux[i + 1][1])
                i += 2
            elif j == '[':
                pile.append([[]])
            elif j == '|':
                pile[-1].append([])
            elif j == ']':
                alternatives = pile.pop()
                courant().append(('choix', alternatives))
            elif j.endswith(':'):
                courant().append(('etiquette', j[:-1]))
            elif re.fullmatch(r'NOMBRE\((\d+)\)', j):
                courant().append(('nombre', int(j[7:-1])))
            else:
                courant().append(j)
        except (IndexError, AttributeError) as e:
            raise Erreur(f'{source}:{num}: {j!r} mal place ({e})')
    if pile:
        raise Erreur(f'{source}: choix non ferme')
    if not module or not dossier:
        raise Erreur(f'{source}: module et dossier requis')
    return module, dossier, grammaires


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


def generer(source):
    mots = lire_mots()
    module, dossier, grammaires = lire_source(source)
    relatif = os.path.relpath(source, RACINE)
    tete = (f'// Generated by tools/grammaires/assembler.py from {relatif}; do not edit.\n')
    hpp = [tete.rstrip('\n'),
           f'// The grammar tables of the {dossier} commands: sequence starts, codes, cases and',
           '// the positions at which the handlers resume the interpretation.',
           '#pragma once', '', '#include <cstdint>', '', '#include "Modele/MDL_GRAMMAIRES_MOD.hpp"', '',
           f'namespace {module} {{', '']
    cpp = [tete.rstrip('\n'), f'#include "{dossier}/{module}.hpp"', '', '#include <array>', '',
           f'namespace {module} {{', '', 'namespace {', '', '// clang-format off']
    for g in grammaires:
        pt, codes = g.assembler(mots)
        hpp.append(f'// ---- {g.nom} ----')
        hpp.append(f'enum Cas{g.nom.capitalize()} : int {{')
        for nom, v in sorted(g.cas.items(), key=lambda x: x[1]):
            hpp.append(f'  {g.nom}_CAS_{nom} = {v},')
        hpp.append('};')
        for nom, p in sorted(g.etiquettes.items(), key=lambda x: x[1]):
            hpp.append(f'inline constexpr std::int32_t {g.nom}_POS_{nom} = {p};')
        hpp.append(f'MDL_GRAMMAIRES_MOD::Grammaire& GRAM_{g.nom}();')
        hpp.append('')
        lignes = {p - 1: n for n, p in g.etiquettes.items()}
        cpp.append(texte_tableau(f'PT_{g.nom}', pt))
        cpp.append(texte_tableau(f'TAB_{g.nom}', codes, lignes))
    cpp += ['// clang-format on', '', '}  // namespace', '']
    for g in grammaires:
        cpp += [f'MDL_GRAMMAIRES_MOD::Grammaire& GRAM_{g.nom}() {{',
                f'  static MDL_GRAMMAIRES_MOD::Grammaire g(PT_{g.nom}, TAB_{g.nom});', '  return g;', '}', '']
    hpp.append(f'}}  // namespace {module}')
    cpp.append(f'}}  // namespace {module}')
    base = os.path.join(RACINE, 'src', dossier, module)
    return {base + '.hpp': '\n'.join(hpp) + '\n', base + '.cpp': '\n'.join(cpp) + '\n'}


def main():
    args = sys.argv[1:]
    verifier = '--verifier' in args
    sources = [a for a in args if a != '--verifier']
    if not sources:
        print(__doc__, file=sys.stderr)
        return 1
    ecarts = 0
    for source in sources:
        try:
            sorties = generer(os.path.abspath(source))
        except Erreur as e:
            print('grammaires : ' + str(e), file=sys.stderr)
            return 1
        for chemin, texte in sorties.items():
            if verifier:
                try:
                    with open(chemin, encoding='utf-8') as f:
                        actuel = f.read()
                except OSError:
                    actuel = None
                if actuel != texte:
                    print(f'grammaires : {os.path.relpath(chemin, RACINE)} n\'est pas a jour '
                          f'(relancer tools/grammaires/assembler.py {os.path.relpath(source, RACINE)})',
                          file=sys.stderr)
                    ecarts += 1
            else:
                with open(chemin, 'w', encoding='utf-8') as f:
                    f.write(texte)
    return 1 if ecarts else 0


if __name__ == '__main__':
    sys.exit(main())
