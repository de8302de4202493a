// Node (code 6), bar (code 20) and generation (code 12) commands, and the
// definition routines they share.
#include <array>
#include <cmath>
#include <functional>
#include <cstdint>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_DEF_NOEUD_SS_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
using DEC_MOD::TVD_X;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace S = MDL_GRAMMAIRES_MOD;  // the named slots of the grammars

namespace {

enum : int {
  MSG_NOEUD_REDEFINI = 1003,     // warning, the node's number
  MSG_NOEUD_NON_AUTORISE = 1004, // the number
  MSG_NOEUDS = 1005,             // 1 node maximum, 2 syntax
  MSG_COORD_IGNOREE = 1006,      // warning, 1..3 X, Y, Z
  MSG_LIAISONS_REDEFINIES = 1009,
  MSG_BARRE_NON_AUTORISEE = 1010,
  MSG_BARRES = 1011,             // 1 bar maximum, 2 node maximum, 3 memory, 4 syntax, 5 no point table
  MSG_EXTREMITE_NON_AUTORISEE = 1012,
  MSG_SECTIONS_ETUDE = 1078,     // 1 with status: memory (1) / point table full
};
enum : int { CAS_LIGNE = 1, CAS_FIN = 2, CAS_SYNTAXE = 3 };
enum : int { GEN_NOEUDS_POS = 1, GEN_NOEUDS_NOMMES = 2, GEN_BARRES = 3, GEN_BARRES_NOMMEES = 4,
             GEN_SYNTAXE_NOEUDS = 5, GEN_SYNTAXE_BARRES = 6 };
// Codes of the study-point entry.
using QRN::PTE_MEMOIRE;
constexpr int PTE_SANS_TABLE = QRN::PTE_PAS_DE_POINTS;
constexpr int PTE_CODE_EFFORTS = 1;

// The two end study points of bar b, numbered after the last one handed out.
// A failure leaves no point on the bar: a memory failure is reported, a
// missing or full table is counted in the command's bilan.
void MDL_POINTS_EXTREMITES(std::int32_t b, VueV WB, VueK KB, MDL_DEF_BARRE_SS_MOD::BilanPoints& bilan) {
  const int p1 = MDL_NB_POINTS_ETUDE + 1;
  int ier = 0;
  for (int k = 0; k < 2 && ier == 0; ++k) {
    int barre = b, genre = 0, code = PTE_CODE_EFFORTS;
    double x = k;
    QRN::QRN_DEF_LECT_PTETUD_BAR(2, p1 + k, barre, genre, x, code, WB, KB, ier);
    if (ier != 0 && k == 1) {
      // the first point must not stay on the bar alone
      int zero = 0, g = 0, c = PTE_CODE_EFFORTS, e = 0;
      double x0 = 0;
      QRN::QRN_DEF_LECT_PTETUD_BAR(2, p1, zero, g, x0, c, WB, KB, e);
    }
  }
  switch (ier) {
    case 0:
      MDL_NB_POINTS_ETUDE += 2;
      PRS_MOD::PRS_NB_PE[std::size_t(b - 1)] = 2;
      break;
    case PTE_MEMOIRE: QORERR_MOD::QORERR_SIGNALER(MSG_BARRES, 3); break;
    case PTE_SANS_TABLE: bilan.sans_table = true; break;
    default: ++bilan.sans_place; break;  // the point table is full
  }
}

}  // namespace

