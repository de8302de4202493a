"""Reference of modes_immeuble_cisaillement: a column of four storeys
whose floors cannot turn (each floor's rotation held), a mass m at each
floor: the uniform shear building.

Storey stiffness of a bar held against rotation at both ends, shear
deformation included: k = 12 EI / (h3 (1 + phi)), phi = 12 EI / (G As h2)
(Przemieniecki, 5.115). The chain of N equal masses and springs, fixed at
its foot and free at its top, has the closed-form modes (Chopra, Dynamics
of Structures, 12.4, the uniform shear frame):
w_j = 2 sqrt(k / m) sin((2j - 1) pi / (2 (2N + 1))),
phi_j(n) = C sin(n (2j - 1) pi / (2N + 1)) with C = 2 / sqrt(m (2N + 1))
for phi'.M.phi = 1, and the participation m C sum_n sin(n theta_j)."""

import math

N, H, M = 4, 3.0, 100.0
E, NU = 3e7, 0.2
G = E / (2 * (1 + NU))
I, AS = 0.02, 0.2


def references():
    phi = 12 * E * I / (G * AS * H * H)
    k = 12 * E * I / (H ** 3 * (1 + phi))
    r = {"K": k}
    C = 2 / math.sqrt(M * (2 * N + 1))
    for j in range(1, N + 1):
        th = (2 * j - 1) * math.pi / (2 * N + 1)
        w = 2 * math.sqrt(k / M) * math.sin(th / 2)
        r[f"T{j}"] = 2 * math.pi / w
        r[f"PHI{j}"] = C * math.sin(N * th)
        g = M * C * sum(math.sin(n * th) for n in range(1, N + 1))
        r[f"MM{j}"] = g * g
    return r


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
