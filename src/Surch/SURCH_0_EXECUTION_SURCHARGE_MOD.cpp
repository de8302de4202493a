// The moving-load run: the support study, then the bar-section study, the
// cases innermost.
#include "Surch/SURCH_0_EXECUTION_SURCHARGE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "Base/TEXTE_MOD.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Resu_Liste/QOR_RESU_DEF_ECRITURE_RESULTATS_MOD.hpp"
#include "Surch/LI_CALCUL_LI_PRINCIPALES_MOD.hpp"
#include "Surch/SURCH_1_CALCUL_EFFORT_EXTREM.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace SURCH_0_EXECUTION_SURCHARGE_MOD {

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace LI = LI_CALCUL_LI_PRINCIPALES_MOD;
namespace EX = SURCH_1_CALCUL_EFFORT_EXTREM;
using SURCH_LECTURE_SURCH_QOR_MOD::Lecture;

// A case that cannot be computed at a support or a section: the case and
// the object named.
constexpr int MSG_CAS_ECHOUE = 3021;
// The kernel could not give an object's influence lines.
constexpr int MSG_INSTABLE = 3012;
// A potentially unstable structure (a small pivot of the solve).
constexpr int MSG_PIVOT = 1994;
// Section class of a bar on an elastic foundation.
constexpr int FONDATION = 2;
// Codes above it name a generalised stress (20 + its rank in the run).
constexpr int MARQUE_CONTRG = 20;
// Message 3009 with this parameter and sub-code: an elastic support the
// kernel cannot read (an error: the run stops); with the sub-code alone,
// the deck's bars no chain.
constexpr int MSG_APPUI_ELASTIQUE = 2, CODE_APPUI_ELASTIQUE = 24, CODE_DISCONTINUITE = 20;
// A run stopped for a reason no other message says (its words given).
constexpr int MSG_ECHEC = 1131;
// The stages of the run timed by --chrono: the influence lines (the
// factorisation of the stiffness at the first one, then one solve per
// effect), the placement of the loads on them.
constexpr const char* ETAPE_LIGNES = "lignes_influence";
constexpr const char* ETAPE_EFFETS = "effets_surcharges";
// Objects whose lines are computed ahead of the one studied, by default and
// at most (each holds its family of lines).
constexpr std::size_t AVANCE_DEFAUT = 2, AVANCE_MAX = 8;
// Threads placing the loads: by default from OBJETS_FILS objects on; a
// window of OBJETS_FENETRE_FIL objects per thread beyond the one reported,
// at most FENETRE_MAX (each holds its family of lines until it is
// reported).
constexpr std::size_t OBJETS_FILS = 4, OBJETS_FENETRE_FIL = 4, FENETRE_MAX = 32;

std::int32_t LOC_NUM(const std::vector<std::int32_t>& t, int i) {
  return i >= 1 && std::size_t(i) <= t.size() ? std::abs(t[std::size_t(i - 1)]) : i;
}

void LOC_CONSOLE(const std::string& ligne) {
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) TEXTE_MOD::ECRIRE_CONSOLE(ligne);
}

std::string LOC_ABSCISSE(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", x);
  return b;
}

const char* LOC_RAISON(int st) {
  switch (st) {
    case EX::EXT_CONVOI: return "placement du convoi impossible (pas ou longueur du camion)";
    case EX::EXT_ZONES: return "trop de zones de meme signe sur la ligne d'influence";
    case EX::EXT_MOTEUR: return "effet refuse par le moteur de trafic";
    default: return "composante non calculee";
  }
}

// The case's truck, in the form the effects take (kinds 1 to 3), once per
// run; the traffic engine's work tables of the run. A post of one of the
// pool's threads has its own: a copy of the engine's state as the calling
// thread has it, its own study of the deck's tables, and it says nothing
// (the main thread computes again an object it could not, with its
// messages).
struct Charges {
  std::vector<SURCH_CALCUL_EFFETS_CONVOI_MOD::Camion> camions;
  std::unique_ptr<TRQ_EFF::TRQ_T_CONTEXTE> moteur = std::make_unique<TRQ_EFF::TRQ_T_CONTEXTE>();
  std::unique_ptr<SURCH_DORMEL_QORTAB_MOD::EtudeQortab> etude;  // a post's (null: the run's)
  bool principal = true;
  bool a_rebours = false;  // the deck runs against the structure's axes
  explicit Charges(const Lecture& l) {
    for (const auto& c : l.camions) camions.push_back(EX::SURCH_CAMION_EFFETS(c));
  }
  struct Poste {};
  Charges(const Charges& c, Poste)
      : camions(c.camions), etude(std::make_unique<SURCH_DORMEL_QORTAB_MOD::EtudeQortab>()), principal(false),
        a_rebours(c.a_rebours) {
    moteur->ETAT = std::make_unique<TRQ_EFF::TRQ_T_ETAT>();
    TRQ_EFF::TRQ_EFF_COPIER_ETAT(*moteur->ETAT);
  }
};

// Whether the deck (its bars in order, the kernel's deck of the last line
// request set up on them) runs against the structure's axes: its end
// before its start along X, else along Y, else along Z (within rounding
// of its coordinates).
bool LOC_TABLIER_A_REBOURS(std::span<const int> barres, VUES::VueV WB, VUES::VueK KB) {
  if (barres.empty()) return false;
  std::vector<char> le_long(barres.size(), 1);
  Q::QRN_LIGNES_SENS_BARRES(le_long);
  // The end of deck bar i at the deck's start (debut) or at its end.
  const auto bout = [&](std::size_t i, bool debut) {
    std::array<double, 3> x1{}, x2{}, c{};
    int o = 0, e = 0, ier = 0;
    double L = 0;
    Q::QRN_LECT_GEOM_BAR(barres[i], o, e, L, x1, x2, c, WB, KB, ier);
    return (le_long[i] != 0) == debut ? x1 : x2;
  };
  const std::array<double, 3> a = bout(0, true), b = bout(barres.size() - 1, false);
  double echelle = 1.0;
  for (int k = 0; k < 3; ++k) echelle += std::abs(a[std::size_t(k)]) + std::abs(b[std::size_t(k)]);
  for (int k = 0; k < 3; ++k)
    if (const double d = b[std::size_t(k)] - a[std::size_t(k)]; std::abs(d) > 1e-9 * echelle) return d < 0;
  return false;
}

// The label of position R of an object (a support's reactions, a section's
// efforts, fibre stresses, displacements, pressures, generalised stresses):
// the family and the component's name in the results tables.
std::string LOC_LIBELLE(const Donnees& d, bool appui, int R) {
  namespace N = QOR_RESU_DEF_ECRITURE_RESULTATS_MOD;
  const int ndl = d.structure.ndl, nf = 2 * d.structure.dim - 2, t = d.structure.type_pb;
  if (appui) return "reaction " + N::RESU_NOM_COMPOSANTE(N::COMP_REACTIONS, R, t);
  if (R <= ndl) return "effort " + N::RESU_NOM_COMPOSANTE(N::COMP_EFFORTS, R, t);
  if (R <= ndl + nf) return "contrainte " + N::RESU_NOM_COMPOSANTE(N::COMP_CONTRAINTES, R - ndl, t);
  if (R <= 2 * ndl + nf) return "deplacement " + N::RESU_NOM_COMPOSANTE(N::COMP_DEPLACEMENTS, R - ndl - nf, t);
  if (R <= 2 * ndl + 2 * nf) return "pression " + N::RESU_NOM_COMPOSANTE(N::COMP_PRESSIONS, R - 2 * ndl - nf, t);
  const std::size_t g = std::size_t(R - 2 * ndl - 2 * nf - 1);
  return "contrainte generalisee " + std::to_string(g < d.nums_cont_gen.size() ? d.nums_cont_gen[g] : 0);
}

