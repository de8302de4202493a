// The moving-load run: structure, deck, cases, stiffness, the run over the
// supports and sections, the envelopes stored.
#include "Calcul/QOR_CALCUL_CHARGE_MOBILE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Surch/SURCH_0_CALCUL_EXCENTREMENT_MOD.hpp"
#include "Surch/SURCH_0_ECRIT_RESU_SE_BD_MOD.hpp"
#include "Surch/SURCH_0_EXECUTION_SURCHARGE_MOD.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_QOR_MOD.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_CALCUL_CHARGE_MOBILE_MOD {

namespace {

namespace P = QOR_PILOTES_MOD;
namespace Q = QRN_NOYAU_COMPATIBILITE;

constexpr int STRUCTURE_SURCHARGES = 18;  // reading mode of "+k" for this run
constexpr int MSG_CALCUL = 3010;
enum CodeRun : int { RUN_BD = 2, RUN_TABLIER = 5, RUN_MATRICE_VIDE = 6, RUN_BARRE_TABLIER = 7 };

// The step's message 3010, or message 1131 with the code when 3010 has no
// text for it (a code of the kernel passed on).
void LOC_ECHEC(int code) {
  if (QORERR_MOD::QORERR_A_TEXTE(MSG_CALCUL, 1, code)) return QORERR_MOD::QORERR_SIGNALER(MSG_CALCUL, 1, code);
  QORERR_MOD::QORERR_SIGNALER(P::PIL_MSG_ECHEC, 0, code, "calcul charge mobile, code : " + std::to_string(code));
}

void LOC_LIGNE(const char* console, const char* fichier) {
  P::PIL_ECRIRE_CONSOLE(console);
  P::PIL_ECRIRE_FICHIER(fichier);
}

// The cases of the run: the list of EXECUTE (reals truncated), else every
// stored case in increasing number.
bool LOC_CAS(VUES::VueV VA, std::vector<std::int32_t>& cas) {
  cas.clear();
  if (DEC_MOD::DEC_ETAT_LECTEUR.nb_liste > 0) {
    cas = P::PIL_LISTE_EXPLICITE(VA, "cas");
    return true;
  }
  std::int32_t nb = 0;
  int ier = 0;
  SURCH_0_MOD::SURCH_0_RECHERCHE_EN_BD(nb, {}, ier);
  if (ier != 0) return false;
  cas.assign(std::size_t(std::max(nb, 0)), 0);
  SURCH_0_MOD::SURCH_0_RECHERCHE_EN_BD(nb, cas, ier);
  return ier == 0;
}

// The size of a run, checked before it starts against fixed bounds and the
// memory the process may still take: the influence lines (deck bars times
// the points of the longest, each point holding a family of blocks of 12
// reals) and, per truck case, the truck positions along the deck and the
// placement table of its file. A run refused says its figures (message 1149).
constexpr double POINTS_MAX = 1e7, POSITIONS_MAX = 1e7;
// Families of lines the run holds at once (the one studied, the one being
// computed, those computed ahead), checked against what the process may
// still take; with those of a run on the pool's threads (a window of at
// most 32 and as many computed ahead), against what the machine has
// available.
constexpr double FAMILLES_EN_VOL = 4, FAMILLES_FILS = 64;
constexpr int MSG_TAILLE = 1149;

std::string LOC_NOMBRE(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4g", x);
  return b;
}

std::string LOC_MO(double octets) { return LOC_NOMBRE(octets / (1024.0 * 1024.0)) + " Mo"; }

bool LOC_REFUSER_TAILLE(const std::string& quoi) {
  QORERR_MOD::QORERR_SIGNALER(MSG_TAILLE, 0, 0, quoi);
  return false;
}

bool LOC_TAILLE_ADMISE(std::span<const std::int32_t> internes, std::span<const std::int32_t> externes, double pas,
                       const SURCH_LECTURE_SURCH_QOR_MOD::Lecture& l, int ndl, const P::Cadre& c) {
  double longueur = 0, plus_longue = 0;
  for (std::size_t i = 0; i < internes.size(); ++i) {
    // A bar the kernel gives no length (no law, coincident ends) is the run's own refusal.
    double L = 0;
    int e = 0;
    Q::QRN_LECT_LONGUEUR_BAR(internes[i], L, c.WB, c.KB, e);
    if (e != 0) L = 0;
    if (!std::isfinite(L) || L > SURCH_DECODAGE_MOD::LONGUEUR_MAX) {
      const std::int32_t b = i < externes.size() ? externes[i] : internes[i];
      return LOC_REFUSER_TAILLE("barre du tablier " + std::to_string(b) + " de longueur " + LOC_NOMBRE(L) +
                                " m (au plus " + LOC_NOMBRE(SURCH_DECODAGE_MOD::LONGUEUR_MAX) + " m)");
    }
    longueur += L;
    plus_longue = std::max(plus_longue, L);
  }
  const double disponible = double(VUES::VUES_MEMOIRE_DISPONIBLE()), machine = double(VUES::VUES_MEMOIRE_MACHINE());
  // What `octets` per family takes beyond what the process or the machine
  // holds: the figures of the refusal, "" when it fits.
  const auto depasse = [&](double octets) -> std::string {
    if (disponible >= 0 && FAMILLES_EN_VOL * octets > disponible)
      return LOC_MO(FAMILLES_EN_VOL * octets) + " pour " + LOC_MO(disponible) + " disponibles";
    const double total = (FAMILLES_EN_VOL + FAMILLES_FILS) * octets;
    if (machine >= 0 && total > machine)
      return LOC_MO(total) + " avec les fils de calcul pour " + LOC_MO(machine) + " disponibles";
    return {};
  };
  // The lines: every deck bar has the points of the longest.
  const double points = double(internes.size()) * (std::floor(plus_longue / pas) + 4);
  const double blocs = 2.0 * ndl + 3;
  const double octets_lignes = points * 8.0 * (1 + 12 * blocs);
  const std::string lignes = TEXTE_MOD::TEXTE_COMPTE(points, POINTS_MAX, 4) + " points de lignes d'influence (pas " +
                             LOC_NOMBRE(pas) +
                             " m sur " + LOC_NOMBRE(longueur) + " m de tablier)";
  if (points > POINTS_MAX) return LOC_REFUSER_TAILLE(lignes + ", au plus " + LOC_NOMBRE(POINTS_MAX));
  if (const std::string d = depasse(octets_lignes); !d.empty()) return LOC_REFUSER_TAILLE(lignes + " : " + d);
  // The trucks: their positions along the whole deck and a truck length.
  for (const auto& e : l.cas) {
    if (!SURCH_SURCHG_MOD::SURCH_GENRE_CONVOI(e.TYPE_SURCH)) continue;
    const std::size_t k = std::size_t(std::max(e.NUM_INT, 1) - 1);
    if (k >= l.camions.size()) continue;
    const auto& camion = l.camions[k];
    // A step that is not positive (a case stored by an earlier version) is
    // the run's own refusal of the case.
    const double pas_camion = e.PAS_CONV;
    if (!(pas_camion > 0)) continue;
    const double positions = (longueur + std::max(camion.LONG_ENCOMBREMENT, 0.0) + 2 * plus_longue) /
                                 pas_camion + 2;
    const double file = std::max(camion.NB_CAMIONS_FILE, 1);
    const double octets = 8.0 * (file + 3) * (positions + 1);
    const std::string quoi = "surcharge " + std::to_string(e.NUM_EXT) + " : " +
                             TEXTE_MOD::TEXTE_COMPTE(positions, POSITIONS_MAX, 4) +
                             " positions du camion (pas " + LOC_NOMBRE(pas_camion) + " m sur " +
                             LOC_NOMBRE(longueur) + " m de tablier), " + LOC_NOMBRE(file) + " camions par file";
    if (!std::isfinite(positions) || positions > POSITIONS_MAX)
      return LOC_REFUSER_TAILLE(quoi + ", au plus " + LOC_NOMBRE(POSITIONS_MAX) + " positions");
    if (const std::string d = depasse(octets); !d.empty()) return LOC_REFUSER_TAILLE(quoi + " : " + d);
  }
  return true;
}

// A deck whose support lines are not square to its axis: the run carries
// every load to the deck's line at its own abscissa along the line (with the
// torque of its offset), so that a load at e from the axis stands, for the
// supports of a line that makes an angle t with the axis's normal, e tan(t)
// from where it stands along the span (4.5 x tan 30 = 2.6 m on a slab 9 m
// wide at 30 degrees). Each active support is set on the deck's line (its
// abscissa s and its offset e across, in plan). A support line is the
// bearings of one support section: those at the same abscissa (a square
// line), and those its data join by members across the deck (an end cross
// beam, a diaphragm, the arms of a pier head: any bar that does not run
// within BIAIS_MIN of the deck's line, a vertical one included); the
// bearings of a line farthest apart across give its angle, atan(|ds| /
// |de|). A bearing alone in its section makes no line, whatever stands at
// other abscissae. Above one degree a warning names the steepest line
// (message 2295, a warning: the run goes on); members within a degree of
// the deck's line are longitudinal, so that lines beyond 89 degrees are not
// seen.
constexpr int MSG_TABLIER_BIAIS = 2295;
constexpr double BIAIS_MIN = 1.0;  // degrees

void LOC_AVERTIR_BIAIS(std::span<const std::int32_t> internes, const P::Cadre& c) {
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  if (type != QOR_TYPE_PB::PB_GRILLE && type != QOR_TYPE_PB::PB_ESPACE) return;
  const double pi = std::acos(-1.0);
  // The deck's segments in plan, with the abscissa of their start.
  struct Segment {
    double x1, y1, x2, y2, s0, L;
  };
  std::vector<Segment> segments;
  double s = 0;
  for (const std::int32_t b : internes) {
    int no = 0, ne = 0, e = 0;
    double L = 0;
    std::array<double, 3> X1{}, X2{}, cd{};
    Q::QRN_LECT_GEOM_BAR(b, no, ne, L, X1, X2, cd, c.WB, c.KB, e);
    if (e != 0 || !(L > 0)) return;
    segments.push_back({X1[0], X1[1], X2[0], X2[1], s, std::hypot(X2[0] - X1[0], X2[1] - X1[1])});
    s += segments.back().L;
  }
  // A point of the plan set on the deck's line: its abscissa, its offset,
  // the segment nearest to it (-1 for none).
  struct Projection {
    double s = 0, e = 0;
    int segment = -1;
  };
  const auto projeter = [&](double x, double y) {
    Projection p;
    double d2 = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < segments.size(); ++k) {
      const Segment& g = segments[k];
      if (!(g.L > 0)) continue;
      const double ux = (g.x2 - g.x1) / g.L, uy = (g.y2 - g.y1) / g.L;
      // The deck's line produced beyond its ends (a support beside an end).
      const double bas = k == 0 ? -std::numeric_limits<double>::max() : 0.0;
      const double haut = k + 1 == segments.size() ? std::numeric_limits<double>::max() : g.L;
      const double t = std::clamp((x - g.x1) * ux + (y - g.y1) * uy, bas, haut);
      const double px = g.x1 + t * ux, py = g.y1 + t * uy;
      const double d = (x - px) * (x - px) + (y - py) * (y - py);
      if (d < d2) d2 = d, p = {g.s0 + t, (y - g.y1) * ux - (x - g.x1) * uy, int(k)};
    }
    return p;
  };
  // The nodes that members across the deck join, as sets (each node's root).
  const int nn = std::max(MDL_MODELE_MOD::MDL_NB_NOEUD, 0);
  std::vector<int> racine(std::size_t(nn) + 1);
  for (int i = 0; i <= nn; ++i) racine[std::size_t(i)] = i;
  const auto trouver = [&](int i) {
    while (racine[std::size_t(i)] != i) i = racine[std::size_t(i)] = racine[std::size_t(racine[std::size_t(i)])];
    return i;
  };
  const double tol = 1e-6 * std::max(s, 1.0);
  for (int b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int no = 0, ne = 0, e = 0;
    double L = 0;
    std::array<double, 3> X1{}, X2{}, cd{};
    Q::QRN_LECT_GEOM_BAR(b, no, ne, L, X1, X2, cd, c.WB, c.KB, e);
    if (e != 0 || no < 1 || ne < 1 || no > nn || ne > nn) continue;
    const double dx = X2[0] - X1[0], dy = X2[1] - X1[1], l = std::hypot(dx, dy);
    if (l > tol) {
      const Projection m = projeter(0.5 * (X1[0] + X2[0]), 0.5 * (X1[1] + X2[1]));
      if (m.segment < 0) continue;
      const Segment& g = segments[std::size_t(m.segment)];
      const double le_long = std::abs(dx * (g.x2 - g.x1) + dy * (g.y2 - g.y1)) / g.L;
      const double en_travers = std::abs(dx * (g.y2 - g.y1) - dy * (g.x2 - g.x1)) / g.L;
      if (std::atan2(en_travers, le_long) * 180.0 / pi < BIAIS_MIN) continue;  // along the deck
    }
    racine[std::size_t(trouver(no))] = trouver(ne);
  }
  // Each active support: its abscissa along the deck, its offset across, its node's set.
  struct Appui {
    std::int32_t numero;
    double s, e;
    int ensemble;
  };
  std::vector<Appui> appuis;
  const int ndl = type == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  for (int a = 1; a <= MDL_MODELE_MOD::MDL_NB_APPUI; ++a) {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(a)) continue;
    int noeud = 0, e = 0;
    std::vector<int> dirs(std::size_t(ndl), 0);
    Q::QRN_DEF_LECT_APPUI_RIGID(0, a, noeud, dirs, c.KB, e);
    if (e != 0) {
      std::vector<double> k(std::size_t(ndl * (ndl + 1) / 2), 0.0);
      Q::QRN_DEF_LECT_APPUI_ELAST(0, a, noeud, k, c.WB, c.KB, e);
    }
    std::array<double, 3> x{};
    if (e == 0) Q::QRN_DEF_LECT_NOEUDS(0, noeud, x, c.WB, c.KB, e);
    if (e != 0 || noeud < 1 || noeud > nn) continue;
    const Projection p = projeter(x[0], x[1]);
    if (p.segment >= 0) appuis.push_back({PRS_MOD::PRS_NUM_EXT_APPUI(a), p.s, p.e, trouver(noeud)});
  }
  // The lines: the supports of one section, their two farthest apart across.
  double pire = 0;
  const Appui* a1 = nullptr;
  const Appui* a2 = nullptr;
  for (const Appui& a : appuis) {
    if (a.ensemble < 0) continue;
    const Appui* bas = &a;
    const Appui* haut = &a;
    for (const Appui& b : appuis)
      if (b.ensemble == a.ensemble) {
        if (b.e < bas->e) bas = &b;
        if (b.e > haut->e) haut = &b;
      }
    if (!(haut->e - bas->e > tol)) continue;
    const double angle = std::atan2(std::abs(haut->s - bas->s), haut->e - bas->e) * 180.0 / pi;
    if (angle > pire) pire = angle, a1 = bas, a2 = haut;
  }
  if (!(pire > BIAIS_MIN) || a1 == nullptr) return;
  char t[320];
  std::snprintf(t, sizeof t,
                "la ligne des appuis %d et %d fait %.0f degres avec la normale a l'axe du tablier ; chaque charge va a "
                "l'axe a sa propre abscisse le long de l'axe, a e tan(%.0f) de sa place le long de la travee pour ces "
                "appuis (e : sa distance a l'axe)",
                int(std::min(a1->numero, a2->numero)), int(std::max(a1->numero, a2->numero)), pire, pire);
  QORERR_MOD::QORERR_SIGNALER(MSG_TABLIER_BIAIS, 0, 0, t);
}

