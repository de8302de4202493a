"""Reference of precontrainte_parabolique_espace (modele_cable)."""

from modele_cable import fleche_milieu, moment

P = 2 * 0.0015 * 1400


def references():
    return {"F_MILIEU": fleche_milieu(P, 0.4, 20.0, 36000 * 4.0), "M5": moment(P, 0.4, 20.0, 5.0)}
