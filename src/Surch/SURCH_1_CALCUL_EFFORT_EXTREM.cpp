// The extreme effects of one moving-load case at one studied object, with
// their concomitant values.
#include "Surch/SURCH_1_CALCUL_EFFORT_EXTREM.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/UTI_LI.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Surch/SURCH_CALCUL_ENV_CHARGE_AL_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace SURCH_1_CALCUL_EFFORT_EXTREM {

namespace CV = SURCH_CALCUL_EFFETS_CONVOI_MOD;
namespace AL = SURCH_CALCUL_ENV_CHARGE_AL_MOD;
namespace EXC = SURCH_0_CALCUL_EXCENTREMENT_MOD;

CV::Camion SURCH_CAMION_EFFETS(const SURCH_CAM_MOD::SURCH_CAMION& c) {
  CV::Camion r;
  for (std::int32_t i = 0; i < c.NB_ESSIEU; ++i) {
    const auto& e = c.TAB_ESSIEUX[std::size_t(i)];
    r.X.push_back(e.ABSCISSE);
    r.P.push_back(e.POIDS);
    r.W.push_back(e.IMPACT_L);
  }
  r.longueur = c.LONG_ENCOMBREMENT;
  r.nb_cam_file = c.NB_CAMIONS_FILE;
  return r;
}

