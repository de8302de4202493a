"""Reference of surch_bc_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import extreme_file, ligne_moment, ligne_reaction

BC = [(2.25, 6.0, 0.20), (6.75, 12.0, 0.25), (8.25, 12.0, 0.25)]


def references():
    L = 20.0
    e = lambda ligne, coudes: 1.2 * extreme_file(ligne, coudes, BC, 2, 10.5, -10.0, 30.0)
    return {"M10": e(ligne_moment(L, 10.0), (0.0, 10.0, L)), "M5": e(ligne_moment(L, 5.0), (0.0, 5.0, L)),
            "R1": e(ligne_reaction(L), (0.0, L))}
