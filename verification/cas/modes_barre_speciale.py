"""Reference of modes_barre_speciale: a pier of one special bar (its K
parameters K1 = 1.5, K2 = 1.2, K3 = 0.3: the axial, shear and bending
springs E K1 / H, G K2 H and 3 E K3 / H), fixed at its foot, a mass m in
X and Y and a rotary inertia J at its head.

The special bar's elastic flexibility is that of a bar whose area, shear
area and inertia are K1, K2 and K3: for the head, [[H3/(3 E K3) +
H/(G K2), H2/(2 E K3)], [H2/(2 E K3), H/(E K3)]] in bending and
H / (E K1) axially. Two bending modes from det(K - w2 diag(m, J)) = 0,
the axial one from w2 = E K1 / (H m)."""

import math

E = 3e7
G = E / 2.4
H = 6.0
K1, K2, K3 = 1.5, 1.2, 0.3
M, J = 500.0, 2000.0


def references():
    f11 = H ** 3 / (3 * E * K3) + H / (G * K2)
    f12 = H ** 2 / (2 * E * K3)
    f22 = H / (E * K3)
    d = f11 * f22 - f12 ** 2
    k11, k12, k22 = f22 / d, -f12 / d, f11 / d
    a, b, c = M * J, -(k11 * J + k22 * M), k11 * k22 - k12 ** 2
    s = math.sqrt(b * b - 4 * a * c)
    r = {"TA": 2 * math.pi / math.sqrt(E * K1 / (H * M))}
    for n, w2 in ((1, (-b - s) / (2 * a)), (2, (-b + s) / (2 * a))):
        u, t = 1.0, -(k11 - M * w2) / k12
        nrm = math.sqrt(M * u * u + J * t * t)
        r[f"T{n}"] = 2 * math.pi / math.sqrt(w2)
        r[f"DX{n}"], r[f"RZ{n}"] = u / nrm, t / nrm
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