namespace {

// The line of block b for the case's load direction (FZ) and, with
// transverse positions, for the torsion of a unit offset (MX): on a grid the
// unit moment about the deck bars' axis (local rank 1); on a space frame the
// local moments of the case's unit load at the offset, per deck bar, from
// the bars' eccentricity coefficients.
void LOC_LIGNES_BLOC(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                     const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f, int b, std::span<const std::int32_t> ILOC,
                     std::span<const std::int32_t> IGLO, const EXC::Excentrements* exc, std::vector<double>& fz,
                     std::vector<double>& mx, bool torsion) {
  const std::size_t n = std::size_t(f.npts);
  fz.assign(n, 0.0);
  mx.assign(torsion ? n : 0, 0.0);
  const auto coef = [](const std::vector<double>& c, int k) {
    return std::size_t(k) <= c.size() ? c[std::size_t(k - 1)] : 0.0;
  };
  const auto ajouter = [&](std::vector<double>& cible, int rang, double c, std::size_t de, std::size_t a) {
    const auto col = f.colonne(b, rang);
    if (col.empty() || c == 0.0) return;
    for (std::size_t j = de; j < a; ++j) cible[j] += c * col[j];
  };
  for (int k = 1; k <= pb.ndl; ++k) {
    if (ILOC[std::size_t(k - 1)] != 0) ajouter(fz, k, coef(cas.COEFFS_DIRS_LOC, k), 0, n);
    if (IGLO[std::size_t(k - 1)] != 0) ajouter(fz, 6 + k, coef(cas.COEFFS_DIRS_GLO, k), 0, n);
  }
  if (mx.empty()) return;
  if (pb.type_pb == QOR_TYPE_PB::PB_GRILLE) {
    ajouter(mx, 1, coef(cas.COEFFS_DIRS_LOC, 2) + coef(cas.COEFFS_DIRS_GLO, 2), 0, n);
    return;
  }
  if (pb.type_pb != QOR_TYPE_PB::PB_ESPACE || !exc || exc->vide()) return;
  const std::size_t nb = std::min(exc->EXC_Y.size(), f.TAB_DEB_PTS_BARRE.size());
  const bool locales = ILOC[0] + ILOC[1] + ILOC[2] > 0;
  for (std::size_t i = 0; i < nb; ++i) {
    // The bar's points: up to the next bar's first, the last bar to the end.
    const std::size_t de = std::size_t(std::max(f.TAB_DEB_PTS_BARRE[i] - 1, 0));
    const std::size_t a = i + 1 < nb ? std::size_t(std::max(f.TAB_DEB_PTS_BARRE[i + 1] - 1, 0)) : n;
    std::array<double, 3> m{};
    if (locales) {
      const double ey = exc->EXC_Y[i], ez = exc->EXC_Z[i];
      const double l1 = coef(cas.COEFFS_DIRS_LOC, 1), l2 = coef(cas.COEFFS_DIRS_LOC, 2),
                   l3 = coef(cas.COEFFS_DIRS_LOC, 3);
      m = {l3 * ey - l2 * ez, l1 * ez, -l1 * ey};
    }
    for (int k = 0; k < 3; ++k) {
      if (IGLO[0] > 0) m[std::size_t(k)] += coef(cas.COEFFS_DIRS_GLO, 1) * exc->M_FX[i][std::size_t(k)];
      if (IGLO[2] > 0) m[std::size_t(k)] += coef(cas.COEFFS_DIRS_GLO, 3) * exc->M_FZ[i][std::size_t(k)];
    }
    for (int k = 0; k < 3; ++k) ajouter(mx, 4 + k, m[std::size_t(k)], de, std::min(a, n));
  }
}

// The lines of a linear form of blocks.
void LOC_LIGNES_COMBINEES(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                          const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f, const Combinaison& termes,
                          std::span<const std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                          const EXC::Excentrements* exc, std::vector<double>& fz, std::vector<double>& mx,
                          bool torsion) {
  const std::size_t n = std::size_t(f.npts);
  fz.assign(n, 0.0);
  mx.assign(torsion ? n : 0, 0.0);
  std::vector<double> fzb, mxb;
  for (const auto& [b, c] : termes) {
    LOC_LIGNES_BLOC(pb, cas, f, b, ILOC, IGLO, exc, fzb, mxb, torsion);
    for (std::size_t j = 0; j < fz.size(); ++j) fz[j] += c * fzb[j];
    for (std::size_t j = 0; j < mx.size() && j < mxb.size(); ++j) mx[j] += c * mxb[j];
  }
}

// The block of component R with selector C (0 when the run does not compute it).
int LOC_BLOC(const Probleme& pb, int R, int C) {
  const int n = pb.ndl, d = pb.dim;
  if (R >= 1 && R <= n) return C;
  if (R >= n + 2 * d - 1 && R <= 2 * n + 2 * d - 2) return n + C;
  return 0;
}

// Engine path. A line below this is no line.
constexpr double NEGLIGEABLE = 1e-8;
// Extremes whose ratio is below this are rounding of the other: 0.
constexpr double RAPPORT_NEGLIGEABLE = 1e-7;
constexpr int SI_EXTREMES = 1, SI_CONCOMITANTS = 3;

// The sampling step of the engine's line of component R: the shear
// components get a finer step (their lines jump at the section).
double LOC_DONNER_PAS_LI_U(const Probleme& pb, int R) {
  const bool effort_tranchant =
      ((pb.type_pb == QOR_TYPE_PB::PB_PLAN || pb.type_pb == QOR_TYPE_PB::PB_GRILLE) && R == 2) ||
      (pb.type_pb == QOR_TYPE_PB::PB_ESPACE && (R == 2 || R == 3));
  return effort_tranchant ? pb.pas_li / 5 : pb.pas_li;
}

// The largest |v(i)| (the lowest real for no value).
double LOC_MAX_ABS(const std::vector<double>& v) {
  return v.empty() ? -std::numeric_limits<double>::max() : UTI_LI::UTI_LI_MAX_ABS(v);
}

// The engine's extremes (passe 1) or concomitants (passe 2) of one
// component's lines: the line (and its transverse slope on a grid or a space
// frame) handed as a surface, the loading placed on it. False when the
// engine failed (its texts said).
bool LOC_EFFET_MOTEUR(const Probleme& pb, TRQ_EFF::TRQ_T_CONTEXTE& travail, int passe, int pivot,
                      std::span<const double> S, const std::vector<double>& fz, std::vector<double>& mx, double pas,
                      bool& succes, double& emax, double& emin, int& ier, std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2>& places) {
  namespace T = SURCH_DORMEL_QORTAB_MOD;
  namespace ERR = TRQ_ERR_ERREURS;
  emax = emin = 0;
  const int num_si = passe == 1 ? SI_EXTREMES : SI_CONCOMITANTS;
  const bool flexion_nulle = LOC_MAX_ABS(fz) < NEGLIGEABLE;
  bool calcul = true;
  ier = 0;
  if (T::QORTAB_LIRENBREPTRANS() > 1 || T::QORTAB_LIREDIMTRANS() == 1) {
    if (flexion_nulle) calcul = false;
    else T::QORTAB_INILIU(num_si, S, fz, pas, ier);
  } else {
    if (pb.type_pb == QOR_TYPE_PB::PB_PLAN) std::fill(mx.begin(), mx.end(), 0.0);
    const double s_mx = pb.type_pb == QOR_TYPE_PB::PB_PLAN ? 0.0 : LOC_MAX_ABS(mx);
    const double torsion = s_mx * std::max(std::abs(pb.y_min), 1.0) * std::max(std::abs(pb.y_max), 1.0);
    if (torsion < NEGLIGEABLE && flexion_nulle) {
      calcul = false;
    } else if (passe == 1) {
      const bool seule = (pb.type_pb != QOR_TYPE_PB::PB_PLAN && pivot > 0) ? false : torsion < NEGLIGEABLE;
      T::QORTAB_INILIU(num_si, S, fz, pas, ier, mx, &seule);
    } else {
      T::QORTAB_INILIU(num_si, S, fz, pas, ier, mx);
    }
  }
  if (ier != 0) return false;
  if (calcul && pas < pb.pas_li) QOR_CHRONO_MOD::CHRONO_COMPTER("nb_valuations_fines");  // a shear line's
  if (passe == 1) succes = false;
  if (!calcul || (passe == 2 && !succes)) return true;
  double a = 0, b = 0;
  QOR_CHRONO_MOD::CHRONO_COMPTER(passe == 1 ? "nb_extremes" : "nb_concomitants");
  if (passe == 1) {
    int nb_grilles = 0, nb_valeurs = 0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_GRILLES(travail, pb.rang, num_si, a, b, places, nb_grilles);
    if (nb_grilles > 0) QOR_CHRONO_MOD::CHRONO_COMPTER("nb_grilles_sauts", std::int64_t(nb_grilles));
    // The extremes between the grids' positions.
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() == 0)
      TRQ_EFF::TRQ_EFF_AFFINER_EFFET(travail, pb.rang, a, b, places, nb_valeurs);
    if (nb_valeurs > 0) QOR_CHRONO_MOD::CHRONO_COMPTER("nb_valeurs_affinage", std::int64_t(nb_valeurs));
  } else {
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(travail, a, b, num_si);
  }
  if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) {
    SURCH_LECTURE_SURCH_DORMEL_MOD::SURCH_RAPPORT_MOTEUR();
    return false;
  }
  if (passe == 1) {
    succes = true;
    const double aa = std::abs(a), bb = std::abs(b);
    if (aa > 0 && bb > 0) {
      if (aa / bb < RAPPORT_NEGLIGEABLE) a = 0;
      if (bb / aa < RAPPORT_NEGLIGEABLE) b = 0;
    }
  }
  emax = a, emin = b;
  return true;
}

}  // namespace

