"""Reference of surch_convoi_utilisateur: the user's convoy on the span's
influence lines (modele_convoi)."""

from modele_convoi import extreme_file, ligne_moment, ligne_reaction

VEHICULE = [(0.0, 100.0, 0.3), (3.0, 150.0, 0.3)]


def references():
    L = 20.0
    e = lambda ligne, coudes: extreme_file(ligne, coudes, VEHICULE, 2, 12.0, -20.0, 40.0)
    return {"M10": e(ligne_moment(L, 10.0), (0.0, 10.0, L)), "M5": e(ligne_moment(L, 5.0), (0.0, 5.0, L)),
            "R1": e(ligne_reaction(L), (0.0, L))}
