"""Reference of statique_grillage_biais: a skew two-girder grid (30 degrees)
on four bearings along the skew lines, each stiff vertically and against
rotation about the bearing line (axes turned by 60 degrees from X), free
about the other axis; solved by a dense stiffness solve (modeles.Grillage),
the bearings as springs: k_z on DZ, k_r n n^T on (RX, RY), n the bearing
line's direction."""

import math

import modeles

E, NU = 3.4e7, 0.2
G = E / (2 * (1 + NU))
B = 4 * math.tan(math.radians(30))
ANGLE = math.radians(60)
KZ, KR = 5e5, 1e6


def grillage():
    noeuds = {}
    for i in range(5):
        noeuds[1 + i] = (5.0 * i, 0.0)
        noeuds[6 + i] = (5.0 * i + B, 4.0)
    g = modeles.Grillage(noeuds)
    for k in range(4):
        g.barre(1 + k, 1 + k, 2 + k, E * 0.45, G * 0.05)
        g.barre(5 + k, 6 + k, 7 + k, E * 0.45, G * 0.05)
    for k in range(5):
        g.barre(9 + k, 1 + k, 6 + k, E * 0.0576, G * 0.02)
    c, s = math.cos(ANGLE), math.sin(ANGLE)
    for n in (1, 5, 6, 10):
        g.ressort(n, 1, KZ)
        g.ajouter([[KR * c * c, KR * c * s], [KR * c * s, KR * s * s]], [g.ddl(n, 0), g.ddl(n, 2)])
    return g


def references():
    g = grillage()
    c, s = math.cos(ANGLE), math.sin(ANGLE)
    r = {}
    for cas, charges in ((1, {3: -100.0, 8: -100.0}), (2, {3: -200.0})):
        f = [0.0] * g.n
        for n, fz in charges.items():
            f[g.ddl(n, 1)] = fz
        u = g.resoudre(f)
        r[f"DZ3_{cas}"] = u[g.ddl(3, 1)]
        r[f"DZ8_{cas}"] = u[g.ddl(8, 1)]
        r[f"MY2_{cas}"] = g.moment_y(2, 2.5, u)
        r[f"MY6_{cas}"] = g.moment_y(6, 2.5, u)
        for a, n in ((1, 1), (2, 5), (3, 6), (4, 10)):
            r[f"FZ{a}_{cas}"] = -KZ * u[g.ddl(n, 1)]
            m = -KR * (c * u[g.ddl(n, 0)] + s * u[g.ddl(n, 2)])
            r[f"RMXL{a}_{cas}"] = m
            r[f"RMX{a}_{cas}"] = m * c
            r[f"RMY{a}_{cas}"] = m * s
    return r


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
