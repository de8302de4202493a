"""References of feu_gradient_plan: a strip of 4 cm whose temperature is
linear across it, 500 degrees at y = -h/2 and 100 at y = +h/2 (the steady
state of its two held faces), under the EN 1992-1-2 laws (modele_feu.py).

Fixed at both ends it keeps its plane: eps = 0 at every fibre.

Hinged at both ends: a heated bar lies on the centroid yG of its secant
stiffnesses, joined to its nodes by rigid offsets, and its end releases
are there. That point keeps its place, the bar takes the curvature k of
zero moment about it: eps = k (y - yG), integral of sigma (y - yG) = 0,
yG itself the centroid of the stiffnesses of that state (a fixed point).
The support holds N yG; the deflection of a uniform curvature between two
supports is k L^2/8 (positive k: the fibre y > 0 extends)."""

from modele_feu import efforts_dalle, zero

H, B, FCK, T_BAS, T_HAUT, L = 0.04, 1.0, 30000.0, 500.0, 100.0, 4.0


def articulee(k, n=4000):
    """N, M about the mid-plane and yG of the hinged strip of curvature k."""
    yg = 0.0
    for _ in range(100):
        n_, m, yg_ = efforts_dalle(-k * yg, k, H, B, T_BAS, T_HAUT, FCK, n)
        if abs(yg_ - yg) < 1e-14:
            break
        yg = yg_
    return n_, m, yg


def references():
    n, m, _ = efforts_dalle(0.0, 0.0, H, B, T_BAS, T_HAUT, FCK)

    def moment_au_centre(k):
        n_, m_, yg = articulee(k, 400)
        return m_ - n_ * yg

    k = zero(moment_au_centre, -0.5, -1e-3, 1e-11)
    n_art, _, yg = articulee(k)
    # the compression, larger at y < 0, pushes the fixed support below its
    # node: it holds the moment -M at the origin of the bar
    return {"N_ENCASTRE": n, "M_ENCASTRE": -m, "K": k, "YG": yg, "N_ARTICULE": n_art,
            "M_ARTICULE": -n_art * yg, "FLECHE": k * L ** 2 / 8}


if __name__ == "__main__":
    for nom, valeur in references().items():
        print(nom, valeur)
    # the midpoint rule over the 40 layers of the case, for its tolerance
    print("40 couches", efforts_dalle(0.0, 0.0, H, B, T_BAS, T_HAUT, FCK, n=40))
