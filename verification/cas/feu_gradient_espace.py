"""References of feu_gradient_espace: strips of 4 cm fixed at both ends,
their temperature linear across them from 500 degrees (y = -h/2) to 100
(y = +h/2), under the EN 1992-1-2 laws (modele_feu.py): eps = 0 at every
fibre; and a strip at 300 degrees free to extend: L eps_th."""

from modele_feu import dilatation, efforts_dalle


def references():
    n, m, _ = efforts_dalle(0.0, 0.0, 0.04, 1.0, 500.0, 100.0, 30000.0)
    # the compression, larger at y < 0, pushes the support below its node:
    # it holds the moment -M about the local z axis at the bar's origin
    return {"N_ENCASTRE": n, "M_ENCASTRE": -m, "DX_LIBRE": 4.0 * dilatation(300.0)}


if __name__ == "__main__":
    for nom, valeur in references().items():
        print(nom, valeur)
