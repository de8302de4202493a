"""Reference of spectre_pile_section_variable: the massless tapered pier
of modes_pile_section_variable (IZ(x) = IZ0 (1 + c x / H)3 from 2 to
0.25 m4) with 1200 t at its head in X only, under the elastic spectrum
of EN 1998-1.

The pier's stiffness from its exact flexibility (modeles_dynamiques.
raideur_flexibilite, the virtual-work integrals of 1 / EI(x)); the head's
rotation carries no mass and is condensed out: one degree of freedom,
k = 1 / F11. T, Se(T) (ag 2.45, S 1.2, TB 0.15, TC 0.5, TD 2, 5 %), the
head's displacement Se / w2 and the shear m Se."""

import math

import modeles_dynamiques as md

E, H, IZ0, IZ1, SX0, SX1, M = 3e7, 10.0, 2.0, 0.25, 4.0, 2.0, 1200.0


def references():
    c = (IZ1 / IZ0) ** (1 / 3) - 1
    st = md.Plan({1: (0.0, 0.0), 2: (0.0, H)})
    md.barre_variable_plan(st, 1, 1, 2, lambda x: E * IZ0 * (1 + c * x / H) ** 3,
                           lambda x: E * (SX0 + (SX1 - SX0) * x / H))
    st.bloquer(1, 0, 1, 2)
    st.masse_noeud(2, (M, 0.0, 0.0))
    (w2, u), = md.modes(st)
    T = 2 * math.pi / math.sqrt(w2)
    se = md.spectre_ec8(T, 2.45, 1.2, 0.15, 0.5, 2.0)
    return {"T": T, "DX": se / w2, "V": M * se}


if __name__ == "__main__":
    print(references())
