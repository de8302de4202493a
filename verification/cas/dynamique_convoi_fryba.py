"""Reference of dynamique_convoi_fryba: a single axle of 100 kN crossing
a simply supported steel beam of 20 m (ten bars, consistent masses) at
63 m/s, C = alpha M (alpha = 0.5).

The ten-bar beam in a dense model (modeles_dynamiques.Plan); the axle's
load at each step from its position s = v t (its footprint of 0.1 m
centred there, each piece on a bar shared between the bar's nodes by the
lever rule: modeles_dynamiques.charge_convoi); Newmark's average
acceleration on every mode from rest (all degrees of freedom carry mass:
exact for the scheme on the whole system). Frybas continuous beam under
a moving force (Fryba, Vibration of Solids and Structures under Moving
Loads, ch. 1), summed over its modes, is printed by this module's main
beside the model's deflection: the speed parameter v / (2 f1 L) = 0.2
gives it a dynamic amplification of 1.070 on the static P L3 / (48 EI),
the damped ten-bar beam 1.052."""

import math

import modeles_dynamiques as md

L, NB, E, A, I = 20.0, 10, 2.1e8, 0.2548, 0.0395
M = 78.5 * A / 9.81
P, V, DT, N, ALPHA = 100.0, 63.0, 0.001, 499, 0.5


def poutre():
    st = md.Plan({k + 1: (L * k / NB, 0.0) for k in range(NB + 1)})
    for b in range(1, NB + 1):
        st.barre(b, b, b + 1, E * A, E * I, masse=M)
    st.bloquer(1, 0, 1)
    st.bloquer(NB + 1, 1)
    return st


def references():
    st = poutre()
    modes = md.modes(st)
    xis = [ALPHA / (2 * math.sqrt(w2)) for w2, _ in modes]
    noeuds = list(range(1, NB + 2))
    charge = lambda t: md.charge_convoi(st, noeuds, [(0.0, P, 0.0)], (0.0, -1.0, 0.0), V * t)
    h = md.histoire_modale(st, modes, xis, charge, DT, N)
    dy = [u[st.ddl(6, 1)] for u in h]
    # The support's force: the bars' elastic force and the part of the axle
    # put on the support's node by the lever rule.
    ry = [md.reactions(st, u, charge(k * DT))[st.ddl(1, 1)] for k, u in enumerate(h)]
    return {"DY6_MIN": min(dy), "DY6_02": dy[200], "FY1_MAX": max(ry), "STATIQUE": -P * L ** 3 / (48 * E * I)}


def fryba(t, modes_=25):
    """Midspan deflection of the continuous undamped beam under the moving
    force, while it is on the beam."""
    w = 0.0
    wb = math.pi * V / L
    for n in range(1, modes_ + 1):
        wn = n * n * math.pi ** 2 / L ** 2 * math.sqrt(E * I / M)
        r = n * wb / wn
        w += 2 * P / (M * L * wn ** 2) / (1 - r * r) * (math.sin(n * wb * t) - r * math.sin(wn * t)) * \
            math.sin(n * math.pi / 2)
    return -w


if __name__ == "__main__":
    r = references()
    for k, v in sorted(r.items()):
        print(k, v)
    print("Fryba, poutre continue sans amortissement :", min(fryba(k * DT) for k in range(int(L / V / DT) + 1)),
          "amplification", min(fryba(k * DT) for k in range(int(L / V / DT) + 1)) / r["STATIQUE"])
