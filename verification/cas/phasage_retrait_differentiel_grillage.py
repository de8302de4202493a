"""Reference of phasage_retrait_differentiel_grillage: a grid beam whose top
fibre dries at 50 % and bottom fibre at 90 %: the difference of their
shrinkages (modele_beton.retrait, EN 1992-1-1) over the height h bends the
simply supported beam, kappa = (eps_V - eps_W) / h, the top shorter
(sagging): the middle goes down kappa L2 / 8, the ends turn kappa L / 2."""

from modele_beton import retrait


def references():
    def d(rh):
        return retrait(30.0, rh, 200.0, 1007.0) - retrait(30.0, rh, 200.0, 7.0)

    kappa = (d(50.0) - d(90.0)) / 0.6
    return {"KAPPA": kappa, "DZ_MILIEU": -kappa * 10.0 ** 2 / 8, "RY_ORIGINE": kappa * 10.0 / 2}


if __name__ == "__main__":
    print(references())
