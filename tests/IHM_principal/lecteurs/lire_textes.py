#!/usr/bin/env python3
"""Reads the texts of a drawing from its picture, as a person reading it
would: the ink (what is not near the white of the sheet) gathered into glyphs and
lines, each glyph known by the stroke font the program draws its texts with
(share/ressources/gks/traits.vec, read here from its file layout), drawn
again where the line puts it and compared with what is on the picture.

    lire_textes.py FICHIER [--page N] [--rotation DEG] [--boite X0 Y0 X1 Y1] [--zone X0 Y0 X1 Y1] [--legende]

FICHIER a drawing, drawn first by its own reader (at 300 or 600 dots an inch): a
PostScript page (.ps, page N, 1 by default) or an Encapsulated PostScript
file (.eps) by ghostscript, a DXF file (.dxf, in metres) by ezdxf's drawing
add-on, an HP-GL file (.hpgl) by hp2xx; or a picture (PNG, PPM). A zone, in
points of a PostScript page from its lower-left corner, draws that part of
the page alone, at 1200 dots an inch (for the small texts of a legend drawn
with its lines closer). DEG turns
the picture counterclockwise first (a page drawn in landscape); the box, in
fractions of the (turned) picture from its top-left corner, limits the
reading; --legende reads the inside of the frame's legend box only. Prints one line of text per line read,
from the top, blanks where the glyphs' places leave room for one.

The font is monospaced: every character takes 24 font units, its strokes
between 3 and 21, capitals 27 units above the base line, small letters 18.
A line's scale and the place of its first character come from the centres
of its glyphs (a least-squares line through them, character by character);
each glyph is then compared with every character drawn at its place, at
the few places within a pixel where the drawing may have rounded it: the
character whose pixels and the glyph's have the fewest without a pixel of
the other near them (see Glyphe.ecart).
"""
import os
import struct
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..'))
POLICE = os.path.join(RACINE, 'share', 'ressources', 'gks', 'traits.vec')
AVANCE = 24  # font units from one character to the next
MILIEU = 12  # the middle of a character's strokes from its origin
CAPITALE = 27  # a capital's height above the base line


def lire_police(chemin):
    """(base line, {character: [traces, arrays of (x, y) font units]}) for
    the printable characters of the file."""
    d = open(chemin, 'rb').read()
    base = struct.unpack_from('<h', d, 8)[0]
    positions = struct.unpack_from('<256i', d, 12)
    nombres = struct.unpack_from('<256h', d, 1036)
    glyphes = {}
    for code in range(33, 127):
        p, n = positions[code], nombres[code]
        if p == 0:
            continue
        p -= 1
        traces = []
        while n > 0:
            genre, m = struct.unpack_from('<hh', d, p)
            p += 4
            t = [struct.unpack_from('<hh', d, p + 4 * k) for k in range(m)]
            traces.append(np.array(t + [t[0]] if genre == 4 else t, dtype=float))  # 4: a closed outline
            p += 4 * m
            n -= m
        glyphes[chr(code)] = traces
    return base, glyphes


