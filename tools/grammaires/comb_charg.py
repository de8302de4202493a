#!/usr/bin/env python3
"""Generates the grammar tables of the combination folder's commands.

Each grammar is written here row by row, as the command descriptions give it:
the position a row starts at, then its codes, with the repeated alternatives
of a choice expanded by small helpers. The script checks that every row
starts where its position says, that the sequence starts fall on rows, and
that the table has its stated length, then writes
    src/Comb_Charg/CMB_GRAMMAIRES.inc
with, per grammar, the arrays PT_<name> (sequence starts and the end mark)
and TAB_<name> (the 16-bit codes).

    python3 tools/grammaires/comb_charg.py             write the file
    python3 tools/grammaires/comb_charg.py --verifier  check that it is up to date
"""
import os
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SORTIE = os.path.join(RACINE, 'src', 'Comb_Charg', 'CMB_GRAMMAIRES.inc')


def choix(*alternatives):
    """-8 n m followed by n alternatives of m codes each (all the same length)."""
    m = len(alternatives[0])
    assert all(len(a) == m for a in alternatives), alternatives
    codes = [-8, len(alternatives), m]
    for a in alternatives:
        codes += a
    return codes


def table(nom, longueur, debuts, lignes):
    """lignes: list of (position, codes). Returns (nom, pt, tab) after the checks."""
    tab = []
    for pos, codes in lignes:
        if len(tab) + 1 != pos:
            sys.exit(f'{nom}: the row stated at {pos} starts at {len(tab) + 1}')
        tab += codes
    if len(tab) != longueur:
        sys.exit(f'{nom}: {len(tab)} codes instead of {longueur}')
    starts = {p for p, _ in lignes}
    for d in debuts:
        if d not in starts:
            sys.exit(f'{nom}: sequence start {d} is no row start')
    if any(not -32768 <= c <= 32767 for c in tab):
        sys.exit(f'{nom}: a code outside 16 bits')
    return nom, debuts + [longueur + 1], tab


# ---- combinations and envelopes (commands 106, 107) ----------------------------------------------
KINDS_COMB = [(90, 1), (106, 2), (261, 3), (515, 12), (272, 4), (614, 15)]
KINDS_ENV = [(90, 1), (106, 2), (261, 3), (515, 12), (272, 4), (526, 14), (107, 5), (126, 6)]


def composantes(items, slot, ks, flags, suite=201):
    """Alternatives item -12 -k -1 slot -k -6 suite flag."""
    return [[it, -12, -k, -1, slot, -k, -6, suite, f] for it, k, f in zip(items, ks, flags)]


