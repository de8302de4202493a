"""Reference of histoire_pile_echelon: a massless pier of 6 m (shear
deformation counted) carrying 500 t at its head, damped by C = alpha M
(5 % in its mode), under a ground acceleration step of 2 m/s2 along X
from time 0.

One degree of freedom, k = 1 / (H3 / (3 EI) + H / (G As)),
u'' + 2 xi w u' + w2 u = -a0, xi = alpha / (2 w). Duhamel's integral of
the step (Chopra, Dynamics of Structures, 4.3): the extreme displacement
u = -(a0 / w2) (1 + exp(-pi xi / sqrt(1 - xi2))) at t = pi / wd. The
scheme's own values: Newmark's average acceleration at the data's step
from rest, a(0) = -a0 (the step acts whole from the first step)
(modeles_dynamiques.newmark_sdof): they differ from Duhamel's by the
scheme's period error and the sampling of the peak, some 6E-5 here."""

import math

import modeles_dynamiques as md

H, E, NU, I, AS, M = 6.0, 3e7, 0.2, 0.3, 0.4, 500.0
G = E / (2 * (1 + NU))
ALPHA, A0, DT, N = 1.4744, 2.0, 0.004, 200


def references():
    k = 1 / (H ** 3 / (3 * E * I) + H / (G * AS))
    w = math.sqrt(k / M)
    xi = ALPHA / (2 * w)
    duhamel = -(A0 / w ** 2) * (1 + math.exp(-math.pi * xi / math.sqrt(1 - xi * xi)))
    u = md.newmark_sdof(w, xi, lambda t: -A0, DT, N)
    return {"K": k, "XI": xi, "DUHAMEL": duhamel, "UMIN": min(u), "U04": u[100], "FMAX": k * max(abs(v) for v in u)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