// The listing's lines of where the loads of the object's extremes were
// placed (mn, mx as the results give them, weighted by the case), each
// studied component placed for itself; the pivot's when the case has one.
void LOC_LIGNES_POSITIONS(const Donnees& d, const EX::Placements& pl, std::span<const std::int32_t> etudes,
                          bool appui, const std::string& objet, const std::vector<double>& mn,
                          const std::vector<double>& mx, std::vector<std::string>& lignes) {
  lignes.push_back(" " + objet);
  bool aucune = true;
  int P = 0;
  for (int R = 1; R <= int(etudes.size()); ++R) {
    if (etudes[std::size_t(R - 1)] == 0) continue;
    ++P;
    const auto& p = pl[std::size_t(P - 1)];
    if (!EX::SURCH_PLACEMENT_DEFINI(p)) continue;
    aucune = false;
    for (const int s : {0, 1}) {
      const double v = (s == 0 ? mx : mn)[std::size_t(P - 1)] + 0.0;  // a -0 listed as 0
      char t[32];
      std::snprintf(t, sizeof t, "%12.5G", v);
      lignes.push_back("   " + LOC_LIBELLE(d, appui, R) + (s == 0 ? "  Max " : "  Min ") + t);
      for (const std::string& l : EX::SURCH_LIGNES_PLACEMENT(p[std::size_t(s)])) lignes.push_back("      " + l);
    }
  }
  if (aucune) lignes.push_back("   aucune charge placee (lignes d'influence nulles)");
}

// The extremes of case V at one object; false after message 3021. With
// `positions`, the lines of where the loads were placed are added to it.
bool LOC_CAS(const Donnees& d, const Charges& ch, std::size_t V, int pivot, std::span<const std::int32_t> etudes,
             const LI::T_FAMILLE_LI& f, const std::string& objet, std::vector<double>& mn, std::vector<double>& mx,
             std::span<const EX::Combinaison> formes = {}, std::vector<std::string>* positions = nullptr,
             bool appui = false) {
  std::optional<QOR_CHRONO_MOD::Etape> chrono;
  if (ch.principal) chrono.emplace(ETAPE_EFFETS);  // a post's time is the main thread's wait
  const Lecture& l = *d.lecture;
  const auto& cas = l.cas[V];
  const bool convoi = SURCH_SURCHG_MOD::SURCH_GENRE_CONVOI(cas.TYPE_SURCH);
  const std::size_t k = std::size_t(std::max(cas.NUM_INT, 1) - 1);
  const auto* camion = convoi && k < ch.camions.size() ? &ch.camions[k] : nullptr;
  const auto* nc = !convoi && k < l.non_camions.size() ? &l.non_camions[k] : nullptr;
  const EX::Probleme pb{d.structure.type_pb, d.structure.ndl, d.structure.dim, d.chemins.par_moteur(V), int(V) + 1,
                        d.pas_li, d.y_min, d.y_max, ch.moteur.get(), ch.a_rebours};
  int st = 0;
  EX::Placements pl;
  EX::SURCH_CALCUL_EFFORT_EXTREM(pb, cas, camion, nc, pivot, etudes, f, l.ILOC, l.IGLO, mn, mx, st, &d.excentrements,
                                 formes, positions ? &pl : nullptr);
  if (st == 0 && positions) LOC_LIGNES_POSITIONS(d, pl, etudes, appui, objet, mn, mx, *positions);
  if (st == 0) return true;
  std::string raison = LOC_RAISON(st);
  if (st == EX::EXT_MOTEUR)
    if (const std::string deport = SURCH_LECTURE_SURCH_DORMEL_MOD::SURCH_RAISON_DEPORT(); !deport.empty())
      raison += " (" + deport + ")";
  QORERR_MOD::QORERR_SIGNALER(MSG_CAS_ECHOUE, cas.NUM_EXT, 0,
                              objet + " : " + raison + " ; ce cas n'est pas calcule, les autres le sont");
  return false;
}

// Case V at an object: computed (not refused before); a refusal on the main
// thread marks it (the run goes on with the other cases), a post's has the
// main thread compute the object again (false).
bool LOC_CAS_REFUSE(const Charges& ch, Resultats& r, std::size_t V) {
  if (!ch.principal) return false;
  r.refuses[V] = 1;
  return true;
}

// The lines asked for one object: its kind, number (support, node or bar),
// section abscissa and blocks.
struct Demande {
  LI::Objet objet = LI::OBJ_APPUI;
  int num = 0;
  double x = 0;
  std::vector<char> blocs;
};

// What the lines of one object came to, for the main thread to report when
// it reaches the object: the kernel's status, its small-pivot report, the
// family, or what the computation threw.
struct Lignes {
  int ier = 0;
  bool instable = false;
  int equation = 0;
  LI::T_FAMILLE_LI f;
  std::exception_ptr exception;
};

// Whether request q solves lines (a request that solves none keeps the
// family's points).
bool LOC_RESOUT(const Donnees& d, const Demande& q) {
  const Lecture& l = *d.lecture;
  return LI::LI_LIGNES_RESOLUES(q.blocs, l.ILOC, l.IGLO, d.structure.ndl);
}

// The lines of request q, printing nothing. `courante`: the family carried
// from request to request as one family reused object after object (a
// request that solves no line keeps the previous point count); its blocks,
// rewritten by every request, go to the object, the rest is copied.
void LOC_CALCUL_LIGNES(const Donnees& d, const Demande& q, int npts_max, LI::T_FAMILLE_LI& courante, Lignes& li,
                       VUES::VueV WA, VUES::VueV WB, VUES::VueK KB) {
  const Lecture& l = *d.lecture;
  try {
    LI::LI_CALCUL_LI_PRINCIPALES(q.objet, q.num, q.x, q.blocs, d.pas_li, d.barres_tablier, l.ILOC, l.IGLO,
                                 d.structure.ndl, npts_max, courante, li.instable, li.equation, WA, WB, KB, li.ier);
    li.f.npts = courante.npts;
    // Work counts of --chrono: the lines read and their points (the closing
    // points left out).
    const auto lues = std::count_if(courante.BLOCS.begin(), courante.BLOCS.end(), [](const auto& b) { return !b.empty(); });
    QOR_CHRONO_MOD::CHRONO_COMPTER("nb_lignes", lues);
    QOR_CHRONO_MOD::CHRONO_COMPTER("nb_points_lignes", lues * std::max(courante.npts - LI::POINTS_FERMETURE, 0));
    li.f.TAB_S = courante.TAB_S;
    li.f.TAB_DEB_PTS_BARRE = courante.TAB_DEB_PTS_BARRE;
    li.f.BLOCS = std::exchange(courante.BLOCS, {});
  } catch (...) {
    li.exception = std::current_exception();
  }
}

// The report of an object's lines: false after message 3012 (the run stops
// there); the small-pivot warning once in the run.
bool LOC_RAPPORT_LIGNES(const Donnees& d, const Lignes& li, bool& instable_signale, const std::string& nom) {
  if (li.exception) std::rethrow_exception(li.exception);
  if (li.ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_INSTABLE, 1, 0, nom);
    return false;
  }
  if (li.instable && !instable_signale) {
    instable_signale = true;
    const int ndl = d.structure.ndl;
    const int noeud = (li.equation - 1) / ndl + 1;
    int v = LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, noeud);
    QORERR_MOD::QORERR(MSG_PIVOT, li.equation - ndl * (noeud - 1), v);
  }
  return true;
}

