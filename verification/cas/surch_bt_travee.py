"""Reference of surch_bt_travee: the vehicle on the span's influence lines (modele_convoi)."""

from modele_convoi import effets_travee

BT = [(0.0, 16.0, 0.25), (1.35, 16.0, 0.25)]


def references():
    return effets_travee(BT, 1, 0.0, -5.0, 25.0)
