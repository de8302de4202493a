"""Reference of ressorts_soulevement_tablier_espace: the espace deck without the lifted support (modele_tablier)."""

from modele_tablier import soulevement

EFFETS = {"DY7": ("deplacement", 7, 1), "R1": ("reaction", 1, 1), "R10": ("reaction", 3, 1),
          "RP": ("reaction", 8, 1), "M5": ("moment", 1, 5.0), "M10": ("moment", 2, 5.0), "M19": ("moment", 4, 3.0)}


def references():
    return soulevement("espace", (14.0, 100.0), EFFETS)
