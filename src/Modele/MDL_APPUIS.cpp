// Support command (code 23), one support line (shared with the phasing), and
// the activation commands (codes 68, 69, 70).
#include "Modele/MDL_APPUIS.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using DEC_MOD::TVD_XX;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace S = MDL_GRAMMAIRES_MOD;  // the named slots of the grammars

namespace {

enum : int {
  MSG_NUMERO_APPUI = 1013,  // status 1 support number, 2 node number (parameter: the number)
  MSG_APPUIS = 1014,        // 1 node max, 2 support max, 3 memory, 4 syntax, 5 kernel, 6 node count,
                            // 7 stiffness count, 8 rigid rotation / uplift off
  MSG_APPUI_REDEFINI = 1015,
  MSG_DIRECTION_IGNOREE = 1016,  // 1..6 restraint directions, 7..9 uplift directions (no text)
  MSG_ACTIVATION_BARRE = 1038,   // status 1 number, 2 undefined
  MSG_ACTIVATION_APPUI = 1039,   // status 1 number, 2 undefined, 3 no node, 4 node inactive
  MSG_ACTIVATION = 1040,         // 1 syntax
};
// Positions of the support grammar.
constexpr std::int32_t POS_APRES_LISTE = 69;
constexpr std::int32_t POS_MATRICE = 272;
constexpr std::int32_t POS_DIAGONALE = 302;
constexpr std::int32_t POS_TROP_DE_VALEURS = 524;
// Positions of the activation grammar.
constexpr std::int32_t POS_GROUPE_SUIVANT = 33;
constexpr std::int32_t POS_LIGNE_SUIVANTE = 90;
constexpr int CODE_ACTIVER = 68;
// A support number of the list refused as beyond the integer range (already
// reported).
constexpr std::int32_t APP_REFUSE = std::numeric_limits<std::int32_t>::min();


// Half-matrix index of term (r, c), r <= c, column by column.
int MDL_DEMI(int r, int c) { return r <= c ? c * (c - 1) / 2 + r : r * (r - 1) / 2 + c; }

// Turns the half stiffness TVD_XX, given in the support's axes, into global
// axes: K_glob = R^T K_loc R with R the rotation about Z by angle a
// (plane and space frames: the x, y components; grids: rotations about x, y).
void MDL_APPUI_TOURNER(double a) {
  const int n = MDL_NB_DDL;
  const double c = std::cos(a), s = std::sin(a);
  double R[6][6] = {};
  if (MDL_TYPE_PB == QOR_TYPE_PB::PB_GRILLE) {
    R[0][0] = c, R[0][2] = s, R[2][0] = -s, R[2][2] = c, R[1][1] = 1;
  } else {
    for (int b = 0; b < n; b += 3) R[b][b] = c, R[b][b + 1] = s, R[b + 1][b] = -s, R[b + 1][b + 1] = c, R[b + 2][b + 2] = 1;
  }
  double K[6][6], KR[6][6] = {};
  for (int r = 0; r < n; ++r)
    for (int col = 0; col < n; ++col) K[r][col] = TVD_XX(MDL_DEMI(r + 1, col + 1));
  for (int r = 0; r < n; ++r)
    for (int col = 0; col < n; ++col)
      for (int k = 0; k < n; ++k) KR[r][col] += K[r][k] * R[k][col];
  for (int r = 0; r < n; ++r)
    for (int col = 0; col < n; ++col) {
      double v = 0;
      for (int k = 0; k < n; ++k) v += R[k][r] * KR[k][col];
      K[r][col] = v;
    }
  for (int col = 1; col <= n; ++col)
    for (int r = 1; r <= col; ++r) TVD_XX(MDL_DEMI(r, col)) = K[r - 1][col - 1];
}

// The bars or supports of an activation group: every one defined (tous) or
// the list's user numbers, checked (status 1 below 1, 2 undefined, with the
// message of the kind), then `appliquer` (internal number, user number).
void ACT_ENSEMBLE(bool tous, const std::vector<double>& liste, std::int32_t nb_definis,
                  void (*lire_num)(std::int32_t, std::int32_t&), void (*recherche)(std::int32_t, std::int32_t&),
                  int message, const std::function<void(std::int32_t, std::int32_t)>& appliquer) {
  const std::int32_t nb = tous ? nb_definis : std::int32_t(liste.size());
  for (std::int32_t k = 1; k <= nb; ++k) {
    std::int32_t i = k, n = 0;
    if (tous) {
      lire_num(k, n);
    } else {
      if (!DEC_MOD::DEC_ENTIER(liste[std::size_t(k - 1)], n)) continue;
      if (n <= 0) {
        QORERR_MOD::QORERR_SIGNALER(message, n, 1);
        continue;
      }
      recherche(n, i);
      if (i == 0) {
        QORERR_MOD::QORERR_SIGNALER(message, n, 2);
        continue;
      }
    }
    appliquer(i, n);
  }
}

// How the dropped angle of a rigid support is said: the supports of the
// line, the angle, and the elastic support in its axes that turns, with a
// stiffness where the rigid one blocks (the directions of the line read).
std::string LOC_ROTATION_RIGIDE(std::int32_t nb, std::int32_t indice_liste, VUES::VueK KA, double angle) {
  std::string appuis;
  if (nb < 0) {
    appuis = "tous les appuis";
  } else {
    for (std::int32_t i = 0; i < nb; ++i)
      if (KA(indice_liste + i) != APP_REFUSE)
        appuis += (appuis.empty() ? "" : ", ") + std::to_string(KA(indice_liste + i));
    appuis = (nb > 1 ? "appuis " : "appui ") + appuis;
  }
  char t[32];
  std::snprintf(t, sizeof t, "%.10g", angle);
  std::string diagonale;
  for (int d = 1; d <= MDL_NB_DDL; ++d) diagonale += TVD_ICLE(S::APPUI_ICLE_BLOQUES + d - 1) == 1 ? " k" : " 0";
  return " : " + appuis + ", ANGLE " + t +
         " (les axes d'un appui rigide restent les axes globaux ; un appui tourne se donne elastique dans ses axes : "
         "ANGLE " + t + " DIAGONALE" + diagonale + ", k grand devant la raideur de la structure)";
}

}  // namespace

