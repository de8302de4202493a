"""Reference of dynamique_tablier_biais_pile: the deck on skew bearings of
modes_tablier_biais (four bars of 20 m, consistent masses, bearings
turned by 60 degrees) resting at midspan on a massless pier of 8 m, under
a vertical harmonic line load of 2 kN/m on the deck at 3 Hz; the pier
of a stiffer concrete than the deck's (E 4E7 for 3E7);
C = alpha M (alpha = 0.5). Then the pier deactivated and the run made
again.

Dense model (modeles_dynamiques.Espace); the load lumped, half of each
deck bar's resultant at each of its nodes (modeles_dynamiques.
charge_forcee), times sin(2 pi 3 t); Newmark's average acceleration on
every mode from rest, exact for the scheme on the whole system. The skew
bearings hold the deck's rotation about their lines only: the vertical
load twists the deck."""

import math

import modeles_dynamiques as md

E, NU = 3e7, 0.2
G = E / (2 * (1 + NU))
E_PILE = 4e7  # the pier's material
G_PILE = E_PILE / (2 * (1 + NU))
RHO = 25 / 9.81
DT, N, ALPHA, F = 0.002, 749, 0.5, 3.0


def tablier(pile):
    noeuds = {k + 1: (5.0 * k, 0.0, 0.0) for k in range(5)}
    noeuds[6] = (10.0, 0.0, -8.0)
    st = md.Espace(noeuds)
    for b in range(1, 5):
        st.barre(b, b, b + 1, E * 5.0, E * 3.0, E * 20.0, G * 4.0, masse=RHO * 5.0, masse_torsion=RHO * 23.0)
    if pile:
        st.barre(5, 6, 3, E_PILE * 2.0, E_PILE * 0.5, E_PILE * 0.5, G_PILE * 1.0)
    st.bloquer(6, 0, 1, 2, 3, 4, 5)
    for n in (1, 5):
        st.appui_elastique(n, (2e5, 5e4, 2e6, 5e6, 0.0, 0.0), math.radians(60.0))
    return st


def references():
    r = {}
    for nom, pile in (("PILE", True), ("SEUL", False)):
        st = tablier(pile)
        modes = md.modes(st)
        xis = [ALPHA / (2 * math.sqrt(w2)) for w2, _ in modes]
        f0 = md.charge_forcee(st, [(b, (0.0, 0.0, 2.0, 0.0, 0.0, 0.0)) for b in range(1, 5)])
        h = md.histoire_modale(st, modes, xis, lambda t: [v * math.sin(2 * math.pi * F * t) for v in f0], DT, N)
        z2 = [u[st.ddl(2, 2)] for u in h]
        rx1 = [u[st.ddl(1, 3)] for u in h]
        ry1 = [u[st.ddl(1, 4)] for u in h]
        r[f"DZ2_MAX_{nom}"], r[f"DZ2_MIN_{nom}"] = max(z2), min(z2)
        r[f"RX1_MAXABS_{nom}"], r[f"RY1_MAXABS_{nom}"] = max(rx1, key=abs), max(ry1, key=abs)
        r[f"DZ2_1_{nom}"] = z2[500]
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