def dessiner(traces, u, base, x0, y0, rayon):
    """The pixels (row, column) of a glyph whose origin is at column x0 on
    the base line at row y0, u pixels a font unit, each point of a trace
    rounded to its pixel and the pixels between joined as a raster does,
    the strokes widened by `rayon` pixels."""
    morceaux = []
    for t in traces:
        p = np.rint(np.column_stack((y0 - (t[:, 1] - base) * u, x0 + t[:, 0] * u))).astype(int)
        if len(p) == 1:
            morceaux.append(p)
        for a, b in zip(p, p[1:]):
            n = int(max(abs(b - a)))
            f = np.arange(n + 1)[:, None] / max(n, 1)
            morceaux.append(np.rint(a + f * (b - a)).astype(int))
    pts = np.concatenate(morceaux)
    cles = np.unique(pts[:, 0] * 100000 + pts[:, 1])
    pts = np.column_stack((cles // 100000, cles % 100000))
    if rayon > 0:
        r = np.arange(-rayon, rayon + 1)
        disque = np.array([(i, j) for i in r for j in r if i * i + j * j <= rayon * rayon])
        pts = np.unique((pts[:, None, :] + disque[None, :, :]).reshape(-1, 2), axis=0)
    return pts


def dilater(m, r):
    """A mask widened by r pixels (a square of side 2 r + 1)."""
    d = m.copy()
    for _ in range(r):
        e = d.copy()
        e[1:, :] |= d[:-1, :]
        e[:-1, :] |= d[1:, :]
        d = e.copy()
        d[:, 1:] |= e[:, :-1]
        d[:, :-1] |= e[:, 1:]
    return d


class Glyphe:
    """A glyph's ink on a grid of its own, with its margin."""

    def __init__(self, pts, marge, rayon):
        self.y0, self.x0 = pts[:, 0].min() - marge, pts[:, 1].min() - marge
        self.forme = (np.ptp(pts[:, 0]) + 1 + 2 * marge, np.ptp(pts[:, 1]) + 1 + 2 * marge)
        self.encre = np.zeros(self.forme, dtype=bool)
        self.encre[pts[:, 0] - self.y0, pts[:, 1] - self.x0] = True
        self.rayon = rayon
        self.larges = [dilater(self.encre, rayon), dilater(self.encre, rayon + 1)]
        # Each place's distance to the nearest ink.
        places = np.indices(self.forme).reshape(2, -1).T
        encre = np.argwhere(self.encre)
        self.distance = np.sqrt(((places[:, None, :] - encre[None, :, :]) ** 2).sum(axis=2)).min(axis=1).reshape(
            self.forme)

    def ecart(self, pts):
        """How unlike a model (pixels in the picture) the glyph is: the pixels
        of each that have no pixel of the other within a pixel, many times,
        and those that have none at the same place (within the stroke's half
        width): a picture drawn again by another renderer may move a stroke by
        a pixel, another character moves some by more; then how far the
        model's pixels are from the ink (a rounded corner for a square one)."""
        y, x = pts[:, 0] - self.y0, pts[:, 1] - self.x0
        dedans = (y >= 0) & (y < self.forme[0]) & (x >= 0) & (x < self.forme[1])
        m = np.zeros(self.forme, dtype=bool)
        m[y[dedans], x[dedans]] = True
        if not m.any():
            return float('inf')
        dehors = int((~dedans).sum())
        n = [dehors + int((m & ~self.larges[i]).sum() + (self.encre & ~dilater(m, self.rayon + i)).sum())
             for i in (0, 1)]
        return 16 * n[1] + n[0] + float(self.distance[m].mean())


def composantes(encre):
    """The connected pieces of ink (8-neighbours): arrays of (row, column)."""
    h, w = encre.shape
    vu = np.zeros_like(encre, dtype=bool)
    pieces = []
    for y0, x0 in zip(*np.nonzero(encre)):
        if vu[y0, x0]:
            continue
        pile, piece = [(y0, x0)], []
        vu[y0, x0] = True
        while pile:
            y, x = pile.pop()
            piece.append((y, x))
            for yy in (y - 1, y, y + 1):
                for xx in (x - 1, x, x + 1):
                    if 0 <= yy < h and 0 <= xx < w and encre[yy, xx] and not vu[yy, xx]:
                        vu[yy, xx] = True
                        pile.append((yy, xx))
        pieces.append(np.array(piece))
    return pieces


def lire(encre, base_police, glyphes):
    """The lines of text of a picture's ink, from the top."""
    pieces = composantes(encre)
    etendue = [max(np.ptp(p[:, 0]), np.ptp(p[:, 1])) + 1 for p in pieces]
    if not pieces:
        return []
    # Glyph-sized pieces only (frame edges, bars and curves are longer).
    limite = 4 * sorted(etendue)[len(etendue) // 2] + 4
    pieces = [p for p, e in zip(pieces, etendue) if e <= limite]
    # Lines: runs of rows with ink; glyphs: the pieces of a line whose
    # columns overlap (':' and accented letters are several pieces).
    rangs = np.zeros(encre.shape[0], dtype=bool)
    for p in pieces:
        rangs[p[:, 0].min():p[:, 0].max() + 1] = True
    textes, y = [], 0
    while y < len(rangs):
        if not rangs[y]:
            y += 1
            continue
        y1 = y
        while y1 < len(rangs) and rangs[y1]:
            y1 += 1
        dans = sorted((p for p in pieces if y <= p[:, 0].min() < y1), key=lambda p: p[:, 1].min())
        glyph = []
        for p in dans:
            x0, x1 = p[:, 1].min(), p[:, 1].max()
            if glyph and x0 <= glyph[-1][1]:
                glyph[-1][1] = max(glyph[-1][1], x1)
                glyph[-1][2].append(p)
            else:
                glyph.append([x0, x1, [p]])
        if len(glyph) >= 2:
            textes.append(lire_ligne([np.concatenate(g[2]) for g in glyph], base_police, glyphes))
        y = y1
    return textes


def lire_ligne(glyph, base_police, glyphes):
    """The text of a line of glyphs (their ink), left to right."""
    # The base line: the commonest bottom of the glyphs, less half a stroke.
    epaisseur = largeur_trait(glyph)
    bas = sorted(g[:, 0].max() for g in glyph)
    y0 = bas[len(bas) // 2] - (epaisseur - 1) / 2
    # The scale: first from the pitch of the nearest centres (or a
    # capital's height), then from a least-squares line through the centres
    # numbered character by character.
    centres = np.array([(g[:, 1].min() + g[:, 1].max()) / 2 for g in glyph])
    u = (max(np.ptp(g[:, 0]) for g in glyph) + 1 - epaisseur) / CAPITALE
    ecarts = sorted(np.diff(centres))
    pas = ecarts[len(ecarts) // 4]
    if 0.5 * AVANCE * u < pas < 2 * AVANCE * u:  # a line of small letters only: 1.5
        u = pas / AVANCE
    for _ in range(3):
        # Each glyph numbered from the one before it: a scale a little off
        # does not add up along the line.
        k = np.concatenate(([0.0], np.cumsum(np.maximum(np.rint(np.diff(centres) / (AVANCE * u)), 1))))
        if np.ptp(k) > 0:
            pente, ordonnee = np.polyfit(k, centres, 1)
            u = pente / AVANCE
            origine = ordonnee - MILIEU * u
        else:
            origine = centres[0] - MILIEU * u
    rayon = int((epaisseur - 1) // 2)  # a stroke of 2 pixels is drawn 1 wide, within a pixel of its ink
    places = (-1 / 3, 0.0, 1 / 3)
    modeles = {c: dessiner(t, u, base_police, 0.0, 0.0, rayon) for c, t in glyphes.items()}
    etendues = {c: np.ptp(m, axis=0) for c, m in modeles.items()}
    milieux = {c: (m[:, 1].min() + m[:, 1].max()) / 2 for c, m in modeles.items()}
    # A character drawn at a place depends only on the place's fraction of
    # a pixel (here to a twelfth): drawn once for each.
    dessins = {}

    def dessin(c, x, y):
        ix, iy = np.floor(x), np.floor(y)
        cle = (c, int(round((x - ix) * 12)), int(round((y - iy) * 12)))
        if cle not in dessins:
            dessins[cle] = dessiner(glyphes[c], u, base_police, cle[1] / 12, cle[2] / 12, rayon)
        return dessins[cle] + np.array([int(iy), int(ix)])
    texte, avant = '', None
    for g, kg in zip(glyph, k):
        x0 = origine + kg * AVANCE * u
        hg, lg = np.ptp(g[:, 0]), np.ptp(g[:, 1])
        lu = Glyphe(g, 4 + rayon, rayon)
        # The characters of about the glyph's extent, at the line's place
        # moved by up to a pixel and a half to the glyph's middle (a wide
        # pen's ink is not always even about its stroke); those within three
        # pixels of the nearest, at every place around it.
        milieu = (g[:, 1].min() + g[:, 1].max()) / 2
        vers = {c: x0 + np.clip(round((milieu - x0 - milieux[c]) * 6) / 6, -1.5, 1.5) for c in glyphes
                if abs(etendues[c][0] - hg) <= 1 + epaisseur and abs(etendues[c][1] - lg) <= 1 + epaisseur}
        pres = {c: lu.ecart(dessin(c, x, y0)) for c, x in vers.items()}
        meilleur = None
        for c, e0 in pres.items():
            if e0 > min(pres.values()) + 3 * 16:
                continue
            for dy in places:
                for dx in places:
                    e = lu.ecart(dessin(c, vers[c] + dx, y0 + dy))
                    if meilleur is None or e < meilleur[0]:
                        meilleur = (e, c)
        if avant is not None:
            texte += ' ' * int(max(0, kg - avant - 1))
        texte += meilleur[1] if meilleur else '?'
        avant = kg
    return texte


def largeur_trait(glyph):
    """The commonest length of the runs of ink along the rows of the glyphs."""
    runs = {}
    for g in glyph:
        for y in np.unique(g[:, 0]):
            xs = np.sort(g[g[:, 0] == y][:, 1])
            coupures = np.nonzero(np.diff(xs) > 1)[0]
            for n in np.diff(np.concatenate(([-1], coupures, [len(xs) - 1]))):
                runs[n] = runs.get(n, 0) + 1
    return float(max(runs, key=runs.get)) if runs else 1.0


def plus_longues(encre, axe):
    """For each row (axe 1) or column (axe 0): the start and the length of its
    longest run of ink."""
    m = encre if axe == 1 else encre.T
    debuts, longueurs = [], []
    for r in m:
        xs = np.nonzero(r)[0]
        if len(xs) == 0:
            debuts.append(0), longueurs.append(0)
            continue
        coupures = np.nonzero(np.diff(xs) > 1)[0]
        d = np.concatenate(([0], coupures + 1))
        f = np.concatenate((coupures, [len(xs) - 1]))
        i = int(np.argmax(f - d))
        debuts.append(int(xs[d[i]])), longueurs.append(int(xs[f[i]] - xs[d[i]] + 1))
    return np.array(debuts), np.array(longueurs)


def boite_legende(encre):
    """The inside of the legend box (rows and columns): the box along the
    frame's bottom edge, from its own left edge to the frame's right edge
    and from its top edge down (each a rule of ink a fifth of the frame
    wide at least, or as high as the box)."""
    h, w = encre.shape
    debut, long_ = plus_longues(encre, 1)
    regles = [y for y in range(h) if long_[y] >= 0.2 * w]
    bas = max(regles)
    droite = debut[bas] + long_[bas] - 1
    # The box's top: the lowest rule above the frame's bottom that ends at
    # the frame's right edge and starts inside the frame.
    haut = max(y for y in regles if y < bas - 3 and abs(debut[y] + long_[y] - 1 - droite) <= 2
               and debut[y] > debut[bas] + 3)
    gauche = debut[haut]
    return haut, bas, gauche, droite


# Dots an inch of the pictures drawn here: ghostscript's one-pixel strokes
# need more of them to tell the capitals S and 5, G and 6 apart.
POINTS = {'.ps': 600, '.eps': 600, '.hpgl': 300, '.dxf': 300}


def dessiner_fichier(fichier, page, dossier, zone=None):
    """The picture of a drawing file, drawn by its own reader."""
    png = os.path.join(dossier, 'page.png')
    ext = os.path.splitext(fichier)[1].lower()
    if ext in ('.ps', '.eps') and zone:
        x0, y0, x1, y1 = zone
        args = ['gs', '-q', '-dSAFER', '-dBATCH', '-dNOPAUSE', '-sDEVICE=png16m', '-r1200', '-dFIXEDMEDIA',
                '-dDEVICEWIDTHPOINTS=%g' % (x1 - x0), '-dDEVICEHEIGHTPOINTS=%g' % (y1 - y0),
                '-dFirstPage=%d' % page, '-dLastPage=%d' % page, '-sOutputFile=' + png,
                '-c', '<< /BeginPage { pop %g %g translate } >> setpagedevice' % (-x0, -y0), '-f']
        subprocess.run(args + [fichier], check=True)
    elif ext in ('.ps', '.eps'):
        args = ['gs', '-q', '-dSAFER', '-dBATCH', '-dNOPAUSE', '-sDEVICE=png16m', '-r%d' % POINTS[ext],
                '-dFirstPage=%d' % page, '-dLastPage=%d' % page, '-sOutputFile=' + png]
        subprocess.run(args + (['-dEPSCrop'] if ext == '.eps' else []) + [fichier], check=True)
    elif ext == '.hpgl':
        subprocess.run(['hp2xx', '-q', '-m', 'png', '-d', str(POINTS[ext]), '-f', png, fichier], check=True)
    elif ext == '.dxf':
        import matplotlib
        matplotlib.use('Agg')
        import matplotlib.pyplot as plt
        import ezdxf
        from ezdxf import bbox
        from ezdxf.addons.drawing import Frontend, RenderContext
        from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
        from ezdxf.addons.drawing.properties import LayoutProperties
        doc = ezdxf.readfile(fichier)
        msp = doc.modelspace()
        e = bbox.extents(msp)
        (x0, y0, _), (x1, y1, _) = e.extmin, e.extmax
        m = 0.002 * (x1 - x0)
        pixels = POINTS[ext] / 0.0254  # a metre
        fig = plt.figure(figsize=((x1 - x0 + 2 * m) * pixels / 100, (y1 - y0 + 2 * m) * pixels / 100), dpi=100)
        ax = fig.add_axes([0, 0, 1, 1])
        proprietes = LayoutProperties.from_layout(msp)
        proprietes.set_colors('#ffffff')  # a white sheet
        Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(msp, finalize=False,
                                                                       layout_properties=proprietes)
        ax.set_xlim(x0 - m, x1 + m)
        ax.set_ylim(y0 - m, y1 + m)
        ax.axis('off')
        fig.savefig(png, dpi=100, facecolor='white')
        plt.close(fig)
    else:
        return fichier
    return png


def main():
    args = sys.argv[1:]
    rotation, boite = 0.0, None
    legende = '--legende' in args
    if legende:
        args.remove('--legende')
    if '--rotation' in args:
        i = args.index('--rotation')
        rotation = float(args[i + 1])
        del args[i:i + 2]
    if '--boite' in args:
        i = args.index('--boite')
        boite = [float(v) for v in args[i + 1:i + 5]]
        del args[i:i + 5]
    zone = None
    if '--zone' in args:
        i = args.index('--zone')
        zone = [float(v) for v in args[i + 1:i + 5]]
        del args[i:i + 5]
    page = 1
    if '--page' in args:
        i = args.index('--page')
        page = int(args[i + 1])
        del args[i:i + 2]
    with tempfile.TemporaryDirectory() as dossier:
        im = Image.open(dessiner_fichier(args[0], page, dossier, zone)).convert('RGB')
    if rotation:
        im = im.rotate(rotation, expand=True, fillcolor=(255, 255, 255))
    if boite:
        w, h = im.size
        im = im.crop((int(boite[0] * w), int(boite[1] * h), int(boite[2] * w), int(boite[3] * h)))
    encre = np.asarray(im).astype(int).min(axis=2) < 128
    if legende:
        haut, bas, gauche, droite = boite_legende(encre)
        encre = encre[haut + 2:bas - 1, gauche + 2:droite - 1]
    base, glyphes = lire_police(POLICE)
    for t in lire(encre, base, glyphes):
        print(t)


if __name__ == '__main__':
    main()