// The lines of the run's requests, handed to the main thread in order.
//
// The main thread computes them itself up to the first request that solves
// lines (it factorises K, inside the main thread's lines stage, where a run
// without a producer does). After it, a producer thread computes the next
// requests, at most `avance` ahead of the one the main thread has taken
// last, while the main thread places the loads on the lines it holds. The
// producer only calls the kernel's lines (K's factors, K's right-hand side,
// the lines module's deck, the bar laws); the main thread, in the loop,
// runs only the traffic engine and fills the results, its kernel reads all
// done before the loop: they share no data but what neither writes. The
// producer prints nothing and opens no stage (K being factorised, no kernel
// stage opens under it); the main thread's waiting counts as the lines
// stage. It stops after a failed request (the main thread stops there); the
// destructor stops it and waits for the request under way, whatever was
// computed beyond the main thread's object dropped.
class SourceLignes {
 public:
  SourceLignes(const Donnees& d, const std::vector<Demande>& demandes, int npts_max, std::size_t avance,
               VUES::VueV WA, VUES::VueV WB, VUES::VueK KB)
      : d_(d), demandes_(demandes), npts_max_(npts_max), avance_(avance), WA_(WA), WB_(WB), KB_(KB) {}
  SourceLignes(const SourceLignes&) = delete;
  SourceLignes& operator=(const SourceLignes&) = delete;

  // The lines of the next request, in request order; `chrono`: the wait
  // counted as the lines stage (false: a thread of the pool, whose time is
  // the main thread's).
  Lignes suivante(bool chrono = true) {
    std::optional<QOR_CHRONO_MOD::Etape> etape;
    if (chrono) etape.emplace(ETAPE_LIGNES);
    if (producteur_.joinable()) return prendre();
    const std::size_t q = prises_++;
    assert(q < demandes_.size());
    Lignes li;
    LOC_CALCUL_LIGNES(d_, demandes_[q], npts_max_, courante_, li, WA_, WB_, KB_);
    if (avance_ > 0 && q + 1 < demandes_.size() && li.ier == 0 && !li.exception && LOC_RESOUT(d_, demandes_[q])) {
      try {
        producteur_ = std::jthread([this, q](std::stop_token arret) { produire(arret, q + 1); });
      } catch (const std::system_error&) {
        avance_ = 0;  // no thread to be had: the main thread computes the rest
      }
    }
    return li;
  }

 private:
  Lignes prendre() {
    std::unique_lock garde(verrou_);
    signal_.wait(garde, [this] { return !pretes_.empty() || termine_; });
    assert(!pretes_.empty() && "no request is taken past a failed one");
    Lignes li = std::move(pretes_.front());
    pretes_.pop_front();
    ++prises_;
    garde.unlock();
    signal_.notify_all();
    return li;
  }

  void produire(std::stop_token arret, std::size_t debut) {
    for (std::size_t q = debut; q < demandes_.size(); ++q) {
      {
        std::unique_lock garde(verrou_);
        if (!signal_.wait(garde, arret, [&] { return q < prises_ + avance_; })) return;
      }
      Lignes li;
      LOC_CALCUL_LIGNES(d_, demandes_[q], npts_max_, courante_, li, WA_, WB_, KB_);
      const bool echec = li.ier != 0 || li.exception;
      {
        const std::lock_guard garde(verrou_);
        pretes_.push_back(std::move(li));
        termine_ = echec || q + 1 == demandes_.size();
      }
      signal_.notify_all();
      if (echec) return;
    }
  }

  const Donnees& d_;
  const std::vector<Demande>& demandes_;
  const int npts_max_;
  std::size_t avance_;
  const VUES::VueV WA_, WB_;
  const VUES::VueK KB_;
  // The main thread's until the producer starts, the producer's after.
  LI::T_FAMILLE_LI courante_;
  std::mutex verrou_;  // guards what follows
  std::condition_variable_any signal_;
  std::size_t prises_ = 0;     // requests handed to the main thread
  std::deque<Lignes> pretes_;  // computed and not yet taken: requests prises_, prises_ + 1, ...
  bool termine_ = false;       // the producer computes no more
  std::jthread producteur_;    // last: stopped and joined before the rest goes
};

// The stiffness K (NDL x NDL, column by column) of elastic support i, and
// its directions with stiffness (dirs); false when the kernel cannot read it.
bool LOC_RAIDEUR_APPUI(int i, int ndl, std::vector<double>& K, std::vector<int>& dirs, VUES::VueV WB,
                       VUES::VueK KB) {
  std::vector<double> demi(std::size_t(ndl * (ndl + 1) / 2), 0.0);
  int noeud = 0, e = 0;
  Q::QRN_DEF_LECT_APPUI_ELAST(0, i, noeud, demi, WB, KB, e);
  if (e != 0) return false;
  const auto n = std::size_t(ndl);
  K.assign(n * n, 0.0);
  std::size_t o = 0;  // the upper triangle, column after column
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t r = 0; r <= j; ++r, ++o) K[j * n + r] = K[r * n + j] = demi[o];
  dirs.assign(n, 0);
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t r = 0; r < n; ++r)
      if (K[j * n + r] != 0.0) dirs[j] = 1;
  return true;
}

// The node's displacement lines u (blocks 1..NDL) become the support's
// reaction lines R = -K u, rank by rank.
void LOC_REACTIONS_ELASTIQUES(const std::vector<double>& K, int ndl, LI::T_FAMILLE_LI& f) {
  const auto n = std::size_t(ndl), np = std::size_t(f.npts);
  std::vector<std::vector<double>> R(n);
  for (std::size_t j = 0; j < n; ++j) {
    R[j].assign(np * 12, 0.0);
    for (std::size_t r = 0; r < n; ++r) {
      const double k = K[j * n + r];
      if (k == 0.0 || r >= f.BLOCS.size() || f.BLOCS[r].empty()) continue;
      for (std::size_t p = 0; p < R[j].size(); ++p) R[j][p] -= k * f.BLOCS[r][p];
    }
  }
  for (std::size_t j = 0; j < n && j < f.BLOCS.size(); ++j)
    if (!f.BLOCS[j].empty()) f.BLOCS[j] = std::move(R[j]);
}