void MDL_DEF_APPUI(int& cas, std::int32_t& nb, std::int32_t& indice_liste, bool& liste_noeuds, int& decollement,
                   int& nb_valeurs, std::span<double> ROT_APP, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                   int& ier) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_APPUI();
  const int ndl = MDL_NB_DDL, nterms = MDL_NB_DDL_SYM;
  ier = 0;
  for (;;) {  // one line; a refused line starts again on the next one
    decollement = -1;
    nb_valeurs = ndl;
    std::fill(ROT_APP.begin(), ROT_APP.end(), 0.0);
    for (int i = S::APPUI_ICLE_SENS_DECOLLEMENT; i <= S::APPUI_NB_ICLE; ++i) TVD_ICLE(i) = 0;
    TVD_X(S::APPUI_X_ANGLE) = 0;
    int k = 0;
    std::int32_t plus_longue_liste = 0;
    std::int32_t position = 1;
    bool complete = false;
    bool direction_absente = false;  // an uplift direction the problem type lacks
    while (!complete) {
      for (int i = S::APPUI_ICLE_BLOQUES; i <= S::APPUI_ICLE_TOUT; ++i) TVD_ICLE(i) = 0;
      cas = g.decoder(position, 2, 9, CAR, VA, KA, ier);
      if (ier != 0) {
        cas = APP_CAS_FIN;
        return;
      }
      if (cas >= 2 && cas <= 8) plus_longue_liste = std::max(plus_longue_liste, DEC_MOD::DEC_LISTE_NB());
      switch (cas) {
        case 1: {
          if (TVD_ICLE(S::APPUI_ICLE_TOUT) == 1) {
            nb = -1;
          } else {
            const auto liste = MDL_LISTE_LUE(VA);
            nb = std::int32_t(liste.size());
            int e = 0;
            VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_EMPRUNT, nb, VAKA_MOD::GENRE_ENTIER, indice_liste, VA, KA, e);
            if (e != 0) {
              QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 3);
              cas = APP_CAS_FIN;
              return;
            }
            // A number beyond the integer range is reported here and its
            // support left out (APP_REFUSE), keeping the list's order.
            for (std::int32_t i = 0; i < nb; ++i) {
              std::int32_t n = 0;
              KA(indice_liste + i) = DEC_MOD::DEC_ENTIER(liste[std::size_t(i)], n, "appui") ? n : APP_REFUSE;
            }
          }
          DEC_MOD::DEC_LISTE_NB() = 0;
          for (int i = 1; i <= nterms; ++i) TVD_XX(i) = 0;
          k = 0;
          position = POS_APRES_LISTE;
          break;
        }
        case 6:
        case 7:
          TVD_XX(++k) = TVD_X(S::APPUI_X_VALEUR);
          if (k < nterms) {
            position = POS_MATRICE;
          } else {
            nb_valeurs = nterms;
            if (cas == 7) cas = APP_CAS_ELASTIQUE, complete = true;
            else position = POS_TROP_DE_VALEURS;
          }
          break;
        case 4:
        case 5:
          TVD_XX(++k) = TVD_X(S::APPUI_X_VALEUR);
          if (k < ndl) {
            position = POS_DIAGONALE;
          } else {
            for (int c = ndl; c >= 2; --c) TVD_XX(c * (c + 1) / 2) = TVD_XX(c), TVD_XX(c) = 0;
            nb_valeurs = nterms;
            if (cas == 5) cas = APP_CAS_ELASTIQUE, complete = true;
            else position = POS_TROP_DE_VALEURS;
          }
          break;
        case APP_CAS_SANS_TYPE:
        case APP_CAS_RIGIDE:
        case APP_CAS_LIBRE:
          complete = true;
          break;
        case 10:
        case 11:
          QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, cas == 10 ? 4 : 7);
          position = 1;
          break;
        case APP_CAS_FIN:
          return;
        default:
          break;
      }
      for (int l = 1; l <= 9; ++l)
        if (DEC_MOD::TVD_IMSG(l) > 0) {
          QORERR_MOD::QORERR_SIGNALER(MSG_DIRECTION_IGNOREE, l);
          if (l >= 7) direction_absente = true;
        }
    }
    liste_noeuds = plus_longue_liste > 0;
    if (liste_noeuds && plus_longue_liste != nb) {
      QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 6);
      continue;
    }
    // Uplift code: the direction's position p, 10 + p for the opposite
    // sense, 0 for item 1011. An uplift direction that the problem type lacks
    // writes its mark into the sense slot TVD_ICLE(8) and names no degree of
    // freedom: such a line keeps no uplift condition.
    int p_trouve = 0;
    for (int p = 1; p <= MDL_NB_COORD; ++p)
      if (TVD_ICLE(S::APPUI_ICLE_DIRECTION_DECOLLEMENT + p - 1) != 0) p_trouve = p;
    if (direction_absente)
      decollement = -1;
    else if (TVD_ICLE(S::APPUI_ICLE_SENS_DECOLLEMENT) == 2)
      decollement = 0;
    else if (p_trouve > 0)
      decollement = p_trouve + (TVD_ICLE(S::APPUI_ICLE_SENS_DECOLLEMENT) == 1 ? 10 : 0);
    double a = TVD_X(S::APPUI_X_ANGLE);
    if (cas == APP_CAS_RIGIDE && a != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 8, 0, LOC_ROTATION_RIGIDE(nb, indice_liste, KA, a));
      a = 0;
    }
    if (a != 0) {
      ROT_APP[std::size_t(MDL_NB_COORD - 1)] = a;
      MDL_APPUI_TOURNER(a);
    }
    return;
  }
}

