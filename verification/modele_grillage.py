"""The symmetric two-girder grid of the grid cases (girders at Y = -3 and +3,
a slab file on the axis, crossbeams every 5 m, 20 m span on the girders'
ends), built in the small model of modeles.py."""

import modeles

E = 210e6
G = E / (2 * (1 + 0.3))
PROPRIETES = {"dalle": (5e-4, 5e-4), "poutre": (0.27763, 0.001), "entretoise": (0.02, 5e-4)}  # IY, IX


def grillage():
    noeuds = {}
    for i in range(5):
        noeuds[1 + i] = (5.0 * i, 0.0)
        noeuds[6 + i] = (5.0 * i, -3.0)
        noeuds[11 + i] = (5.0 * i, 3.0)
    g = modeles.Grillage(noeuds)

    def barre(num, i, j, genre):
        iy, ix = PROPRIETES[genre]
        g.barre(num, i, j, E * iy, G * ix)

    for k in range(4):
        barre(1 + k, 1 + k, 2 + k, "dalle")
        barre(5 + k, 6 + k, 7 + k, "poutre")
        barre(9 + k, 11 + k, 12 + k, "poutre")
    for k in range(5):
        barre(13 + 2 * k, 6 + k, 1 + k, "entretoise")
        barre(14 + 2 * k, 1 + k, 11 + k, "entretoise")
    for n in (6, 10, 11, 15):
        g.bloquer(n, 1)
    return g


def lignes_moment(g, barre, s):
    """Influence lines along the slab file (X from 0 to 20) of the sagging
    moment of a bar at abscissa s: (F, T), the moment under a unit downward
    force on the axis, and under a unit global moment about X (-1 per unit
    of downward force and of offset e: a downward force at e gives F + e T).
    Built once from the adjoint solve K z = g (the moment is g . u)."""
    n = g.n
    gr = [0.0] * n
    for d in g.ddls_barre(barre):
        e = [0.0] * n
        e[d] = 1.0
        gr[d] = g.moment_y(barre, s, e)
    z = g.resoudre(gr)

    def effet(x, fz, mx):
        k = min(int(x // 5.0), 3)
        f = g.charge_barre(1 + k, x - 5.0 * k, fz, mx)
        return sum(a * b for a, b in zip(z, f))

    return (lambda x: effet(x, -1.0, 0.0)), (lambda x: effet(x, 0.0, -1.0))


def moyenne(f, x, longueur):
    """Mean of f over a contact of that length centred at x, split at the
    slab file's nodes (the lines are cubic between them)."""
    a, b = x - longueur / 2, x + longueur / 2
    bornes = [a] + [5.0 * k for k in range(1, 4) if a < 5.0 * k < b] + [b]
    return sum(modeles.gauss(u, v, f) for u, v in zip(bornes, bornes[1:])) / longueur