COMB = table('COMB', 797, [1, 16, 22, 70, 107, 128, 140, 163, 175, 197, 200, 227, 250, 328, 391, 469, 565, 625,
                           685, 730, 751, 763, 786], [
    (1, [-11]),
    (2, choix([106, -6, 16], [107, -6, 175], [-10, -6, 1])),
    (14, [-9, 8]),
    (16, [-2, 3, 1, -5, -6, 22]),
    (22, choix(*[[it, -1, 1, k, -6, 107] for it, k in KINDS_COMB])),
    (61, [-13] + choix([-10, -6, 70]) + [-15, 10]),
    (70, [-11]),
    (71, choix(*[[it, -13, -6, 22] for it, _ in KINDS_COMB])),
    (98, [-13] + choix([-10, -6, 70]) + [-9, 5]),
    (107, choix([-10, -6, 140], [-3, -6, 128])),
    (116, [-13] + choix([11, -1, 8, 1, -6, 129]) + [-15, 10]),
    (128, [-3, -2, 1, 1] + choix([-10, -9, 1]) + [-15, 10]),
    (140, [-11] + choix([-3, -6, 163], [-10, -6, 140])),
    (150, [-13] + choix([11, -1, 8, 1, -6, 164]) + [-13, -6, 71]),
    (163, [-3, -2, 1, 1] + choix([-10, -9, 2]) + [-15, 10]),
    (175, [-2, 3, 1] + choix([106, -1, 7, 1, -6, 197])),
    (187, [-13] + choix([-10, -6, 200]) + [-13, -6, 197]),
    (197, [-5, -6, 201]),
    (200, [-11]),
    (201, choix([73, -6, 250], [104, -6, 328], [99, -6, 391], [105, -6, 469], [159, -6, 565], [154, -6, 227],
                [-10, -6, 200])),
    (225, [-9, 9]),
    (227, [-1, 2, 0, -1, 4, 0, -1, 5, 0, -1, 6, 0, -1, 10, 0, -1, 9, 1, -2, 4, 1, -6, 201]),
    (250, [-1, 4, 0, -1, 5, 0, -1, 6, 0, -1, 9, 0, -1, 10, 0, -8, 6, 9]),
    (268, sum(composantes([24, 25, 26, 27, 28, 29], 2, range(7, 13), range(7, 13)), [])),
    (322, [-1, 2, 0, -13, -6, 201]),
    (328, choix(*composantes([77, 78, 79, 80, 81, 82], 3, range(7, 13), range(1, 7)))),
    (385, [-1, 3, 0, -13, -6, 201]),
    (391, [-1, 2, 0, -1, 5, 0, -1, 6, 0, -1, 9, 0, -1, 10, 0, -8, 6, 9]),
    (409, sum(composantes([108, 109, 110, 80, 81, 82], 4, range(7, 13), [13, 14, 15, 4, 5, 6]), [])),
    (463, [-1, 4, 0, -13, -6, 201]),
    (469, [-1, 2, 0, -1, 4, 0, -1, 9, 0, -1, 10, 0, -8, 8, 9]),
    (484, sum([[it, -12, -k, -1, 5, c, -6, 201, 16] for it, c, k in
               zip([56, 57, 58, 59, 155, 157, 156, 158], [7, 7, 8, 8, 7, 8, 9, 10], [8, 9, 8, 9, 14, 14, 14, 14])], [])),
    (556, [-1, 5, 0, -1, 6, 0, -13, -6, 201]),
    (565, [-1, 2, 0, -1, 4, 0, -1, 5, 0, -1, 6, 0, -1, 9, 0, -8, 4, 9]),
    (583, sum(composantes([160, 161, 162, 80], 10, range(7, 11), [17] * 4), [])),
    (619, [-1, 10, 0, -13, -6, 201]),
    (625, choix(*[[it, -1, 1, k, -6, 730] for it, k in KINDS_ENV])),
    (676, [-13] + choix([-10, -6, 685]) + [-15, 10]),
    (685, [-11]),
    (686, choix(*[[it, -13, -6, 625] for it, _ in KINDS_ENV])),
    (721, [-13] + choix([-10, -6, 685]) + [-9, 6]),
    (730, choix([-10, -6, 763], [-3, -6, 751])),
    (739, [-13] + choix([11, -1, 8, 1, -6, 752]) + [-15, 10]),
    (751, [-3, -2, 1, 2] + choix([-10, -9, 3]) + [-15, 10]),
    (763, [-11] + choix([-3, -6, 786], [-10, -6, 763])),
    (773, [-13] + choix([11, -1, 8, 1, -6, 787]) + [-13, -6, 686]),
    (786, [-3, -2, 1, 2] + choix([-10, -9, 4]) + [-15, 10]),
])

# ---- generalised-stress definitions (command 154) --------------------------------------------------
COMPOSANTES_CTRG = [(108, 7), (109, 8), (110, 9), (80, 10), (81, 11), (82, 12), (455, 16)]


def coefficients(base, suite, drapeaux):
    """item -12 -k -16 -1 -k base 1 -2 -k base 1 -6 suite flag, one per component."""
    return choix(*[[it, -12, -k, -16, -1, -k, base, 1, -2, -k, base, 1, -6, suite, f]
                   for (it, k), f in zip(COMPOSANTES_CTRG, drapeaux)])


