"""Reference of surch_lm3_tablier_grille: the load model over the lines of the grille deck (modele_tablier)."""

from modele_tablier import references as effets


def references():
    return effets("lm3", "grille")
