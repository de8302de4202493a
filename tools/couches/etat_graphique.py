#!/usr/bin/env python3
"""Checks that the drawing mode keeps no state outside its session object.

The files of a folder (src/Graphique by default) may hold at namespace
scope only constants (const, constexpr), types, functions and aliases; a
mutable variable there, an `extern` of one in a header, or a `static`
mutable variable inside a function or a class is refused: the drawing
mode's state lives in its session, passed by reference. Macros defined in
the folder or in the headers of src/ are expanded first, so a variable
declared through one is seen.

The graphics library below the drawing mode (Gkspro, Gksfen, bekpro) still
keeps state at namespace scope: with --liste, the variables found must be
exactly those of the list (a file and a name a line), so that a new one is
refused and one that goes must leave the list too: the count only falls.

    python3 tools/couches/etat_graphique.py [folder...] [--liste FILE]
                                                        exit 0 when the state holds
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
    # (A pointer to a function, T (*p)(int), opens its first bracket on '*'.)
    if appel and not re.match(r'[^(]*\(\s*\*', tete) and not re.match(r'[-\d\'"{]', appel.group(2)):
        return False
    specificateurs = re.split(r'[*&]', tete, 1)[0]
    if re.search(r'\b(const|constexpr|constinit\s+const)\b', specificateurs):
        return False
    return True


def verifier_fichier(chemin, macros=None):
    """The mutable variables of one file: (line, text) pairs."""
    with open(chemin, encoding='utf-8', errors='replace') as f:
        brut = f.read()
    texte = sans_commentaires(brut)
    if macros is None:
        macros = definitions(brut)
    texte = developper(texte, macros)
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


def definitions(texte):
    """The macros #defined in a text: name -> (parameters or None, body)."""
    texte = texte.replace('\\\n', ' ')
    macros = {}
    for m in re.finditer(r'^[ \t]*#[ \t]*define[ \t]+(\w+)(\(([^)]*)\))?(.*)$', texte, re.M):
        params = [p.strip() for p in m.group(3).split(',')] if m.group(2) is not None else None
        if params == ['']:
            params = []
        macros[m.group(1)] = (params, sans_commentaires(m.group(4)).strip())
    return macros


def arguments_appel(texte, i):
    """The arguments of the call whose '(' is at i and the index past its ')'
    (None when the parentheses do not close)."""
    args, prof, courant, j = [], 0, [], i
    while j < len(texte):
        c = texte[j]
        if c in '([{':
            prof += 1
            if prof == 1:
                j += 1
                continue
        elif c in ')]}':
            prof -= 1
            if prof == 0:
                args.append(''.join(courant).strip())
                return args, j + 1
        elif c == ',' and prof == 1:
            args.append(''.join(courant).strip())
            courant = []
            j += 1
            continue
        courant.append(c)
        j += 1
    return None


def substituer(corps, params, args):
    """The macro body with its parameters replaced (#p a string, a ## b pasted)."""
    valeurs = dict(zip(params, args + [''] * (len(params) - len(args))))
    corps = re.sub(r'\s*##\s*', '\x01', corps)
    corps = re.sub(r'#\s*(\w+)', lambda m: '""' if m.group(1) in valeurs else m.group(0), corps)
    corps = re.sub(r'\b\w+\b', lambda m: valeurs.get(m.group(0), m.group(0)), corps)
    return corps.replace('\x01', '')


def developper(texte, macros, passes=4):
    """The text (comments already blanked) with its macro uses replaced by
    their bodies; line breaks of a use are kept after its expansion."""
    for _ in range(passes):
        sortie, i, change = [], 0, False
        for m in re.finditer(r'\b[A-Za-z_]\w*\b', texte):
            nom = m.group(0)
            if nom not in macros or m.start() < i:
                continue
            params, corps = macros[nom]
            fin = m.end()
            if params is not None:
                k = fin
                while k < len(texte) and texte[k] in ' \t\n':
                    k += 1
                if k >= len(texte) or texte[k] != '(':
                    continue
                appel = arguments_appel(texte, k)
                if appel is None:
                    continue
                args, fin = appel
                corps = substituer(corps, params, args)
            sortie.append(texte[i:m.start()])
            sortie.append(corps + '\n' * texte.count('\n', m.start(), fin))
            i, change = fin, True
        sortie.append(texte[i:])
        texte = ''.join(sortie)
        if not change:
            break
    return texte


def macros_du_projet(dossier):
    """The macros of the folder's files and of every header of src/."""
    macros = {}
    src = os.path.join(RACINE, 'src')
    for racine, _, fichiers in os.walk(src):
        for nom in sorted(fichiers):
            if nom.endswith(('.hpp', '.h', '.inc')):
                with open(os.path.join(racine, nom), encoding='utf-8', errors='replace') as f:
                    macros.update(definitions(f.read()))
    for nom in sorted(os.listdir(dossier)):
        if nom.endswith(('.cpp', '.hpp', '.inc', '.h')):
            with open(os.path.join(dossier, nom), encoding='utf-8', errors='replace') as f:
                macros.update(definitions(f.read()))
    return macros


def variables(dossier):
    """(file relative to the checkout, line, name, declaration) of every
    mutable variable of the folder."""
    trouves = []
    macros = macros_du_projet(dossier)
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(('.cpp', '.hpp', '.inc', '.h')):
            continue
        chemin = os.path.join(dossier, nom)
        for ligne, decl in verifier_fichier(chemin, macros):
            for n in noms(decl):
                if n in SYSTEME and decl.startswith('extern'):
                    continue
                trouves.append((os.path.relpath(chemin, RACINE), ligne, n, decl))
    return trouves


def lire_liste(chemin):
    """The allowed variables of a list file: (file, name) pairs, with repeats."""
    permis = []
    with open(chemin, encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.split('#', 1)[0].strip()
            if ligne:
                fichier, nom = ligne.split()
                permis.append((fichier, nom))
    return permis


def main(arguments):
    liste = None
    if '--liste' in arguments:
        k = arguments.index('--liste')
        liste = arguments[k + 1]
        arguments = arguments[:k] + arguments[k + 2:]
    dossiers = arguments or [DOSSIER]
    trouves = [v for d in dossiers for v in variables(d)]
    fautes = []
    permis = lire_liste(liste) if liste else []
    restants = list(permis)
    for fichier, ligne, n, decl in trouves:
        if (fichier, n) in restants:
            restants.remove((fichier, n))
            continue
        fautes.append(f'{fichier}:{ligne}: variable hors de la seance : {n} ({decl})')
    for fichier, n in restants:
        fautes.append(f'{fichier}: variable de la liste disparue : {n} (retirez-la de {liste} : le compte ne fait que baisser)')
    for f in fautes:
        print(f, file=sys.stderr)
    if liste and not fautes:
        print(f'etat_graphique : {len(permis)} variables de la bibliotheque graphique, toutes listees')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
