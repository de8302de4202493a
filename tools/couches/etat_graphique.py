#!/usr/bin/env python3
"""Checks that the drawing mode keeps no state outside its session object.

The files of a folder (src/Graphique by default) may hold at namespace
scope only constants (const, constexpr), types, functions and aliases; a
mutable variable there, an `extern` of one in a header, or a `static`
mutable variable inside a function or a class is refused: the drawing
mode's state lives in its session, passed by reference.

    python3 tools/couches/etat_graphique.py [folder]   exit 0 when the state holds
"""
import os
import re
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DOSSIER = os.path.join(RACINE, 'src', 'Graphique')
# Declarations of the system's own, not state of the program.
SYSTEME = {'environ'}

MOT = re.compile(r'[A-Za-z_]\w*')


def sans_commentaires(texte):
    """The text with comments, string and character literals and preprocessor
    lines blanked (line breaks kept, so that line numbers hold)."""
    sortie, i, n = [], 0, len(texte)
    debut_ligne = True
    while i < n:
        c = texte[i]
        if debut_ligne and c == '#':
            # A directive, with its continuation lines.
            while i < n and texte[i] != '\n':
                if texte[i] == '\\' and i + 1 < n and texte[i + 1] == '\n':
                    sortie.append('\n')
                    i += 2
                    continue
                i += 1
            continue
        if c == '/' and texte.startswith('//', i):
            while i < n and texte[i] != '\n':
                i += 1
            continue
        if c == '/' and texte.startswith('/*', i):
            fin = texte.find('*/', i + 2)
            fin = n if fin < 0 else fin + 2
            sortie.append('\n' * texte.count('\n', i, fin))
            i = fin
            continue
        if c == 'R' and texte.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', texte[i:])
            if m:
                fin = texte.find(')' + m.group(1) + '"', i)
                fin = n if fin < 0 else fin + len(m.group(1)) + 2
                sortie.append('""' + '\n' * texte.count('\n', i, fin))
                i = fin
                continue
        if c in '"\'' and not (c == "'" and i > 0 and texte[i - 1].isalnum()):
            j = i + 1
            while j < n and texte[j] != c and texte[j] != '\n':
                j += 2 if texte[j] == '\\' else 1
            sortie.append(c + c)
            i = j + 1
            continue
        if c == '\n':
            debut_ligne = True
        elif not c.isspace():
            debut_ligne = False
        sortie.append(c)
        i += 1
    return ''.join(sortie)


def sans_gabarits(decl):
    """The declaration with its template argument lists removed."""
    sortie, prof = [], 0
    for c in decl:
        if c == '<':
            prof += 1
        elif c == '>' and prof:
            prof -= 1
        elif not prof:
            sortie.append(c)
    return ''.join(sortie)


def variable_mutable(decl, en_portee_espace):
    """True when the statement `decl` (braced parts already folded to {})
    declares a mutable variable: at namespace scope any variable, elsewhere
    a static one."""
    d = ' '.join(decl.split())
    if not d:
        return False
    mots = MOT.findall(d)
    if not mots:
        return False
    if mots[0] in ('using', 'typedef', 'static_assert', 'namespace', 'friend', 'return', 'template', 'concept'):
        return False
    if not en_portee_espace and mots[0] not in ('static', 'thread_local'):
        return False
    if mots[0] == 'extern' and len(mots) > 1 and d.startswith('extern "'):
        return False
    avant = d.split('=', 1)[0]
    avant = re.sub(r'\{\}', ' ', avant)
    tete = sans_gabarits(avant)
    # A type alone (struct X;, enum class E : int {};) declares no variable.
    if re.match(r'^(struct|class|union|enum)\b[\w\s:]*$', tete.strip()):
        return False
    if re.match(r'^(struct|class|union|enum)\b', tete.strip()) and '{' in d.split('=', 1)[0] and re.search(r'\}\s*$', d):
        return False
    # A function: a name followed by its parameter list before any '='.
    # (A variable built by a constructor, T x(23, ' '), has literals there.)
    appel = re.search(r'(\b[A-Za-z_]\w*|operator\W+)\s*\((.?)', tete)
    if appel and not re.search(r'\(\s*\*', tete) and not re.match(r'[-\d\'"{]', appel.group(2)):
        return False
    specificateurs = re.split(r'[*&]', tete, 1)[0]
    if re.search(r'\b(const|constexpr|constinit\s+const)\b', specificateurs):
        return False
    return True


