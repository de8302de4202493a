#!/usr/bin/env python3
"""Generates the keyword dictionary of qor.par and the command reference.

Reads src/Decode/dictionnaire.txt (one line per keyword code) and writes
  share/qor.par.dictionnaire   the dictionary section of qor.par: a count
                               record, then one "<code> <word> [V]" record
                               per word, in the table's order;
  doc/commandes.md             the user's reference of the command language,
                               with the grammar and command tables of src/,
                               reference/ and the examples (see reference.py);
  src/Base/QOR_MOTS_CLES.hpp   the keyword codes as named constants for the
                               program (MOT_ and the first word);
  src/Base/QOR_COMMANDES_LANGAGE.hpp  the codes that begin a command (flag C);
  share/ressources/aide/commandes.txt the help of the command AIDE: each
                               command's role and forms as the reference
                               gives them (copied beside the program).
Checks, and stops with a message on the first failure: a word is used once
(after folding case and accents), every word can be read as one word by the
reader, every code of tools/dictionnaire/codes_grammaires.txt and every
keyword code of the grammar tables found in src/ (16-bit arrays named TAB_*)
has a word, every @code of the usage column names a code of the table; and
the checks of the reference (reference.py).

    python3 tools/dictionnaire/generer.py            write the outputs
    python3 tools/dictionnaire/generer.py --verifier check that the committed
                                                     outputs are up to date
"""
import os
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'grammaires'))
import codes as C  # noqa: E402
import sorties as S  # noqa: E402
import reference  # noqa: E402

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TABLE = os.path.join(RACINE, 'src', 'Decode', 'dictionnaire.txt')
CODES = os.path.join(RACINE, 'tools', 'dictionnaire', 'codes_grammaires.txt')
SORTIE_PAR = os.path.join(RACINE, 'share', 'qor.par.dictionnaire')
SORTIE_DOC = os.path.join(RACINE, 'doc', 'commandes.md')
SORTIE_HPP = os.path.join(RACINE, 'src', 'Base', 'QOR_MOTS_CLES.hpp')
SORTIE_COMMANDES = os.path.join(RACINE, 'src', 'Base', 'QOR_COMMANDES_LANGAGE.hpp')
SORTIE_AIDE = os.path.join(RACINE, 'share', 'ressources', 'aide', 'commandes.txt')


class Erreur(Exception):
    pass


# Base letters of the Windows-1252 bytes 0xC0..0xFF ("*" and "/": the
# multiplication and division signs, kept as they are).
BASES = 'AAAAAAACEEEEIIII' 'DNOOOOO*OUUUUYTS' 'AAAAAAACEEEEIIII' 'DNOOOOO/OUUUUYTY'
AUTRES = {0x8A: 'S', 0x9A: 'S', 0x8E: 'Z', 0x9E: 'Z', 0x9F: 'Y'}


def plier(mot):
    """Upper case without accents, byte by byte in Windows-1252, the ligature oe as its
    two letters: exactly as the reader folds a word before looking it up (so that a
    word refused here is refused there)."""
    cle = []
    for b in mot.encode('cp1252'):
        if b in (0x8C, 0x9C):
            cle += b'OE'
            continue
        if 0x61 <= b <= 0x7A:
            b -= 32
        elif b >= 0xC0 and BASES[b - 0xC0] not in '*/':
            b = ord(BASES[b - 0xC0])
        elif b in AUTRES:
            b = ord(AUTRES[b])
        cle.append(b)
    return bytes(cle).decode('cp1252')


MOT = re.compile(r'^[A-Za-zÀ-ÖØ-öø-ÿ][A-Za-z0-9_À-ÖØ-öø-ÿ]*$')


def lire_table():
    entrees, vus, codes_vus = [], {}, set()
    section = ''
    with open(TABLE, encoding='utf-8') as f:
        for num, ligne in enumerate(f, 1):
            ligne = ligne.rstrip('\n')
            if not ligne.strip():
                continue
            if ligne.startswith('##'):
                section = ligne[2:].strip()
                continue
            if ligne.startswith('#'):
                continue
            champs = [c.strip() for c in ligne.split('|')]
            if len(champs) != 5:
                raise Erreur(f'{TABLE}:{num}: 5 champs attendus')
            code_t, mots_t, drapeaux, sens, usage = champs
            if not code_t.isdigit() or not 1 <= int(code_t) <= 32767:
                raise Erreur(f'{TABLE}:{num}: code invalide {code_t!r}')
            code = int(code_t)
            if code in codes_vus:
                raise Erreur(f'{TABLE}:{num}: code {code} deja dans la table')
            codes_vus.add(code)
            mots = mots_t.split()
            if not mots:
                raise Erreur(f'{TABLE}:{num}: aucun mot pour le code {code}')
            for m in mots:
                if not MOT.match(m):
                    raise Erreur(f'{TABLE}:{num}: mot illisible par le lecteur : {m!r}')
                cle = plier(m)
                if cle in vus:
                    raise Erreur(f'{TABLE}:{num}: mot {m!r} deja employe pour le code {vus[cle]}')
                vus[cle] = code
            if set(drapeaux) - set('CVI'):
                raise Erreur(f'{TABLE}:{num}: drapeaux inconnus {drapeaux!r}')
            entrees.append({'code': code, 'mots': mots, 'drapeaux': drapeaux, 'sens': sens,
                            'usage': usage, 'section': section})
    return entrees


