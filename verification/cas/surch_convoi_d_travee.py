"""Reference of surch_convoi_d_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import effets_travee

D = [(5.5, 140.0, 11.0), (24.5, 140.0, 11.0)]


def references():
    return effets_travee(D, 1, 0.0, -30.0, 50.0)
