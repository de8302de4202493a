"""Reference of phasage_etai_tassement_tablier_grille: the two phases on their structures (modele_tablier)."""

from modele_tablier import phasage

EFFETS = {"DY6": ("deplacement", 6, 1), "R10": ("reaction", 3, 1), "RP": ("reaction", 8, 1),
          "M10": ("moment", 2, 5.0), "M19": ("moment", 4, 3.0), "R5": ("reaction", 9, 1)}


def references():
    return phasage("grille", {14.0: 100.0, 5.0: 50.0}, {26.0: 80.0}, (3, 1, -0.002), EFFETS)