// Everything after the structure; false after the step's message.
bool LOC_EXECUTER(VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR, P::Cadre& c) {
  namespace S = SURCH_LECTURE_SURCH_QOR_MOD;
  namespace X = SURCH_0_EXECUTION_SURCHARGE_MOD;
  // The deck and its bars.
  SURCH_TABLIER_MOD::SURCH_TABLIER tablier;
  bool existe = false;
  int e = 0;
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_EN_BD(tablier, existe, e);
  if (e != 0) return LOC_ECHEC(RUN_BD), false;
  std::int32_t nb_barres = 0;
  if (existe) SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_TAB_NUM_BARRE(tablier, nb_barres);
  if (!existe) return LOC_ECHEC(RUN_TABLIER), false;
  if (nb_barres <= 0 || nb_barres > MDL_MODELE_MOD::MDL_NB_BAR) return LOC_ECHEC(RUN_BARRE_TABLIER), false;
  std::vector<std::int32_t> internes(std::size_t(nb_barres), 0);
  SURCH_TABLIER_MOD::SURCH_TABLIER_NUMS_INT_BARRES(tablier, PRS_MOD::PRS_LST_NUM_EXT_BAR, internes, e);
  if (e != 0) return LOC_ECHEC(RUN_BARRE_TABLIER), false;
  LOC_AVERTIR_BIAIS(internes, c);

  // The cases and their reading.
  std::vector<std::int32_t> numeros;
  if (!LOC_CAS(VA, numeros)) return LOC_ECHEC(RUN_BD), false;
  S::Structure st;
  st.type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  st.dim = MDL_MODELE_MOD::MDL_NB_COORD;
  st.ndl = st.type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  X::Donnees d;
  if (!X::SURCH_LIRE_CONT_GEN(d.nums_cont_gen, d.cont_gen)) return false;
  S::Lecture lecture;
  S::SURCH_LECTURE_SURCH_QOR(tablier, numeros, st, d.nums_cont_gen, lecture, e);
  if (e != 0) {
    if (e == S::LEC_BD) LOC_ECHEC(RUN_BD);
    return false;
  }
  // Its size, before anything is computed or allocated for it.
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_PARAM(tablier, nullptr, nullptr, &d.pas_li, nullptr);
  if (d.pas_li <= 0) d.pas_li = 0.5;
  std::vector<std::int32_t> externes(std::size_t(nb_barres), 0);
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_TAB_NUM_BARRE(tablier, nb_barres, externes);
  if (!LOC_TAILLE_ADMISE(internes, externes, d.pas_li, lecture, st.ndl, c)) return false;
  // The Eurocode coefficients from the base, whatever ran or was restored
  // before; then the path of the run; on the traffic engine's, its deck and
  // one loading per case.
  SURCH_EU_MOD::SURCH_EU_CHARGER_MOTEUR(e);
  if (e != 0) return LOC_ECHEC(RUN_BD), false;
  double y_min = 0, y_max = 0;
  SURCH_LECTURE_SURCH_DORMEL_MOD::SURCH_LECTURE_SURCH_DORMEL(tablier, st.type_pb, lecture.cas, lecture.ok,
                                                            lecture.non_camions, d.chemins, y_min, y_max, e);
  if (e != 0) return false;
  if (d.chemins.moteur)
    LOC_LIGNE(" -- calcul par le moteur de trafic --", "- calcul par le moteur de trafic -");
  // Loads placed across a grid's or a space frame's deck twist it: the
  // lines of the moments about the deck bars are computed too.
  if (lecture.nb_y_trans_max > 0 && st.type_pb == QOR_TYPE_PB::PB_GRILLE &&
      (lecture.ILOC[1] != 0 || lecture.IGLO[1] != 0))
    lecture.ILOC[0] = 1;
  if (lecture.nb_y_trans_max > 0 && st.type_pb == QOR_TYPE_PB::PB_ESPACE) {
    SURCH_0_CALCUL_EXCENTREMENT_MOD::SURCH_0_CALCUL_EXCENT_COEFFS_M_LOC(
        internes, PRS_MOD::PRS_LST_NUM_EXT_BAR, lecture.ILOC, lecture.IGLO, d.excentrements, c.WB, c.KB, e);
    if (e != 0) return false;
  }

  // The stiffness, once for every case, and a load case started (it sorts
  // the study points of the bars).
  LOC_LIGNE(" -- construction de la matrice de rigidite --", "- construction de la matrice de rigidite  -");
  {
    QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::ASSEMBLAGE);
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, PRS_MOD::PRS_LST_NUM_EXT_BAR, c.WB, c.WB, c.KB, e);
  }
  if (e != 0) return LOC_ECHEC(e == Q::CON_DIAGONALE_NULLE ? RUN_MATRICE_VIDE : e), false;
  Q::QRN_DEF_CHARGE(1, c.WB, c.WB, c.KB, e);
  if (e != 0) return LOC_ECHEC(e), false;

  LOC_LIGNE(" -- resolution sections etudes --", "- resolution sections etudes -");
  d.barres_tablier.assign(internes.begin(), internes.end());
  d.lecture = &lecture;
  d.structure = st;
  d.y_min = y_min;
  d.y_max = y_max;
  d.positions = X::SURCH_POSITIONS_DEMANDEES();
  X::Resultats r;
  X::SURCH_0_EXECUTION_SURCH(d, r, c.WB, c.WB, c.KB, e);
  if (e != 0) return false;
  LOC_LIGNE(" - sauvegarde des resultats en base de donnees -", "- sauvegarde des resultats en base de donnees  - ");
  {
    QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::STOCKAGE);
    SURCH_0_ECRIT_RESU_SE_BD_MOD::SURCH_0_ECRIT_RESU_SE_BD(r, lecture, st.type_pb, e);
  }
  if (e != 0) return false;
  if (d.positions) X::SURCH_LISTER_POSITIONS(UNITES_MOD::UNITE_LISTING, r, lecture, CAR, KA);
  // A case not computed is an error of the run (its message given; a case
  // refused at an object has its own, message 3021, the run going on).
  return std::all_of(lecture.ok.begin(), lecture.ok.end(), [](char o) { return o != 0; });
}

