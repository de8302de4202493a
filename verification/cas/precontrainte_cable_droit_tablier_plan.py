"""Reference of precontrainte_cable_droit_tablier_plan: the straight cable's anchor loads and the settlement
on the plane deck (modele_tablier)."""

from modele_tablier import precontrainte

EFFETS = {"DY2": ("deplacement", 2, 1), "R1": ("reaction", 1, 1), "R1X": ("reaction", 1, 0),
          "R10": ("reaction", 3, 1), "RP": ("reaction", 8, 1), "M5": ("moment", 1, 5.0),
          "M10": ("moment", 2, 5.0), "M19": ("moment", 4, 3.0)}


def references():
    return precontrainte(1000.0, 0.3, EFFETS, (3, 1, -0.001), dilatation=1.0e-5 * 20.0)
