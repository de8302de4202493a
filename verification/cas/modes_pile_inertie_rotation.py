"""Reference of modes_pile_inertie_rotation: a massless pier of height H
along Z, fixed at its foot, whose head node carries a mass m in X and Y
and rotary inertias Jx, Jy, Jz.

For each bending plane the head's (translation, rotation) flexibility of
the cantilever with shear deformation (Timoshenko and Gere, or any
strength-of-materials text): [[H3/(3EI) + H/(G As), H2/(2EI)],
[H2/(2EI), H/EI]]; K its inverse, and the two frequencies are the roots
of det(K - w2 diag(m, J)) = 0. The vertical pier's local y is Y and its
local z is -X: translation Y with rotation about X bends about local z
(IZ, shear area SY), translation X with rotation about Y about local y
(IY, SZ). Torsion: w2 = G IX / (H Jz)."""

import math

H, E, NU = 8.0, 3e7, 0.2
G = E / (2 * (1 + NU))
IY, IZ, IX, SY, SZ = 0.3, 0.5, 0.4, 0.4, 0.6
M, JX, JY, JZ = 200.0, 800.0, 800.0, 500.0


def plan(I, As, J):
    f11 = H ** 3 / (3 * E * I) + H / (G * As)
    f12 = H ** 2 / (2 * E * I)
    f22 = H / (E * I)
    d = f11 * f22 - f12 ** 2
    k11, k12, k22 = f22 / d, -f12 / d, f11 / d
    # det([[k11 - m w2, k12], [k12, k22 - J w2]]) = 0, a quadratic in w2.
    a = M * J
    b = -(k11 * J + k22 * M)
    c = k11 * k22 - k12 ** 2
    s = math.sqrt(b * b - 4 * a * c)
    w2 = sorted([(-b - s) / (2 * a), (-b + s) / (2 * a)])
    # the shape's translation and rotation, normalised by m u2 + J t2 = 1
    formes = []
    for v in w2:
        u, t = 1.0, -(k11 - M * v) / k12
        n = math.sqrt(M * u * u + J * t * t)
        formes.append((u / n, t / n))
    return w2, formes


def references():
    wy, fy = plan(IZ, SY, JX)  # translation Y
    wx, fx = plan(IY, SZ, JY)  # translation X
    wt = G * IX / (H * JZ)
    r = {"T_Y1": 2 * math.pi / math.sqrt(wy[0]), "T_Y2": 2 * math.pi / math.sqrt(wy[1]),
         "T_X1": 2 * math.pi / math.sqrt(wx[0]), "T_X2": 2 * math.pi / math.sqrt(wx[1]),
         "T_T": 2 * math.pi / math.sqrt(wt),
         "DY1": fy[0][0], "RX1": fy[0][1], "DX1": fx[0][0], "RY1": fx[0][1], "RZ": 1 / math.sqrt(JZ)}
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