namespace MDL_DEF_NOEUD_SS_MOD {

void MDL_DEF_NOEUD_SS_PRG(int mode, std::int32_t n, std::span<const double> liste,
                          DEC_MOD::Tab1<double, DEC_MOD::DEC_NB_X>& X, std::int32_t& num, std::int32_t inc,
                          std::int32_t nb_drapeaux, const DEC_MOD::Tab1<std::int32_t, DEC_MOD::DEC_NB_IMSG>& IMSG,
                          VueV WB, VueK KB) {
  for (std::int32_t k = 1; k <= n; ++k) {
    // A number beyond the integer range is reported and skipped.
    if (mode == 0 && !DEC_MOD::DEC_ENTIER(liste[std::size_t(k - 1)], num, "noeud")) continue;
    const std::int32_t u = num;
    if (u < 1) {
      QORERR_MOD::QORERR_SIGNALER(MSG_NOEUD_NON_AUTORISE, u);
    } else {
      std::int32_t i = 0;
      MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
      if (i == 0) {
        if (MDL_NB_NOEUD >= MDL_NB_MAX_NOEUD) {
          QORERR_MOD::QORERR_SIGNALER(MSG_NOEUDS, 1, 0, MDL_NOEUD_AU_DELA_DU_MAXIMUM(u));
          return;
        }
        i = ++MDL_NB_NOEUD;
      } else if (PRS_MOD::PRS_EST_ACTIF_NOEUD(i)) {
        QORERR_MOD::QORERR_SIGNALER(MSG_NOEUD_REDEFINI, u);
      }
      PRS_MOD::PRS_FIXER_NUM_NOEUD(i, u);
      PRS_MOD::PRS_FIXER_ACTIF_NOEUD(i, true);
      int e = 0;
      QRN::QRN_DEF_LECT_NOEUDS(1, i, X.span().first(std::size_t(MDL_NB_COORD)), WB, KB, e);
    }
    if (mode == 1) {
      // A generation running past the integer range stops there.
      if (k < n && !DEC_MOD::DEC_ENTIER(double(num) + inc, num, "noeud")) break;
      for (int c = 1; c <= MDL_NB_COORD; ++c) X(c) += X(c + 3);
    }
  }
  if (nb_drapeaux > 0)
    for (int c = 1; c <= 3; ++c)
      if (IMSG(c) > 0) QORERR_MOD::QORERR_SIGNALER(MSG_COORD_IGNOREE, c);
}

}  // namespace MDL_DEF_NOEUD_SS_MOD

namespace MDL_DEF_BARRE_SS_MOD {

void MDL_BILAN_POINTS_SIGNALER(const BilanPoints& bilan, VueK KB) {
  if (bilan.sans_table) QORERR_MOD::QORERR_SIGNALER(MSG_BARRES, 5);
  if (bilan.sans_place > 0)
    QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS_ETUDE, 1, QRN::PTE_HORS_BORNES,
                                MDL_TEXTE_NBPTE_ATTEINT(MDL_NB_POINTS_ETUDE + 2 * std::int64_t(bilan.sans_place), true,
                                                        KB));
}

