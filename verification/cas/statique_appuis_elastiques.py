"""References of statique_appuis_elastiques.

A: two spans of 10 m under w = 10 kN/m, the middle support a spring k: the
beam of 20 m on its end supports, the spring's force R at its middle:
delta0 - R f = R / k, delta0 = 5 w (2L)^4 / (384 EI), f = (2L)^3 / (48 EI).

B: a cantilever of 4 m whose tip rests on a spring k along a direction
turned by 30 degrees from X (the support's axes turned by ANGLE): the
tip's translations (rotation free) solve
(diag(EA/L, 3 EI/L^3) + k n n^T) u = (0, -P), n = (cos 30, sin 30)."""

import math

EI, EA = 3.0e7 * 0.01, 3.0e7 * 0.2


def references():
    w, L, k = 10.0, 10.0, 2000.0
    d0 = 5 * w * (2 * L) ** 4 / (384 * EI)
    f = (2 * L) ** 3 / (48 * EI)
    R = d0 / (f + 1 / k)
    r = {"R2": R, "DY2": -R / k, "R1": (2 * w * L - R) / 2}
    P, Lc, ks = 100.0, 4.0, 5000.0
    a = math.radians(30.0)
    n = (math.cos(a), math.sin(a))
    K = [[EA / Lc + ks * n[0] ** 2, ks * n[0] * n[1]], [ks * n[0] * n[1], 3 * EI / Lc ** 3 + ks * n[1] ** 2]]
    det = K[0][0] * K[1][1] - K[0][1] ** 2
    ux = (0 * K[1][1] - K[0][1] * (-P)) / det
    uy = (K[0][0] * (-P) - K[1][0] * 0) / det
    force = -ks * (n[0] * ux + n[1] * uy)  # the spring's force on the node, along n
    r.update({"DX4": ux, "DY4": uy, "R4X": force * n[0], "R4Y": force * n[1], "R4L": force})
    return r


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
