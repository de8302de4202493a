"""Reference of spectre_tete_excentree: a pier of 8 m whose head carries
a mass at the end of a rigid arm of 2 m (the bar's end offset), under a
constant horizontal spectrum.

Dense model (modeles_dynamiques.Plan): the pier's stiffness carried to
the node by the offset (u_end = u - t ey, v_end = v + t ex), the node's
rotation without mass condensed out; the mass's sway and its vertical
motion through the arm's rotation are coupled, and both modes respond
to X. Each mode's peak G_i phi_i Sa / w_i2 (G_i = phi_i' M r_X),
combined by SRSS and by CQC (Der Kiureghian, 5 % in both modes)."""

import math

import modeles_dynamiques as md

E, SX, IZ, M, SA = 3e7, 3.0, 0.8, 300.0, 4.0


def references():
    st = md.Plan({1: (0.0, 0.0), 2: (2.0, 8.0)})
    st.barre(1, 1, 2, E * SX, E * IZ, excentrements=((0.0, 0.0), (-2.0, 0.0)))
    st.bloquer(1, 0, 1, 2)
    st.masse_noeud(2, (M, M, 0.0))
    modes = md.modes(st)
    r = {}
    pics = {"DX": [], "DY": []}
    for k, (w2, u) in enumerate(modes, 1):
        g = md.participation(st, u, 0)
        r[f"T{k}"] = 2 * math.pi / math.sqrt(w2)
        pics["DX"].append(g * u[st.ddl(2, 0)] * SA / w2)
        pics["DY"].append(g * u[st.ddl(2, 1)] * SA / w2)
    om = [math.sqrt(w2) for w2, _ in modes]
    for c, p in pics.items():
        r[c + "_SRSS"] = md.srss(p)
        r[c + "_CQC"] = md.cqc(p, om, [0.05] * len(om))
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
