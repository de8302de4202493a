"""Reference of spectre_tablier_biais: the deck on skew bearings of
modes_tablier_biais (four bars of 20 m, consistent masses, bearings
turned by 60 degrees) under a constant spectrum of 3 m/s2 along X, along
Y and along Z, its first twelve modes combined by CQC at 5 %.

Dense model (modeles_dynamiques.Espace, the bearings R' K R); each mode's
peak G_i phi_i Sa / w_i2 with G_i = phi_i' M r (r = 1 on the translation
of the direction at every node), combined by Der Kiureghian's rule over
the twelve modes the run computes. The turned bearings couple X and Y:
X moves the deck along Y too."""

import math

import modeles_dynamiques as md

E, NU = 3e7, 0.2
G = E / (2 * (1 + NU))
SX, IX, IY, IZ, IP = 5.0, 4.0, 3.0, 20.0, 23.0
RHO = 25 / 9.81
SA = 3.0


def references():
    st = md.Espace({k + 1: (5.0 * k, 0.0, 0.0) for k in range(5)})
    for b in range(1, 5):
        st.barre(b, b, b + 1, E * SX, E * IY, E * IZ, G * IX, masse=RHO * SX, masse_torsion=RHO * IP)
    for n in (1, 5):
        st.appui_elastique(n, (2e5, 5e4, 2e6, 5e6, 0.0, 0.0), math.radians(60.0))
    modes = md.modes(st, 12)
    om = [math.sqrt(w2) for w2, _ in modes]
    r = {"T12": 2 * math.pi / om[-1]}
    for nom, d in (("X", 0), ("Y", 1), ("Z", 2)):
        g = [md.participation(st, u, d) for _, u in modes]
        for n, c, i in ((1, "DX", 0), (1, "DY", 1), (3, "DZ", 2), (1, "RX", 3)):
            p = [gk * u[st.ddl(n, i)] * SA / w2 for gk, (w2, u) in zip(g, modes)]
            r[f"{nom}_{c}{n}"] = md.cqc(p, om, [0.05] * len(om))
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
