"""Reference of phasage_retrait_deux_betons: two free ties of two concretes
shrinking from their activation at 7 days to the date 1000 (age 1007), by
EN 1992-1-1 (modele_beton.retrait); a free tie shortens by
L (eps_cs(1007) - eps_cs(7)) and carries no force."""

from modele_beton import retrait


def references():
    r = {}
    for nom, fck, rh in (("C30", 30.0, 50.0), ("C50", 50.0, 80.0)):
        r["DX_" + nom] = -6.0 * (retrait(fck, rh, 200.0, 1007.0) - retrait(fck, rh, 200.0, 7.0))
    return r


if __name__ == "__main__":
    print(references())
