"""Reference of surch_convoi_d_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import extreme_file, ligne_moment, ligne_reaction

D = [(5.5, 140.0, 11.0), (24.5, 140.0, 11.0)]


def references():
    L = 20.0
    e = lambda ligne, coudes: extreme_file(ligne, coudes, D, 1, 0.0, -30.0, 50.0)
    return {"M10": e(ligne_moment(L, 10.0), (0.0, 10.0, L)), "M5": e(ligne_moment(L, 5.0), (0.0, 5.0, L)),
            "R1": e(ligne_reaction(L), (0.0, L))}
