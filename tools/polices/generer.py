#!/usr/bin/env python3
"""Writes the stroke fonts of the graphics library into share/ressources/gks.

    python3 tools/polices/generer.py            rewrites traits.vec and marques.vec
    python3 tools/polices/generer.py --verifier exit 1 when the committed files differ

Font file: bytes 1-6 the 16-bit codes 86, 69, 67; 7-12 envelope height, base
line, cap height; 13-1036 the 256 32-bit glyph positions (byte positions
from 1, 0: no glyph); 1037-1548 the 256 16-bit point counts; 1549-2060 the
256 16-bit envelope widths; then the glyph records: per trace a 16-bit code,
a 16-bit point count and the x, y pairs (16-bit). Little-endian throughout.

The text font is drawn on a grid of 7 x 10 cells for the capitals (x 0..6,
y 0..9 above the base line, descenders to -3); lowercase letters are the
capitals at two thirds of their height; accented letters add their accent.
Glyphs are indexed by the program's text code, Windows-1252: every letter of
it has one.
"""
import math
import os
import struct
import sys

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SORTIE = os.path.join(RACINE, 'share', 'ressources', 'gks')

# Text font: font units = 3 per grid cell; base line 12 above the envelope
# bottom, cap height 27, envelope height 42, advance 8 cells.
U, BASE, HC, HE, AVANCE = 3, 12, 27, 42, 24

