"""Reference of spectre_appui_elastique_tourne: the mass on a turned
elastic support of modes_appui_elastique_tourne (a massless bar along X,
fixed at its other end; springs of 30 000 and 5000 kN/m along axes turned
by 30 degrees; 10 t) under a constant spectrum of 5 m/s2 along X.

The 2 x 2 system (modeles_dynamiques.Plan, the support's springs
R' diag(k1, k2) R): both modes move along X and Y, both respond to X.
Each mode's peak G_i phi_i Sa / w_i2, G_i = m phi_iX, combined by SRSS
and by Der Kiureghian's CQC at 5 %."""

import math

import modeles_dynamiques as md

E, A, I, L, M, SA = 2.1e8, 0.001, 0.002, 5.0, 10.0, 5.0


def references():
    st = md.Plan({1: (0.0, 0.0), 2: (L, 0.0)})
    st.barre(1, 1, 2, E * A, E * I)
    st.bloquer(1, 0, 1, 2)
    st.appui_elastique(2, (30000.0, 5000.0, 0.0), math.radians(30.0))
    st.masse_noeud(2, (M, M, 0.0))
    modes = md.modes(st)
    om = [math.sqrt(w2) for w2, _ in modes]
    r = {}
    for c, i in (("DX", 0), ("DY", 1)):
        p = [md.participation(st, u, 0) * u[st.ddl(2, i)] * SA / w2 for w2, u in modes]
        r[c + "_SRSS"] = md.srss(p)
        r[c + "_CQC"] = md.cqc(p, om, [0.05, 0.05])
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