bool SURCH_PLACEMENT_DEFINI(const std::array<Placement, 2>& p) {
  return p[0].propre || p[1].propre || p[0].moteur.DEFINI || p[1].moteur.DEFINI;
}

std::vector<std::string> SURCH_LIGNES_PLACEMENT(const Placement& p) {
  return p.propre ? p.lignes : TRQ_CHT::CHT_LIGNES_PLACEMENT(p.moteur);
}

std::string SURCH_ENTETE_POSITIONS(bool moteur, const SURCH_SURCHG_MOD::T_SURCHG& cas) {
  if (moteur)
    return " (effets des voies avant ponderation du cas ; x : abscisse de reference du vehicule, son avant dans le"
           " sens 1 ; y : son bord du cote des y les plus petits ; coefficient : le facteur des charges du vehicule"
           " (la charge d'un essieu du tandem du LM1) ; intensite : la charge repartie par unite de surface ; charge"
           " repartie posee : toute celle de l'extremum, bande par bande)";
  if (SURCH_SURCHG_MOD::SURCH_GENRE_CONVOI(cas.TYPE_SURCH))
    return " (effets des files avant ponderation du cas, coefficients transversaux compris ; x : abscisse du point"
           " de reference du camion, essieux : leurs abscisses ; sens 1 vers les abscisses croissantes ; y : axe de"
           " la file)";
  return " (effets des voies avant ponderation du cas, coefficient du nombre de voies compris ; densite : celle"
         " appliquee, largeur de la voie comprise quand le cas a des voies ; longueur chargee : celle de la densite)";
}

