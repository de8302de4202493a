"""Reference of spectre_amortissement_energie_portique: a sway portal whose
columns' material is damped at 5 % by the energy method and whose beam's
material names no damping (0 %).

The modes from a dense model (modeles.Portique: EA and EI of each bar, the
nodes' masses on their translations, the rotations condensed); each mode's
ratio is the mean of the bars' ratios weighted by the strain energy
1/2 d.k.d each bar takes in the mode. The drift of node 2 under the
elastic EN 1998-1 spectrum (type of the data: ag 2.45, S 1.2, TB 0.15,
TC 0.5, TD 2), each mode's acceleration corrected by
eta = max(0.55, sqrt(10 / (5 + xi))) for its ratio xi (in %), the modes
combined by SRSS."""

import math

import modeles

NOEUDS = {1: (0.0, 0.0), 2: (0.0, 4.0), 3: (3.0, 4.0), 4: (6.0, 4.0), 5: (6.0, 0.0)}
ACIER, BETON = 2.1e8, 3e7
POTEAUX = (1, 4)


def structure():
    p = modeles.Portique(NOEUDS)
    p.barre(1, 1, 2, ACIER * 0.012, ACIER * 0.0002)
    p.barre(2, 2, 3, BETON * 0.24, BETON * 0.0072)
    p.barre(3, 3, 4, BETON * 0.24, BETON * 0.0072)
    p.barre(4, 5, 4, ACIER * 0.012, ACIER * 0.0002)
    p.bloquer(1, 0, 1, 2)
    p.bloquer(5, 0, 1, 2)
    return p


def se(T, xi):
    ag, S, TB, TC, TD = 2.45, 1.2, 0.15, 0.5, 2.0
    eta = max(0.55, math.sqrt(10 / (5 + xi)))
    if T <= TB:
        return ag * S * (1 + T / TB * (2.5 * eta - 1))
    if T <= TC:
        return ag * S * eta * 2.5
    if T <= TD:
        return ag * S * eta * 2.5 * TC / T
    return ag * S * eta * 2.5 * TC * TD / T ** 2


def references():
    p = structure()
    masses = {}
    for n, (mx, my) in {2: (10, 4), 3: (2, 6), 4: (10, 4)}.items():
        masses[p.ddl(n, 0)] = mx
        masses[p.ddl(n, 1)] = my
    modes = modeles.modes_masses_nodales(p, masses)
    r = {}
    dx2 = 0.0
    rx = [0.0] * p.n
    for k, (w2, u) in enumerate(modes):
        energies = [p.energie(b, u) for b in (1, 2, 3, 4)]
        xi = 0.05 * sum(e for b, e in zip((1, 2, 3, 4), energies) if b in POTEAUX) / sum(energies)
        T = 2 * math.pi / math.sqrt(w2)
        gamma = sum(masses.get(p.ddl(n, 0), 0.0) * u[p.ddl(n, 0)] for n in NOEUDS)
        a = gamma * se(T, 100 * xi) / w2
        dx2 += (a * u[p.ddl(2, 0)]) ** 2
        r[f"XI{k + 1}"] = 100 * xi
        r[f"T{k + 1}"] = T
    r["DX2"] = math.sqrt(dx2)
    return r


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