def verifier_fichier(chemin):
    """The mutable variables of one file: (line, text) pairs."""
    with open(chemin, encoding='utf-8', errors='replace') as f:
        texte = sans_commentaires(f.read())
    trouves = []
    # Each open scope: (kind, statement that opened it). Kinds: 'espace' a
    # namespace or extern "C", 'classe' a class body, 'fonction' a body.
    pile = []
    decl, ligne_decl = [], None
    ligne = 1
    prof_pliee = 0  # depth of braces folded into the current statement
    for c in texte:
        if c == '\n':
            ligne += 1
        if prof_pliee:
            decl.append(c)
            if c == '{':
                prof_pliee += 1
            elif c == '}':
                prof_pliee -= 1
                if prof_pliee == 0:
                    t = ''.join(decl)
                    decl = [t[:t.index('\x00')], '{}']
            continue
        if c == '{':
            avant = ' '.join(''.join(decl).split())
            tete = sans_gabarits(avant.split('=', 1)[0])
            if re.search(r'\bnamespace\b[\w\s:]*$', avant) or re.search(r'extern\s*""$', avant):
                pile.append(('espace', None))
                decl, ligne_decl = [], None
            elif re.match(r'^(template\s*)?(struct|class|union)\b', tete) and '=' not in avant:
                pile.append(('classe', (decl, ligne_decl)))
                decl, ligne_decl = [], None
            elif '=' not in avant and re.search(r'\)[\w\s:&>-]*$', avant) or re.search(r'\b(else|do|try)$', avant):
                pile.append(('fonction', None))
                decl, ligne_decl = [], None
            else:
                # An initializer, an enum body, a lambda: folded into the statement.
                decl.append('\x00{')
                prof_pliee = 1
            continue
        if c == '}':
            if pile:
                genre, sauve = pile.pop()
                if genre == 'classe':
                    decl, ligne_decl = sauve
                    decl = decl + ['{}']
                else:
                    decl, ligne_decl = [], None
            continue
        if c == ';':
            portee = all(k == 'espace' for k, _ in pile)
            if variable_mutable(''.join(decl), portee):
                trouves.append((ligne_decl or ligne, ' '.join(''.join(decl).split())))
            decl, ligne_decl = [], None
            continue
        if c == ':' and pile and pile[-1][0] == 'classe' and re.search(r'\b(public|private|protected)\s*$', ''.join(decl)):
            decl, ligne_decl = [], None
            continue
        if not c.isspace() and ligne_decl is None:
            ligne_decl = ligne
        decl.append(c)
    return trouves


def noms(decl):
    """The names a declaration declares (its declarators, split at the
    commas outside brackets)."""
    d = re.sub(r'^(extern|static|thread_local|inline)\s+', '', ' '.join(decl.split()))
    morceaux, prof, courant = [], 0, []
    for c in d:
        if c in '<({[':
            prof += 1
        elif c in '>)}]' and prof:
            prof -= 1
        if c == ',' and prof == 0:
            morceaux.append(''.join(courant))
            courant = []
        else:
            courant.append(c)
    morceaux.append(''.join(courant))
    resultat = []
    for m in morceaux:
        m = re.split(r'[={]', m, 1)[0]
        m = re.sub(r'\[[^\]]*\]|\([^)]*\)\s*$', '', m)
        mots = MOT.findall(sans_gabarits(m))
        if mots:
            resultat.append(mots[-1])
    return resultat


def main(arguments):
    dossier = arguments[0] if arguments else DOSSIER
    fautes = []
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(('.cpp', '.hpp', '.inc', '.h')):
            continue
        chemin = os.path.join(dossier, nom)
        for ligne, decl in verifier_fichier(chemin):
            for n in noms(decl):
                if n in SYSTEME and decl.startswith('extern'):
                    continue
                fautes.append(f'{os.path.relpath(chemin, RACINE)}:{ligne}: variable hors de la seance : {n} ({decl})')
    for f in fautes:
        print(f, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
