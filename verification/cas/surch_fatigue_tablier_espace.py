"""Reference of surch_fatigue_tablier_espace: the load model over the lines of the espace deck (modele_tablier)."""

from modele_tablier import references as effets


def references():
    return effets("fatigue", "espace")
