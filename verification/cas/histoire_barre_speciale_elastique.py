"""Reference of histoire_barre_speciale_elastique: the pier of one special
bar of histoire_barre_speciale_plastique (6 m, K1 = 1.5, K2 = 1.2,
K3 = 0.3) whose shear spring's yield force is out of reach, 500 t at its
head along X only (the spring's own direction, the pier's local y),
C = alpha M (alpha = 0.5), under a half-sine ground pulse of 3 m/s2 and
0.2 s along X.

Elastic, the special bar is the bar of shear area K2 and inertia K3: one
oscillator, k = 1 / (H3 / (3 E K3) + H / (G K2)), the head's rotation
without mass condensed out; Newmark's average acceleration at the data's
step from rest (modeles_dynamiques.newmark_sdof), the ground acceleration
linear between its lines. The support's force and the bar's shear are
the spring's elastic force k u (the shear in the bar's axes, local y = -X,
is k DX)."""

import math

import modeles_dynamiques as md

E, H, K2, K3, M = 3e7, 6.0, 1.2, 0.3, 500.0
G = E / 2.4
DT, N, ALPHA = 0.005, 200, 0.5
LIGNES = [3.0 * math.sin(math.pi * k * DT / 0.2) if k * DT <= 0.2 else 0.0 for k in range(N + 1)]


def references():
    k = 1 / (H ** 3 / (3 * E * K3) + H / (G * K2))
    w = math.sqrt(k / M)
    a = md.sol_lineaire(LIGNES, DT)
    u = md.newmark_sdof(w, ALPHA / (2 * w), lambda t: -a(t), DT, N)
    # The bar's shear at its foot, in its axes (local y = -X): -k v = k DX.
    return {"DX_MIN": min(u), "DX_MAX": max(u), "DX_05": u[100], "FX_MAXABS": k * max(abs(v) for v in u),
            "TY_MAXABS": k * max(u, key=abs)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
