"""Reference of dynamique_pile_section_variable: the massless tapered pier
of modes_pile_section_variable (IZ(x) = IZ0 (1 + c x / H)3 from 2 to
0.25 m4, one bar of 10 m), 300 t and 1000 t.m2 at its head,
C = alpha M (alpha = 0.8), under a forced line load of 2 kN/m along X on
the pier at 2.5 Hz.

Half of the bar's resultant at each end node (10 kN at the head, no
moment); the pier's stiffness from its exact flexibility
(modeles_dynamiques.raideur_flexibilite); Newmark's average acceleration
on each of the head's two modes from rest, exact for the scheme."""

import math

import modeles_dynamiques as md

E, H, IZ0, IZ1 = 3e7, 10.0, 2.0, 0.25
DT, N, ALPHA, F = 0.002, 999, 0.8, 2.5


def references():
    c = (IZ1 / IZ0) ** (1 / 3) - 1
    st = md.Plan({1: (0.0, 0.0), 2: (0.0, H)})
    md.barre_variable_plan(st, 1, 1, 2, lambda x: E * IZ0 * (1 + c * x / H) ** 3, lambda x: E * (4.0 - 0.2 * x))
    st.bloquer(1, 0, 1, 2)
    st.masse_noeud(2, (300.0, 0.0, 1000.0))
    modes = md.modes(st)
    xis = [ALPHA / (2 * math.sqrt(w2)) for w2, _ in modes]
    f0 = md.charge_forcee(st, [(1, (2.0, 0.0, 0.0))])
    h = md.histoire_modale(st, modes, xis, lambda t: [v * math.sin(2 * math.pi * F * t) for v in f0], DT, N)
    x = [u[st.ddl(2, 0)] for u in h]
    rz = [u[st.ddl(2, 2)] for u in h]
    return {"DX_MAX": max(x), "DX_MIN": min(x), "RZ_MAXABS": max(rz, key=abs), "DX_12": x[600]}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
