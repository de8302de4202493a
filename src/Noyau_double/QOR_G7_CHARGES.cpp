// QOR_G7_CHARGES: static loads.
#include "Noyau_double/QOR_G7_CHARGES.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_C3_PARAB.hpp"
#include "Noyau_double/QOR_C4_PSE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "Noyau_double/QOR_R3_PSE.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_G7_CHARGES {

namespace {

using QOR_ROT_ROTATIONS::TAB2;

constexpr int G7_NDL_MAX = 6;
// Abscissae may exceed the bar length by this factor (a single-precision
// literal of the command layer) before they are refused.
constexpr double G7_TOLERANCE_L = double(1.0001f);
// A projected load whose mean force has a squared norm below this is not
// projected (single-precision literal).
constexpr double G7_NORME_MIN = double(1e-5f);
// Pieces of a parabolic bar's self weight.
constexpr int G7_PIECES_PARABOLE = 20;

// Finds bar num, requiring a section law and activity.
int G7_CHERCHER_BARRE(int num, int& ier, VUES::VueK KB) {
  int rang = 0;
  QOR_G4_BARRES::G4_BAR_CHERCHER(num, rang, ier, KB, false, true, std::nullopt, true);
  return rang;
}

// Hands the checked action (local axes, absolute abscissae) to the bar's
// family, then assembles the equivalent nodal loads -FE in global axes.
void G7_APPLIQUER(int IB, int CODE, std::span<const double> XC, std::span<const double> CH_LOC,
                  int& ier, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, 2 * G7_NDL_MAX> fe{}, fn{};
  const std::span<double> FE(fe.data(), size_t(2 * ndl));
  switch (QOR_C0_CARAS::C0_BAR_FAMILLE(IB, KB)) {
    case QOR_C0_CARAS::FAMILLE_ORDINAIRE:
      QOR_R2_BARRES::R2_BAR_ETUDE_PTS_EB(IB, CODE, XC, CH_LOC, FE, KB, WB);
      break;
    case QOR_C0_CARAS::FAMILLE_PSE:
      QOR_R3_PSE::R3_PSE_ETUDE_PTS_EB(IB, CODE, XC, CH_LOC, FE, KB, WB);
      break;
    default:
      ier = G7_BARRE_SPECIALE;
      return;
  }
  QOR_ROTB_BARRES::ROTB_FE_VERS_GLB(TAB2<double>(fn.data(), ndl, 2), IB,
                                    TAB2<const double>(fe.data(), ndl, 2), KB, WB);
  for (int i = 0; i < 2 * ndl; ++i) fn[size_t(i)] = -fn[size_t(i)];
  std::array<int, 2> rgs{};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, IB, KB);
  QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_TAB_VECTS(rgs, std::span<const double>(fn.data(), size_t(2 * ndl)),
                                              KB, WB);
}

// Factor of a projected load: the sine of the angle between the bar and the
// mean load direction (1 when the mean force is negligible).
double G7_FACTEUR_PROJECTION(int IB, int type_pb, std::span<const double> CH, int ndl,
                             VUES::VueK KB, VUES::VueV WB) {
  const int nf = type_pb == PB_ESPACE ? 3 : 2;
  double c[3] = {0, 0, 0}, m[3] = {0, 0, 0};
  QOR_M5_BARRES::M5_BAR_LIRE_C_DIR(IB, std::span<double>(c, size_t(nf)), KB, WB);
  double m2 = 0.0, cm = 0.0;
  for (int i = 0; i < nf; ++i) {
    m[i] = 0.5 * (CH[size_t(i)] + CH[size_t(ndl + i)]);
    m2 += m[i] * m[i];
    cm += c[i] * m[i];
  }
  if (m2 <= G7_NORME_MIN) return 1.0;
  return std::sqrt(std::abs(1.0 - cm * cm / m2));
}

}  // namespace

