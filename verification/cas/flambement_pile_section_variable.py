"""Reference of flambement_pile_section_variable: a cantilever pier of
8 m whose section's height falls linearly by half from foot to head
(IZ(y) = IZ0 (1 - y / 16)3, SX linear), under P at its head.

The continuous pier by a fine model: 16 bars, each with the stiffness of
its exact flexibility for its own law (modeles_dynamiques.
raideur_flexibilite: the virtual-work integrals of 1 / EI(x)) and the
consistent geometric stiffness of the cubic bar; 64 bars move it by
1E-6 (31.32250), below the printed digits. The data's eight bars give
1.5E-5 more (this module's main)."""

import math

import modeles_dynamiques as md

H, E, IZ0, SX0, P = 8.0, 3e7, 0.5, 2.0, 10000.0


def pile(n):
    st = md.Plan({k + 1: (0.0, H * k / n) for k in range(n + 1)})
    for b in range(1, n + 1):
        y0 = H * (b - 1) / n
        md.barre_variable_plan(st, b, b, b + 1, lambda s, y0=y0: E * IZ0 * (1 - (y0 + s) / (2 * H)) ** 3,
                               lambda s, y0=y0: E * SX0 * (1 - (y0 + s) / (2 * H)))
    st.bloquer(1, 0, 1, 2)
    return md.charges_critiques(st)[0][0] / P


def references():
    return {"LAMBDA": pile(16)}


if __name__ == "__main__":
    r = references()
    p8 = pile(8)
    print(r, "8 barres", p8, p8 / r["LAMBDA"] - 1, "constante IZ0", math.pi ** 2 * E * IZ0 / (4 * H * H) / P)
