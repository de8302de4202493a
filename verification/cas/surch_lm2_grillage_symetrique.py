"""Reference of surch_lm2_grillage_symetrique: the LM2 axle on the symmetric
grid, over the influence surface of each girder's mid-span moment computed
in the small model (modele_grillage: a dense solve, the adjoint of the
moment), the axle free across the 7 m carriageway.

A downward wheel force Q at (x, e) on the slab file gives Q (F(x) + e T(x)).
The axle: two wheels of 200 kN at e = c - 1 and c + 1, each on a contact of
0.35 m along the deck (0.60 m across, over which the surface is linear in
e): 400 (Fm(x) + c Tm(x)), Fm and Tm the means of the lines over the
contact. The wheels' contacts stay on the carriageway (|e| + 0.30 <= 3.5):
|c| <= 2.2; the effect being linear in c, c = +-2.2 with the sign of Tm."""

import modeles
from modele_grillage import grillage, lignes_moment, moyenne


def extreme(F, T, c_max, charge):
    def effet(x):
        Fm, Tm = moyenne(F, x, 0.35), moyenne(T, x, 0.35)
        return charge * (Fm + c_max * abs(Tm))
    return modeles.maximum_1d(effet, 0.175, 20.0 - 0.175)


def references():
    g = grillage()
    r = {}
    for nom, barre in (("M6", 6), ("M10", 10)):
        F, T = lignes_moment(g, barre, 2.5)
        r[nom], r["x_" + nom] = extreme(F, T, 2.2, 400.0)
        # The axle kept on the axis: what a vehicle pinned there would give.
        r[nom + "_axe"] = extreme(F, T, 0.0, 400.0)[0]
    return r


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