void QOR_G7_INIT_CHARGES(VUES::VueK KB, VUES::VueV WB, bool OPT_GARDER) {
  G7_INIT_CHARGES_MATRICE(QOR_M6_MATRICE::M6_MAT_K_MAZ_SECOND_MEMBRE, KB, WB, OPT_GARDER);
}

void G7_INIT_CHARGES_MATRICE(MiseAZeroSecondMembre mise_a_zero, VUES::VueK KB, VUES::VueV WB,
                             bool OPT_GARDER) {
  mise_a_zero(KB, WB);
  if (!OPT_GARDER) {
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_MAZ_TABS(KB, WB);
    QOR_M7_POINTS::M7_POINTS_MAZ_EFFORTS_DEPLA(KB, WB);
  } else {
    const std::array<double, G7_NDL_MAX> nul{};
    const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
    for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j)
      if (QOR_M4_APPUIS_ETUDE::M4_APP_ETU_EXISTE(j, KB))
        QOR_M4_APPUIS_ETUDE::M4_APP_ETU_STOCKER_VECT(QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, j,
                                                     std::span<const double>(nul.data(), size_t(ndl)),
                                                     KB, WB);
  }
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(KB, WB);
}

void QOR_G7_CHARGER_NOEUD(int num, std::span<const double> CHG, int& ier, VUES::VueK KB,
                          VUES::VueV WB) {
  G7_CHARGER_NOEUD_MATRICE(QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_VECTEUR, num, CHG, ier, KB, WB);
}

void G7_CHARGER_NOEUD_MATRICE(AjoutVecteurNoeud ajouter, int num, std::span<const double> CHG, int& ier,
                              VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(num, rang, ier, KB);
  if (ier != 0) return;
  ajouter(rang, CHG.subspan(0, size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB))), KB, WB);
}

void QOR_G7_CHARGER_BAR_CON(int num, int AXES, int CODE, int CODE_X, double X,
                            std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const int IB = G7_CHERCHER_BARRE(num, ier, KB);
  if (ier != 0) return;
  if (AXES != 200 && AXES != 201) {
    ier = G7_CODE_AXES;
    return;
  }
  if (CODE != 1001 && CODE != 1003) {
    ier = G7_CODE_CHARGE;
    return;
  }
  if (CODE_X != 100 && CODE_X != 101) {
    ier = G7_CODE_ABSCISSE;
    return;
  }
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  double x = CODE_X == 100 ? X * L : X;
  if (x < 0.0 || x > G7_TOLERANCE_L * L) {
    ier = G7_ABSCISSE_HORS_BARRE;
    return;
  }
  x = std::min(x, L);
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, G7_NDL_MAX> ch{};
  std::copy(CHG.begin(), CHG.begin() + ndl, ch.begin());
  if (AXES == 201) {
    std::array<double, G7_NDL_MAX> glb = ch;
    QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_LOC(TAB2<double>(ch.data(), ndl, 1), IB,
                                               TAB2<const double>(glb.data(), ndl, 1), KB, WB);
  }
  const double XC[1] = {x};
  G7_APPLIQUER(IB, CODE, XC, std::span<const double>(ch.data(), size_t(ndl)), ier, KB, WB);
}

