// Small structures shared by the buckling tests.
#pragma once

#include "../Noyau_elements/ZoneElements.hpp"

// An L of two plane-frame bars: node 1 (0, 0), node 2 (a, 0), node 3 (a, b);
// bar 1 from 1 to 2, bar 2 from 2 to 3; unit section and moduli.
inline void PORTIQUE_EN_L(ZoneElements& z, double a, double b) {
  z.noeud(1, {0, 0});
  z.noeud(2, {a, 0});
  z.noeud(3, {a, b});
  Section s;
  s.Sx = s.Iz = s.Iy = 1;
  z.barre(1, 1, 2, 1, 1, s);
  z.barre(2, 2, 3, 1, 1, s);
}
