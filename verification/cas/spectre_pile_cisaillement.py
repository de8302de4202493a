"""Reference of spectre_pile_cisaillement: a massless pier of 8 m, its
shear deformation counted, fixed at its foot, 800 t at its head, under
the elastic spectrum of EN 1998-1.

One degree of freedom: k = 1 / (H3 / (3 EI) + H / (G As)), T = 2 pi
sqrt(m / k); Se(T) of EN 1998-1, 3.2.2.2 (ag 2.45, S 1.2, TB 0.15,
TC 0.5, TD 2, 5 % so eta = 1); the head moves by Se / w2 and the pier's
shear is m Se."""

import math

import modeles_dynamiques as md

H, E, NU, I, AS, M = 8.0, 3e7, 0.2, 0.5, 0.5, 800.0
G = E / (2 * (1 + NU))


def references():
    k = 1 / (H ** 3 / (3 * E * I) + H / (G * AS))
    w2 = k / M
    T = 2 * math.pi / math.sqrt(w2)
    se = md.spectre_ec8(T, 2.45, 1.2, 0.15, 0.5, 2.0)
    return {"K": k, "T": T, "SE": se, "DX": se / w2, "V": M * se}


if __name__ == "__main__":
    print(references())