namespace {

// The engine's last call of a pass and its lines: a component whose lines
// are bit for bit those of the component just before it would make the
// same call on the same surface; it takes that call's values.
struct AppelMoteur {
  bool valide = false;
  std::vector<double> fz, mx;
  double pas = 0, emax = 0, emin = 0;
  bool succes = false;
  std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2> places;  // where its extremes' loads stand
};

// What one call computes with: the case, its lines, its path, the
// transverse rule of its files, and the work that goes from one component
// to the next (the pivot's trucks or zones on the own path, the engine's
// last call on its path).
struct Etude {
  Etude(const Probleme& pb_, const SURCH_SURCHG_MOD::T_SURCHG& cas_, const CV::Camion* camion_,
        const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION* nc_, const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f_,
        std::span<const std::int32_t> ILOC_, std::span<const std::int32_t> IGLO_, const EXC::Excentrements* exc_,
        std::span<const Combinaison> combinaisons_, Placements* placements_)
      : pb(pb_), cas(cas_), camion(camion_), nc(nc_), f(f_), ILOC(ILOC_), IGLO(IGLO_), exc(exc_),
        combinaisons(combinaisons_), placements(placements_), S(f_.TAB_S.data(), std::size_t(f_.npts)) {}
  const Probleme& pb;
  const SURCH_SURCHG_MOD::T_SURCHG& cas;
  const CV::Camion* camion;
  const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION* nc;
  const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f;
  std::span<const std::int32_t> ILOC, IGLO;
  const EXC::Excentrements* exc;
  std::span<const Combinaison> combinaisons;
  Placements* placements;
  std::span<const double> S;
  bool convoi = false, torsion = false, lignes_mx = false, concomitants = false;
  double w = 1.0;  // the case's weighting
  // On a plane frame's own path: the factor of the lanes or files that fit
  // (with their coefficients) in w, which its listed file or lane carries.
  std::optional<double> facteur_plan;
  // The transverse rule and the coefficient per number of files; the width
  // of the lanes of a distributed load.
  int mode = 0, nb_files = 0;
  std::vector<double> c_trans, c_files;
  double largeur = 7.0;
  CV::Extremes ext;   // the pivot's trucks (convoys)
  AL::Enveloppe env;  // the pivot's zones (distributed loads)
  std::vector<double> fz, mx;
  bool succes = false;  // the engine computed the pivot's extremes
  AppelMoteur dernier;
  // The engine's work tables: the run's, else the call's own.
  std::optional<TRQ_EFF::TRQ_T_CONTEXTE> propre;
  TRQ_EFF::TRQ_T_CONTEXTE* travail = nullptr;
};

// The lines of the same bits.
bool LOC_MEMES(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
// A concomitant's lines opposite to those just computed (a section's two
// fibres of the same distance): every step from the lines to the value is
// a sum of products with one line term, so the value is the opposite (a 0
// stays +0: the sums start from +0).
bool LOC_OPPOSEES(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == -b[i])) return false;
  return true;
}
double LOC_OPPOSE(double v) { return v == 0.0 ? 0.0 : -v; }

// The engine's study of the case: its loading, a clean register, the
// case's threshold of the loaded zones, the deck abscissae of the bars'
// ends where the distributions apply, the study's span and bounds.
void LOC_PREPARER_MOTEUR(const Etude& e) {
  TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(e.pb.rang);
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 seuil;
  const bool repartie = e.cas.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_REPARTIE;
  seuil.OPT_SEUIL = repartie && e.cas.SEUIL > 0 ? e.cas.SEUIL : TRQ_STD_STANDARD::DEF_SEUIL;
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(seuil);
  if (SURCH_DORMEL_QORTAB_MOD::QORTAB.NB_REPTRANS > 0) {
    const auto& deb = e.f.TAB_DEB_PTS_BARRE;
    std::vector<double> x1(deb.size()), x2(deb.size());
    for (std::size_t k = 0; k < deb.size(); ++k) {
      const int fin = k + 1 < deb.size() ? deb[k + 1] : e.f.npts;  // the next bar's first point, or the last closing one
      x1[k] = e.S[std::size_t(std::max(deb[k], 1) - 1)];
      x2[k] = e.S[std::size_t(std::max(fin, 1) - 1)];
    }
    SURCH_DORMEL_QORTAB_MOD::QORTAB_INIT_X_BARRE_TABLIER(std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0), x1, x2);
  }
  int st = 0;
  // The deck's span: the lines' last point, just past the deck's end, left out.
  SURCH_DORMEL_QORTAB_MOD::QORTAB_INITRANS(e.pb.type_pb, e.S.first(e.S.empty() ? 0 : e.S.size() - 1), e.pb.y_min,
                                           e.pb.y_max, e.pb.pas_li / 5, st);
}