// The fibre stresses and the foundation pressures of a section of bar b at
// x, as linear forms of its lines: a stress of the efforts' (the section's
// stress formula applied to each unit effort), a pressure of the bar-axis
// displacement of its direction (the foundation's stiffness there). Studied
// where the point keeps efforts (stresses, fibres active) or displacements
// (pressures, bar on a foundation).
void LOC_FIBRES_PRESSIONS(const Donnees& d, int b, double x, bool efforts, bool deplas,
                          std::vector<std::int32_t>& etudes, std::vector<char>& demande,
                          std::vector<EX::Combinaison>& formes, VUES::VueV WB, VUES::VueK KB) {
  const int ndl = d.structure.ndl, dim = d.structure.dim;
  const std::size_t n = std::size_t(ndl), s = std::size_t(2 * dim - 2);
  std::array<int, 4> icar{};
  std::array<double, 8> caras{};
  double L = 0;
  int e = 0;
  Q::QRN_LECT_CARA_PTE_BAR(b, x, icar, L, caras, WB, KB, e);
  if (e != 0) return;
  const MDL_BAR_FIBRE_MOD::BAR_FIB* fib = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(b);
  if (efforts && fib && fib->ACTIF && fib->VW && !fib->VW->empty()) {
    std::array<double, 4> vw{}, ctr{};
    std::array<double, 6> unite{};
    QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, dim, *fib->VW, L > 0 ? x / L : 0.0,
                                                         std::span(vw).first(s));
    for (std::size_t c = 0; c < s; ++c) etudes[n + c] = std::int32_t(c + 1);
    for (std::size_t j = 0; j < n; ++j) {
      unite.fill(0.0);
      unite[j] = 1.0;
      MDL_CONTR_CALCUL_CTR_SE_MOD::MDL_CONTR_CALCUL_CTR_SE(caras, std::span(unite).first(n), std::span(vw).first(s),
                                                           std::span(ctr).first(s));
      for (std::size_t c = 0; c < s; ++c)
        if (ctr[c] != 0.0) formes[n + c].push_back({int(j + 1), ctr[c]});
    }
  }
  if (deplas && icar[0] == FONDATION) {
    const std::size_t o = dim == 2 ? 2 : 4, p = 2 * n + s;  // stiffnesses, first pressure position
    for (std::size_t c = 0; c < s; ++c) {
      etudes[p + c] = std::int32_t(c + 1);
      if (caras[o + c] == 0.0) continue;
      formes[p + c].push_back({int(2 * n + c + 1), caras[o + c]});
      demande[2 * n + c] = 1;
    }
  }
  // Generalised stresses: their effort coefficients at x/L.
  if (!efforts) return;
  namespace G = QOR_CTRG_CONTR_GEN_MOD;
  const std::size_t p = 2 * n + 2 * s;  // first generalised-stress position
  std::vector<double> tab, C(n + 1);
  for (std::size_t i = 0; i < d.cont_gen.size() && p + i < etudes.size(); ++i) {
    const auto& def = d.cont_gen[i];
    std::int32_t nb_bar = 0;
    G::QOR_CTRG_LIRE_PARAM(def, nullptr, &nb_bar);
    const std::int32_t t = b <= nb_bar ? G::QOR_CTRG_TYP_CONTRG(def, b) : 0;
    if (t == 0) continue;  // the definition gives the bar nothing
    tab.assign(std::size_t(std::max(G::QOR_CTRG_LIRE_NB_COEFFS(def, b), 0)), 0.0);
    G::QOR_CTRG_LIRE_TABCOEF(def, b, tab);
    G::QOR_CTRG_COEFFS_ABSCISSE(t, ndl, tab, L > 0 ? x / L : 0.0, C);
    etudes[p + i] = std::int32_t(MARQUE_CONTRG + i + 1);
    for (std::size_t j = 0; j < n; ++j)
      if (C[j] != 0.0) formes[p + i].push_back({int(j + 1), C[j]});
  }
}

// One object the run studies (a support, a study section), read from the
// kernel before the loop: what the main thread prints on reaching it, its
// positions and linear forms, and whether its lines are asked for (the
// requests in object order).
struct Objet {
  std::string console;      // printed on reaching it: a support, a bar's first section
  std::string nom;          // its name in the messages
  int appui = 0;            // support number, 0 for a section
  bool illisible = false;   // an elastic support the kernel cannot read: the run stops there
  bool lignes = false;      // it has the next request
  std::vector<double> K;    // an elastic support's stiffness (NDL x NDL), empty otherwise
  std::vector<std::int32_t> etudes;
  std::vector<EX::Combinaison> formes;  // a section's linear forms
  Section s;                // a section's record
  std::int32_t sections = 0;  // a bar's first section: the bar's count of sections
};

// The active supports, in order: their blocked directions, or an elastic
// one's directions with stiffness; false at a support the kernel cannot
// read (the last object).
bool LOC_OBJETS_APPUIS(int ndl, Resultats& r, std::vector<Objet>& objets, std::vector<Demande>& demandes,
                       VUES::VueV WB, VUES::VueK KB) {
  for (int i = 1; i <= r.nsup; ++i) {
    int noeud = 0, e = 0;
    std::vector<int> dirs(std::size_t(ndl), 0);
    Q::QRN_DEF_LECT_APPUI_RIGID(0, i, noeud, dirs, KB, e);
    r.noeuds_appuis[std::size_t(i - 1)] = noeud;
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(i)) continue;
    Objet& o = objets.emplace_back();
    const std::string num = std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_APPUI, i));
    o.console = "  etude de l'appui :" + num;
    o.nom = "appui " + num;
    o.appui = i;
    if (e != 0 && !LOC_RAIDEUR_APPUI(i, ndl, o.K, dirs, WB, KB)) {
      o.illisible = true;
      return false;
    }
    o.etudes.assign(std::size_t(ndl), 0);
    Demande& q = demandes.emplace_back();
    q.blocs.assign(std::size_t(2 * ndl), 0);
    for (int k = 1; k <= ndl; ++k)
      if (dirs[std::size_t(k - 1)] > 0) o.etudes[std::size_t(k - 1)] = k, q.blocs[std::size_t(k - 1)] = 1;
    q.objet = o.K.empty() ? LI::OBJ_APPUI : LI::OBJ_NOEUD;
    q.num = o.K.empty() ? i : noeud;
    o.lignes = true;
  }
  return true;
}

// The study sections of the active bars, in bar order then abscissa order:
// their positions (efforts, fibre stresses, displacements, pressures,
// generalised stresses) and record; lines asked for where one is studied.
void LOC_OBJETS_SECTIONS(const Donnees& d, Resultats& r, std::vector<Objet>& objets,
                         std::vector<Demande>& demandes, VUES::VueV WB, VUES::VueK KB) {
  const int ndl = d.structure.ndl, dim = d.structure.dim;
  const std::size_t ncas = std::size_t(r.ncas);
  const int p_depla = ndl + 2 * dim - 1;  // first displacement position
  std::vector<int> points;
  for (int b = 1; b <= r.nbar; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int n = 0, e = 0;
    Q::QRN_LECT_NB_PTE_BAR(b, n, KB, e);
    if (e != 0 || n <= 0) continue;
    points.assign(std::size_t(n), 0);
    Q::QRN_LECT_NUM_PTE_BAR(b, n, points, KB, e);
    if (e != 0) continue;
    const std::string num = std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, b));
    for (int ip = 0; ip < n; ++ip) {
      int barre = 0, type = 0;
      double x = 0;
      std::vector<double> F(std::size_t(ndl), 0.0), D(std::size_t(ndl), 0.0);
      Q::QRN_LECT_EFFETS_PTE(points[std::size_t(ip)], 1, 0, barre, x, type, F, D, WB, KB, e);
      const bool efforts = type == 1 || (type >= 3 && type <= 6);
      const bool deplas = type >= 2 && type <= 6;
      Objet& o = objets.emplace_back();
      if (ip == 0) o.console = " etude de la barre :" + num, o.sections = n;
      o.nom = "barre " + num + " abscisse " + LOC_ABSCISSE(x);
      o.etudes.assign(std::size_t(r.U), 0);
      std::vector<char> blocs(std::size_t(2 * ndl + 2 * dim - 2), 0);
      for (int k = 1; k <= ndl; ++k) {
        if (efforts) o.etudes[std::size_t(k - 1)] = k, blocs[std::size_t(k - 1)] = 1;
        if (deplas) o.etudes[std::size_t(p_depla + k - 2)] = k, blocs[std::size_t(ndl + k - 1)] = 1;
      }
      o.formes.resize(std::size_t(r.U));
      LOC_FIBRES_PRESSIONS(d, b, x, efforts, deplas, o.etudes, blocs, o.formes, WB, KB);
      Section& s = o.s;
      s.barre = b;
      s.x = x;
      std::vector<bool> pos_ok(std::size_t(r.U));
      for (int k = 0; k < r.U; ++k) pos_ok[std::size_t(k)] = o.etudes[std::size_t(k)] != 0;
      s.nval = std::int32_t(std::count(pos_ok.begin(), pos_ok.end(), true));
      s.codage.assign(std::size_t(r.ncode), 0);
      QOR_RESU_RESULTATS::RESU_CODAGE_SE(pos_ok, s.codage);
      s.drapeaux.assign(ncas, -1);
      s.valeurs.assign(ncas * std::size_t(2 * s.nval), 0.0);
      if (s.nval == 0) continue;
      o.lignes = true;
      // The lines of the section where its effects are taken: a section at
      // the bar's end is the end itself, not its stored abscissa a
      // millionth of the length short of it (the lines would stand their
      // peak and their jump there, off those of the next bar's origin).
      double x_lignes = x;
      Q::QRN_LECT_X_EFFETS_PTE(points[std::size_t(ip)], x_lignes, WB, KB, e);
      if (e != 0) x_lignes = x;
      demandes.push_back({LI::OBJ_SECTION, b, x_lignes, std::move(blocs)});
    }
  }
}

