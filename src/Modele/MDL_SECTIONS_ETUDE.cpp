// Study sections command (code 101): the kernel's study points of the bars.
//
// The command may keep the points that exist (item 143), drop them (144), or
// by default start again from the two end points of every bar; then groups of
// a selection line (items 99 forces, 73 displacements; a bar list or item 11)
// and an abscissae line (item 100, relative 75 or absolute 83, the list)
// add points, or turn an existing point at the same place (in either kind of
// abscissa once the bar's length is known) into one that keeps both forces
// and displacements.
#include <array>
#include <cmath>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
using DEC_MOD::TVD_ICLE;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace S = MDL_GRAMMAIRES_MOD;  // the named slots of the grammars

namespace {

enum : int { MSG_SECTIONS = 1078, MSG_SECTION_BARRE = 1079 };
enum : int { CAS_SELECTION = 1, CAS_ABSCISSES = 2, CAS_ARTICLE_126 = 3, CAS_FIN = 4, CAS_SYNTAXE = 5 };
enum : int { MODE_REPRISE = 0, MODE_CONSERVER = 1, MODE_ABANDONNER = 2 };
constexpr std::int32_t POS_ABSCISSES = 90, POS_SELECTION = 26;
constexpr double TOLERANCE_ABSCISSE = 1e-5;
constexpr int CODE_EFFORTS = 1, CODE_DEPLACEMENTS = 2, CODE_LES_DEUX = 3;


struct Point {
  int barre = 0, genre = 0, code = 0;
  double x = 0;
};

Point SEC_LIRE(int p, VueV WB, VueK KB) {
  Point r;
  int ier = 0;
  QRN::QRN_DEF_LECT_PTETUD_BAR(0, p, r.barre, r.genre, r.x, r.code, WB, KB, ier);
  return r;
}
int SEC_DEFINIR(int p, int barre, int genre, double x, int code, VueV WB, VueK KB) {
  int ier = 0;
  QRN::QRN_DEF_LECT_PTETUD_BAR(2, p, barre, genre, x, code, WB, KB, ier);
  return ier;
}

// The two end points of bar b, after the last point handed out. Status of
// the kernel (0 when both exist).
int SEC_POINTS_EXTREMITES(std::int32_t b, VueV WB, VueK KB) {
  int ier = SEC_DEFINIR(MDL_NB_POINTS_ETUDE + 1, b, 0, 0.0, CODE_EFFORTS, WB, KB);
  if (ier == 0) ier = SEC_DEFINIR(MDL_NB_POINTS_ETUDE + 2, b, 0, 1.0, CODE_EFFORTS, WB, KB);
  if (ier != 0) return ier;
  MDL_NB_POINTS_ETUDE += 2;
  PRS_MOD::PRS_NB_PE[std::size_t(b - 1)] = 2;
  return 0;
}

// The points of every bar, in increasing point number, read once per line.
std::unordered_map<int, std::vector<int>> SEC_POINTS_PAR_BARRE(VueV WB, VueK KB) {
  std::unordered_map<int, std::vector<int>> r;
  for (int p = 1; p <= MDL_NB_POINTS_ETUDE; ++p) {
    const int b = SEC_LIRE(p, WB, KB).barre;
    if (b > 0) r[b].push_back(p);
  }
  return r;
}

// The length of bar b from its current ends (0 while they are not known).
double SEC_LONGUEUR(std::int32_t b, VueV WB, VueK KB) {
  double L = 0;
  std::array<double, 3> c{};
  int ier = 0;
  QRN::QOR_G4_BAR_L_C_DIR(b, L, std::span<double>(c.data(), std::size_t(MDL_NB_COORD)), ier, KB, WB, false, false);
  return ier == 0 ? L : 0.0;
}

// Whether abscissa x of kind genre stands at existing point a of a bar of
// length L: within the tolerance in their kind, at 0 in either, or, in the
// other kind, within the tolerance of the length (ABSOLU L is the end
// section, RELATIF 1).
bool SEC_MEME_SECTION(const Point& a, int genre, double x, double L) {
  if (a.genre == genre) return std::abs(x - a.x) <= TOLERANCE_ABSCISSE;
  if (a.x == 0) return std::abs(x) <= TOLERANCE_ABSCISSE;
  if (L <= 0) return false;
  const double relatif = genre == 0 ? x : x / L, existant = a.genre == 0 ? a.x : a.x / L;
  return std::abs(relatif - existant) <= TOLERANCE_ABSCISSE;
}

}  // namespace

