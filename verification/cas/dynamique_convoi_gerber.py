"""Reference of dynamique_convoi_gerber: a two-axle convoy (100 kN each,
3 m apart) crossing at 25 m/s a deck of two spans of 12 m, the first in
steel, the second in concrete, with a hinge 2 m into the second span
(a cantilever arm carrying a suspended span), its ends on elastic
bearings of 5E4 kN/m; C = alpha M (alpha = 0.5).

Dense model of the twelve bars (modeles_dynamiques.Plan, consistent
masses, the released end rotation condensed out by the bar's statics);
the axles' loads at each step from the head's position v t (each
axle's footprint of 0.1 m centred behind the head by its abscissa,
shared between the nodes of its bar by the lever rule:
modeles_dynamiques.charge_convoi); Newmark's average acceleration on
every mode from rest, exact for the scheme on the whole system (every
degree of freedom carries mass). The elastic bearings' forces are -k u."""

import math

import modeles_dynamiques as md

V, DT, N, ALPHA = 25.0, 0.002, 599, 0.5
KV = 5e4
ESSIEUX = [(0.0, 100.0, 0.0), (3.0, 100.0, 0.0)]


def tablier():
    st = md.Plan({k + 1: (2.0 * k, 0.0) for k in range(13)})
    acier = (2.1e8 * 0.2548, 2.1e8 * 0.0395, 78.5 / 9.81 * 0.2548)
    beton = (3.5e7 * 0.8, 3.5e7 * 0.12, 25 / 9.81 * 0.8)
    for b in range(1, 13):
        ea, ei, m = acier if b <= 6 else beton
        st.barre(b, b, b + 1, ea, ei, masse=m, liberations=(b == 8, False))
    st.bloquer(7, 0, 1)
    for n in (1, 13):
        st.appui_elastique(n, (0.0, KV, 0.0))
    return st


def references():
    st = tablier()
    modes = md.modes(st)
    xis = [ALPHA / (2 * math.sqrt(w2)) for w2, _ in modes]
    charge = lambda t: md.charge_convoi(st, list(range(1, 14)), ESSIEUX, (0.0, -1.0, 0.0), V * t)
    h = md.histoire_modale(st, modes, xis, charge, DT, N)
    d4 = [u[st.ddl(4, 1)] for u in h]
    d8 = [u[st.ddl(8, 1)] for u in h]
    d11 = [u[st.ddl(11, 1)] for u in h]
    r7 = [md.reactions(st, u, charge(k * DT))[st.ddl(7, 1)] for k, u in enumerate(h)]
    f13 = [-KV * u[st.ddl(13, 1)] for u in h]
    return {"DY4_MIN": min(d4), "DY8_MIN": min(d8), "DY8_MAX": max(d8), "DY11_MIN": min(d11),
            "DY11_06": d11[300], "FY7_MAX": max(r7), "FY13_MAX": max(f13), "T1": 2 * math.pi / math.sqrt(modes[0][0])}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