// The cases at support o on its lines f (an elastic support's reactions
// made from its node's displacement lines); false after message 3021.
bool LOC_ETUDE_APPUI(const Donnees& d, const Charges& ch, Objet& o, LI::T_FAMILLE_LI& f, Resultats& r,
                     std::vector<double>& mn, std::vector<double>& mx) {
  const Lecture& l = *d.lecture;
  const int ndl = d.structure.ndl;
  const std::size_t ncas = std::size_t(r.ncas);
  if (!o.K.empty()) LOC_REACTIONS_ELASTIQUES(o.K, ndl, f);
  for (std::size_t V = 0; V < ncas; ++V) {
    if (!l.ok[V] || (ch.principal && r.refuses[V])) continue;
    const int P = l.cas[V].PIVOTS[1];
    if (P > 0 && (P > ndl || o.etudes[std::size_t(P - 1)] == 0)) continue;  // the pivot is not held here
    if (!LOC_CAS(d, ch, V, P, o.etudes, f, o.nom, mn, mx, {}, d.positions ? &r.positions[V] : nullptr, true)) {
      if (LOC_CAS_REFUSE(ch, r, V)) continue;  // the support keeps no value for it
      return false;
    }
    // Back from packed to per direction.
    double* bloc = &r.appuis[(std::size_t(o.appui - 1) * ncas + V) * std::size_t(2 * ndl)];
    int m = 0;
    for (int k = 1; k <= ndl; ++k) {
      if (o.etudes[std::size_t(k - 1)] == 0) continue;
      bloc[k - 1] = mn[std::size_t(m)];
      bloc[ndl + k - 1] = mx[std::size_t(m)];
      ++m;
    }
  }
  return true;
}

// The cases at section o on its lines f, its record then kept; false after
// message 3021.
bool LOC_ETUDE_SECTION(const Donnees& d, const Charges& ch, Objet& o, const LI::T_FAMILLE_LI& f, Resultats& r,
                       std::vector<double>& mn, std::vector<double>& mx) {
  const Lecture& l = *d.lecture;
  const int ndl = d.structure.ndl, dim = d.structure.dim;
  Section& s = o.s;
  for (std::size_t V = 0; V < std::size_t(r.ncas) && s.nval > 0; ++V) {
    if (!l.ok[V] || (ch.principal && r.refuses[V])) continue;
    const int P = l.cas[V].PIVOTS[2];
    // The pivot's position: a generalised stress's after the basic ones.
    const int q = P > MARQUE_CONTRG ? 2 * ndl + 4 * dim - 4 + P - MARQUE_CONTRG : P;
    if (q > 0 && (q > r.U || o.etudes[std::size_t(q - 1)] == 0)) continue;  // the pivot is not studied here
    if (!LOC_CAS(d, ch, V, q, o.etudes, f, o.nom, mn, mx, o.formes, d.positions ? &r.positions[V] : nullptr)) {
      if (LOC_CAS_REFUSE(ch, r, V)) continue;  // the section keeps no value for it
      return false;
    }
    s.drapeaux[V] = std::max(P, 0);
    double* v = &s.valeurs[V * std::size_t(2 * s.nval)];
    std::copy(mn.begin(), mn.end(), v);
    std::copy(mx.begin(), mx.end(), v + s.nval);
  }
  if (ch.principal) r.sections.push_back(std::move(s));  // a post's: by the main thread, in order
  return true;
}

// The environment's variable `nom` when it is a whole number, at most
// `maxi`; none when it is absent or anything else.
std::optional<std::size_t> LOC_NOMBRE_ENVIRONNEMENT(const char* nom, std::size_t maxi) {
  const char* v = std::getenv(nom);
  if (v == nullptr || *v == '\0') return std::nullopt;
  char* fin = nullptr;
  const long n = std::strtol(v, &fin, 10);
  if (*fin != '\0' || n < 0) return std::nullopt;
  return std::min(std::size_t(n), maxi);
}

// Objects whose lines are computed ahead of the one studied: the
// environment's QOR_LIGNES_AVANCE when it is a whole number (0: every
// object's lines computed on reaching it, on the main thread; at most
// AVANCE_MAX), else AVANCE_DEFAUT.
std::size_t LOC_AVANCE() { return LOC_NOMBRE_ENVIRONNEMENT("QOR_LIGNES_AVANCE", AVANCE_MAX).value_or(AVANCE_DEFAUT); }

// Threads that place the loads on the objects' lines: for a run of
// OBJETS_FILS objects or more, the processors the run may use (its
// processor set, no more than its cgroup's quota); never more than the
// objects, and one below OBJETS_FILS objects or where the pool cannot be
// given (called from one of its threads).
std::size_t LOC_NB_FILS(std::size_t nb_objets) {
  if (nb_objets < OBJETS_FILS || !FILS_MOD::FILS_PARTAGE_POSSIBLE()) return 1;
  return std::min(FILS_MOD::FILS_NOMBRE(0), nb_objets);
}

// The start of one object in the loop, whoever computes it: its console
// line, its bar's count of sections; false at a support the kernel cannot
// read (message 3009, the run stops).
bool LOC_ATTEINDRE(const Objet& o, Resultats& r) {
  if (!o.console.empty()) LOC_CONSOLE(o.console);
  if (o.illisible) {
    QORERR_MOD::QORERR_SIGNALER(3009, MSG_APPUI_ELASTIQUE, CODE_APPUI_ELASTIQUE);
    return false;
  }
  if (o.sections > 0) {
    r.nb_sections_barre[std::size_t(o.s.barre - 1)] = o.sections;
    r.nb_points += o.sections;
  }
  return true;
}

// The cases of object o on its lines; false after message 3021.
bool LOC_ETUDE(const Donnees& d, const Charges& ch, Objet& o, Lignes& li, Resultats& r, std::vector<double>& mn,
               std::vector<double>& mx) {
  return o.appui > 0 ? LOC_ETUDE_APPUI(d, ch, o, li.f, r, mn, mx) : LOC_ETUDE_SECTION(d, ch, o, li.f, r, mn, mx);
}