CAPITALES = {
    'A': [[(0, 0), (3, 9), (6, 0)], [(1, 3), (5, 3)]],
    'B': [[(0, 0), (0, 9), (4, 9), (5, 8), (5, 6), (4, 5), (0, 5)], [(4, 5), (6, 4), (6, 1), (5, 0), (0, 0)]],
    'C': [[(6, 8), (5, 9), (1, 9), (0, 8), (0, 1), (1, 0), (5, 0), (6, 1)]],
    'D': [[(0, 0), (0, 9), (4, 9), (6, 7), (6, 2), (4, 0), (0, 0)]],
    'E': [[(6, 9), (0, 9), (0, 0), (6, 0)], [(0, 5), (4, 5)]],
    'F': [[(6, 9), (0, 9), (0, 0)], [(0, 5), (4, 5)]],
    'G': [[(6, 8), (5, 9), (1, 9), (0, 8), (0, 1), (1, 0), (5, 0), (6, 1), (6, 4), (3, 4)]],
    'H': [[(0, 0), (0, 9)], [(6, 0), (6, 9)], [(0, 5), (6, 5)]],
    'I': [[(1, 9), (5, 9)], [(3, 9), (3, 0)], [(1, 0), (5, 0)]],
    'J': [[(6, 9), (6, 1), (5, 0), (1, 0), (0, 1), (0, 3)]],
    'K': [[(0, 0), (0, 9)], [(6, 9), (0, 3)], [(2, 5), (6, 0)]],
    'L': [[(0, 9), (0, 0), (6, 0)]],
    'M': [[(0, 0), (0, 9), (3, 4), (6, 9), (6, 0)]],
    'N': [[(0, 0), (0, 9), (6, 0), (6, 9)]],
    'O': [[(1, 0), (0, 1), (0, 8), (1, 9), (5, 9), (6, 8), (6, 1), (5, 0), (1, 0)]],
    'P': [[(0, 0), (0, 9), (5, 9), (6, 8), (6, 5), (5, 4), (0, 4)]],
    'Q': [[(1, 0), (0, 1), (0, 8), (1, 9), (5, 9), (6, 8), (6, 1), (5, 0), (1, 0)], [(4, 2), (6, -1)]],
    'R': [[(0, 0), (0, 9), (5, 9), (6, 8), (6, 5), (5, 4), (0, 4)], [(3, 4), (6, 0)]],
    'S': [[(6, 8), (5, 9), (1, 9), (0, 8), (0, 6), (1, 5), (5, 4), (6, 3), (6, 1), (5, 0), (1, 0), (0, 1)]],
    'T': [[(0, 9), (6, 9)], [(3, 9), (3, 0)]],
    'U': [[(0, 9), (0, 1), (1, 0), (5, 0), (6, 1), (6, 9)]],
    'V': [[(0, 9), (3, 0), (6, 9)]],
    'W': [[(0, 9), (1, 0), (3, 5), (5, 0), (6, 9)]],
    'X': [[(0, 0), (6, 9)], [(0, 9), (6, 0)]],
    'Y': [[(0, 9), (3, 5), (6, 9)], [(3, 5), (3, 0)]],
    'Z': [[(0, 9), (6, 9), (0, 0), (6, 0)]],
}
AUTRES = {
    '0': [[(1, 0), (0, 1), (0, 8), (1, 9), (5, 9), (6, 8), (6, 1), (5, 0), (1, 0)], [(1, 1), (5, 8)]],
    '1': [[(1, 7), (3, 9), (3, 0)], [(1, 0), (5, 0)]],
    '2': [[(0, 8), (1, 9), (5, 9), (6, 8), (6, 6), (0, 0), (6, 0)]],
    '3': [[(0, 8), (1, 9), (5, 9), (6, 8), (6, 6), (5, 5), (2, 5)], [(5, 5), (6, 4), (6, 1), (5, 0), (1, 0), (0, 1)]],
    '4': [[(5, 0), (5, 9), (0, 3), (6, 3)]],
    '5': [[(6, 9), (0, 9), (0, 5), (5, 5), (6, 4), (6, 1), (5, 0), (1, 0), (0, 1)]],
    '6': [[(6, 8), (5, 9), (1, 9), (0, 8), (0, 1), (1, 0), (5, 0), (6, 1), (6, 4), (5, 5), (0, 5)]],
    '7': [[(0, 9), (6, 9), (2, 0)]],
    '8': [[(1, 5), (0, 6), (0, 8), (1, 9), (5, 9), (6, 8), (6, 6), (5, 5), (1, 5), (0, 4), (0, 1), (1, 0), (5, 0),
           (6, 1), (6, 4), (5, 5)]],
    '9': [[(6, 4), (1, 4), (0, 5), (0, 8), (1, 9), (5, 9), (6, 8), (6, 1), (5, 0), (1, 0), (0, 1)]],
    '-': [[(1, 4), (5, 4)]],
    '+': [[(3, 1), (3, 7)], [(0, 4), (6, 4)]],
    '=': [[(0, 3), (6, 3)], [(0, 6), (6, 6)]],
    '/': [[(0, 0), (6, 9)]],
    '(': [[(4, 10), (2, 8), (2, 1), (4, -1)]],
    ')': [[(2, 10), (4, 8), (4, 1), (2, -1)]],
    '[': [[(4, 10), (2, 10), (2, -1), (4, -1)]],
    ']': [[(2, 10), (4, 10), (4, -1), (2, -1)]],
    ':': [[(3, 1), (3, 2)], [(3, 6), (3, 7)]],
    ';': [[(3, 2), (3, 1), (2, -1)], [(3, 6), (3, 7)]],
    ',': [[(3, 1), (3, 0), (2, -2)]],
    "'": [[(3, 9), (3, 7)]],
    '"': [[(2, 9), (2, 7)], [(4, 9), (4, 7)]],
    '*': [[(3, 2), (3, 8)], [(0, 3), (6, 7)], [(0, 7), (6, 3)]],
    '_': [[(0, -2), (6, -2)]],
    '<': [[(6, 8), (0, 4), (6, 0)]],
    '>': [[(0, 8), (6, 4), (0, 0)]],
    '!': [[(3, 9), (3, 3)], [(3, 1), (3, 0)]],
    '?': [[(0, 8), (1, 9), (5, 9), (6, 8), (6, 6), (3, 4), (3, 3)], [(3, 1), (3, 0)]],
    '%': [[(0, 0), (6, 9)], [(0, 9), (2, 9), (2, 7), (0, 7), (0, 9)], [(4, 2), (6, 2), (6, 0), (4, 0), (4, 2)]],
    '#': [[(2, 0), (2, 9)], [(4, 0), (4, 9)], [(0, 3), (6, 3)], [(0, 6), (6, 6)]],
    '&': [[(6, 0), (1, 7), (2, 9), (4, 9), (4, 7), (0, 3), (0, 1), (1, 0), (4, 0), (6, 3)]],
    '@': [[(4, 3), (2, 3), (2, 6), (4, 6), (4, 3), (6, 3), (6, 8), (5, 9), (1, 9), (0, 8), (0, 1), (1, 0), (6, 0)]],
    '|': [[(3, -2), (3, 10)]],
    '\\': [[(0, 9), (6, 0)]],
    '^': [[(1, 6), (3, 9), (5, 6)]],
    '~': [[(0, 4), (1, 5), (2, 5), (4, 4), (5, 4), (6, 5)]],
    '\xb0': [[(2, 9), (4, 9), (4, 7), (2, 7), (2, 9)]],  # degree sign
}
# Accents over a lowercase letter (grid of the capitals).
ACCENTS = {
    'aigu': [[(2, 8), (4, 10)]],
    'grave': [[(2, 10), (4, 8)]],
    'circonflexe': [[(1, 8), (3, 10), (5, 8)]],
    'trema': [[(2, 9), (2, 10)], [(4, 9), (4, 10)]],
    'tilde': [[(1, 8), (2, 9), (4, 8), (5, 9)]],
    'rond': [[(3, 8), (2, 9), (3, 10), (4, 9), (3, 8)]],
    'caron': [[(1, 10), (3, 8), (5, 10)]],
}
# Every accented lowercase letter of the text code (Windows-1252) and its
# capital, drawn as the plain letter with its accent.
ACCENTUEES = {
    'à': ('A', 'grave'), 'á': ('A', 'aigu'), 'â': ('A', 'circonflexe'), 'ã': ('A', 'tilde'), 'ä': ('A', 'trema'),
    'å': ('A', 'rond'), 'è': ('E', 'grave'), 'é': ('E', 'aigu'), 'ê': ('E', 'circonflexe'), 'ë': ('E', 'trema'),
    'ì': ('I', 'grave'), 'í': ('I', 'aigu'), 'î': ('I', 'circonflexe'), 'ï': ('I', 'trema'), 'ñ': ('N', 'tilde'),
    'ò': ('O', 'grave'), 'ó': ('O', 'aigu'), 'ô': ('O', 'circonflexe'), 'õ': ('O', 'tilde'), 'ö': ('O', 'trema'),
    'ù': ('U', 'grave'), 'ú': ('U', 'aigu'), 'û': ('U', 'circonflexe'), 'ü': ('U', 'trema'), 'ý': ('Y', 'aigu'),
    'ÿ': ('Y', 'trema'), 'š': ('S', 'caron'), 'ž': ('Z', 'caron'),
}
# The other letters of the text code, both cases: ligatures, o barred, eth,
# thorn; sharp s has a lowercase only.
LETTRES = {
    'Æ': [[(0, 0), (3, 9), (6, 9)], [(3, 9), (3, 0), (6, 0)], [(1, 3), (3, 3)], [(3, 5), (5, 5)]],
    'Œ': [[(3, 9), (1, 9), (0, 8), (0, 1), (1, 0), (3, 0)], [(6, 9), (3, 9), (3, 0), (6, 0)], [(3, 5), (5, 5)]],
    'Ø': CAPITALES['O'] + [[(0, 0), (6, 9)]],
    'Ð': [[(1, 0), (1, 9), (4, 9), (6, 7), (6, 2), (4, 0), (1, 0)], [(0, 5), (3, 5)]],
    'Þ': [[(0, 0), (0, 9)], [(0, 7), (5, 7), (6, 6), (6, 3), (5, 2), (0, 2)]],
}
SZ = [[(0, 0), (0, 8), (1, 9), (4, 9), (5, 8), (5, 6), (4, 5), (2, 5)], [(4, 5), (6, 4), (6, 1), (5, 0), (2, 0)]]


