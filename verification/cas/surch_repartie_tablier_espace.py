"""Reference of surch_repartie_tablier_espace: the generalised distributed load (its table times
the lane width V0 = 3 m) over the lines of the espace deck (modele_tablier)."""

import modele_mobile as mm
from modele_tablier import references as effets

DENSITE = mm.table_densite([(10.0, 0.9), (30.0, 0.6)])


def references():
    return effets("repartie", "espace", lambda ligne: mm.repartie(ligne, lambda L: 3.0 * DENSITE(L)))
