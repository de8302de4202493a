// User echo of the drawing window.
#include "Graphique/DS1_ECHO_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"

namespace DS1_ECHO_MOD {
namespace {

namespace E = DS1_INIT_ENV_MOD;

constexpr int METRES = 2, UTILISATEUR = 1;  // coordinate types of output during a request
constexpr int MAX_DIAGRAMME = 148;

void LIGNE(int couleur, int n, const double* x, const double* y) {
  BEK_SORT_MOD::BEK_FX_COULEUR_LIGNE(couleur);
  QOR_BEKGKS_IHM::BEK_POLYLIGNE0(n, x, y);
}

// Element p (1-based) of the table, 0 past its end.
double T(const std::vector<double>& t, std::size_t p) { return p >= 1 && p <= t.size() ? t[p - 1] : 0.0; }

void DIAGRAMMES(const Etat& e, const DS1_INIT_ENV_MOD::EchoFenetre& arme, CourbeEcho& c) {
  if (c.C != 0) c.K = (c.DX * (e.S_CURSEUR - c.y1) - c.DY * (e.R_CURSEUR - c.x1)) / c.C;
  BEK_INP_MOD::BEK_FX_TYPE_COORDONNEES_ECHO(UTILISATEUR);
  const auto& t = c.SVECHO;
  const std::size_t ns = std::size_t(std::max(c.NS, 1));
  std::vector<double> x, y;
  for (std::size_t p = 1; p <= t.size();) {
    const long m = std::lround(T(t, p));
    if (m <= 0) break;
    const std::size_t mm = std::size_t(std::min<long>(m, MAX_DIAGRAMME));
    const double X0 = T(t, p + 1), Y0 = T(t, p + 2), DXp = T(t, p + 3), DYp = T(t, p + 4);
    p += 5;
    for (std::size_t courbe = 1; courbe + 1 <= ns; ++courbe) {
      const std::size_t j = courbe == 1 ? 1 : 2;
      x.assign(1, X0 + DXp * T(t, p));
      y.assign(1, Y0 + DYp * T(t, p));
      double dernier = T(t, p);
      for (std::size_t i = 1; i <= mm; ++i) {
        const std::size_t q = p + (i - 1) * ns;
        const double a = T(t, q), v = c.K * T(t, q + j);
        x.push_back(X0 + a * DXp - v * DYp);
        y.push_back(Y0 + a * DYp + v * DXp);
        dernier = a;
      }
      x.push_back(X0 + DXp * dernier);
      y.push_back(Y0 + DYp * dernier);
      LIGNE(arme.DS1_ECHO.couleur, int(x.size()), x.data(), y.data());
    }
    p += ns * std::size_t(m);
  }
}

// A record longer than the point arrays is drawn in pieces of 150 points
// sharing their joints.
void DEFORMEE(int couleur, const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t morceau = E::NB_POINTS_ECHO;
  for (std::size_t d = 0; d < x.size(); d += morceau - 1) {
    const std::size_t n = std::min(morceau, x.size() - d);
    LIGNE(couleur, int(n), x.data() + d, y.data() + d);
    if (d + n >= x.size()) break;
  }
}

void DEFORMEES(const Etat& e, const DS1_INIT_ENV_MOD::EchoFenetre& arme, CourbeEcho& c) {
  const double d2 = c.DX * c.DX + c.DY * c.DY;
  if (d2 > 0) c.K = ((e.R_CURSEUR - c.x1) * c.DX + (e.S_CURSEUR - c.y1) * c.DY) / d2;
  BEK_INP_MOD::BEK_FX_TYPE_COORDONNEES_ECHO(UTILISATEUR);
  const auto& t = c.SVECHO;
  const std::size_t M = std::size_t(std::max(std::abs(c.NS), 1));
  const bool deux = c.NS < 1;
  std::vector<double> x, y;
  for (std::size_t p = 1; p <= t.size();) {
    const long n = std::lround(T(t, p));
    if (n <= 0) break;
    for (int forme = 0; forme < (deux ? 2 : 1); ++forme) {
      x.clear();
      y.clear();
      for (std::size_t i = 1; i <= std::size_t(n); ++i) {
        const std::size_t q = p + (i - 1) * M;
        const std::size_t d = forme == 0 ? q + 3 : q + 5;
        x.push_back(T(t, q + 1) + c.K * T(t, d));
        y.push_back(T(t, q + 2) + c.K * T(t, d + 1));
      }
      DEFORMEE(arme.DS1_ECHO.couleur, x, y);
    }
    p += M * std::size_t(n) + 1;
  }
}

}  // namespace

void DS1_FIXER_COURBE_ECHO(Etat& echo, CourbeEcho* courbe) { echo.COURBE = courbe; }

void GKS_CALCULER_ECHO_UTILISATEUR(Etat& echo, DS1_INIT_ENV_MOD::EchoFenetre& arme, DS1_XMNF_MOD::Defil& defil,
                                   const DS1_X2C_MOD::EtatCadre& cadre, int, float xf, float yf, float R, float S) {
  const double x = xf, y = yf;
  auto& X = arme.ECO_XECHO;
  auto& Y = arme.ECO_YECHO;
  auto& D = defil;
  const double x0 = arme.DS1_ECHO.x0, y0 = arme.DS1_ECHO.y0;
  const double FL = cadre.DS1_CADRE_XMIN, FR = cadre.DS1_CADRE_XMAX, FB = cadre.DS1_CADRE_YMIN;
  const double LX = cadre.DS1_X_LEGENDE, LY = cadre.DS1_Y_LEGENDE;
  auto points = [&](std::initializer_list<std::pair<double, double>> p) {
    std::size_t i = 0;
    for (const auto& [u, v] : p) {
      X[i] = u;
      Y[i] = v;
      ++i;
    }
  };
  switch (arme.DS1_ECHO.type) {
    case E::ECHO_CURSEUR_VERTICAL: {
      double c = y;
      const double h = D[15] - D[17];
      if (c + h > D[5])
        c = D[5] - h;
      else if (c - D[17] < D[6])
        c = D[6] + D[17];
      const double b = c - D[17];
      points({{D[9], b}, {D[9], b + D[15]}, {D[9] + D[14], b + D[15]}, {D[9] + D[14], b}, {D[9], b}});
      D[10] = b;
      break;
    }
    case E::ECHO_CURSEUR_HORIZONTAL: {
      double c = x;
      const double h = D[16] - D[18];
      if (c - D[18] < D[7])
        c = D[7] + D[18];
      else if (c + h > D[8])
        c = D[8] - h;
      const double a = c - D[18];
      points({{a, D[12] - D[14]}, {a, D[12]}, {a + D[16], D[12]}, {a + D[16], D[12] - D[14]}, {a, D[12] - D[14]}});
      D[11] = a;
      break;
    }
    case E::ECHO_CARRE: {
      // In single precision from the cursor.
      const float s = 0.016f;
      points({{xf - s, yf + s}, {xf + s, yf + s}, {xf + s, yf - s}, {xf - s, yf - s}, {xf - s, yf + s}});
      break;
    }
    case E::ECHO_LEGENDE_GAUCHE: points({{FL + LX, FB}, {FL + LX, y}, {FR, y}}); break;
    case E::ECHO_LEGENDE_HAUT: points({{x, FB}, {x, FB + LY}, {FR, FB + LY}}); break;
    case E::ECHO_LEGENDE_COIN: points({{x, FB}, {x, y}, {FR, y}}); break;
    case E::ECHO_RECTANGLE: points({{x0, y0}, {x, y0}, {x, y}, {x0, y}, {x0, y0}}); break;
    case E::ECHO_DIAGRAMME:
    case E::ECHO_DEFORMEE:
      echo.R_CURSEUR = R;
      echo.S_CURSEUR = S;
      break;
    default: break;
  }
}

void GKS_AFFICHER_ECHO_UTILISATEUR(const Etat& echo, const DS1_INIT_ENV_MOD::EchoFenetre& arme) {
  const auto& e = arme.DS1_ECHO;
  const double* X = arme.ECO_XECHO.data();
  const double* Y = arme.ECO_YECHO.data();
  switch (e.type) {
    case E::ECHO_CARRE:
    case E::ECHO_LEGENDE_GAUCHE:
    case E::ECHO_LEGENDE_HAUT:
    case E::ECHO_LEGENDE_COIN:
    case E::ECHO_RECTANGLE:
      BEK_INP_MOD::BEK_FX_TYPE_COORDONNEES_ECHO(METRES);
      LIGNE(e.couleur, e.n, X, Y);
      break;
    case E::ECHO_CURSEUR_VERTICAL:
    case E::ECHO_CURSEUR_HORIZONTAL:
      BEK_INP_MOD::BEK_FX_TYPE_COORDONNEES_ECHO(METRES);
      LIGNE(8, 3, X, Y);
      LIGNE(15, 3, X + 2, Y + 2);
      break;
    case E::ECHO_DIAGRAMME:
      if (echo.COURBE) DIAGRAMMES(echo, arme, *echo.COURBE);
      break;
    case E::ECHO_DEFORMEE:
      if (echo.COURBE) DEFORMEES(echo, arme, *echo.COURBE);
      break;
    default: break;
  }
}

void DS1_INSTALLER_ECHO(Etat& echo, DS1_INIT_ENV_MOD::EchoFenetre& arme, DS1_XMNF_MOD::Defil& defil,
                        const DS1_X2C_MOD::EtatCadre& cadre) {
  echo.ARME = &arme;
  echo.DEFIL = &defil;
  echo.CADRE = &cadre;
  // The kernel hands the echo's state back as an untyped context.
  BEK_INP_MOD::BEK_FX_ECHO_UTILISATEUR(
      [](void* contexte, int tnr, float x, float y, float R, float S) {
        auto& e = *static_cast<Etat*>(contexte);
        GKS_CALCULER_ECHO_UTILISATEUR(e, *e.ARME, *e.DEFIL, *e.CADRE, tnr, x, y, R, S);
      },
      [](void* contexte) {
        const auto& e = *static_cast<Etat*>(contexte);
        GKS_AFFICHER_ECHO_UTILISATEUR(e, *e.ARME);
      },
      &echo);
}

void DS1_RETIRER_ECHO() { BEK_INP_MOD::BEK_FX_ECHO_UTILISATEUR(nullptr, nullptr, nullptr); }

}  // namespace DS1_ECHO_MOD
