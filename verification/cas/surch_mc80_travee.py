"""Reference of surch_mc80_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import effets_travee

MC80 = [(0.0, 72.0, 4.90)]


def references():
    return effets_travee(MC80, 1, 0.0, -5.0, 25.0)
