#!/usr/bin/env python3
"""Cases of the layer checker on a small tree: the kernel, a folder above
it, the graphics library and its drawing layer, the drawing code and a top
folder; each case adds one include and says whether the checker must refuse
it.

    python3 tools/couches/test_verifier.py      exit 0 when every case holds
"""
import os
import subprocess
import sys
import tempfile

VERIFIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'verifier.py')
DOSSIERS = {'Noyau_double': '', 'Gksfen': '', 'Calcul': 'Noyau_double', 'Gkspro': 'Gksfen', 'bekpro': 'Gkspro',
            'IHM_CMD': 'bekpro Gkspro Gksfen', 'Graphique': 'IHM_CMD bekpro Gkspro Gksfen',
            'IHM_principal': 'Graphique Calcul Noyau_double Gkspro'}

CAS = [  # (folder, include, refused[, the including file, A.cpp by default])
    ('Calcul', 'Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp', False),
    ('Calcul', 'Noyau_double/QOR_S2_BARRES.hpp', True),
    ('IHM_principal', 'Noyau_double/QOR_H6_MATRICE.hpp', True),
    ('Noyau_double', 'Noyau_double/QOR_S2_BARRES.hpp', False),
    ('Noyau_double', 'Calcul/X.hpp', True),
    ('Calcul', 'Inconnu/X.hpp', True),
    # The drawing code reaches the graphics library through the drawing layer.
    ('Graphique', 'bekpro/BEK_TRNS_MOD.hpp', False),
    ('Graphique', 'IHM_CMD/QOR_BEKGKS_IHM.hpp', False),
    ('Graphique', 'Gkspro/GKSETAT_MOD.hpp', True),
    ('Graphique', 'Gksfen/GKSC_FENETRE_MOD.hpp', True),
    ('IHM_CMD', 'Gksfen/GKSC_FENETRE_MOD.hpp', False),
    ('IHM_principal', 'Gkspro/GKSETAT_MOD.hpp', False),
    # The layers inside the graphics library: state, kernel, drivers.
    ('Gkspro', 'Gkspro/GKSMSG_MOD.hpp', False, 'GKSBGL_MOD.cpp'),
    ('Gkspro', 'Gkspro/GKSPOST_MOD.hpp', False, 'GKSSORT_MOD.cpp'),
    ('Gkspro', 'Gkspro/GKSMODUL_MOD.hpp', False, 'GKSMODUL_MOD.cpp'),
    ('Gkspro', 'Gkspro/GKSBGL_MOD.hpp', True, 'GKSMODUL_MOD.cpp'),
    ('Gkspro', 'Gkspro/GKSETAT_MOD.hpp', True, 'GKSMSG_MOD.cpp'),
    ('Gkspro', 'Gkspro/GKSENUNI_MOD.hpp', True, 'GKSPOST_MOD.hpp'),
    ('Gkspro', 'Gkspro/GKSMSG_MOD.hpp', True, 'GKSNOUVEAU_MOD.cpp'),
    # The angle form and spaces after '#' are includes too; other libraries are not folders.
    ('Graphique', '<Gkspro/GKSETAT_MOD.hpp>', True),
    ('Calcul', '<Noyau_double/QOR_S2_BARRES.hpp>', True),
    ('Noyau_double', '<Calcul/X.hpp>', True),
    ('Graphique', '<bekpro/BEK_TRNS_MOD.hpp>', False),
    ('Calcul', '<sys/stat.h>', False),
    ('Calcul', '<gtest/gtest.h>', False),
    ('Calcul', '<vector>', False),
    ('Noyau_double', '#  include "Calcul/X.hpp"', True),
]


def verifier(dossier, inclusion, fichier='A.cpp'):
    with tempfile.TemporaryDirectory() as racine:
        src = os.path.join(racine, 'src')
        os.makedirs(src)
        with open(os.path.join(src, 'CMakeLists.txt'), 'w', encoding='utf-8') as f:
            f.write('set(QOR_FOLDERS ' + ' '.join(DOSSIERS) + ')\n')
        for d, deps in DOSSIERS.items():
            os.makedirs(os.path.join(src, d))
            with open(os.path.join(src, d, 'CMakeLists.txt'), 'w', encoding='utf-8') as f:
                f.write(f'qor_library({d} DEPENDS {deps})\n')
        with open(os.path.join(src, dossier, fichier), 'w', encoding='utf-8') as f:
            if inclusion.startswith('#'):
                f.write(inclusion + '\n')
            elif inclusion.startswith('<'):
                f.write(f'#include {inclusion}\n')
            else:
                f.write(f'#include "{inclusion}"\n')
        return subprocess.run([sys.executable, VERIFIER, racine], capture_output=True, text=True).returncode


def main():
    fautes = [f'{c[0]} <- {c[1]}: {"accepted" if c[2] else "refused"}' for c in CAS
              if (verifier(c[0], c[1], *c[3:]) != 0) != c[2]]
    for f in fautes:
        print('couches (essai) : ' + f, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