void QOR_G7_CHARGER_BAR_LIN(int num, int AXES, int CODE, int CODE_X, std::span<const double> XC,
                            std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const int IB = G7_CHERCHER_BARRE(num, ier, KB);
  if (ier != 0) return;
  if (CODE != 1002 && CODE != 1004) {
    ier = G7_CODE_CHARGE;
    return;
  }
  if (CODE_X != 100 && CODE_X != 101) {
    ier = G7_CODE_ABSCISSE;
    return;
  }
  if (AXES != 200 && AXES != 201 && AXES != 202) {
    ier = G7_CODE_AXES;
    return;
  }
  if (XC[0] > XC[1]) {
    ier = G7_ABSCISSES_INVERSEES;
    return;
  }
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  const double f = CODE_X == 100 ? L : 1.0;
  const double x1 = XC[0] * f;
  double x2 = XC[1] * f;
  if (x1 < 0.0 || x2 > G7_TOLERANCE_L * L) {
    ier = G7_ABSCISSE_HORS_BARRE;
    return;
  }
  x2 = std::min(x2, L);
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  std::array<double, 2 * G7_NDL_MAX> ch{};
  std::copy(CHG.begin(), CHG.begin() + 2 * ndl, ch.begin());
  if (AXES == 202 && type_pb != PB_GRILLE) {
    const double k = G7_FACTEUR_PROJECTION(IB, type_pb, ch, ndl, KB, WB);
    for (int i = 0; i < 2 * ndl; ++i) ch[size_t(i)] *= k;
  }
  if (AXES != 200) {
    std::array<double, 2 * G7_NDL_MAX> glb = ch;
    QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_LOC(TAB2<double>(ch.data(), ndl, 2), IB,
                                               TAB2<const double>(glb.data(), ndl, 2), KB, WB);
  }
  const double xc[2] = {x1, x2};
  G7_APPLIQUER(IB, CODE, xc, std::span<const double>(ch.data(), size_t(2 * ndl)), ier, KB, WB);
}

void QOR_G7_POIDS_PROPRE_BAR(int num, double POIDS, std::span<const double> DIR, int& ier,
                             VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (type_pb == PB_GRILLE) {
    ier = G7_GRILLE;
    return;
  }
  const int IB = G7_CHERCHER_BARRE(num, ier, KB);
  if (ier != 0) return;
  double n2 = 0.0;
  for (double d : DIR) n2 += d * d;
  if (n2 == 0.0) {
    ier = G7_DIRECTION_NULLE;
    return;
  }
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  std::array<double, G7_NDL_MAX> rho{};
  for (int i = 0; i < dim && i < int(DIR.size()); ++i)
    rho[size_t(i)] = POIDS * DIR[size_t(i)] / std::sqrt(n2);
  // One distributed load from u1 to u2 (relative) with the areas S1 and S2.
  auto charger = [&](double u1, double u2, double S1, double S2) {
    std::array<double, 2 * G7_NDL_MAX> ch{};
    for (int i = 0; i < ndl; ++i) {
      ch[size_t(i)] = rho[size_t(i)] * S1;
      ch[size_t(ndl + i)] = rho[size_t(i)] * S2;
    }
    const double xc[2] = {u1, u2};
    QOR_G7_CHARGER_BAR_LIN(num, 201, 1002, 100, xc,
                           std::span<const double>(ch.data(), size_t(2 * ndl)), ier, KB, WB);
  };
  switch (QOR_M5_BARRES::M5_BAR_FORME(IB, KB)) {
    case 100: {
      const double S = QOR_C1_CONST::C1_CONST_SX(IB, KB, WB);
      charger(0.0, 1.0, S, S);
      break;
    }
    case 500: {
      const double S = QOR_C4_PSE::C4_PSE_SX(IB, KB, WB);
      charger(0.0, 1.0, S, S);
      break;
    }
    case 200:
    case 300: {
      const auto S = QOR_C2_VAR_LIN::C2_VAR_L_SX_01(IB, KB, WB);
      charger(0.0, 1.0, S[0], S[1]);
      break;
    }
    case 400:
      for (int k = 1; k <= G7_PIECES_PARABOLE; ++k) {
        const double u1 = double(k - 1) / G7_PIECES_PARABOLE, u2 = double(k) / G7_PIECES_PARABOLE;
        charger(u1, u2, QOR_C3_PARAB::C3_PARAB_SX_DE_U(IB, u1, KB, WB),
                QOR_C3_PARAB::C3_PARAB_SX_DE_U(IB, u2, KB, WB));
      }
      break;
    default:  // special bars carry no self weight here
      break;
  }
}

