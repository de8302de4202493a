"""Reference of precontrainte_parabolique_grillage (modele_cable): the
moment of the cable's vertical forces, P times the integral of sin(theta)
from the anchor, and the deflection it gives."""

from modele_cable import fleche_milieu_vertical, moment_vertical

P = 2 * 0.0015 * 1400


def references():
    return {"F_MILIEU": fleche_milieu_vertical(P, 0.4, 20.0, 36000 * 4.0), "M5": moment_vertical(P, 0.4, 20.0, 5.0),
            "M10": moment_vertical(P, 0.4, 20.0, 10.0)}