void MDL_APPUI_DEF_GEN(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  MDL_GRAMMAIRES_MOD::GRAM_APPUI().reinitialiser();
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  ier = MDL_OK;
  const int ndl = MDL_NB_DDL, nterms = MDL_NB_DDL_SYM;
  std::array<double, 3> rot{};
  std::span<double> ROT_APP(rot.data(), std::size_t(std::max(MDL_NB_COORD, 0)));
  for (;;) {
    int cas = 0, decollement = -1, nb_valeurs = 0;
    std::int32_t nb = 0, indice = 0;
    bool liste_noeuds = false;
    MDL_DEF_APPUI(cas, nb, indice, liste_noeuds, decollement, nb_valeurs, ROT_APP, CAR, VA, KA, ier);
    if (cas == APP_CAS_FIN) return;
    const bool tous = nb == -1;
    if (tous) nb = MDL_NB_APPUI;
    // the numbers of the line, copied before any creation changes the lists
    std::vector<std::int32_t> numeros(std::size_t(std::max(nb, 0)));
    for (std::int32_t i = 1; i <= nb; ++i)
      numeros[std::size_t(i - 1)] = tous ? PRS_MOD::PRS_LST_NUM_EXT_APPUI[std::size_t(i - 1)] : std::int32_t(KA(indice + i - 1));
    const std::int32_t origine_noeuds = DEC_MOD::DEC_LISTE_ORIGINE();
    const std::array<double, 21> demi_ligne = [] {
      std::array<double, 21> x{};
      for (int i = 1; i <= 21; ++i) x[std::size_t(i - 1)] = TVD_XX(i);
      return x;
    }();
    const std::array<double, 3> rot_ligne = rot;
    for (std::int32_t i = 1; i <= nb; ++i) {
      const std::int32_t n = numeros[std::size_t(i - 1)];
      if (n == APP_REFUSE) continue;
      if (n <= 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_NUMERO_APPUI, n, 1);
        continue;
      }
      // The node given with the support, a whole number, before anything is made.
      std::int32_t noeud_liste = 0;
      if (liste_noeuds && !DEC_MOD::DEC_ENTIER(VA.lire(origine_noeuds + i - 1), noeud_liste, "noeud")) continue;
      // What this support receives: the line's data, or its own for case 2.
      int genre = cas == APP_CAS_ELASTIQUE ? APP_CAS_ELASTIQUE : APP_CAS_RIGIDE;
      std::array<int, 6> dirs{};
      for (int d = 1; d <= ndl; ++d)
        dirs[std::size_t(d - 1)] = cas == APP_CAS_RIGIDE ? TVD_ICLE(S::APPUI_ICLE_BLOQUES + d - 1) : 0;
      std::array<double, 21> demi = demi_ligne;
      rot = rot_ligne;
      std::int32_t a = 0;
      MDL_APPUI_RECHERCHE_NUM_INT(n, a);
      std::int32_t noeud_defaut = n;
      const bool nouveau = a == 0;
      if (a != 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_APPUI_REDEFINI, n);
        int noeud = 0, e = 0;
        QRN::QRN_DEF_LECT_APPUI_RIGID(0, a, noeud, std::span<int>(dirs.data(), std::size_t(ndl)), KB, e);
        if (cas != APP_CAS_SANS_TYPE) {
          dirs.fill(0);
          for (int d = 1; d <= ndl; ++d)
            dirs[std::size_t(d - 1)] = cas == APP_CAS_RIGIDE ? TVD_ICLE(S::APPUI_ICLE_BLOQUES + d - 1) : 0;
        } else if (e == QRN::APP_NON_DEFINI) {
          QRN::QRN_DEF_LECT_APPUI_ELAST(0, a, noeud, std::span<double>(demi.data(), std::size_t(nterms)), WB, KB, e,
                                        ROT_APP);
          genre = APP_CAS_ELASTIQUE;
        }
        if (noeud > 0) noeud_defaut = PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(noeud - 1)];
      } else {
        if (cas == APP_CAS_LIBRE) continue;
        if (MDL_NB_APPUI >= MDL_NB_MAX_APPUI) {
          QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 2, 0,
                                      " : " + std::to_string(MDL_NB_MAX_APPUI) + " au plus, troisieme nombre de STRUCTURE");
          return;
        }
        a = ++MDL_NB_APPUI;
        PRS_MOD::PRS_FIXER_NUM_APPUI(a, n);
        PRS_MOD::PRS_FIXER_ACTIF_APPUI(a, MDL_CREATION_ACTIVE());
      }
      // A support just numbered whose node cannot be had is not kept: the
      // kernel would hold no record for it.
      const auto abandonner = [&] {
        if (!nouveau) return;
        PRS_MOD::PRS_FIXER_NUM_APPUI(a, 0);
        PRS_MOD::PRS_FIXER_ACTIF_APPUI(a, false);
        --MDL_NB_APPUI;
      };
      const std::int32_t m = liste_noeuds ? noeud_liste : noeud_defaut;
      if (m <= 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_NUMERO_APPUI, m, 2);
        abandonner();
        continue;
      }
      std::int32_t im = 0;
      MDL_NOEUD_RECHERCHE_NUM_INT(m, im);
      if (im == 0 && !MDL_CREER_NOEUD_INACTIF(m, im)) {
        QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 1, 0, MDL_NOEUD_AU_DELA_DU_MAXIMUM(m));
        abandonner();
        return;
      }
      int e = 0;
      if (genre == APP_CAS_ELASTIQUE)
        QRN::QRN_DEF_LECT_APPUI_ELAST(1, a, im, std::span<double>(demi.data(), std::size_t(nterms)), WB, KB, e, ROT_APP);
      else
        QRN::QRN_DEF_LECT_APPUI_RIGID(1, a, im, std::span<int>(dirs.data(), std::size_t(ndl)), KB, e);
      if (e != 0) QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 5);
      if (decollement != -1) {
        if (QOR_TGA_MOD::TGA_OK_DCOL())
          KA(QOR_TGA_MOD::TGA_L0DCOL() + a) = decollement;
        else
          QORERR_MOD::QORERR_SIGNALER(MSG_APPUIS, 8);
      }
    }
  }
}