def codes_attendus():
    codes = set()
    with open(CODES, encoding='utf-8') as f:
        for ligne in f:
            if not ligne.startswith('#'):
                codes |= {int(x) for x in ligne.split()}
    return codes


def codes_mots_grammaire(t):
    """Keyword codes of a grammar table (positive codes at steps and guards)."""
    trouves = set()
    n = len(t)

    def at(p):
        return t[p - 1] if 1 <= p <= n else 0

    def marcher(p, fin, haut):
        while p < fin:
            c = at(p)
            if c > 0:
                trouves.add(c)
                p += 1
            elif c in C.TRANSFERTS:
                if not haut:
                    return
                p += 2
            elif c == C.CHOIX:
                nb, m = max(at(p + 1), 0), max(at(p + 2), 1)
                for a in range(nb):
                    d = p + 3 + a * m
                    g = at(d)
                    if g > 0:
                        trouves.add(g)
                    q, fin_alt = d + 1, d + m
                    if g > 0 and at(q) == C.MSG:
                        q, fin_alt = q + 2, fin_alt - 1
                    marcher(q, min(fin_alt, n + 1), False)
                p += 3 + nb * m
            else:
                try:
                    p += C.longueur_pas(at, p)
                except ValueError:
                    p += 1  # an unknown code: the interpreter passes over it

    marcher(1, n + 1, True)
    return trouves


def codes_des_sources():
    """Keyword codes of the grammar tables written in src/ (the 16-bit arrays named
    TAB_*)."""
    codes = {}
    for nom, (valeurs, chemin) in reference.G.lire_tables(RACINE).items():
        for c in codes_mots_grammaire(valeurs):
            codes.setdefault(c, f'{chemin} {nom}')
    return codes


def verifier_couverture(entrees):
    avec_mot = {e['code'] for e in entrees}
    manquants = sorted(codes_attendus() - avec_mot)
    if manquants:
        raise Erreur('codes sans mot : ' + ' '.join(map(str, manquants)))
    for c, ou in sorted(codes_des_sources().items()):
        if c not in avec_mot:
            raise Erreur(f'code {c} d\'une table de grammaire ({ou}) sans mot')
    for e in entrees:
        for r in re.findall(r'@(\d+)', e['usage']):
            if int(r) not in avec_mot:
                raise Erreur(f'usage du code {e["code"]} : @{r} inconnu')


def texte_par(entrees):
    lignes = []
    for e in entrees:
        for m in e['mots']:
            lignes.append(f'{e["code"]} {m}' + (' V' if 'V' in e['drapeaux'] else ''))
    return f'{len(lignes)}   nombre de mots du dictionnaire\n' + '\n'.join(lignes) + '\n'


def texte_hpp(entrees):
    lignes = ['// QOR_MOTS_CLES: the keyword codes of the command language, named after',
              '// their first word. Generated by tools/dictionnaire/generer.py from',
              '// src/Decode/dictionnaire.txt; do not edit.',
              '#pragma once', '', 'namespace QOR_MOTS_CLES {', '', 'enum MotCle : int {']
    noms = set()
    for e in sorted(entrees, key=lambda e: e['code']):
        nom = 'MOT_' + plier(e['mots'][0])
        if not re.fullmatch(r'MOT_[A-Z0-9_]+', nom) or nom in noms:
            raise Erreur(f'nom de constante impossible pour le code {e["code"]} : {nom}')
        noms.add(nom)
        sens = e['sens'].replace('*/', '* /')
        lignes.append(f'  {nom} = {e["code"]},  // {sens}')
    lignes += ['};', '', '}  // namespace QOR_MOTS_CLES', '']
    return '\n'.join(lignes)


def texte_commandes_hpp(entrees):
    """The codes whose word begins a command of the language (flag C), built or not."""
    commandes = sorted(e['code'] for e in entrees if 'C' in e['drapeaux'])
    lignes = ['// QOR_COMMANDES_LANGAGE: the keyword codes that begin a command of the',
              '// language, whether its handler is in this version or not. Generated by',
              '// tools/dictionnaire/generer.py from src/Decode/dictionnaire.txt; do not edit.',
              '#pragma once', '', 'namespace QOR_COMMANDES_LANGAGE {', '',
              'constexpr bool QOR_EST_COMMANDE(int code) {', '  switch (code) {']
    for i in range(0, len(commandes), 10):
        lignes.append('    ' + ' '.join(f'case {c}:' for c in commandes[i:i + 10]))
    lignes += ['      return true;', '    default:', '      return false;', '  }', '}', '',
               '}  // namespace QOR_COMMANDES_LANGAGE', '']
    return '\n'.join(lignes)


