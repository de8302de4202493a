"""Reference of flambement_poteau_cisaillement: a pinned column whose
shear area makes its shear deformation count (G As of the order of the
Euler load).

The eight-bar model itself (modeles_dynamiques.Plan): each bar's
stiffness with its shear deformation (Przemieniecki 5.115) and the
consistent geometric stiffness of its cubic transverse displacement
(the integral of N v'2); the critical load of (K - lambda KG) by a dense
eigen solve. Engesser's column, Pcr = Pe / (1 + Pe / (G As))
(Timoshenko and Gere, Theory of Elastic Stability, 2.16), which this
module's main prints beside: the cubic bars with shear converge to
0.12 % below it, their geometric stiffness taking the slope of the
displacement, shear included."""

import math

import modeles_dynamiques as md

L, E, I, SY, NU, N = 5.0, 2.1e8, 1e-4, 0.00125, 0.3, 8
G = E / (2 * (1 + NU))
P = 1000.0


def colonne(n=N):
    st = md.Plan({k + 1: (0.0, L * k / n) for k in range(n + 1)})
    for b in range(1, n + 1):
        st.barre(b, b, b + 1, E * 0.01, E * I, GAs=G * SY)
    st.bloquer(1, 0, 1)
    st.bloquer(n + 1, 0)
    return st


def references():
    return {"LAMBDA": md.charges_critiques(colonne())[0][0] / P}


if __name__ == "__main__":
    pe = math.pi ** 2 * E * I / L ** 2
    print(references(), "Engesser", pe / (1 + pe / (G * SY)) / P, "Euler", pe / P,
          "64 barres", md.charges_critiques(colonne(64))[0][0] / P)
