"""Reference of surch_mc80_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import extreme_file, ligne_moment, ligne_reaction

MC80 = [(0.0, 72.0, 4.90)]


def references():
    L = 20.0
    e = lambda ligne, coudes: extreme_file(ligne, coudes, MC80, 1, 0.0, -5.0, 25.0)
    return {"M10": e(ligne_moment(L, 10.0), (0.0, 10.0, L)), "M5": e(ligne_moment(L, 5.0), (0.0, 5.0, L)),
            "R1": e(ligne_reaction(L), (0.0, L))}
