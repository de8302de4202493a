"""Reference of precontrainte_parabolique_grillage (modele_cable): the
cable acts on a grid's bars as on a plane frame's, its forces with their
moments about the axis at the cable's height, so the beam's moment is
H(x) e(x) = P cos(theta) e(x) and its deflection that of the plane frame.
(An earlier reference took the height as 0, the vertical forces alone,
P times the integral of sin(theta): 0.16 % less at mid-span.)"""

from modele_cable import fleche_milieu, moment

P = 2 * 0.0015 * 1400


def references():
    return {"F_MILIEU": fleche_milieu(P, 0.4, 20.0, 36000 * 4.0), "M5": moment(P, 0.4, 20.0, 5.0),
            "M10": moment(P, 0.4, 20.0, 10.0)}
