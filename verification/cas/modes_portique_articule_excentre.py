"""Reference of modes_portique_articule_excentre: a portal of two steel
columns and a concrete beam hinged at one end, the beam's ends at the
columns' faces by rigid offsets of 0.2 m.

Dense model of the plane frame (modeles_dynamiques.Plan): each bar's
stiffness and mass in its local axes, the released end rotation condensed
out by the bar's statics (its mass and stiffness with the same end
condition: the released rotation follows the bar, its inertia does not
reach the node), then carried to the nodes through the rigid offsets
(u_end = u - t ey, v_end = v + t ex) and turned to global axes. The beam's
mass is consistent (MASSES), the columns' lumped on their translations
(half at each end), plus 5 t at each top node in X and Y. The degrees of
freedom without mass are condensed out by the statics."""

import math

import modeles_dynamiques as md

ACIER, BETON = 2.1e8, 3e7
NOEUDS = {1: (0.0, 0.0), 2: (0.0, 4.0), 3: (6.0, 4.0), 4: (6.0, 0.0)}


def portique():
    st = md.Plan(NOEUDS)
    m_poteau = 78.5 / 9.81 * 0.0149
    m_poutre = 25 / 9.81 * 0.24
    st.barre(1, 1, 2, ACIER * 0.0149, ACIER * 2.5e-4, masse=m_poteau, coherente=False)
    st.barre(2, 2, 3, BETON * 0.24, BETON * 0.0072, masse=m_poutre, liberations=(True, False),
             excentrements=((0.2, 0.0), (-0.2, 0.0)))
    st.barre(3, 4, 3, ACIER * 0.0149, ACIER * 2.5e-4, masse=m_poteau, coherente=False)
    st.bloquer(1, 0, 1, 2)
    st.bloquer(4, 0, 1, 2)
    for n in (2, 3):
        st.masse_noeud(n, (5.0, 5.0, 0.0))
    return st


def references():
    st = portique()
    r = {}
    for k, (w2, u) in enumerate(md.modes(st, 3), 1):
        r[f"T{k}"] = 2 * math.pi / math.sqrt(w2)
        for n in (2, 3):
            for i, c in enumerate(("DX", "DY", "RZ")):
                r[f"{c}{n}_{k}"] = u[st.ddl(n, i)]
    return r


if __name__ == "__main__":
    r = references()
    for k in (1, 2, 3):
        print(k, r[f"T{k}"], [round(r[f"{c}{n}_{k}"], 6) for n in (2, 3) for c in ("DX", "DY", "RZ")])