def code(c):
    """The character's code in the text code of the program (Windows-1252)."""
    return c.encode('cp1252')[0]


def capitale(traces):
    return [(0, [(U * (x + 1), BASE + U * y) for x, y in t]) for t in traces]


def minuscule(traces):
    return [(0, [(U * (x + 1), BASE + 2 * y) for x, y in t]) for t in traces]


def police_texte():
    glyphes = {32: ([], AVANCE)}  # the blank: a width, no glyph
    for c, t in CAPITALES.items():
        glyphes[ord(c)] = (capitale(t), AVANCE)
        glyphes[ord(c.lower())] = (minuscule(t), AVANCE)
    for c, t in AUTRES.items():
        glyphes[ord(c)] = (capitale(t), AVANCE)
    for c, (lettre, accent) in ACCENTUEES.items():
        glyphes[code(c)] = (minuscule(CAPITALES[lettre]) + capitale(ACCENTS[accent]), AVANCE)
        glyphes[code(c.upper())] = (capitale(CAPITALES[lettre]) + capitale([[(x, y + 2) for x, y in a]
                                                                              for a in ACCENTS[accent]]), AVANCE)
    for c, t in LETTRES.items():
        glyphes[code(c)] = (capitale(t), AVANCE)
        glyphes[code(c.lower())] = (minuscule(t), AVANCE)
    glyphes[code('ß')] = (capitale(SZ), AVANCE)
    # c cedilla, both cases.
    cedille = [[(3, 0), (3, -1), (2, -2)]]
    glyphes[0xe7] = (minuscule(CAPITALES['C']) + capitale(cedille), AVANCE)
    glyphes[0xc7] = (capitale(CAPITALES['C']) + capitale(cedille), AVANCE)
    # The full stop: a small closed outline.
    glyphes[ord('.')] = ([(4, [(9, BASE), (12, BASE), (12, BASE + 3), (9, BASE + 3)])], AVANCE)
    return HE, BASE, HC, glyphes