// The objects in order, on the main thread: each reported on reaching it
// (its console line, its lines' messages) and its cases run on its lines;
// false at the first failure, its message given.
bool LOC_ETUDIER_EN_ORDRE(const Donnees& d, const Charges& ch, std::vector<Objet>& objets,
                          const std::vector<Demande>& demandes, int npts_max, Resultats& r, VUES::VueV WA,
                          VUES::VueV WB, VUES::VueK KB) {
  SourceLignes source(d, demandes, npts_max, LOC_AVANCE(), WA, WB, KB);
  bool instable_signale = false;
  std::vector<double> mn, mx;
  for (Objet& o : objets) {
    if (!LOC_ATTEINDRE(o, r)) return false;
    Lignes li;
    if (o.lignes) {
      li = source.suivante();
      if (!LOC_RAPPORT_LIGNES(d, li, instable_signale, o.nom)) return false;
    }
    if (!LOC_ETUDE(d, ch, o, li, r, mn, mx)) return false;
  }
  return true;
}

// The main thread's part of a run on the pool's threads: the objects it
// reports in order, each as LOC_ETUDIER_EN_ORDRE does (console line,
// lines' messages, the object's cases on its lines), with its own source
// of lines and its own post.
struct Principal {
  const Donnees& d;
  const Charges& ch;
  SourceLignes& source;
  Resultats& r;
  bool instable_signale = false;
  std::vector<double> mn, mx;
};

// One object by the main thread: reached (unless `prises`: its lines
// already taken from the source and the object reached), its lines
// reported, its cases run; false at a failure, its message given.
bool LOC_PAR_LE_PRINCIPAL(Principal& m, Objet& o, Lignes& li, bool prises) {
  if (!prises && !LOC_ATTEINDRE(o, m.r)) return false;
  if (o.lignes) {
    if (!prises) li = m.source.suivante();
    if (!LOC_RAPPORT_LIGNES(m.d, li, m.instable_signale, o.nom)) return false;
  }
  return LOC_ETUDE(m.d, m.ch, o, li, m.r, m.mn, m.mx);
}

// What the pool's threads and the main thread share: the objects and their
// requests, a post per thread, the window's places (object k in place k %
// fenetre, with its lines and whether it is done: 1 computed, 2 for the
// main thread), the next object to take and to report, the first not to
// take, the stop; the lock guards the places' objects and states and
// what follows them.
struct Equipe {
  struct Place {
    std::size_t objet = std::numeric_limits<std::size_t>::max();
    int etat = 0;
    Lignes li;
  };
  const Donnees& d;
  std::vector<Objet>& objets;
  const std::vector<Demande>& demandes;
  const std::vector<std::size_t>& requetes;  // each object's request (objects with lines)
  int npts_max;
  Resultats& r;
  VUES::VueV WA, WB;
  VUES::VueK KB;
  std::vector<Charges> postes;
  std::size_t fenetre;
  std::vector<Place> places;
  std::mutex verrou;
  std::condition_variable_any signal;
  std::size_t prochain, rapporte, fin;
  bool arret = false;
};

// The team told to stop: no thread takes an object any more, none waits.
void LOC_ARRETER(Equipe& e) {
  {
    const std::lock_guard garde(e.verrou);
    e.arret = true;
  }
  e.signal.notify_all();
}

// The next object for a thread, once the window has room for it: its
// number and its place (emptied of an earlier object's state); false when
// the team stops or no object is left to take.
bool LOC_PRENDRE(Equipe& e, std::size_t& k, Equipe::Place*& p) {
  std::unique_lock garde(e.verrou);
  e.signal.wait(garde, [&] { return e.arret || e.prochain >= e.fin || e.prochain < e.rapporte + e.fenetre; });
  if (e.arret || e.prochain >= e.fin) return false;
  k = e.prochain++;
  p = &e.places[k % e.fenetre];
  p->objet = k;
  p->etat = 0;
  return true;
}

// A thread's object done: its state in its place (`arrete`: the run stops
// after it, nothing taken past it), the others told.
void LOC_DEPOSER(Equipe& e, std::size_t k, Equipe::Place& p, int etat, bool arrete) {
  {
    const std::lock_guard garde(e.verrou);
    if (arrete) e.fin = std::min(e.fin, k + 1);
    p.etat = etat;
  }
  e.signal.notify_all();
}

// Object k by a thread with its post: its lines (on the deck and kernel
// request state of its own, `courante` its family), then its cases. 1
// computed; 2 for the main thread: lines that stop the run (or a support
// the kernel cannot read; `arrete`), a request that solves no line, a case
// refused or an exception.
int LOC_OBJET_DU_FIL(Equipe& e, Charges& poste, std::size_t k, Equipe::Place& p, LI::T_FAMILLE_LI& courante,
                     std::vector<double>& mn, std::vector<double>& mx, bool& arrete) {
  p.li = Lignes{};
  Objet& o = e.objets[k];
  arrete = o.illisible;
  if (!arrete && o.lignes) {
    const Demande& q = e.demandes[e.requetes[k]];
    if (!LOC_RESOUT(e.d, q)) return 2;
    LOC_CALCUL_LIGNES(e.d, q, e.npts_max, courante, p.li, e.WA, e.WB, e.KB);
    arrete = p.li.ier != 0 || p.li.exception;
  }
  if (arrete) return 2;
  try {
    // An elastic support's lines become its reactions: on a copy, the main
    // thread keeping the lines for a second computation.
    Lignes copie;
    Lignes* li = &p.li;
    if (o.appui > 0 && !o.K.empty()) li = &(copie = *li);
    return LOC_ETUDE(e.d, poste, o, *li, e.r, mn, mx) ? 1 : 2;
  } catch (...) {
    return 2;
  }
}

// Thread t of the team: the objects it takes, one after the other, on its
// post's engine state and deck study, printing nothing.
void LOC_TRAVAILLER(Equipe& e, std::size_t t) {
  Charges& poste = e.postes[t];
  const QORERR_MOD::QORERR_SILENCE_FIL silence;
  const TRQ_EFF::TRQ_T_LIAISON liaison(*poste.moteur);
  const Q::QRN_LIGNES_FIL lignes_fil;
  SURCH_DORMEL_QORTAB_MOD::EtudeQortab* const avant = SURCH_DORMEL_QORTAB_MOD::QORTAB_LIER_ETUDE(poste.etude.get());
  LI::T_FAMILLE_LI courante;
  std::vector<double> mn, mx;
  std::size_t k = 0;
  Equipe::Place* p = nullptr;
  while (LOC_PRENDRE(e, k, p)) {
    bool arrete = false;
    const int etat = LOC_OBJET_DU_FIL(e, poste, k, *p, courante, mn, mx, arrete);
    LOC_DEPOSER(e, k, *p, etat, arrete);
  }
  SURCH_DORMEL_QORTAB_MOD::QORTAB_LIER_ETUDE(avant);
}

