"""Reference of histoire_portique_lien: a steel column of 5 m and a
concrete one of 4 m, both massless and fixed at their feet, 20 t at each
head, tied by a link hinged at both ends; C = alpha M (alpha = 0.8); a
half-sine ground pulse of 3 m/s2 and 0.2 s along X. Then the link
deactivated and the run made again.

Dense model (modeles_dynamiques.Plan: the link's end rotations released,
the columns' rotations and vertical motions without mass condensed out),
Newmark's average acceleration at the data's step on each mode from
rest (exact for the scheme on the whole system: C = alpha M is
classical), the ground acceleration linear between its lines. The
support's reaction is the elastic force K u."""

import math

import modeles_dynamiques as md

DT, N, ALPHA = 0.005, 300, 0.8
LIGNES = [3.0 * math.sin(math.pi * k * DT / 0.2) if k * DT <= 0.2 else 0.0 for k in range(N + 1)]


def portique(lien):
    st = md.Plan({1: (0.0, 0.0), 2: (0.0, 5.0), 3: (8.0, 5.0), 4: (8.0, 1.0)})
    st.barre(1, 1, 2, 2.1e8 * 0.01, 2.1e8 * 2e-4)
    if lien:
        st.barre(2, 2, 3, 3e7 * 0.05, 3e7 * 0.001, liberations=(True, True))
    st.barre(3, 4, 3, 3e7 * 1.0, 3e7 * 0.01)
    st.bloquer(1, 0, 1, 2)
    st.bloquer(4, 0, 1, 2)
    st.masse_noeud(2, (20.0, 0.0, 0.0))
    st.masse_noeud(3, (20.0, 0.0, 0.0))
    return st


def references():
    r = {}
    for nom, lien in (("LIEN", True), ("SEUL", False)):
        st = portique(lien)
        h = md.histoire_sol(st, 0, LIGNES, DT, N, alpha=ALPHA)
        x2 = [u[st.ddl(2, 0)] for u in h]
        x3 = [u[st.ddl(3, 0)] for u in h]
        r[f"DX2_MIN_{nom}"], r[f"DX2_MAX_{nom}"] = min(x2), max(x2)
        r[f"DX3_MIN_{nom}"], r[f"DX3_MAX_{nom}"] = min(x3), max(x3)
        r[f"DX2_1_{nom}"] = x2[200]
        r[f"FX1_{nom}"] = max(abs(md.reactions(st, u)[st.ddl(1, 0)]) for u in h)
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