// LOC_EXECUTER, a failure thrown inside the run (memory exhausted, a table
// beyond what can be sized) ending the run with message 1131, not the
// session: the model and its unsaved edits stay.
bool LOC_EXECUTER_GARDE(VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR, P::Cadre& c) {
  const char* raison = nullptr;
  std::string quoi;
  try {
    return LOC_EXECUTER(VA, KA, CAR, c);
  } catch (const TEXTE_MOD::ArretProgramme&) {
    throw;
  } catch (const std::bad_alloc&) {
    raison = "memoire insuffisante";
  } catch (const std::length_error&) {
    raison = "tableau de taille hors limites";
  } catch (const std::exception& x) {
    raison = "echec interne";
    quoi = x.what();
  }
  QORERR_MOD::QORERR_SIGNALER(P::PIL_MSG_ECHEC, 0, 0, std::string("calcul charge mobile : ") + raison +
                                              (quoi.empty() ? "" : " (" + quoi + ")"));
  return false;
}

}  // namespace

void QOR_CALCUL_CHARGE_MOBILE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  (void)WA;  // the same reals as VA
  ier = P::PILOTE_OK;
  P::PIL_BANNIERE("- Execution charge mobile  -", "- Execution charge mobile  - ", false);
  P::Cadre c;
  int e = 0;
  P::PIL_OUVRIR(STRUCTURE_SURCHARGES, VA, KA, c, e);
  if (e != 0) {
    if (e > 0) LOC_ECHEC(e);
    ier = P::PILOTE_ECHEC;
    return;
  }
  // The activation says itself why it fails (a bar without material...).
  if (!P::PIL_ACTIVER(KA, c, e) || e != 0) {
    ier = P::PILOTE_ECHEC;
    return;
  }
  // A special bar is seen in service once the bars are put in service.
  if (P::PIL_REFUSER_SPECIALE(c, "calcul charge mobile")) {
    P::PIL_LIBERER(c);
    ier = P::PILOTE_ECHEC;
    return;
  }
  const bool ok = LOC_EXECUTER_GARDE(VA, KA, CAR, c);
  P::PIL_LIBERER(c);
  P::PIL_FERMER_UNITE_80();
  if (!ok) {
    ier = P::PILOTE_ECHEC;
    return;
  }
  P::PIL_RAPPORT_MEMOIRE(c);
  P::PIL_BANNIERE("- Execution charge mobile terminee - ", "- Execution charge mobile terminee  -", false);
  ier = P::PIL_STATUT_FIN();
}

}  // namespace QOR_CALCUL_CHARGE_MOBILE_MOD
