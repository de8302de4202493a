"""Reference of histoire_tete_excentree: the pier of spectre_tete_excentree
(8 m, its head's mass of 300 t in X and Y at the end of a rigid arm of
2 m), C = alpha M (alpha = 0.8), under a half-sine ground pulse of
3 m/s2 and 0.2 s along X.

Dense model (modeles_dynamiques.Plan, the bar's stiffness carried to the
node by the offset, the node's rotation without mass condensed out);
Newmark's average acceleration at the data's step on each mode from
rest, exact for the scheme on the whole system. The arm makes the mass
move vertically under a horizontal ground motion."""

import math

import modeles_dynamiques as md

DT, N, ALPHA = 0.005, 200, 0.8
LIGNES = [3.0 * math.sin(math.pi * k * DT / 0.2) if k * DT <= 0.2 else 0.0 for k in range(N + 1)]


def references():
    st = md.Plan({1: (0.0, 0.0), 2: (2.0, 8.0)})
    st.barre(1, 1, 2, 3e7 * 3.0, 3e7 * 0.8, excentrements=((0.0, 0.0), (-2.0, 0.0)))
    st.bloquer(1, 0, 1, 2)
    st.masse_noeud(2, (300.0, 300.0, 0.0))
    h = md.histoire_sol(st, 0, LIGNES, DT, N, alpha=ALPHA)
    x = [u[st.ddl(2, 0)] for u in h]
    y = [u[st.ddl(2, 1)] for u in h]
    m = [md.reactions(st, u)[st.ddl(1, 2)] for u in h]
    return {"DX_MIN": min(x), "DX_MAX": max(x), "DY_MAXABS": max(y, key=abs), "DY_05": y[100],
            "MZ_MAXABS": max(m, key=abs)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
