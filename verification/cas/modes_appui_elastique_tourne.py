"""Reference of modes_appui_elastique_tourne: a mass m at the end of a
massless bar along X, fixed at its other end, whose end node also rests
on springs k1, k2 along axes turned by a about Z.

Stiffness of the end node in global axes: the bar, EA / L along X and
3 EI / L3 along Y (its end free to turn, the rotation carrying no mass),
plus R' diag(k1, k2) R, R = [[cos a, sin a], [-sin a, cos a]] (the
support's axes); the two modes of K - w2 m I, a 2 x 2 eigen problem
solved in closed form."""

import math

E, A, I, L = 2.1e8, 0.001, 0.002, 5.0
K1, K2, ANGLE, M = 30000.0, 5000.0, math.radians(30.0), 10.0


def references():
    c, s = math.cos(ANGLE), math.sin(ANGLE)
    kxx = E * A / L + K1 * c * c + K2 * s * s
    kyy = 3 * E * I / L ** 3 + K1 * s * s + K2 * c * c
    kxy = (K1 - K2) * c * s
    tr, det = kxx + kyy, kxx * kyy - kxy * kxy
    d = math.sqrt(tr * tr / 4 - det)
    r = {}
    for n, lam in ((1, tr / 2 - d), (2, tr / 2 + d)):
        # (kxx - lam) x + kxy y = 0: the direction of the mode
        x, y = kxy, lam - kxx
        nrm = math.sqrt(M * (x * x + y * y))
        r[f"T{n}"] = 2 * math.pi / math.sqrt(lam / M)
        r[f"DX{n}"], r[f"DY{n}"] = x / nrm, y / nrm
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