// The transverse rule of the case's files and each count's coefficient,
// the lanes' width of a distributed load across the deck, the weighting of
// the case's path.
void LOC_REGLE_TRANSVERSALE(Etude& e) {
  e.mode = e.cas.SU_MODE_TRANS;
  e.c_trans = e.cas.COEFFS_TRANS_RF;
  if (e.c_trans.empty()) {
    e.c_trans = {1.0};
    e.mode = 0;
  }
  e.nb_files = e.cas.SU_NB_FILES;
  e.c_files.assign(std::size_t(std::max(e.nb_files, 1)), 0.0);
  for (std::size_t k = 0; k < e.c_files.size(); ++k) e.c_files[k] = e.c_trans[std::min(k, e.c_trans.size() - 1)];
  e.w = e.pb.moteur ? e.cas.SU_POND_DORMEL : e.cas.SU_POND;
  if (!e.pb.moteur && e.pb.type_pb == QOR_TYPE_PB::PB_PLAN) e.facteur_plan = e.cas.SU_FACTEUR_PLAN;
  if (!e.convoi && e.torsion) {
    e.largeur = 0;
    for (const double l : e.cas.TAB_LARG_VOIE) e.largeur += l;
  }
}

// Below this fraction of its scale a line of a force or a moment is the
// round-off of a line that statics makes zero (a pinned end's moment).
constexpr double ARRONDI_LIGNE = 1e-5;

// Whether force or moment component R (1..NDL) of the problem type is a moment.
bool LOC_EST_MOMENT(int type_pb, int R) {
  if (type_pb == QOR_TYPE_PB::PB_PLAN) return R == 3;
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) return R == 2 || R == 3;
  return R >= 4;
}

// The lines of a force or moment component R that stay below ARRONDI_LIGNE
// of their scale (the unit load for a force, the unit load times the
// deck's length for a moment; a load's twist weighted by the deck's widest
// ordinate) are that round-off: made zero, they give extremes of 0 and no
// loading, as the exact line does.
void LOC_ZERO_STATIQUE(Etude& e, int R) {
  if (R < 1 || R > e.pb.ndl || e.S.size() < 2) return;
  const double longueur = std::abs(e.S.back() - e.S.front());
  const double echelle = LOC_EST_MOMENT(e.pb.type_pb, R) ? std::max(longueur, 1.0) : 1.0;
  const double y = std::max({std::abs(e.pb.y_min), std::abs(e.pb.y_max), 1.0});
  const auto petite = [&](const std::vector<double>& v, double poids) {
    return v.empty() || UTI_LI::UTI_LI_MAX_ABS(v) * poids < ARRONDI_LIGNE * echelle;
  };
  if (!petite(e.fz, 1.0) || !petite(e.mx, y)) return;
  std::fill(e.fz.begin(), e.fz.end(), 0.0);
  std::fill(e.mx.begin(), e.mx.end(), 0.0);
}

// The lines of component R with selector C in e.fz and e.mx; false when the
// run does not compute it.
bool LOC_LIGNES_COMPOSANTE(Etude& e, int R, int C) {
  const int b = LOC_BLOC(e.pb, R, C);
  if (b != 0) {
    LOC_LIGNES_BLOC(e.pb, e.cas, e.f, b, e.ILOC, e.IGLO, e.exc, e.fz, e.mx, e.lignes_mx);
    LOC_ZERO_STATIQUE(e, R);
  } else if (std::size_t(R) <= e.combinaisons.size()) {
    LOC_LIGNES_COMBINEES(e.pb, e.cas, e.f, e.combinaisons[std::size_t(R - 1)], e.ILOC, e.IGLO, e.exc, e.fz, e.mx,
                         e.lignes_mx);
  } else {
    return false;
  }
  return true;
}

