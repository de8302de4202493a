#!/usr/bin/env python3
"""Checks the layers of the source folders.

The folders of src/ come in the order of QOR_FOLDERS in src/CMakeLists.txt,
lowest first. A file may include headers of its own folder and of folders
before it, never of a folder after it; the folders of one tier (listed
together in TIERS below) do not include each other. Each folder's
CMakeLists.txt declares in DEPENDS every folder it includes. The layers
above the kernel reach it through its facade only: of Noyau_double, a file
of another folder includes QRN_NOYAU_COMPATIBILITE.hpp alone, or the words
of its operators, QRN_OPERATEURS.hpp (type names only, no kernel module).
The drawing code (Graphique) reaches the graphics library (Gkspro, Gksfen)
through the drawing layer only: bekpro and IHM_CMD.
The drawing session's header (Graphique/DS1_SEANCE.hpp) is included only
by the modules of SEANCE_ENTIERE, which hand the whole session on; the
others take the members they use.
Inside a folder listed in COUCHES_INTERNES the files come in layers, lowest
first: a file includes files of its own layer or of a lower one, and every
file of the folder belongs to a layer (a file is named by its module, the
name without .hpp/.cpp).

    python3 tools/couches/verifier.py [root]   exit 0 when the layers hold
                                              (root: the checkout, by default this one)
"""
import os
import re
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SRC = os.path.join(sys.argv[1] if len(sys.argv) > 1 else RACINE, 'src')
# The kernel and the headers of it that the other folders include: the
# facade, and the words of the operators it makes.
NOYAU, FACADE = 'Noyau_double', 'QRN_NOYAU_COMPATIBILITE.hpp'
FACADES = {FACADE, 'QRN_OPERATEURS.hpp'}
# Folders kept off lower folders that they reach through others.
PAR_AUTRES = {'Graphique': ({'Gkspro', 'Gksfen'}, 'bekpro and IHM_CMD')}
# The drawing session's header and the modules that include it, those
# that hand the whole session on: the session itself, the drawing
# commands, the redraw walk and the erase of the views, the result and load
# drawings, the opening and the save of the drawing mode, the click
# analysis, the principal loop. A module whose state the session holds and
# that included it would have its header and the session's include each
# other.
SEANCE = ('Graphique', 'DS1_SEANCE.hpp')
SEANCE_ENTIERE = {
    'Graphique/DS1_SEANCE', 'Graphique/DS1_ANALYSE_MOD', 'Graphique/DS1_CHARGES_VUES_MOD',
    'Graphique/DS1_COMMANDES_MOD', 'Graphique/DS1_DEFORMEE_EFFORTS_MOD', 'Graphique/DS1_DESSIN_RESULTATS_MOD',
    'Graphique/DS1_INIT_MOD', 'Graphique/DS1_REDESSIN_MOD', 'Graphique/DS1_X2D_MOD', 'Graphique/XXDS11_SAV_MOD',
    'Lib_principal/QOR_DECODAGE_PRINCIPAL_MOD', 'Lib_principal/QOR_LIB_PRINCIPAL0',
}
# Layers inside a folder, lowest first: (name, modules).
COUCHES_INTERNES = {
    'Gkspro': [
        # The tables the rest reads: errors, state rules and the operating
        # state, files, readers, the parameter file and driver table, the
        # output-module table, the kernel-driver exchange area, the attribute
        # groups, the input entries and data records.
        ('state', {'GKSMSG_MOD', 'GKSESF_MOD', 'GKSLIRP_MOD', 'GKSPRED_MOD', 'GKSMODUL_MOD', 'GKSNCOOR_MOD',
                   'GKSASF_MOD', 'GKSLIGN_MOD', 'GKSMARQ_MOD', 'GKSPGON_MOD', 'GKSTEXT_MOD', 'GKSENTREE_MOD',
                   'GKSPUP_MOD'}),
        # Opening and closing, transformations, workstations and their
        # descriptions, primitives, cell arrays, the dispatcher, the
        # effective attributes, coordinates and clipping, software rendering.
        ('kernel', {'GKSETAT_MOD', 'GKSTRANS_MOD', 'GKSPOST_MOD', 'GKSPOST2_MOD', 'GKSPRED1_MOD', 'GKSPRED2_MOD',
                    'GKSSORT_MOD', 'GKSPIXL_MOD', 'GKSDISP_MOD', 'GKSDETA_MOD', 'GKSCOORD_MOD', 'GKSOUTIL_MOD',
                    'GKSOUTIP_MOD', 'GKSOUTIX_MOD', 'GKSOUTIT_MOD'}),
        # The output modules and what they share; the screen's input
        # modules with the logical input devices they serve.
        ('drivers', {'GKSPSC_MOD', 'GKSKYO_MOD', 'GKSBGL_MOD', 'GKSHPL_MOD', 'GKSDXF_MOD', 'GKSCAL_MOD',
                     'GKSWIN_MOD', 'GKSTEK_MOD', 'GKSHP2_MOD', 'GKSGDI_MOD', 'GKSJNL_MOD', 'GKSMODS_MOD',
                     'GKSKWIN_MOD', 'GKSWECHO_MOD', 'GKSATREN_MOD', 'GKSENUNI_MOD', 'GKSENINI_MOD', 'GKSENAPI_MOD',
                     'DIA_MOD'}),
    ],
}


