"""Reference of histoire_appui_elastique_tourne: the mass of 10 t on a
turned elastic support of modes_appui_elastique_tourne (springs of 30 000
and 5000 kN/m along axes turned by 30 degrees, a massless bar along X),
C = alpha M (alpha = 0.8), under a half-sine ground pulse of 3 m/s2 and
0.1 s along X.

The 2 x 2 system (modeles_dynamiques.Plan, the support R' diag(k1, k2)
R), Newmark's average acceleration on each mode from rest, exact for the
scheme on the whole system. The turned springs move the mass along Y
under a ground motion along X; the support's reaction (the springs'
force, -K_s u) is read in global axes."""

import math

import modeles_dynamiques as md

DT, N, ALPHA = 0.002, 250, 0.8
LIGNES = [3.0 * math.sin(math.pi * k * DT / 0.1) if k * DT <= 0.1 else 0.0 for k in range(N + 1)]
K1, K2, ANGLE = 30000.0, 5000.0, math.radians(30.0)


def references():
    st = md.Plan({1: (0.0, 0.0), 2: (5.0, 0.0)})
    st.barre(1, 1, 2, 2.1e8 * 0.001, 2.1e8 * 0.002)
    st.bloquer(1, 0, 1, 2)
    st.appui_elastique(2, (K1, K2, 0.0), ANGLE)
    st.masse_noeud(2, (10.0, 10.0, 0.0))
    h = md.histoire_sol(st, 0, LIGNES, DT, N, alpha=ALPHA)
    c, s = math.cos(ANGLE), math.sin(ANGLE)
    x = [u[st.ddl(2, 0)] for u in h]
    y = [u[st.ddl(2, 1)] for u in h]
    # the springs' force on the node, global axes: -R' diag(k) R u
    fy = [-((K1 * c * s - K2 * s * c) * a + (K1 * s * s + K2 * c * c) * b) for a, b in zip(x, y)]
    return {"DX_MIN": min(x), "DY_MAXABS": max(y, key=abs), "DX_03": x[150], "FY_MAXABS": max(fy, key=abs)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
