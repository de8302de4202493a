"""Reference of flambement_poteau_deux_materiaux: a pinned column of two
parts of the same section and different materials, EI1 over l1 from its
foot and EI2 over l2 above.

Each part a sine from its pinned end, y1 = A sin(k1 x), y2 = B sin(k2 x')
(x' from the head), ki2 = P / EIi; the deflection and the slope are
continuous at the joint: k1 tan(k2 l2) + k2 tan(k1 l1) = 0 (Timoshenko
and Gere, Theory of Elastic Stability, 2.9, the stepped bar). The first
root by bisection between the Euler loads of the whole length in the
softer and in the stiffer material; this module's main prints the
twelve-bar model's load beside."""

import math

import modeles_dynamiques as md

L1, L2, E1, E2, I, P = 3.0, 3.0, 2.1e8, 7e7, 1e-4, 1000.0


def equation(p):
    k1, k2 = math.sqrt(p / (E1 * I)), math.sqrt(p / (E2 * I))
    return k1 * math.sin(k2 * L2) * math.cos(k1 * L1) + k2 * math.sin(k1 * L1) * math.cos(k2 * L2)


def references():
    a, b = math.pi ** 2 * E2 * I / (L1 + L2) ** 2, math.pi ** 2 * E1 * I / (L1 + L2) ** 2
    fa = equation(a)
    for _ in range(200):
        m = (a + b) / 2
        if (equation(m) > 0) == (fa > 0):
            a = m
        else:
            b = m
    return {"PCR": (a + b) / 2, "LAMBDA": (a + b) / 2 / P}


if __name__ == "__main__":
    st = md.Plan({k + 1: (0.0, 0.5 * k) for k in range(13)})
    for b in range(1, 13):
        st.barre(b, b, b + 1, 1e6, (E1 if b <= 6 else E2) * I)
    st.bloquer(1, 0, 1)
    st.bloquer(13, 0)
    print(references(), md.charges_critiques(st)[0][0] / P)