// The main thread's reports of the objects from i on, each once its
// thread is done (its lines computed again when its request solves no
// line, `suivie` the family of the last object with lines reported), the
// window moved on after each; false at the first failure or when the team
// stopped.
bool LOC_RAPPORTER(Equipe& e, Principal& m, std::size_t i, LI::T_FAMILLE_LI& suivie) {
  bool ok = true;
  for (std::size_t k = i; k < e.objets.size() && ok; ++k) {
    Equipe::Place* p = &e.places[k % e.fenetre];
    {
      std::unique_lock garde(e.verrou);
      e.signal.wait(garde, [&] { return (p->objet == k && p->etat != 0) || e.arret; });
      if (p->objet != k || p->etat == 0) break;
    }
    Objet& o = e.objets[k];
    if (o.lignes && !LOC_RESOUT(e.d, e.demandes[e.requetes[k]]))
      LOC_CALCUL_LIGNES(e.d, e.demandes[e.requetes[k]], e.npts_max, suivie, p->li, e.WA, e.WB, e.KB);
    if (o.lignes) suivie.npts = p->li.f.npts;
    ok = LOC_ATTEINDRE(o, e.r) && (!o.lignes || LOC_RAPPORT_LIGNES(e.d, p->li, m.instable_signale, o.nom));
    if (ok && p->etat == 2) {
      ok = LOC_PAR_LE_PRINCIPAL(m, o, p->li, true);
    } else if (ok && o.appui == 0) {
      e.r.sections.push_back(std::move(o.s));
    }
    {
      const std::lock_guard garde(e.verrou);
      e.rapporte = k + 1;
    }
    e.signal.notify_all();
  }
  return ok;
}

// The objects after the first whose lines are solved, on the threads of the
// pool: each thread takes the next object, computes its lines on a deck and
// kernel request state of its own (K factorised and the unit loads' kept
// solutions made by the first objects, which it only reads), at most a
// window of objects beyond the one the main thread reports, and places the
// loads on them with its own post (a copy of the traffic engine's state
// made once the first objects are done, its own work tables), printing
// nothing; the main thread reports each object in order as
// LOC_ETUDIER_EN_ORDRE does, once it is done: console line, lines'
// messages, and the object's values as its thread left them. An object a
// thread could not compute through (a case refused, an exception) is
// computed again by the main thread on its own state, which then gives its
// messages as it would have: the same operations on the same data, the same
// bits; so is a request that solves no line (its family keeps the point
// count of the object before it, in order). Nothing is taken past an object
// whose lines stop the run.
bool LOC_ETUDIER_EN_PARALLELE(const Donnees& d, const Charges& ch, std::vector<Objet>& objets,
                              const std::vector<Demande>& demandes, int npts_max, std::size_t nb_fils,
                              Resultats& r, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB) {
  SourceLignes source(d, demandes, npts_max, 0, WA, WB, KB);
  Principal m{d, ch, source, r, false, {}, {}};
  // Each object's request (objects with lines), and the family of the last
  // object with lines the main thread reported (its point count).
  std::vector<std::size_t> requetes(objets.size(), 0);
  for (std::size_t k = 0, q = 0; k < objets.size(); ++k)
    if (objets[k].lignes) requetes[k] = q++;
  LI::T_FAMILLE_LI suivie;
  // Up to the first object whose lines are solved (K factorised, the
  // engine's loadings validated), by the main thread.
  std::size_t i = 0;
  for (bool resolu = false; i < objets.size() && !resolu; ++i) {
    Lignes li;
    if (!LOC_PAR_LE_PRINCIPAL(m, objets[i], li, false)) return false;
    if (!objets[i].lignes) continue;
    suivie.npts = li.f.npts;
    resolu = LOC_RESOUT(d, demandes[requetes[i]]);
  }
  if (i >= objets.size()) return true;
  // One post per thread, from the state the first objects left.
  SURCH_DORMEL_QORTAB_MOD::QORTAB_LIRENBREPTRANS();
  const std::size_t fenetre = std::min(nb_fils * OBJETS_FENETRE_FIL, FENETRE_MAX);
  Equipe e{d, objets, demandes, requetes, npts_max, r, WA, WB, KB, {}, fenetre, std::vector<Equipe::Place>(fenetre),
           {}, {}, i, i, objets.size()};
  e.postes.reserve(nb_fils);
  for (std::size_t k = 0; k < nb_fils; ++k) e.postes.emplace_back(ch, Charges::Poste{});
  std::exception_ptr erreur;  // what stopped the threads outside an object (thrown again here)
  std::optional<std::jthread> equipe;
  try {
    equipe.emplace([&] {
      try {
        FILS_MOD::FILS_PARTAGER(nb_fils, nb_fils, [&](std::size_t t) { LOC_TRAVAILLER(e, t); });
      } catch (...) {
        erreur = std::current_exception();
        LOC_ARRETER(e);  // the main thread waits for nothing more
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: the main thread computes the rest itself.
    for (; i < objets.size(); ++i) {
      Lignes li;
      if (!LOC_PAR_LE_PRINCIPAL(m, objets[i], li, false)) return false;
    }
    return true;
  }
  // However the main thread leaves (an allocation that fails throws), the
  // team is told to stop before it is joined: threads waiting for room in
  // the window would otherwise wait for ever.
  struct Fermeture {
    Equipe& e_;
    std::optional<std::jthread>& equipe_;
    ~Fermeture() {
      LOC_ARRETER(e_);
      equipe_.reset();
    }
  } const fermeture{e, equipe};
  QOR_CHRONO_MOD::Etape chrono(ETAPE_EFFETS);
  const bool ok = LOC_RAPPORTER(e, m, i, suivie);
  LOC_ARRETER(e);
  equipe.reset();
  if (erreur) std::rethrow_exception(erreur);
  return ok;
}

// The objects in order, by the main thread alone or with the pool's threads.
bool LOC_ETUDIER(const Donnees& d, const Charges& ch, std::vector<Objet>& objets,
                 const std::vector<Demande>& demandes, int npts_max, Resultats& r, VUES::VueV WA, VUES::VueV WB,
                 VUES::VueK KB) {
  // The placements are kept by the main thread: no other thread then.
  const std::size_t nb_fils = d.positions ? 1 : LOC_NB_FILS(objets.size());
  if (nb_fils <= 1) return LOC_ETUDIER_EN_ORDRE(d, ch, objets, demandes, npts_max, r, WA, WB, KB);
  return LOC_ETUDIER_EN_PARALLELE(d, ch, objets, demandes, npts_max, nb_fils, r, WA, WB, KB);
}

// Why the deck gives no line (the kernel's code of its set-up): its bars no
// chain (3009, "discontinuite dans le tablier"), a deck bar inactive, the
// step below what the lines take, or the code itself (1131).
void LOC_SIGNALER_TABLIER(const Donnees& d, int code, VUES::VueK KB) {
  const auto externe = [](int b) { return std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, b)); };
  std::string raison;
  switch (code) {
    case Q::LGI_CHAINE_ROMPUE: {
      QORERR_MOD::QORERR_SIGNALER(3009, 0, CODE_DISCONTINUITE);
      const int rang = Q::QRN_RUPTURE_TABLIER(d.barres_tablier, KB);
      if (rang < 2) return;
      raison = "la barre du tablier " + externe(d.barres_tablier[std::size_t(rang - 1)]) +
               " ne part pas d'un bout de la barre " + externe(d.barres_tablier[std::size_t(rang - 2)]);
      break;
    }
    case Q::LGI_BARRE_INACTIVE:
      raison = "barre du tablier inactive";
      for (const int b : d.barres_tablier)
        if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) {
          raison = "la barre du tablier " + externe(b) + " est inactive";
          break;
        }
      break;
    case Q::LGI_PAS:
      raison = "pas des lignes d'influence du tablier sous 0.001 m";
      break;
    default:
      raison = "lignes d'influence du tablier, code : " + std::to_string(code);
      break;
  }
  QORERR_MOD::QORERR_SIGNALER(MSG_ECHEC, 0, 0, "calcul charge mobile : " + raison);
}

// EXECUTER SURCH POSITION: the placements of the next run kept and listed.
bool GLB_POSITIONS = false;

}  // namespace

