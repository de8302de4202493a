"""Reference of modes_poutre_blevins: a simply supported steel beam of
24 m in twelve bars with consistent masses.

Frequencies: the continuous beam, f_n = n2 pi / (2 L2) sqrt(EI / m)
(Blevins, Formulas for Natural Frequency and Mode Shape, table 8-1). The
modal mass of mode 1 and its shape at midspan are those of the twelve-bar
model itself (modeles_dynamiques.Plan, cubic bars with their consistent
mass); the ground moves the whole beam, the supports included, so the
coupling of the end bars' consistent mass with the supports takes part and
the modal mass is within 1e-5 of the continuous beam's 8 m L / pi2 (this
module's main prints both, and the shape beside sqrt(2 / (m L)))."""

import math

import modeles_dynamiques as md

L, N = 24.0, 12
E, A, I = 2.1e8, 0.2548, 0.0395
M = 78.5 * A / 9.81


def poutre():
    st = md.Plan({k + 1: (L * k / N, 0.0) for k in range(N + 1)})
    for b in range(1, N + 1):
        st.barre(b, b, b + 1, E * A, E * I, masse=M)
    st.bloquer(1, 0, 1)
    st.bloquer(N + 1, 1)
    return st


def references():
    st = poutre()
    modes = md.modes(st)
    flexion = [(w2, u) for w2, u in modes if abs(u[st.ddl(N // 2 + 1, 1)]) > 1e-9 or
               abs(u[st.ddl(N // 2 + 1, 2)]) > 1e-9][:2]
    w2, u = flexion[0]
    g = md.participation(st, u, 1)
    r = {f"F{n}": n * n * math.pi / (2 * L * L) * math.sqrt(E * I / M) for n in (1, 2, 3)}
    r.update(MASSE1=g * g, PHI1=abs(u[st.ddl(N // 2 + 1, 1)]), FE1=math.sqrt(w2) / 2 / math.pi,
             FE2=math.sqrt(flexion[1][0]) / 2 / math.pi)
    return r


if __name__ == "__main__":
    r = references()
    for k, v in r.items():
        print(k, v)
    print("continu : masse", 8 * M * L / math.pi ** 2, "forme", math.sqrt(2 / (M * L)))
    print("ecarts f1, f2 du modele a 12 barres :", r["FE1"] / r["F1"] - 1, r["FE2"] / r["F2"] - 1)
