"""Reference of histoire_pile_section_variable: the massless tapered pier
of modes_pile_section_variable (IZ(x) = IZ0 (1 + c x / H)3 from 2 to
0.25 m4, one bar), 300 t and a rotary inertia of 1000 t.m2 at its head,
C = alpha M (alpha = 0.8), under a half-sine ground pulse of 3 m/s2 and
0.2 s along X.

The pier's stiffness from its exact flexibility (modeles_dynamiques.
raideur_flexibilite), the head's two degrees of freedom (sway and
rotation) both with mass; Newmark's average acceleration at the data's
step on each of the two modes from rest, exact for the scheme on the
whole system."""

import math

import modeles_dynamiques as md

E, H, IZ0, IZ1 = 3e7, 10.0, 2.0, 0.25
DT, N, ALPHA = 0.005, 200, 0.8
LIGNES = [3.0 * math.sin(math.pi * k * DT / 0.2) if k * DT <= 0.2 else 0.0 for k in range(N + 1)]


def references():
    c = (IZ1 / IZ0) ** (1 / 3) - 1
    st = md.Plan({1: (0.0, 0.0), 2: (0.0, H)})
    md.barre_variable_plan(st, 1, 1, 2, lambda x: E * IZ0 * (1 + c * x / H) ** 3, lambda x: E * (4.0 - 0.2 * x))
    st.bloquer(1, 0, 1, 2)
    st.masse_noeud(2, (300.0, 0.0, 1000.0))
    h = md.histoire_sol(st, 0, LIGNES, DT, N, alpha=ALPHA)
    x = [u[st.ddl(2, 0)] for u in h]
    t = [u[st.ddl(2, 2)] for u in h]
    return {"DX_MIN": min(x), "DX_MAX": max(x), "RZ_MAXABS": max(t, key=abs), "DX_07": x[140]}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