def couche_interne(dossier, nom):
    """Rank and name of the layer of file nom inside its folder (None: none)."""
    module = os.path.splitext(nom)[0]
    for rang, (couche, modules) in enumerate(COUCHES_INTERNES[dossier]):
        if module in modules:
            return rang, couche
    return None


# Folders of one tier: none of them includes another of the tier.
TIERS = [{'Composant', 'Memoire'}, {'autres', 'Dormel'}, {'Edition', 'Veld'}, {'Decode', 'Noyau_double', 'Resu', 'utipro', 'Gksfen'},
         {'Modele', 'Gkspro'},
         {'Materiau', 'ChgPhasSurch', 'Comb_Charg', 'Resu_Liste', 'Dynamique'}, {'Retrait_fluage_date', 'Ressort_NL', 'DZ_Critique'}, {'Surch', 'FEU'}]


def ordre_des_dossiers():
    with open(os.path.join(SRC, 'CMakeLists.txt'), encoding='utf-8') as f:
        texte = f.read()
    m = re.search(r'set\(QOR_FOLDERS(.*?)\)', texte, re.S)
    return m.group(1).split()


def dependances(dossier):
    chemin = os.path.join(SRC, dossier, 'CMakeLists.txt')
    with open(chemin, encoding='utf-8') as f:
        texte = f.read()
    m = re.search(r'DEPENDS(.*?)(?:SYSTEM|\))', texte, re.S)
    return set(m.group(1).split()) if m else set()


def main():
    ordre = ordre_des_dossiers()
    rang = {d: i for i, d in enumerate(ordre)}
    dossiers_sources = set(ordre) | {d for d in os.listdir(SRC) if os.path.isdir(os.path.join(SRC, d))}
    fautes = []
    for dossier in ordre:
        chemin = os.path.join(SRC, dossier)
        if not os.path.isdir(chemin):
            continue
        deps = dependances(dossier) if os.path.exists(os.path.join(chemin, 'CMakeLists.txt')) else set()
        for nom in sorted(os.listdir(chemin)):
            if not nom.endswith(('.cpp', '.hpp', '.inc')):
                continue
            with open(os.path.join(chemin, nom), encoding='utf-8', errors='replace') as f:
                ici = couche_interne(dossier, nom) if dossier in COUCHES_INTERNES else None
                if dossier in COUCHES_INTERNES and ici is None:
                    fautes.append(f'src/{dossier}/{nom}: in no layer of {dossier} (tools/couches/verifier.py)')
                for num, ligne in enumerate(f, 1):
                    m = re.match(r'\s*#\s*include\s*"([^/"]+)/([^"]+)"', ligne)
                    # The angle form compiles too (the folders are on the
                    # include path); other libraries' headers are not ours.
                    if not m:
                        m = re.match(r'\s*#\s*include\s*<([^/>]+)/([^>]+)>', ligne)
                        if m and m.group(1) not in dossiers_sources:
                            m = None
                    if m and (m.group(1), m.group(2)) == SEANCE and \
                            f'{dossier}/{os.path.splitext(nom)[0]}' not in SEANCE_ENTIERE:
                        fautes.append(f'src/{dossier}/{nom}:{num}: includes the drawing session\'s header; '
                                      f'{os.path.splitext(nom)[0]} takes the members of the session it uses')
                    if m and m.group(1) == dossier and ici is not None:
                        la = couche_interne(dossier, m.group(2))
                        if la is not None and la[0] > ici[0]:
                            fautes.append(f'src/{dossier}/{nom}:{num}: the {ici[1]} layer of {dossier} includes '
                                          f'{m.group(2)}, of the {la[1]} layer above it')
                        continue
                    if not m or m.group(1) == dossier:
                        continue
                    autre = m.group(1)
                    ou = f'src/{dossier}/{nom}:{num}'
                    if autre == NOYAU and m.group(2) not in FACADES:
                        fautes.append(f'{ou}: includes the kernel module {m.group(2)}; the layers above reach '
                                      f'the kernel through its facade {FACADE}')
                    elif autre in PAR_AUTRES.get(dossier, (set(), ''))[0]:
                        fautes.append(f'{ou}: {dossier} includes {autre}; it reaches it through '
                                      f'{PAR_AUTRES[dossier][1]}')
                    elif autre not in rang:
                        fautes.append(f'{ou}: {autre} is no source folder')
                    elif rang[autre] > rang[dossier]:
                        fautes.append(f'{ou}: {dossier} includes {autre}, a higher layer')
                    elif any(dossier in t and autre in t for t in TIERS):
                        fautes.append(f'{ou}: {dossier} and {autre} are one tier')
                    elif dossier != 'IHM_principal' and autre not in deps:
                        fautes.append(f'{ou}: {autre} missing from the DEPENDS of {dossier}')
    for f in fautes:
        print('couches : ' + f, file=sys.stderr)
    if not fautes:
        print(f'couches : {len(ordre)} dossiers, aucune inclusion vers le haut')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main())
