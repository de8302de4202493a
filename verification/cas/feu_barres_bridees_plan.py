"""References of feu_barres_bridees_plan: strips of concrete at a uniform
300 degrees (their two faces held there for an hour, the heat time
constant of 4 cm being 3.6 min), held at their ends in several ways; the
mechanical strain of a strip is its thermal strain less its total strain,
its stress that of the EN 1992-1-2 law (modele_feu.py); cold steel bars
beside them by the closed forms of elasticity."""

import math

from modele_feu import contrainte, dilatation, zero

L, A, FCK, T = 4.0, 0.04, 30000.0, 300.0
K_RESSORT, ANGLE = 6.0e4, math.radians(30.0)
TASSEMENT = 0.004


def effort(eps):
    """Normal force of a heated strip under the total strain eps."""
    return A * contrainte(dilatation(T) - eps, T, FCK)


def references():
    eth = dilatation(T)
    # the turned spring along x' at 30 degrees, node free along x only:
    # its stiffness along x is k cos2
    k = K_RESSORT * math.cos(ANGLE) ** 2
    x = zero(lambda d: effort(d / L) - k * d, 0.0, L * eth)
    # cold steel cantilever, I = I0 (1 + u)^3 and SY constant: unit load theorem
    E, nu, I0, SY, F = 2.1e8, 0.3, 1e-4, 0.005, 10.0
    G = E / (2 * (1 + nu))
    return {
        "ETH": eth,
        "N_BRIDE": effort(0.0),
        "DX_LIBRE": L * eth,
        "X_RESSORT": x,
        "N_RESSORT": k * x,
        "F_RESSORT_LOCAL": -K_RESSORT * x * math.cos(ANGLE),
        "N_TASSEMENT": effort(TASSEMENT / L),
        "N_ACIER": E * 0.01 * 1.2e-5 * 50.0,
        "DY_CONSOLE": -(F * L ** 3 / (E * I0) * (math.log(2) - 0.5) + F * L / (G * SY)),
    }


if __name__ == "__main__":
    for nom, valeur in references().items():
        print(nom, valeur)
