"""Reference of dynamique_pile_barre_speciale: a pier of one special bar
(its springs E K1 / H, G K2 H, 3 E K3 / H, K1 = 1.5, K2 = 1.2, K3 = 0.3,
yield forces far above the response), 500 t at its head along X,
C = alpha M (alpha = 0.8), under a forced line load of 20 kN/m along X on
the bar at 2 Hz.

Elastic, the special bar is the bar of area K1, shear area K2 and inertia
K3; the head's rotation carries no mass: one oscillator,
k = 1 / (H3 / (3 E K3) + H / (G K2)). Half the bar's resultant at the
head (60 kN); Newmark's average acceleration from rest
(modeles_dynamiques.newmark_sdof). The support's force is K u minus the
half of the load put on its node; the bar's shear at its foot is the
head's elastic force k u."""

import math

import modeles_dynamiques as md

E, H, K1, K2, K3, M = 3e7, 6.0, 1.5, 1.2, 0.3, 500.0
G = E / 2.4
DT, N, ALPHA, F, Q = 0.002, 999, 0.8, 2.0, 20.0


def references():
    k = 1 / (H ** 3 / (3 * E * K3) + H / (G * K2))
    w = math.sqrt(k / M)
    f0 = Q * H / 2
    u = md.newmark_sdof(w, ALPHA / (2 * w), lambda t: f0 * math.sin(2 * math.pi * F * t) / M, DT, N)
    fx = [-k * v - f0 * math.sin(2 * math.pi * F * i * DT) for i, v in enumerate(u)]
    return {"DX_MAX": max(u), "DX_MIN": min(u), "DX_1": u[500], "FX_MAXABS": max(fx, key=abs),
            "T_MAXABS": k * max(u, key=abs)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
