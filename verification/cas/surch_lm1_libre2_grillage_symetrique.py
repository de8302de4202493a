"""Reference of surch_lm1_libre2_grillage_symetrique: LM1 in one lane of 3 m
centred on the symmetric grid, over the influence surface of each girder's
mid-span moment (modele_grillage: a dense solve, the adjoint of the moment).

Tandem (alpha = 1): two axles of 300 kN 1.20 m apart, each two wheels of
150 kN at e = c - 1 and c + 1 on contacts of 0.40 x 0.40 m:
300 (Fm(x1) + c Tm(x1)) + 300 (Fm(x2) + c Tm(x2)), Fm and Tm the means of
the lines over the contact. Centred: c = 0; free in its lane (LIBRE2): the
contacts inside the lane, |c| <= 1.5 - 1 - 0.2 = 0.3, and the effect being
linear in c, c = +-0.3.
Uniform load: 9 kN/m2 over the lane, symmetric about the axis (its torsion
cancels): 27 F(x) on the parts of the span where F passes the threshold
0.01 max|F| (the zones of the lines, SURCH's default threshold)."""

import modeles
from modele_grillage import grillage, lignes_moment, moyenne


def tandem(F, T, c_max):
    def effet(x, c):
        return sum(300.0 * (moyenne(F, xa, 0.4) + c * moyenne(T, xa, 0.4)) for xa in (x - 0.6, x + 0.6))

    # The tandem's centre from 0.8 m to 19.2 m: its contacts on the span.
    return max(modeles.maximum_1d(lambda x: effet(x, c), 0.8, 19.2)[0] for c in (c_max, -c_max))


def uniforme(F):
    n = 2000
    xs = [20.0 * k / n for k in range(n + 1)]
    fmax = max(abs(F(x)) for x in xs)
    seuil = 0.01 * fmax

    def racine(a, b):
        for _ in range(60):
            m = (a + b) / 2
            if (F(a) - seuil) * (F(m) - seuil) <= 0:
                b = m
            else:
                a = m
        return (a + b) / 2

    total = 0.0
    for a, b in zip(xs, xs[1:]):
        fa, fb = F(a) - seuil, F(b) - seuil
        if fa >= 0 and fb >= 0:
            total += modeles.gauss(a, b, F)
        elif fa >= 0 > fb:
            total += modeles.gauss(a, racine(a, b), F)
        elif fb >= 0 > fa:
            total += modeles.gauss(racine(a, b), b, F)
    return 27.0 * total


def references():
    g = grillage()
    r = {}
    for nom, barre in (("M6", 6), ("M10", 10)):
        F, T = lignes_moment(g, barre, 2.5)
        q = uniforme(F)
        r[nom + "_centre"] = tandem(F, T, 0.0) + q
        r[nom + "_libre"] = tandem(F, T, 0.3) + q
        r[nom + "_udl"] = q
    return r


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