def debuts_de_ligne(suite):
    return choix(*[[it, -13, -6, suite] for it, _ in COMPOSANTES_CTRG])


CTRG = table('CTRG', 785, [1, 23, 47, 68, 85, 104, 109, 229, 270, 281, 295, 311, 316, 345, 366, 486, 528, 542, 558,
                           563, 599, 624, 744], [
    (1, [-11]),
    (2, choix([-10, -6, 1])),
    (8, [-13] + choix([-2, -13, -6, 23], [-4, -13, -6, 26])),
    (20, [-13, -6, 27]),
    (23, [-2, 1, 1]),
    (26, [-5]),
    (27, choix([-3, -9, 1], [11, -9, 1], [33, -9, 1], [34, -9, 1], [-10, -9, 1])),
    (45, [-9, 5]),
    (47, [-11]),
    (48, choix([-3, -6, 85], [11, -6, 104], [33, -6, 85], [34, -6, 270], [-10, -6, 47])),
    (66, [-9, 5]),
    (68, choix([-3, -6, 109], [11, -6, 104], [33, -6, 68], [-10, -6, 85])),
    (83, [-15, 6]),
    (85, [-11] + choix([-3, -6, 109], [11, -6, 104], [33, -6, 68], [-10, -6, 85])),
    (101, [-13, -6, 48]),
    (104, [-1, 1, 1, -6, 110]),
    (109, [-3]),
    (110, [-7, 4]),
    (112, coefficients(2, 112, [1, 2, 3, 4, 5, 6, 7])),
    (220, [-13] + choix([-10, -6, 229])),
    (227, [-15, 6]),
    (229, [-11] + debuts_de_ligne(112)),
    (261, [-13] + choix([-10, -6, 229])),
    (268, [-9, 2]),
    (270, choix([45, -6, 281], [46, -6, 528])),
    (279, [-15, 6]),
    (281, choix([-3, -6, 316], [11, -6, 311], [-10, -6, 295])),
    (293, [-15, 6]),
    (295, [-11] + choix([-3, -6, 316], [11, -6, 311], [-10, -6, 295])),
    (308, [-13, -6, 48]),
    (311, [-1, 1, 1, -6, 317]),
    (316, [-3]),
    (317, [-7, 2]),
    (319, choix([47, -16, -14, 0, 2, -6, 366], [49, -16, -14, 0, 9, -6, 366])),
    (336, [-13] + choix([-10, -6, 345])),
    (343, [-15, 6]),
    (345, [-11] + choix([47, -13, -6, 319], [49, -13, -6, 319])),
    (357, [-13] + choix([-10, -6, 345])),
    (364, [-9, 3]),
    (366, [-7, 4]),
    (368, coefficients(0, 368, [1, 2, 3, 4, 5, 6, 6])),
    (476, [-13] + choix([-10, -6, 486])),
    (483, [-13, -6, 319]),
    (486, [-11] + debuts_de_ligne(368)),
    (518, [-13] + choix([-10, -6, 486])),
    (525, [-13, -6, 346]),
    (528, choix([-3, -6, 563], [11, -6, 558], [-10, -6, 542])),
    (540, [-15, 6]),
    (542, [-11] + choix([-3, -6, 563], [11, -6, 558], [-10, -6, 542])),
    (555, [-13, -6, 48]),
    (558, [-1, 1, 1, -6, 564]),
    (563, [-3]),
    (564, [-7, 2]),
    (566, choix([47, -16, -14, 0, 2, -6, 624], [48, -16, -14, 0, 9, -6, 624], [49, -16, -14, 0, 16, -6, 624])),
    (590, [-13] + choix([-10, -6, 599])),
    (597, [-15, 6]),
    (599, [-11] + choix([47, -13, -6, 566], [48, -13, -6, 566], [49, -13, -6, 566])),
    (615, [-13] + choix([-10, -6, 599])),
    (622, [-9, 4]),
    (624, [-7, 4]),
    (626, coefficients(0, 626, [1, 2, 3, 4, 5, 6, 6])),
    (734, [-13] + choix([-10, -6, 744])),
    (741, [-13, -6, 566]),
    (744, [-11] + debuts_de_ligne(626)),
    (776, [-13] + choix([-10, -6, 744])),
    (783, [-13, -6, 600]),
])

