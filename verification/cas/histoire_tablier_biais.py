"""Reference of histoire_tablier_biais: the deck on skew bearings of
modes_tablier_biais (four bars of 20 m, consistent masses, torsion by IP,
bearings turned by 60 degrees), C = alpha M (alpha = 0.5), under a
half-sine ground pulse of 3 m/s2 and 0.2 s along X.

Dense model (modeles_dynamiques.Espace); all thirty modes (every degree
of freedom carries mass), Newmark's average acceleration on each from
rest, exact for the scheme on the whole system. The turned bearings move
the deck along Y under a ground motion along X."""

import math

import modeles_dynamiques as md

E, NU = 3e7, 0.2
G = E / (2 * (1 + NU))
RHO = 25 / 9.81
DT, N, ALPHA = 0.005, 200, 0.5
LIGNES = [3.0 * math.sin(math.pi * k * DT / 0.2) if k * DT <= 0.2 else 0.0 for k in range(N + 1)]


def references():
    st = md.Espace({k + 1: (5.0 * k, 0.0, 0.0) for k in range(5)})
    for b in range(1, 5):
        st.barre(b, b, b + 1, E * 5.0, E * 3.0, E * 20.0, G * 4.0, masse=RHO * 5.0, masse_torsion=RHO * 23.0)
    for n in (1, 5):
        st.appui_elastique(n, (2e5, 5e4, 2e6, 5e6, 0.0, 0.0), math.radians(60.0))
    h = md.histoire_sol(st, 0, LIGNES, DT, N, alpha=ALPHA)
    x1 = [u[st.ddl(1, 0)] for u in h]
    y1 = [u[st.ddl(1, 1)] for u in h]
    y3 = [u[st.ddl(3, 1)] for u in h]
    rz1 = [u[st.ddl(1, 5)] for u in h]
    return {"DX1_MIN": min(x1), "DX1_MAX": max(x1), "DY1_MAXABS": max(y1, key=abs), "DY3_05": y3[100],
            "RZ1_MAXABS": max(rz1, key=abs)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