def usage_en_mots(usage, mot_de):
    usage = re.sub(r'(@\d+)\s+(?=@)', r'\1, ', usage)
    return re.sub(r'@(\d+)', lambda m: 'commande ' + mot_de[int(m.group(1))], usage)


def texte_doc(entrees):
    return reference.texte_reference(RACINE, entrees, plier) + texte_dictionnaire(entrees)


def texte_aide(doc):
    """The help file of AIDE <mot>, from the reference itself: for each in-line
    article and command, "== MOT", the first sentence of its role, then the
    lines of its forms (or the line that says it is not available), in ASCII."""
    lignes = doc.split('\n')
    out = ['# Aide des commandes (AIDE <mot>) : le role et les formes de chaque commande, tires de',
           '# doc/commandes.md par tools/dictionnaire/generer.py ; ne pas modifier.']
    dans = False
    i = 0
    while i < len(lignes):
        l = lignes[i]
        if l.startswith('## '):
            dans = l in ('## Articles en ligne', '## Commandes')
        elif dans and l.startswith('### '):
            out.append('== ' + l[4:])
            j = i + 1
            while j < len(lignes) and not lignes[j].strip():
                j += 1
            role = lignes[j] if j < len(lignes) and not lignes[j].startswith('#') else ''
            out.append(reference.premiere_phrase(role) + '.' if role else '')
            while j < len(lignes) and not lignes[j].startswith('### ') and lignes[j] != 'Formes :':
                j += 1
            if j < len(lignes) and lignes[j] == 'Formes :':
                while lignes[j] != '```':
                    j += 1
                j += 1
                while lignes[j] != '```':
                    out.append(lignes[j])
                    j += 1
            i = j
            continue
        i += 1
    # The console shows the text code's characters: the end-of-line mark of
    # the forms is written in words.
    out = [l.replace('\u21b5', '(fin de ligne)').replace('*Non disponible dans cette version*',
                                                          'Non disponible dans cette version') for l in out]
    for l in out:
        if any(ord(c) > 127 for c in l):
            raise Erreur(f'aide : caractere hors ASCII dans "{l}"')
    return '\n'.join(out) + '\n'


def texte_dictionnaire(entrees):
    """The complete dictionary, section by section, at the end of the reference."""
    mot_de = {e['code']: e['mots'][0] for e in entrees}
    out = ['', '## Dictionnaire complet', '']
    section = None
    for e in entrees:
        if e['section'] != section:
            section = e['section']
            out.append(f'\n### {section}\n')
            out.append('| Code | Mots | Genre | Sens | Emploi |')
            out.append('|---|---|---|---|---|')
        genre = ', '.join(g for d, g in (('C', 'commande'), ('V', 'variable'), ('I', 'article en ligne'))
                          if d in e['drapeaux'])
        out.append(f'| {e["code"]} | {" ".join(e["mots"])} | {genre} | {e["sens"]} | '
                   f'{usage_en_mots(e["usage"], mot_de)} |')
    return '\n'.join(out) + '\n'


def main():
    verifier = '--verifier' in sys.argv[1:]
    try:
        entrees = lire_table()
        verifier_couverture(entrees)
    except Erreur as e:
        print('dictionnaire : ' + str(e), file=sys.stderr)
        return 1
    try:
        hpp = texte_hpp(entrees)
        doc = texte_doc(entrees)
    except (Erreur, reference.Erreur) as e:
        print('dictionnaire : ' + str(e), file=sys.stderr)
        return 1
    try:
        aide = texte_aide(doc)
    except Erreur as e:
        print('dictionnaire : ' + str(e), file=sys.stderr)
        return 1
    sorties = {SORTIE_PAR: texte_par(entrees), SORTIE_DOC: doc, SORTIE_HPP: hpp,
               SORTIE_COMMANDES: texte_commandes_hpp(entrees), SORTIE_AIDE: aide}
    ecarts = S.ecrire_ou_verifier(
        sorties, verifier, RACINE,
        lambda c: print(f'dictionnaire : {c} n\'est pas a jour : '
                        'lancer  python3 tools/dictionnaire/generer.py  et joindre le resultat au commit', file=sys.stderr))
    if verifier and not ecarts:
        print(f'dictionnaire : {len(entrees)} codes, sorties a jour')
    return 1 if ecarts else 0


if __name__ == '__main__':
    sys.exit(main())