void SURCH_FIXER_POSITIONS(bool oui) { GLB_POSITIONS = oui; }
bool SURCH_POSITIONS_DEMANDEES() { return GLB_POSITIONS; }

void SURCH_LISTER_POSITIONS(int unite, const Resultats& r, const Lecture& l, CAR_MOD::TabCar& CAR, VUES::VueK KA) {
  const GST_GESTION_EDITION::PageListing s{unite, KA, CAR};
  for (std::size_t V = 0; V < r.positions.size() && V < l.cas.size(); ++V) {
    if (r.positions[V].empty()) continue;
    const auto& cas = l.cas[V];
    char n[16];
    std::snprintf(n, sizeof n, "%9d", cas.NUM_EXT);
    // The case's heading, again at the top of each page it runs onto.
    const std::string tete_cas = std::string("--- POSITIONS DES CHARGES DE LA SURCHARGE :") + n + " ---";
    s.garder(1);
    s.titre_local(1, tete_cas);
    s.titre_local(2, "");
    s.titre_local(3, "Titre : " + std::string(cas.TITRE.begin(), cas.TITRE.end()));
    s.ecrire_titres_locaux();
    s.titre_local(1, tete_cas + "   (suite)");
    const std::vector<std::string>& t = r.positions[V];
    const auto tete = [&](std::size_t k) {
      const std::size_t retrait = t[k].find_first_not_of(' ');
      return retrait == 1 || retrait == 3;
    };
    for (std::size_t k = 0; k < t.size();) {
      // An object's line and a component's on the page of the line after them.
      std::size_t fin = k;
      while (fin < t.size() && tete(fin)) ++fin;
      fin = std::min(fin + 1, t.size());
      s.reserver(int(fin - k));
      for (; k < fin; ++k) s.ecrire(t[k]);
    }
    s.effacer_titres_locaux();
    s.sauter(1);
  }
}

bool SURCH_LIRE_CONT_GEN(std::vector<std::int32_t>& numeros, std::vector<QOR_CTRG_CONTR_GEN_MOD::CONT_GEN_STR>& defs) {
  namespace G = QOR_CTRG_CONTR_GEN_MOD;
  numeros.clear();
  defs.clear();
  std::int32_t nb = 0;
  int e = 0;
  G::QOR_CTRG_RECHERCHE_EN_BD(nb, {}, e);
  if (e == 0 && nb > 0) {
    numeros.assign(std::size_t(nb), 0);
    G::QOR_CTRG_RECHERCHE_EN_BD(nb, numeros, e);
  }
  defs.resize(numeros.size());
  for (std::size_t i = 0; i < numeros.size() && e == 0; ++i) {
    bool existe = false;
    G::QOR_CTRG_LIRE_EN_BD(defs[i], numeros[i], existe, e);
  }
  if (e == 0) return true;
  QORERR_MOD::QORERR_SIGNALER(3009, 3, 3);
  return false;
}

void SURCH_0_EXECUTION_SURCH(const Donnees& d, Resultats& r, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = EXE_OK;
  const Lecture& l = *d.lecture;
  const int ndl = d.structure.ndl, dim = d.structure.dim;
  r = Resultats{};
  r.ndl = ndl;
  r.dim = dim;
  r.U = 2 * ndl + 4 * dim - 4 + int(d.cont_gen.size());
  r.ncode = QOR_RESU_RESULTATS::RESU_NBRE_TABS_30(r.U);
  r.ncas = int(l.cas.size());
  r.nsup = std::max(MDL_MODELE_MOD::MDL_NB_APPUI, 0);
  r.nbar = std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0);
  const std::size_t ncas = std::size_t(r.ncas);
  Charges ch(l);
  for (std::size_t i = 0; i < d.cont_gen.size() && i < d.nums_cont_gen.size(); ++i) {
    std::int32_t lg = 0;
    QOR_CTRG_CONTR_GEN_MOD::QOR_CTRG_LIRE_TITRE(d.cont_gen[i], lg);
    std::vector<char> titre(std::size_t(std::max(lg, 0)));
    QOR_CTRG_CONTR_GEN_MOD::QOR_CTRG_LIRE_TITRE(d.cont_gen[i], lg, titre);
    r.contr_g.emplace_back();
    QOR_RESU_RESULTATS::RESU_FIXER_CONTR_G(d.nums_cont_gen[i], titre, r.contr_g.back());
  }
  int npts_max = 0;
  LI::LI_INIT_LI_PRINCIPALES(d.pas_li, d.barres_tablier, npts_max, WA, WB, KB, ier);
  if (ier != 0) {
    LOC_SIGNALER_TABLIER(d, ier, KB);
    ier = EXE_ECHEC;
    return;
  }
  ch.a_rebours = LOC_TABLIER_A_REBOURS(d.barres_tablier, WB, KB);
  r.appuis.assign(std::size_t(r.nsup) * ncas * std::size_t(2 * ndl), 0.0);
  r.noeuds_appuis.assign(std::size_t(r.nsup), 0);
  r.nb_sections_barre.assign(std::size_t(r.nbar), 0);
  r.refuses.assign(ncas, 0);
  if (d.positions) {
    r.positions.assign(ncas, {});
    for (std::size_t V = 0; V < ncas; ++V)
      r.positions[V] = {EX::SURCH_ENTETE_POSITIONS(d.chemins.par_moteur(V), l.cas[V])};
  }
  // Every object read from the kernel first (up to a support it cannot
  // read), then studied in order.
  std::vector<Objet> objets;
  std::vector<Demande> demandes;
  if (LOC_OBJETS_APPUIS(ndl, r, objets, demandes, WB, KB)) LOC_OBJETS_SECTIONS(d, r, objets, demandes, WB, KB);
  // The kernel told how many lines the run asks of K (one a block of a
  // request that solves), for it to choose one solve per line or per deck
  // node equation; told again 0 when the run is done, however it ends.
  // QOR_LIGNES_RECIPROQUES=0 in the environment tells it none (one solve a
  // line, to compare); QOR_LIGNES_COEFFICIENTS=0 has it read every deck bar
  // by its tables rather than through its kept coefficients (to compare too).
  std::int64_t nb_lignes = 0;
  const bool reciproques = LOC_NOMBRE_ENVIRONNEMENT("QOR_LIGNES_RECIPROQUES", 1).value_or(1) != 0;
  Q::QRN_LIGNES_PAR_COEFFICIENTS(LOC_NOMBRE_ENVIRONNEMENT("QOR_LIGNES_COEFFICIENTS", 1).value_or(1) != 0);
  for (const Demande& q : demandes)
    if (reciproques && LOC_RESOUT(d, q)) nb_lignes += std::count_if(q.blocs.begin(), q.blocs.end(), [](char c) { return c != 0; });
  struct Prevision {
    explicit Prevision(std::int64_t n) { Q::QRN_LIGNES_PREVUES(int(std::min<std::int64_t>(n, std::numeric_limits<int>::max()))); }
    ~Prevision() { Q::QRN_LIGNES_PREVUES(0); }
    Prevision(const Prevision&) = delete;
    Prevision& operator=(const Prevision&) = delete;
  } prevision(nb_lignes);
  if (!LOC_ETUDIER(d, ch, objets, demandes, npts_max, r, WA, WB, KB)) ier = EXE_ECHEC;
  // A refused case lists no placement.
  for (std::size_t V = 0; V < r.positions.size() && V < ncas; ++V)
    if (r.refuses[V]) r.positions[V].clear();
}

}  // namespace SURCH_0_EXECUTION_SURCHARGE_MOD
