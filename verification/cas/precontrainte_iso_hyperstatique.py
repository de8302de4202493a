"""Reference of precontrainte_iso_hyperstatique (modele_cable)."""

from modele_cable import fleche_milieu


def references():
    return {"F_MILIEU": fleche_milieu(2 * 0.0015 * 1400, 0.4, 20.0, 36000 * 4.0)}
