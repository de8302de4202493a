"""Reference of modes_tablier_biais: a deck of 20 m (four bars along X,
their consistent masses, torsion by the polar inertia) on two elastic
bearings whose axes are turned by 60 degrees about Z, the direction of
the skew support lines.

Dense model of the space frame (modeles_dynamiques.Espace): each bar's
stiffness and consistent mass (the axial, the two bending planes and the
torsion, the torsional mass rho IP), each bearing a diagonal of springs
in its own axes turned by R' K R (translations and rotations turned
alike); the generalised eigen problem by Jacobi. The skew bearing holds
the deck's rotation about the support line only: torsion and bending
are coupled, and no mode is purely one or the other."""

import math

import modeles_dynamiques as md

E, NU = 3e7, 0.2
G = E / (2 * (1 + NU))
SX, IX, IY, IZ, IP = 5.0, 4.0, 3.0, 20.0, 23.0
RHO = 25 / 9.81
APPAREIL = (2e5, 5e4, 2e6, 5e6, 0.0, 0.0)
ANGLE = math.radians(60.0)


def tablier():
    st = md.Espace({k + 1: (5.0 * k, 0.0, 0.0) for k in range(5)})
    for b in range(1, 5):
        st.barre(b, b, b + 1, E * SX, E * IY, E * IZ, G * IX, masse=RHO * SX, masse_torsion=RHO * IP)
    for n in (1, 5):
        st.appui_elastique(n, APPAREIL, ANGLE)
    return st


def references():
    st = tablier()
    modes = md.modes(st, 5)
    r = {}
    for k, (w2, u) in enumerate(modes, 1):
        r[f"T{k}"] = 2 * math.pi / math.sqrt(w2)
        for n in (1, 3):
            for i, c in enumerate(("DX", "DY", "DZ", "RX", "RY", "RZ")):
                r[f"{c}{n}_{k}"] = u[st.ddl(n, i)]
    return r


if __name__ == "__main__":
    r = references()
    for k in range(1, 6):
        print(k, r[f"T{k}"], [round(r[f"{c}{n}_{k}"], 6) for n in (1, 3) for c in ("DX", "DY", "DZ", "RX", "RY", "RZ")])
