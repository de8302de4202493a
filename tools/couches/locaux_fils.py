#!/usr/bin/env python3
"""Checks that no `thread_local` of src/ has a type with a destructor.

A `thread_local` whose type has a destructor registers it with the C
library at its first use in each thread; under an address-space limit that
registration may find no memory, and the library can only abort. Such a
value is a FILS_MOD::FILS_PROPRE instead (made at its first use, std::bad_alloc
when it cannot be). The types allowed here have no destructor: pointers, the
built-in scalars and the few trivially destructible classes listed below.

    python3 tools/couches/locaux_fils.py [root]   exit 0 when none is found
"""
import os
import re
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SRC = os.path.join(sys.argv[1] if len(sys.argv) > 1 else RACINE, 'src')
SCALAIRES = {'bool', 'char', 'int', 'unsigned', 'long', 'double', 'float', 'std::size_t', 'std::int32_t',
             'std::int64_t', 'std::uint32_t', 'std::uint64_t'}
# Classes checked trivially destructible (std::is_trivially_destructible).
CLASSES = {'BlocGarde', 'std::mt19937'}
DECLARATION = re.compile(r'\bthread_local\s+(?:(?:static|inline|const|constinit)\s+)*([\w:<>, ]+?\s*\**)\s*\b\w+\s*(?:[={;\[]|$)')


def type_permis(t):
    t = t.strip()
    return t.endswith('*') or t in SCALAIRES or t in CLASSES


def fautes(src):
    trouvees = []
    for dossier, _, fichiers in os.walk(src):
        for nom in sorted(fichiers):
            if not nom.endswith(('.cpp', '.hpp')):
                continue
            chemin = os.path.join(dossier, nom)
            with open(chemin, encoding='utf-8') as f:
                for n, ligne in enumerate(f, 1):
                    code = ligne.split('//', 1)[0]
                    if 'thread_local' not in code:
                        continue
                    m = DECLARATION.search(code)
                    if m is None or not type_permis(m.group(1)):
                        trouvees.append(f'{os.path.relpath(chemin, src)}:{n}: {ligne.strip()}')
    return trouvees


def main():
    trouvees = fautes(SRC)
    for t in trouvees:
        print(f'thread_local with a destructor (make it a FILS_MOD::FILS_PROPRE): {t}')
    return 1 if trouvees else 0


if __name__ == '__main__':
    sys.exit(main())