# ---- reinforced-concrete steel design (command 626) --------------------------------------------------
PARAMETRES_BA = [212, 213, 211, 172, 292, 291, 294, 293, 217, 216, 205, 295, 296]

ACIERS = table('ACIERS', 362, [1, 193, 217, 226, 251, 259, 300, 312], [
    (1, choix([-10, -11, -6, 1])),
    (8, [-13]),
    (9, choix(*([[it, -1, s, 1, -2, s, 1, -6, 1] for s, it in enumerate(PARAMETRES_BA, 1)] +
                [[206, -1, 20, 1, -8, 0, 1, -9, 3], [207, -1, 20, 2, -8, 0, 1, -9, 3]]))),
    (147, [-13] + choix([195, -6, 193], [18, -6, 300], [3, -9, 7], [152, -9, 7])),
    (163, [-13] + choix([302, -1, 18, 1, -6, 1], [301, -1, 18, 0, -6, 1], [97, -8, 0, 1, -9, 1],
                        [102, -8, 0, 1, -9, 2])),
    (191, [-15, 8]),
    (193, choix([197, -1, 19, 1, -6, 1], [198, -1, 19, 2, -6, 217], [196, -1, 19, 0, -6, 217])),
    (214, [-13, -6, 1]),
    (217, choix([197, -6, 1]) + [-13, -6, 1]),
    (226, choix([141, -6, 251], [80, -6, 251], [81, -6, 251], [82, -6, 251])),
    (241, [-13] + choix([-2, -13, -6, 251]) + [-15, 8]),
    (251, [-2, 15, 1, -8, 0, 1, -9, 4]),
    (259, choix([80, -1, 15, 1, -2, 15, 1, -6, 259], [81, -1, 16, 1, -2, 16, 1, -6, 259],
                [303, -1, 17, 1, -2, 17, 1, -6, 259], [304, -1, 17, 2, -2, 17, 1, -6, 259])),
    (298, [-9, 5]),
    (300, choix([-10, -1, 14, 5, -9, 6]) + [-13, -6, 312]),
    (312, choix(*[[it, -1, 14, k, -8, 0, 1, -9, 6] for k, it in enumerate([259, 19, 215, 99, 11], 1)])),
    (360, [-13, -6, 1]),
])

GRAMMAIRES = [COMB, CTRG, ACIERS]


def ecrire_tableau(nom, valeurs):
    lignes = [f'const std::array<std::int16_t, {len(valeurs)}> {nom} = {{']
    for i in range(0, len(valeurs), 16):
        lignes.append('    ' + ' '.join(f'{v},' for v in valeurs[i:i + 16]))
    lignes.append('};')
    return lignes


def contenu():
    lignes = ['// Generated by tools/grammaires/comb_charg.py from the rows of the command',
              '// descriptions; do not edit. Included by CMB_DEC_COMB_CHARG_MOD.cpp.', '// clang-format off']
    for nom, pt, tab in GRAMMAIRES:
        lignes += ecrire_tableau(f'PT_{nom}', pt)
        lignes += ecrire_tableau(f'TAB_{nom}', tab)
    lignes.append('// clang-format on')
    return '\n'.join(lignes) + '\n'


def main():
    texte = contenu()
    if '--verifier' in sys.argv[1:]:
        with open(SORTIE, encoding='utf-8') as f:
            if f.read() != texte:
                sys.exit(f'{SORTIE} is not up to date: run tools/grammaires/comb_charg.py')
        return
    with open(SORTIE, 'w', encoding='utf-8') as f:
        f.write(texte)


if __name__ == '__main__':
    main()