void MDL_DEF_BARRE_SS_PRG(int mode, std::int32_t n, std::span<const double> liste,
                          const DEC_MOD::Tab1<double, DEC_MOD::DEC_NB_X>& X, std::int32_t& num, std::int32_t inc,
                          std::int32_t noeuds[2], VueV WB, VueK KB, int& ier, BilanPoints& bilan) {
  ier = MDL_OK;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (mode == 0 && !DEC_MOD::DEC_ENTIER(liste[std::size_t(k - 1)], num, "barre")) continue;
    const std::int32_t b = num;
    if (b < 1) {
      QORERR_MOD::QORERR_SIGNALER(MSG_BARRE_NON_AUTORISEE, b);
    } else {
      std::int32_t i = 0;
      bool avec_points = true;
      MDL_BARRE_RECHERCHE_NUM_INT(b, i);
      if (i != 0) {
        int nb = 0, e = 0;
        std::array<int, 2> fins{};
        QRN::QRN_DEF_LECT_NOEUDS_BAR(0, i, nb, fins, WB, KB, e);
        if (fins[0] != 0) {
          QORERR_MOD::QORERR_SIGNALER(MSG_LIAISONS_REDEFINIES, b);
          avec_points = false;
        }
      } else if (!MDL_CREER_BARRE(b, i)) {
        QORERR_MOD::QORERR_SIGNALER(MSG_BARRES, 1);
        return;
      }
      // The end nodes, created inactive when unknown.
      std::array<int, 2> internes{};
      bool extremites = true;
      for (int j = 0; j < 2 && extremites; ++j) {
        const std::int32_t m = noeuds[j];
        if (m < 1) {
          QORERR_MOD::QORERR_SIGNALER(MSG_EXTREMITE_NON_AUTORISEE, m);
          extremites = false;
          break;
        }
        std::int32_t in = 0;
        MDL_NOEUD_RECHERCHE_NUM_INT(m, in);
        if (in == 0 && !MDL_CREER_NOEUD_INACTIF(m, in)) {
          QORERR_MOD::QORERR_SIGNALER(MSG_BARRES, 2, 0, MDL_NOEUD_AU_DELA_DU_MAXIMUM(m));
          ier = MDL_ARRET;
          return;
        }
        internes[std::size_t(j)] = in;
      }
      if (extremites) {
        int nb = 2, e = 0;
        QRN::QRN_DEF_LECT_NOEUDS_BAR(1, i, nb, internes, WB, KB, e);
        if (e != 0)
          QORERR_MOD::QORERR_SIGNALER(MSG_BARRES, 3);
        else if (avec_points)
          MDL_POINTS_EXTREMITES(i, WB, KB, bilan);
      }
    }
    if (mode == 1 && k < n &&
        (!DEC_MOD::DEC_ENTIER(double(noeuds[0]) + X(5), noeuds[0], "noeud") ||
         !DEC_MOD::DEC_ENTIER(double(noeuds[1]) + X(7), noeuds[1], "noeud") ||
         !DEC_MOD::DEC_ENTIER(double(num) + inc, num, "barre")))
      return;
  }
}

}  // namespace MDL_DEF_BARRE_SS_MOD

namespace {

// The line loop of the node and bar commands: slots 1..nb_x cleared, a line
// decoded, `ligne` applied to its list (case 1; false stops the command),
// the syntax message for case 3; returns when the next command comes.
void NB_LIGNES(MDL_GRAMMAIRES_MOD::Grammaire& g, int nb_x, int nb_msg, int msg_syntaxe, int param_syntaxe,
               const std::function<bool(const std::vector<double>&)>& ligne, CAR_MOD::TabCar& CAR, VueV VA,
               VueK KA, int& ier) {
  g.debut_commande(ier);
  std::vector<double> liste;  // one list for every line: no allocation per line
  for (;;) {
    for (int i = 1; i <= nb_x; ++i) TVD_X(i) = 0;
    std::int32_t position = 1;
    const int cas = g.decoder(position, 0, nb_msg, CAR, VA, KA, ier);
    if (ier != 0) return;
    if (cas == CAS_LIGNE) {
      MDL_LISTE_LUE(VA, liste);
      if (!ligne(liste)) return;
    } else if (cas == CAS_FIN) {
      return;
    } else if (cas == CAS_SYNTAXE) {
      QORERR_MOD::QORERR_SIGNALER(msg_syntaxe, param_syntaxe);
    }
  }
}

}  // namespace

void MDL_DEF_NOEUD(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_NOEUD();
  NB_LIGNES(g, 9, 3, MSG_NOEUDS, 2, [&](const std::vector<double>& liste) {
    std::int32_t num = 0;
    MDL_DEF_NOEUD_SS_MOD::MDL_DEF_NOEUD_SS_PRG(0, std::int32_t(liste.size()), liste, TVD_X, num, 0,
                                               g.nb_msg_leves(), DEC_MOD::TVD_IMSG, WB, KB);
    return true;
  }, CAR, VA, KA, ier);
}

void MDL_DEF_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  MDL_DEF_BARRE_SS_MOD::BilanPoints bilan;
  NB_LIGNES(MDL_GRAMMAIRES_MOD::GRAM_BARRE(), 7, 0, MSG_BARRES, 4, [&](const std::vector<double>& liste) {
    std::int32_t num = 0;
    std::int32_t noeuds[2] = {0, 0};
    if (!DEC_MOD::DEC_ENTIER(TVD_X(S::BARRE_X_ORIGINE), noeuds[0], "noeud") ||
        !DEC_MOD::DEC_ENTIER(TVD_X(S::BARRE_X_EXTREMITE), noeuds[1], "noeud"))
      return true;  // the line is dropped
    MDL_DEF_BARRE_SS_MOD::MDL_DEF_BARRE_SS_PRG(0, std::int32_t(liste.size()), liste, TVD_X, num, 0, noeuds, WB, KB,
                                               ier, bilan);
    return ier == 0;
  }, CAR, VA, KA, ier);
  MDL_DEF_BARRE_SS_MOD::MDL_BILAN_POINTS_SIGNALER(bilan, KB);
}