def police_marques():
    """Marker font 1: 0 dot, 1 plus, 2 asterisk, 3 circle, 4 cross, in an
    envelope of 20 x 20 centred on (10, 10)."""
    cercle = [(int(round(10 + 10 * math.cos(2 * math.pi * k / 16))), int(round(10 + 10 * math.sin(2 * math.pi * k / 16))))
              for k in range(16)]
    glyphes = {
        0: ([(4, [(9, 9), (11, 9), (11, 11), (9, 11)])], 20),
        1: ([(0, [(10, 0), (10, 20)]), (0, [(0, 10), (20, 10)])], 20),
        2: ([(0, [(10, 0), (10, 20)]), (0, [(0, 10), (20, 10)]), (0, [(3, 3), (17, 17)]), (0, [(3, 17), (17, 3)])], 20),
        3: ([(4, cercle)], 20),
        4: ([(0, [(0, 0), (20, 20)]), (0, [(0, 20), (20, 0)])], 20),
    }
    return 20, 0, 20, glyphes


def ecrire(police):
    he, base, hc, glyphes = police
    positions, nombres, largeurs = [0] * 256, [0] * 256, [0] * 256
    corps = b''
    debut = 2060
    for code in sorted(glyphes):
        traces, largeur = glyphes[code]
        largeurs[code] = largeur
        if not traces:
            continue
        assert len(traces) <= 128 and sum(len(p) for _, p in traces) <= 256
        positions[code] = debut + len(corps) + 1
        nombres[code] = sum(len(p) for _, p in traces)
        for trace, points in traces:
            corps += struct.pack('<hh', trace, len(points))
            for x, y in points:
                corps += struct.pack('<hh', x, y)
    entete = struct.pack('<hhhhhh', 86, 69, 67, he, base, hc)
    entete += struct.pack('<256i', *positions) + struct.pack('<256h', *nombres) + struct.pack('<256h', *largeurs)
    assert len(entete) == 2060
    return entete + corps


def main():
    fichiers = {'traits.vec': ecrire(police_texte()), 'marques.vec': ecrire(police_marques())}
    if '--verifier' in sys.argv:
        fautes = [n for n, d in fichiers.items()
                  if not os.path.exists(os.path.join(SORTIE, n)) or open(os.path.join(SORTIE, n), 'rb').read() != d]
        for n in fautes:
            print(f'{n} differs from what tools/polices/generer.py writes')
        return 1 if fautes else 0
    for n, d in fichiers.items():
        with open(os.path.join(SORTIE, n), 'wb') as f:
            f.write(d)
    return 0


if __name__ == '__main__':
    sys.exit(main())
