"""Reference of flambement_butons_desactives: a pinned column of 8 m in
eight bars, braced at mid-height by a strut to a fixed point; buckled
with the strut active, then with it deactivated.

With the strut: the eight-bar column and the strut (EA / 3) in a dense
model (modeles_dynamiques.Plan), each half buckling between its pinned
end and the brace: close to pi2 EI / 4^2 (the strut, stiff but not rigid,
lets the node move a little). Without it: Euler's pinned column of 8 m,
pi2 EI / 8^2, whose eight bars give 3.3E-5 more (this module's main)."""

import math

import modeles_dynamiques as md

EI, P = 2.1e8 * 1e-4, 1000.0


def colonne(buton):
    noeuds = {k + 1: (0.0, float(k)) for k in range(9)}
    noeuds[10] = (3.0, 4.0)
    st = md.Plan(noeuds)
    for b in range(1, 9):
        st.barre(b, b, b + 1, 2.1e8 * 0.01, EI)
    if buton:
        st.barre(9, 5, 10, 2.1e8 * 0.01, EI, liberations=(True, True))
    st.bloquer(1, 0, 1)
    st.bloquer(9, 0)
    st.bloquer(10, 0, 1, 2)
    if not buton:
        st.bloquer(10, 0, 1, 2)
    return md.charges_critiques(st)[0][0] / P


def references():
    return {"AVEC": colonne(True), "SANS": math.pi ** 2 * EI / 64 / P}


if __name__ == "__main__":
    print(references(), "sans, huit barres", colonne(False), "demi-poteau articule", math.pi ** 2 * EI / 16 / P)