std::string MDL_TEXTE_NBPTE_ATTEINT(std::int64_t besoin, bool par_barre, VueK KB) {
  int maximum = 0, e = 0;
  QRN::QRN_DEF_LECT_NB_MAX_PTE(0, maximum, KB, e);
  return " : NBPTE " + std::to_string(maximum) + ", il en faut " + std::to_string(besoin) +
         (par_barre ? " (2 par barre)" : "");
}

void QOR_DEF_SECTIONS_ETUDE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_SECTIONS_ETUDE();
  g.debut_commande(ier);
  std::int32_t position = 1;
  TVD_ICLE(S::SECTIONS_ICLE_MODE) = MODE_REPRISE;
  int code_point = 0;
  bool repris = false;
  bool toutes = false;
  std::vector<std::int32_t> selection;  // user numbers of the last bar list
  for (;;) {
    for (int i : {S::SECTIONS_ICLE_TOUT, S::SECTIONS_ICLE_EFFORTS, S::SECTIONS_ICLE_DEPLACEMENTS}) TVD_ICLE(i) = 0;
    const int cas = g.decoder(position, 0, 0, CAR, VA, KA, ier);
    if (ier != 0) return;
    switch (cas) {
      case CAS_SELECTION: {
        const bool efforts = TVD_ICLE(S::SECTIONS_ICLE_EFFORTS) == 1,
                   deplacements = TVD_ICLE(S::SECTIONS_ICLE_DEPLACEMENTS) == 1;
        if (efforts && deplacements)
          code_point = CODE_LES_DEUX;
        else if (efforts)
          code_point = CODE_EFFORTS;
        else if (deplacements)
          code_point = CODE_DEPLACEMENTS;
        else if (code_point == 0)
          code_point = CODE_EFFORTS;
        const int mode = TVD_ICLE(S::SECTIONS_ICLE_MODE);
        if (mode != MODE_CONSERVER && !repris) {
          // detach every point, then (default mode) the end points again
          for (int p = 1; p <= MDL_NB_POINTS_ETUDE; ++p) {
            const Point a = SEC_LIRE(p, WB, KB);
            SEC_DEFINIR(p, 0, a.genre, a.x, a.code, WB, KB);
          }
          MDL_NB_POINTS_ETUDE = 0;
          std::fill(PRS_MOD::PRS_NB_PE.begin(), PRS_MOD::PRS_NB_PE.end(), 0);
          if (mode == MODE_REPRISE)
            for (std::int32_t b = 1; b <= MDL_NB_BAR; ++b) {
              const int e = SEC_POINTS_EXTREMITES(b, WB, KB);
              if (e != 0) {
                QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 1, e);
                break;
              }
            }
          repris = true;
        }
        toutes = TVD_ICLE(S::SECTIONS_ICLE_TOUT) == 1;
        selection.clear();
        if (toutes) {
          TVD_ICLE(S::SECTIONS_ICLE_TOUT) = 0;
          DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;  // item 11 is used
        } else {
          try {
            // A number beyond the integer range is reported and left out.
            for (double v : MDL_LISTE_LUE(VA)) {
              std::int32_t b = 0;
              if (DEC_MOD::DEC_ENTIER(v, b, "barre")) selection.push_back(b);
            }
          } catch (const std::bad_alloc&) {
            QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 2);
            break;  // reading goes on at the same position
          }
        }
        position = POS_ABSCISSES;
        break;
      }
      case CAS_ABSCISSES: {
        const int genre = TVD_ICLE(S::SECTIONS_ICLE_GENRE);
        const auto abscisses = MDL_LISTE_LUE(VA);
        auto points = SEC_POINTS_PAR_BARRE(WB, KB);
        const std::int32_t nb = toutes ? MDL_NB_BAR : std::int32_t(selection.size());
        bool arret = false;
        // Once the table is full the line's remaining points are counted,
        // not stored: the message gives the count the line needs.
        std::int64_t manquants = 0;
        for (std::int32_t k = 1; k <= nb && !arret; ++k) {
          std::int32_t b = k, u = 0;
          if (toutes) {
            PRS_MOD::PRS_LIRE_NUM_BAR(k, u);
          } else {
            u = selection[std::size_t(k - 1)];
            if (u < 1) {
              QORERR_MOD::QORERR_SIGNALER(MSG_SECTION_BARRE, u);
              continue;
            }
            MDL_BARRE_RECHERCHE_NUM_INT(u, b);
            if (b == 0) {
              if (!MDL_CREER_BARRE(u, b)) {
                QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 3);
                continue;
              }
              if (TVD_ICLE(S::SECTIONS_ICLE_MODE) != MODE_ABANDONNER) {
                const int e = SEC_POINTS_EXTREMITES(b, WB, KB);
                if (e != 0) {
                  QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 1, e);
                  arret = true;
                  break;
                }
                points[b] = {MDL_NB_POINTS_ETUDE - 1, MDL_NB_POINTS_ETUDE};
              }
            }
          }
          auto& de_la_barre = points[b];
          const double L = SEC_LONGUEUR(b, WB, KB);
          for (double x : abscisses) {
            int trouve = 0;
            Point lu;
            for (int p : de_la_barre) {
              lu = SEC_LIRE(p, WB, KB);
              if (lu.barre == b && SEC_MEME_SECTION(lu, genre, x, L)) {
                trouve = p;
                break;
              }
            }
            if (trouve != 0) {
              // a point met in the other kind keeps its place (the relative
              // end stays the end when the bar's length changes)
              const bool autre = lu.genre != genre && lu.x != 0;
              if (lu.code != code_point)
                SEC_DEFINIR(trouve, b, autre ? lu.genre : genre, autre ? lu.x : x,
                            lu.code == 0 ? code_point : CODE_LES_DEUX, WB, KB);
              continue;
            }
            if (manquants > 0) {
              ++manquants;
              continue;
            }
            const int p = MDL_NB_POINTS_ETUDE + 1;
            const int e = SEC_DEFINIR(p, b, genre, x, code_point, WB, KB);
            if (e == 0) {
              ++MDL_NB_POINTS_ETUDE;
              ++PRS_MOD::PRS_NB_PE[std::size_t(b - 1)];
              de_la_barre.push_back(p);
            } else if (e == QRN::PTE_HORS_BORNES) {
              ++manquants;
            } else {
              if (e == QRN::PTE_ABSCISSE)
                QORERR_MOD::QORERR_SIGNALER(MSG_SECTION_BARRE, u, e);
              else
                QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 1, e);
              break;  // the bar's remaining abscissae are dropped
            }
          }
        }
        if (manquants > 0)
          QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 1, QRN::PTE_HORS_BORNES,
                                      MDL_TEXTE_NBPTE_ATTEINT(MDL_NB_POINTS_ETUDE + manquants, false, KB));
        position = POS_SELECTION;
        break;
      }
      case CAS_SYNTAXE:
        QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 4);
        position = POS_SELECTION;
        break;
      case CAS_ARTICLE_126:
        // Item 126 right after the command has no meaning here: the line is
        // refused and the command ends (calling again would repeat it).
        QORERR_MOD::QORERR_SIGNALER(MSG_SECTIONS, 4);
        DEC_JETON_MOD::DEC_SAUTER_LIGNE();
        DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
        return;
      default:  // case 4: the next command
        return;
    }
  }
}