void MDL_DEF_GENERATION(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_GENERATION();
  g.debut_commande(ier);
  for (int i = 1; i <= 11; ++i) TVD_X(i) = 0;
  std::int32_t position = 1;
  const int cas = g.decoder(position, 0, 3, CAR, VA, KA, ier);
  if (ier != 0) return;
  std::int32_t n = 0, num = 0, inc = 0;
  if (cas >= GEN_NOEUDS_POS && cas <= GEN_BARRES_NOMMEES &&
      (!DEC_MOD::DEC_ENTIER(TVD_X(S::GEN_X_NOMBRE), n, "nombre") ||
       !DEC_MOD::DEC_ENTIER(TVD_X(S::GEN_X_NUMERO), num, "numero") ||
       !DEC_MOD::DEC_ENTIER(TVD_X(S::GEN_X_INCREMENT), inc, "increment")))
    return;
  if (inc == 0) inc = 1;
  switch (cas) {
    case GEN_NOEUDS_POS:
    case GEN_NOEUDS_NOMMES: {
      if (cas == GEN_NOEUDS_POS) {
        // values read in pairs (first, increment) of X, Y[, Z]
        if (MDL_NB_COORD == 2) {
          TVD_X(S::GEN_X_VALEURS_Y) = TVD_X(S::GEN_X_VALEURS_Y_PLAN);
          TVD_X(S::GEN_X_VALEURS_Y + 1) = TVD_X(S::GEN_X_VALEURS_Y_PLAN + 1);
        }
        for (int c = 1; c <= MDL_NB_COORD; ++c) {
          TVD_X(c) = TVD_X(S::GEN_X_VALEURS + 2 * (c - 1));
          TVD_X(c + 3) = TVD_X(S::GEN_X_VALEURS + 2 * (c - 1) + 1);
        }
      } else {
        for (int c = 1; c <= MDL_NB_COORD; ++c) {
          TVD_X(c) = TVD_X(c + 3);
          TVD_X(c + 3) = TVD_X(c + 6);
        }
      }
      MDL_DEF_NOEUD_SS_MOD::MDL_DEF_NOEUD_SS_PRG(1, n, {}, TVD_X, num, inc, g.nb_msg_leves(), DEC_MOD::TVD_IMSG,
                                                 WB, KB);
      return;
    }
    case GEN_BARRES:
    case GEN_BARRES_NOMMEES: {
      std::int32_t noeuds[2] = {0, 0};
      if (!DEC_MOD::DEC_ENTIER(TVD_X(S::GEN_X_NOEUD_ORIGINE), noeuds[0], "noeud") ||
          !DEC_MOD::DEC_ENTIER(TVD_X(S::GEN_X_NOEUD_EXTREMITE), noeuds[1], "noeud"))
        return;
      MDL_DEF_BARRE_SS_MOD::BilanPoints bilan;
      MDL_DEF_BARRE_SS_MOD::MDL_DEF_BARRE_SS_PRG(1, n, {}, TVD_X, num, inc, noeuds, WB, KB, ier, bilan);
      MDL_DEF_BARRE_SS_MOD::MDL_BILAN_POINTS_SIGNALER(bilan, KB);
      return;
    }
    case GEN_SYNTAXE_NOEUDS: QORERR_MOD::QORERR_SIGNALER(MSG_NOEUDS, 2); return;
    case GEN_SYNTAXE_BARRES: QORERR_MOD::QORERR_SIGNALER(MSG_BARRES, 4); return;
    default: return;
  }
}
