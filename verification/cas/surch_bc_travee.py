"""Reference of surch_bc_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import effets_travee

BC = [(2.25, 6.0, 0.20), (6.75, 12.0, 0.25), (8.25, 12.0, 0.25)]


def references():
    return effets_travee(BC, 2, 10.5, -10.0, 30.0, facteur=1.2)
