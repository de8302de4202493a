"""Reference of dynamique_pile_tete_excentree: the pier of
spectre_tete_excentree (8 m, its head's mass of 300 t in X and Y at the
end of a rigid arm of 2 m), C = alpha M (alpha = 0.8), under a forced
line load of 1 kN/m along X on the pier at 2 Hz.

The load goes half to each end node of the bar, over the bar's length
between its ends (8 m: the arm takes none): 4 kN at the mass's node.
Dense model (modeles_dynamiques.Plan, the offset), Newmark's average
acceleration on each mode from rest, exact for the scheme."""

import math

import modeles_dynamiques as md

DT, N, ALPHA, F = 0.002, 999, 0.8, 2.0


def references():
    st = md.Plan({1: (0.0, 0.0), 2: (2.0, 8.0)})
    st.barre(1, 1, 2, 3e7 * 3.0, 3e7 * 0.8, excentrements=((0.0, 0.0), (-2.0, 0.0)))
    st.bloquer(1, 0, 1, 2)
    st.masse_noeud(2, (300.0, 300.0, 0.0))
    modes = md.modes(st)
    xis = [ALPHA / (2 * math.sqrt(w2)) for w2, _ in modes]
    f0 = md.charge_forcee(st, [(1, (1.0, 0.0, 0.0))])
    h = md.histoire_modale(st, modes, xis, lambda t: [v * math.sin(2 * math.pi * F * t) for v in f0], DT, N)
    x = [u[st.ddl(2, 0)] for u in h]
    y = [u[st.ddl(2, 1)] for u in h]
    return {"DX_MAX": max(x), "DX_MIN": min(x), "DY_MAXABS": max(y, key=abs), "DX_15": x[750]}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
