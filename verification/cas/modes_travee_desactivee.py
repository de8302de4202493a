"""Reference of modes_travee_desactivee: of a two-span beam, the second
span's bars and its end support are deactivated; the modes are those of
the first span alone, a simply supported beam of 12 m in six bars with
its consistent masses (modeles_dynamiques.Plan). The node mass placed on
the deactivated span belongs to no active bar and takes no part.
The continuous beam gives f_n = n2 pi / (2 L2) sqrt(EI / m) (Blevins,
table 8-1), which this module's main prints beside."""

import math

import modeles_dynamiques as md

L, N = 12.0, 6
E, A, I = 3e7, 0.5, 0.04
M = 25 / 9.81 * A


def references():
    st = md.Plan({k + 1: (L * k / N, 0.0) for k in range(N + 1)})
    for b in range(1, N + 1):
        st.barre(b, b, b + 1, E * A, E * I, masse=M)
    st.bloquer(1, 0, 1)
    st.bloquer(N + 1, 1)
    r = {}
    for k, (w2, u) in enumerate(md.modes(st, 3), 1):
        r[f"F{k}"] = math.sqrt(w2) / 2 / math.pi
        r[f"DY4_{k}"] = u[st.ddl(4, 1)]
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
    print("Blevins", [n * n * math.pi / (2 * L * L) * math.sqrt(E * I / M) for n in (1, 2)])