// The engine's extremes (passe 1) or concomitants (passe 2) of component R
// (P-th studied), from the last call when its lines are the same (or, for a
// concomitant, the opposite) and the call has failed nothing yet (ier);
// the placements of the extremes kept. EXT_MOTEUR when the engine failed.
int LOC_COMPOSANTE_MOTEUR(Etude& e, int passe, int pivot, int R, int P, int ier, double& emax, double& emin) {
  AppelMoteur& dernier = e.dernier;
  const double pas = LOC_DONNER_PAS_LI_U(e.pb, R);
  if (dernier.valide && ier == EXT_OK && pas == dernier.pas && LOC_MEMES(e.fz, dernier.fz) &&
      LOC_MEMES(e.mx, dernier.mx)) {
    emax = dernier.emax, emin = dernier.emin, e.succes = dernier.succes;
  } else if (passe == 2 && dernier.valide && ier == EXT_OK && pas == dernier.pas && LOC_OPPOSEES(e.fz, dernier.fz) &&
             LOC_OPPOSEES(e.mx, dernier.mx)) {
    emax = LOC_OPPOSE(dernier.emax), emin = LOC_OPPOSE(dernier.emin);
  } else {
    dernier.valide = false;
    dernier.fz = e.fz, dernier.mx = e.mx, dernier.pas = pas;
    int st = 0;
    if (!LOC_EFFET_MOTEUR(e.pb, *e.travail, passe, pivot, e.S, e.fz, e.mx, pas, e.succes, emax, emin, st,
                          dernier.places))
      return EXT_MOTEUR;
    dernier.valide = true;
    dernier.emax = emax, dernier.emin = emin, dernier.succes = e.succes;
  }
  // The placements of the last computation (the call just made, or the
  // one whose values this component took).
  if (e.placements && passe == 1 && e.succes)
    for (const int k : {0, 1})
      (*e.placements)[std::size_t(P - 1)][std::size_t(k)].moteur = dernier.places[std::size_t(k)];
  return EXT_OK;
}

// The placements of study P (maximum, minimum) as the own path's: their
// lines, lignes(k), k = 0 for the maximum's, 1 for the minimum's.
template <class Lignes>
void LOC_PLACEMENTS_PROPRES(Etude& e, int P, Lignes lignes) {
  if (!e.placements) return;
  for (const int k : {0, 1}) {
    Placement& q = (*e.placements)[std::size_t(P - 1)][std::size_t(k)];
    q.propre = true;
    q.lignes = lignes(k);
  }
}

// The own path's extremes of the P-th studied component: a convoy's trucks
// placed, or a distributed load's zones chosen (kept for the concomitants),
// and their placements. EXT_CONVOI or EXT_ZONES when refused.
int LOC_EXTREMES_PROPRES(Etude& e, int P, double& emax, double& emin) {
  int st = 0;
  if (e.convoi) {
    CV::SURCH_CALCUL_EFFETS_CONVOI(e.concomitants || e.placements, e.cas.TYPE_SURCH, e.pb.a_rebours, e.cas.TAB_Y_TRANS,
                                   e.S, e.fz, e.mx, e.cas.PAS_CONV, e.nb_files, e.mode, e.c_files, *e.camion, e.ext, st);
    if (st != 0) return EXT_CONVOI;
    emax = e.ext.effet_max, emin = e.ext.effet_min;
    LOC_PLACEMENTS_PROPRES(e, P, [&](int k) {
      return CV::SURCH_LIGNES_POSITIONS(e.S, e.fz, e.mx, e.torsion, k == 0 ? e.ext.pos_max : e.ext.pos_min, *e.camion,
                                        e.facteur_plan.value_or(1.0));
    });
    return EXT_OK;
  }
  AL::SURCH_CALCUL_ENV_CHARGE_AL(e.largeur, e.cas.TAB_Y_TRANS, e.cas.TAB_LARG_VOIE, e.S, e.fz, e.mx, e.c_trans,
                                 e.cas.SU_CODE, e.nc->TAB_COUPLE_XD, e.cas.SEUIL, e.env, st);
  if (st != 0) return EXT_ZONES;
  emax = e.env.effet_max, emin = e.env.effet_min;
  LOC_PLACEMENTS_PROPRES(e, P, [&](int k) {
    return k == 0
               ? AL::SURCH_LIGNES_ZONES(e.S, e.fz, e.mx, e.torsion, e.env.zones_max, e.env.n_files_max, e.facteur_plan)
               : AL::SURCH_LIGNES_ZONES(e.S, e.fz, e.mx, e.torsion, e.env.zones_min, e.env.n_files_min, e.facteur_plan);
  });
  return EXT_OK;
}

