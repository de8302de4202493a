"""Reference of surch_convoi_utilisateur: the user's convoy on the span's
influence lines (modele_convoi)."""

from modele_convoi import effets_travee

VEHICULE = [(0.0, 100.0, 0.3), (3.0, 150.0, 0.3)]


def references():
    return effets_travee(VEHICULE, 2, 12.0, -20.0, 40.0)