void MDL_DEF_APPUI_BARRE_ACTIVATION(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_ACTIVATION();
  g.debut_commande(ier);
  if (MDL_MODE_ACTIVATION == 0) {
    for (std::int32_t i = 1; i <= MDL_NB_BAR; ++i) PRS_MOD::PRS_FIXER_ACTIF_BAR(i, false);
    for (std::int32_t i = 1; i <= MDL_NB_APPUI; ++i) PRS_MOD::PRS_FIXER_ACTIF_APPUI(i, false);
  }
  MDL_MODE_ACTIVATION = 1;
  const bool activer = DEC_MOD::DEC_CODE_COMMANDE == CODE_ACTIVER;
  std::int32_t position = 1;
  for (;;) {
    TVD_ICLE(S::ACTIVATION_ICLE_TOUT) = TVD_ICLE(S::ACTIVATION_ICLE_OBJETS) = 0;
    const int cas = g.decoder(position, 0, 0, CAR, VA, KA, ier);
    if (ier != 0) return;
    if (cas == 5) {
      QORERR_MOD::QORERR_SIGNALER(MSG_ACTIVATION, 1);
      position = 1;
      continue;
    }
    if (cas < 1 || cas > 3) return;  // case 4: end of the command
    const bool tous = TVD_ICLE(S::ACTIVATION_ICLE_TOUT) == 1 || cas == 1;
    const auto liste = tous ? std::vector<double>{} : MDL_LISTE_LUE(VA);
    if (TVD_ICLE(S::ACTIVATION_ICLE_OBJETS) == 1 || cas == 1)
      ACT_ENSEMBLE(tous, liste, MDL_NB_BAR, PRS_MOD::PRS_LIRE_NUM_BAR, MDL_BARRE_RECHERCHE_NUM_INT,
                   MSG_ACTIVATION_BARRE, [&](std::int32_t i, std::int32_t) {
                     bool erreur = false;
                     if (activer) MDL_VOISINS_MOD::VOISINS().CHGPHAS_ACTIVER_BARRE(i, WB, KB, erreur);
                     if (!erreur) PRS_MOD::PRS_FIXER_ACTIF_BAR(i, activer);
                   });
    if (TVD_ICLE(S::ACTIVATION_ICLE_OBJETS) == 2 || cas == 1)
      ACT_ENSEMBLE(tous, liste, MDL_NB_APPUI, PRS_MOD::PRS_LIRE_NUM_APPUI, MDL_APPUI_RECHERCHE_NUM_INT,
                   MSG_ACTIVATION_APPUI, [&](std::int32_t i, std::int32_t n) {
                     if (activer) {
                       int noeud = 0, e = 0;
                       std::array<int, 6> dirs{};
                       QRN::QRN_DEF_LECT_APPUI_RIGID(0, i, noeud, std::span<int>(dirs.data(), std::size_t(MDL_NB_DDL)),
                                                     KB, e);
                       if (noeud <= 0) return QORERR_MOD::QORERR_SIGNALER(MSG_ACTIVATION_APPUI, n, 3);
                       if (!PRS_MOD::PRS_EST_ACTIF_NOEUD(noeud)) {
                         // code 4: the support's node, by its number
                         QORERR_MOD::QORERR_SIGNALER(MSG_ACTIVATION_APPUI, n, 4,
                                            std::to_string(PRS_MOD::PRS_NUM_EXT_NOEUD(noeud)));
                         return;
                       }
                     }
                     PRS_MOD::PRS_FIXER_ACTIF_APPUI(i, activer);
                   });
    if (cas == 1) return;
    position = cas == 2 ? POS_GROUPE_SUIVANT : POS_LIGNE_SUIVANTE;
  }
}
