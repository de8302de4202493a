"""Reference of surch_convoi_tablier_plan: the load model over the lines of the plan deck (modele_tablier)."""

from modele_tablier import references as effets


def references():
    return effets("convoi", "plan")
