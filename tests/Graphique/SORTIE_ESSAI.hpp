// Test output of the load and cable drawings: records every polyline,
// marker and text in user coordinates. Projection: a plane-frame point is
// taken as it is; a 3-D point is seen along -z (x, y), and y is multiplied
// by `zoom_y` when the vertical zoom applies. The drawing zone is the
// unit square mapped on [0, rapport] x [0, rapport].
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Graphique/DS1_DESSIN_FLECHEVECTEUR.hpp"
#include "Graphique/DS1_SORTIE_DESSIN.hpp"

namespace essai_sortie {

struct Ligne {
  std::vector<double> x, y;
  int couleur = 0;
};
struct Texte {
  double x = 0, y = 0;
  std::string t;
  int couleur = 0;
};

class SortieEssai : public DS1_SORTIE_DESSIN {
 public:
  double rapport = 500;  // user units per drawing-zone unit
  double zoom_y = 1;
  std::vector<Ligne> lignes, marques;
  std::vector<Texte> textes;
  double ex0 = 1e300, ex1 = -1e300, ey0 = 1e300, ey1 = -1e300;
  int couleur_trait = -1, couleur_marque = -1, couleur_texte = -1;

  double RAPPORT_X() override { return rapport; }
  void PROJETER(int, const double* p, bool zoom, double& x, double& y) override {
    x = p[0];
    y = p[1] * (zoom ? zoom_y : 1.0);
  }
  void ELARGIR_EXTREMA(double x, double y) override {
    ex0 = std::min(ex0, x), ex1 = std::max(ex1, x);
    ey0 = std::min(ey0, y), ey1 = std::max(ey1, y);
  }
  void POLYLIGNE(int n, const double* x, const double* y) override {
    lignes.push_back({std::vector<double>(x, x + n), std::vector<double>(y, y + n), couleur_trait});
  }
  void MARQUES(int n, const double* x, const double* y) override {
    marques.push_back({std::vector<double>(x, x + n), std::vector<double>(y, y + n), couleur_marque});
  }
  void TEXTE(double x, double y, std::string_view t) override {
    textes.push_back({x, y, std::string(t), couleur_texte});
  }
  void COULEUR_TRAIT(int c, int) override { couleur_trait = c; }
  void ATTRIBUTS_MARQUE(double, int, int c) override { couleur_marque = c; }
  void COULEUR_TEXTE(int c) override { couleur_texte = c; }
  void ZONE_VERS_UTILISATEUR(const double* b, double& x0, double& y0, double& x1, double& y1) override {
    x0 = b[0] * rapport, y0 = b[1] * rapport, x1 = b[2] * rapport, y1 = b[3] * rapport;
  }
  int PREMIER_SEGMENT_DANS_BOITE(int n, const double* x, const double* y, const double* b) override {
    double x0, y0, x1, y1;
    ZONE_VERS_UTILISATEUR(b, x0, y0, x1, y1);
    for (int k = 0; k + 1 < n; ++k) {
      const double xs[2] = {x[k], x[k + 1]}, ys[2] = {y[k], y[k + 1]};
      int ires = 0;
      DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE(1, xs, ys, x0, y0, x1, y1, ires);
      if (ires) return k + 1;
    }
    return 0;
  }
  // Largest value drawn 'longueur' hundredths of a zone unit long.
  double COEFFICIENT_ECHELLE(double vmax, double longueur) override {
    ++coefficients;
    return vmax > 0 ? rapport * longueur / vmax / 100 : 0.01;
  }
  void FIXER_FENETRE() override { ++fenetres; }
  void ATTRIBUTS_TEXTE_CHARGES(int c, double& w, double& h) override {
    couleur_texte = c;
    w = largeur_car, h = hauteur_car;
  }
  int coefficients = 0, fenetres = 0;
  double largeur_car = 0.3, hauteur_car = 0.2;
  void vider() {
    lignes.clear();
    marques.clear();
    textes.clear();
  }
};

}  // namespace essai_sortie