void QOR_G7_POIDS_PROPRE_CHARGE_LIN(int IB, double POIDS, std::span<const double> VERT,
                                    std::span<const double> TSX0, std::span<double> TAB_PARAM_ACT,
                                    int& ier, VUES::VueK KB, int OPT_PIECE) {
  ier = 0;
  if (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB) == PB_GRILLE) {
    ier = G7_GRILLE;
    return;
  }
  std::fill(TAB_PARAM_ACT.begin(), TAB_PARAM_ACT.begin() + 24, 0.0);
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  double n2 = 0.0;
  for (int i = 0; i < dim; ++i) n2 += VERT[size_t(i)] * VERT[size_t(i)];
  if (n2 == 0.0) {
    ier = G7_DIRECTION_NULLE;
    return;
  }
  std::array<double, G7_NDL_MAX> rho{};
  for (int i = 0; i < dim; ++i) rho[size_t(i)] = POIDS * VERT[size_t(i)] / std::sqrt(n2);
  TAB_PARAM_ACT[0] = 2.0;  // a linearly distributed load
  TAB_PARAM_ACT[1] = 0.0;  // relative abscissae
  TAB_PARAM_ACT[2] = 1.0;  // global axes
  double u1 = 0.0, u2 = 1.0, S1 = 0.0, S2 = 0.0;
  switch (QOR_M5_BARRES::M5_BAR_FORME(IB, KB)) {
    case 100:
    case 500:
      S1 = S2 = TSX0[0];
      break;
    case 200:
    case 300:
      S1 = TSX0[0];
      S2 = TSX0[1];
      break;
    case 400: {
      if (OPT_PIECE < 1 || OPT_PIECE > G7_PIECES_PARABOLE) {
        ier = G7_PIECE_INVALIDE;
        return;
      }
      u1 = double(OPT_PIECE - 1) / G7_PIECES_PARABOLE;
      u2 = double(OPT_PIECE) / G7_PIECES_PARABOLE;
      // Parabola of the inverse area through 1/S0, 1/S1/2, 1/S1.
      const double i0 = 1.0 / TSX0[0], im = 1.0 / TSX0[1], i1 = 1.0 / TSX0[2];
      const double A = i0, B = 4 * im - 3 * i0 - i1, C = 2 * i0 + 2 * i1 - 4 * im;
      auto aire = [&](double u) {
        return QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X(A + B * u + C * u * u);
      };
      S1 = aire(u1);
      S2 = aire(u2);
      break;
    }
    default:
      ier = G7_FORME_INCONNUE;
      return;
  }
  TAB_PARAM_ACT[3] = u1;
  TAB_PARAM_ACT[4] = u2;
  for (int i = 0; i < ndl; ++i) {
    TAB_PARAM_ACT[size_t(5 + i)] = rho[size_t(i)] * S1;
    TAB_PARAM_ACT[size_t(5 + ndl + i)] = rho[size_t(i)] * S2;
  }
}

void QOR_G7_DEPLA_APPUI(int num, std::span<const double> DEPLA, int& ier, VUES::VueK KB,
                        VUES::VueV WB, bool OPT_AJOUTER) {
  int rang = 0;
  QOR_G3_APPUIS::QOR_G3_APPUI_CHERCHER(num, rang, ier, KB, true, std::nullopt, true);
  if (ier != 0) return;
  // Without a result block the values would be lost without a word.
  if (!QOR_M4_APPUIS_ETUDE::M4_APP_ETU_EXISTE(rang, KB)) {
    ier = G7_APPUI_SANS_RESULTATS;
    return;
  }
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const auto d = DEPLA.subspan(0, size_t(ndl));
  if (OPT_AJOUTER)
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, rang, d,
                                                   KB, WB);
  else
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_STOCKER_VECT(QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, rang, d, KB,
                                                 WB);
  if (QOR_M3_APPUIS::M3_APPUI_TYPE(rang, KB) != 1000) return;
  bool bloque[G7_NDL_MAX] = {};
  QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(std::span<bool>(bloque, size_t(ndl)), rang, KB);
  for (int i = 0; i < ndl; ++i)
    if (d[size_t(i)] != 0.0 && !bloque[i]) ier = G7_DIRECTION_LIBRE;
}

}  // namespace QOR_G7_CHARGES
