"""Reference of dynamique_pile_charge_harmonique: a massless pier of 8 m
along Z (space frame, shear areas counted), 200 t at its head in X and Y,
undamped, under a forced line load FX 2, FY 1 kN/m on its bar times
F(t) = sin(2 pi f t) + 0.5 sin(1.5708 + 2 pi f t), f = 1.5 Hz of its own.

The bar's resultant goes half to each end node: 8 and 4 kN at the head.
Dense model (modeles_dynamiques.Espace, the vertical bar's local y = Y,
z = -X: X bends about y with IY and SZ, Y about z with IZ and SY), the
head's rotations without mass condensed out: two independent
oscillators. Newmark's average acceleration on each from rest, the
acceleration at time 0 from the load at time 0 (0.5 x 0.99999..., the
second term starts at its peak), exact for the scheme; its continuous
counterpart is (F0 / k) / (1 - r2) (sin W t - r sin w t) for the sine
term (Clough and Penzien, Dynamics of Structures, 3-1)."""

import math

import modeles_dynamiques as md

H, E, NU = 8.0, 3e7, 0.2
G = E / (2 * (1 + NU))
F, DT, N = 1.5, 0.002, 999
COEFS, PSIS = (1.0, 0.5), (0.0, 1.5708)


def pile():
    st = md.Espace({1: (0.0, 0.0, 0.0), 2: (0.0, 0.0, H)})
    st.barre(1, 1, 2, E * 4.0, E * 0.3, E * 0.5, G * 0.4, GAy=G * 0.4, GAz=G * 0.6)
    st.bloquer(1, 0, 1, 2, 3, 4, 5)
    st.masse_noeud(2, (200.0, 200.0, 0.0, 0.0, 0.0, 0.0))
    return st


def temps(t):
    return sum(c * math.sin(p + 2 * math.pi * F * t) for c, p in zip(COEFS, PSIS))


def references():
    st = pile()
    f0 = md.charge_forcee(st, [(1, (2.0, 1.0, 0.0, 0.0, 0.0, 0.0))])
    modes = md.modes(st)
    h = md.histoire_modale(st, modes, [0.0] * len(modes), lambda t: [v * temps(t) for v in f0], DT, N)
    x = [u[st.ddl(2, 0)] for u in h]
    y = [u[st.ddl(2, 1)] for u in h]
    return {"DX_MAX": max(x), "DX_MIN": min(x), "DY_MAXABS": max(y, key=abs), "DX_1": x[500], "DY_15": y[750],
            "TX": 2 * math.pi / math.sqrt(modes[0][0]), "TY": 2 * math.pi / math.sqrt(modes[1][0])}


if __name__ == "__main__":
    r = references()
    for k, v in sorted(r.items()):
        print(k, v)