// The own path's concomitants of a component: the pivot's trucks or zones
// on its lines.
void LOC_CONCOMITANTS_PROPRES(const Etude& e, double& emax, double& emin) {
  if (e.convoi) {
    emax = CV::SURCH_CALCUL_EFFORTS_CONCO_B(e.S, e.fz, e.mx, e.torsion, e.ext.pos_max, *e.camion);
    emin = CV::SURCH_CALCUL_EFFORTS_CONCO_B(e.S, e.fz, e.mx, e.torsion, e.ext.pos_min, *e.camion);
  } else {
    emax = AL::SURCH_CALCUL_EFFORTS_CONCO_AL(e.S, e.fz, e.mx, e.torsion, e.env.zones_max, e.env.n_files_max);
    emin = AL::SURCH_CALCUL_EFFORTS_CONCO_AL(e.S, e.fz, e.mx, e.torsion, e.env.zones_min, e.env.n_files_min);
  }
}

// Component R (selector C, P-th studied) in pass `passe`: its lines, then
// its extremes or concomitants on the case's path (ier: the call's status
// so far). EXT_OK, else the reason it could not be computed.
int LOC_COMPOSANTE(Etude& e, int passe, int pivot, int R, int C, int P, int ier, double& emax, double& emin) {
  if (!LOC_LIGNES_COMPOSANTE(e, R, C)) return EXT_COMPOSANTE;
  if (e.pb.moteur) return LOC_COMPOSANTE_MOTEUR(e, passe, pivot, R, P, ier, emax, emin);
  if (passe == 1) return LOC_EXTREMES_PROPRES(e, P, emax, emin);
  LOC_CONCOMITANTS_PROPRES(e, emax, emin);
  return EXT_OK;
}

}  // namespace

void SURCH_CALCUL_EFFORT_EXTREM(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                                const CV::Camion* camion, const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION* nc, int pivot,
                                std::span<const std::int32_t> etudes,
                                const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f,
                                std::span<const std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                                std::vector<double>& resu_min, std::vector<double>& resu_max, int& ier,
                                const EXC::Excentrements* exc, std::span<const Combinaison> combinaisons,
                                Placements* placements) {
  ier = EXT_OK;
  const int nb_etudes = int(std::count_if(etudes.begin(), etudes.end(), [](std::int32_t c) { return c != 0; }));
  resu_min.assign(std::size_t(nb_etudes), 0.0);
  resu_max.assign(std::size_t(nb_etudes), 0.0);
  if (placements) placements->assign(std::size_t(nb_etudes), {});
  const bool convoi = SURCH_SURCHG_MOD::SURCH_GENRE_CONVOI(cas.TYPE_SURCH);
  if (!pb.moteur && ((convoi && !camion) || (!convoi && !nc))) {
    ier = EXT_COMPOSANTE;
    return;
  }
  Etude e(pb, cas, camion, nc, f, ILOC, IGLO, exc, combinaisons, placements);
  e.convoi = convoi;
  e.torsion = !cas.TAB_Y_TRANS.empty();
  // The torsion lines: with transverse positions on the own path; on the
  // engine's for every structure but a plane frame (the surface's slope).
  e.lignes_mx = pb.moteur ? pb.type_pb != QOR_TYPE_PB::PB_PLAN : e.torsion;
  e.concomitants = pivot > 0;
  if (pb.moteur) LOC_PREPARER_MOTEUR(e);
  LOC_REGLE_TRANSVERSALE(e);
  e.travail = pb.moteur_travail;
  if (pb.moteur && e.travail == nullptr) e.travail = &e.propre.emplace();
  // The placements listed: the engine keeps the whole distributed load as placed.
  if (e.travail != nullptr) e.travail->REPARTIE_POSEE = placements != nullptr;
  // With a pivot, the pivot's extremes first, then every other component's
  // concomitants under its loads.
  for (int passe = 1; passe <= (e.concomitants ? 2 : 1); ++passe) {
    e.dernier.valide = false;
    int P = 0;
    for (int R = 1; R <= int(etudes.size()); ++R) {
      const int C = etudes[std::size_t(R - 1)];
      if (C == 0) continue;
      ++P;
      if (e.concomitants && ((passe == 1) != (R == pivot))) continue;
      double emax = 0, emin = 0;
      if (const int st = LOC_COMPOSANTE(e, passe, pivot, R, C, P, ier, emax, emin); st != EXT_OK) {
        ier = st;
        continue;
      }
      resu_max[std::size_t(P - 1)] = e.w * emax;
      resu_min[std::size_t(P - 1)] = e.w * emin;
    }
    if (ier != EXT_OK) return;
  }
}

}  // namespace SURCH_1_CALCUL_EFFORT_EXTREM
