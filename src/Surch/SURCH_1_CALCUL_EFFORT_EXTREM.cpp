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
           " sens 1 ; y : son bord du cote des y les plus petits)";
  if (SURCH_SURCHG_MOD::SURCH_GENRE_CONVOI(cas.TYPE_SURCH))
    return " (effets des files avant ponderation du cas, coefficients transversaux compris ; x : abscisse du point"
           " de reference du camion, essieux : leurs abscisses ; sens 1 vers les abscisses croissantes ; y : axe de"
           " la file)";
  return " (effets des voies avant ponderation du cas, coefficient du nombre de voies compris ; densite : celle"
         " appliquee, largeur de la voie comprise quand le cas a des voies ; longueur chargee : celle de la densite)";
}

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
  const bool moteur = pb.moteur;
  if (!moteur && ((convoi && !camion) || (!convoi && !nc))) {
    ier = EXT_COMPOSANTE;
    return;
  }
  const std::span<const double> S(f.TAB_S.data(), std::size_t(f.npts));
  const bool torsion = !cas.TAB_Y_TRANS.empty();
  // The torsion lines: with transverse positions on the own path; on the
  // engine's for every structure but a plane frame (the surface's slope).
  const bool lignes_mx = moteur ? pb.type_pb != QOR_TYPE_PB::PB_PLAN : torsion;
  if (moteur) {
    // The case's loading, a clean register, the case's threshold of the
    // loaded zones, the study's span and bounds.
    TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(pb.rang);
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 seuil;
    const bool repartie = cas.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_REPARTIE;
    seuil.OPT_SEUIL = repartie && cas.SEUIL > 0 ? cas.SEUIL : TRQ_STD_STANDARD::DEF_SEUIL;
    TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(seuil);
    if (SURCH_DORMEL_QORTAB_MOD::QORTAB.NB_REPTRANS > 0) {
      // The deck abscissae of the bars' ends, where the distributions apply.
      const auto& deb = f.TAB_DEB_PTS_BARRE;
      std::vector<double> x1(deb.size()), x2(deb.size());
      for (std::size_t k = 0; k < deb.size(); ++k) {
        const int fin = k + 1 < deb.size() ? deb[k + 1] : f.npts;  // the next bar's first point, or the last closing one
        x1[k] = S[std::size_t(std::max(deb[k], 1) - 1)];
        x2[k] = S[std::size_t(std::max(fin, 1) - 1)];
      }
      SURCH_DORMEL_QORTAB_MOD::QORTAB_INIT_X_BARRE_TABLIER(std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0), x1, x2);
    }
    int st = 0;
    // The deck's span: the lines' last point, just past the deck's end, left out.
    SURCH_DORMEL_QORTAB_MOD::QORTAB_INITRANS(pb.type_pb, S.first(S.empty() ? 0 : S.size() - 1), pb.y_min, pb.y_max,
                                             pb.pas_li / 5, st);
  }
  // The transverse rule and the coefficient per number of files.
  int mode = cas.SU_MODE_TRANS;
  std::vector<double> c_trans = cas.COEFFS_TRANS_RF;
  if (c_trans.empty()) {
    c_trans = {1.0};
    mode = 0;
  }
  const int nb_files = cas.SU_NB_FILES;
  std::vector<double> c_files(std::size_t(std::max(nb_files, 1)));
  for (std::size_t k = 0; k < c_files.size(); ++k) c_files[k] = c_trans[std::min(k, c_trans.size() - 1)];
  const double w = moteur ? cas.SU_POND_DORMEL : cas.SU_POND;
  bool succes = false;  // the engine computed the pivot's extremes
  const bool concomitants = pivot > 0;

  CV::Extremes ext;     // the pivot's trucks (convoys)
  AL::Enveloppe env;    // the pivot's zones (distributed loads)
  std::vector<double> fz, mx;
  double largeur = 7.0;
  if (!convoi && torsion) {
    largeur = 0;
    for (const double l : cas.TAB_LARG_VOIE) largeur += l;
  }
  // The engine's last call of this pass and its lines: a component whose
  // lines are bit for bit those of the component just before it would make
  // the same call on the same surface; it takes that call's values.
  struct AppelMoteur {
    bool valide = false;
    std::vector<double> fz, mx;
    double pas = 0, emax = 0, emin = 0;
    bool succes = false;
    std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2> places;  // where its extremes' loads stand
  } dernier;
  const auto memes = [](const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
  };
  // A concomitant's lines opposite to those just computed (a section's two
  // fibres of the same distance): every step from the lines to the value
  // is a sum of products with one line term, so the value is the opposite
  // (a 0 stays +0: the sums start from +0).
  const auto opposees = [](const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == -b[i])) return false;
    return true;
  };
  const auto oppose = [](double v) { return v == 0.0 ? 0.0 : -v; };
  // The engine's work tables: the run's, else the call's own.
  std::optional<TRQ_EFF::TRQ_T_CONTEXTE> propre;
  TRQ_EFF::TRQ_T_CONTEXTE* travail = pb.moteur_travail;
  if (moteur && travail == nullptr) travail = &propre.emplace();
  for (int passe = 1; passe <= (concomitants ? 2 : 1); ++passe) {
    dernier.valide = false;
    int P = 0;
    for (int R = 1; R <= int(etudes.size()); ++R) {
      const int C = etudes[std::size_t(R - 1)];
      if (C == 0) continue;
      ++P;
      if (concomitants && ((passe == 1) != (R == pivot))) continue;
      const int b = LOC_BLOC(pb, R, C);
      if (b != 0) {
        LOC_LIGNES_BLOC(pb, cas, f, b, ILOC, IGLO, exc, fz, mx, lignes_mx);
      } else if (std::size_t(R) <= combinaisons.size()) {
        LOC_LIGNES_COMBINEES(pb, cas, f, combinaisons[std::size_t(R - 1)], ILOC, IGLO, exc, fz, mx, lignes_mx);
      } else {
        ier = EXT_COMPOSANTE;
        continue;
      }
      double emax = 0, emin = 0;
      if (moteur) {
        const double pas = LOC_DONNER_PAS_LI_U(pb, R);
        if (dernier.valide && ier == EXT_OK && pas == dernier.pas && memes(fz, dernier.fz) && memes(mx, dernier.mx)) {
          emax = dernier.emax, emin = dernier.emin, succes = dernier.succes;
        } else if (passe == 2 && dernier.valide && ier == EXT_OK && pas == dernier.pas && opposees(fz, dernier.fz) &&
                   opposees(mx, dernier.mx)) {
          emax = oppose(dernier.emax), emin = oppose(dernier.emin);
        } else {
          dernier.valide = false;
          dernier.fz = fz, dernier.mx = mx, dernier.pas = pas;
          int st = 0;
          if (!LOC_EFFET_MOTEUR(pb, *travail, passe, pivot, S, fz, mx, pas, succes, emax, emin, st, dernier.places)) {
            ier = EXT_MOTEUR;
            continue;
          }
          dernier.valide = true;
          dernier.emax = emax, dernier.emin = emin, dernier.succes = succes;
        }
        // The placements of the last computation (the call just made, or the
        // one whose values this component took).
        if (placements && passe == 1 && succes)
          for (const int e : {0, 1})
            (*placements)[std::size_t(P - 1)][std::size_t(e)].moteur = dernier.places[std::size_t(e)];
      } else if (passe == 1) {
        int st = 0;
        if (convoi) {
          CV::SURCH_CALCUL_EFFETS_CONVOI(concomitants || placements, cas.TYPE_SURCH, cas.TAB_Y_TRANS, S, fz, mx,
                                         cas.PAS_CONV, nb_files, mode, c_files, *camion, ext, st);
          if (st != 0) {
            ier = EXT_CONVOI;
            continue;
          }
          emax = ext.effet_max, emin = ext.effet_min;
          if (placements)
            for (const int e : {0, 1}) {
              Placement& q = (*placements)[std::size_t(P - 1)][std::size_t(e)];
              q.propre = true;
              q.lignes = CV::SURCH_LIGNES_POSITIONS(S, fz, mx, torsion, e == 0 ? ext.pos_max : ext.pos_min, *camion);
            }
        } else {
          AL::SURCH_CALCUL_ENV_CHARGE_AL(largeur, cas.TAB_Y_TRANS, cas.TAB_LARG_VOIE, S, fz, mx, c_trans,
                                         cas.SU_CODE, nc->TAB_COUPLE_XD, cas.SEUIL, env, st);
          if (st != 0) {
            ier = EXT_ZONES;
            continue;
          }
          emax = env.effet_max, emin = env.effet_min;
          if (placements)
            for (const int e : {0, 1}) {
              Placement& q = (*placements)[std::size_t(P - 1)][std::size_t(e)];
              q.propre = true;
              q.lignes = e == 0 ? AL::SURCH_LIGNES_ZONES(S, fz, mx, torsion, env.zones_max, env.n_files_max)
                                : AL::SURCH_LIGNES_ZONES(S, fz, mx, torsion, env.zones_min, env.n_files_min);
            }
        }
      } else if (convoi) {
        emax = CV::SURCH_CALCUL_EFFORTS_CONCO_B(S, fz, mx, torsion, ext.pos_max, *camion);
        emin = CV::SURCH_CALCUL_EFFORTS_CONCO_B(S, fz, mx, torsion, ext.pos_min, *camion);
      } else {
        emax = AL::SURCH_CALCUL_EFFORTS_CONCO_AL(S, fz, mx, torsion, env.zones_max, env.n_files_max);
        emin = AL::SURCH_CALCUL_EFFORTS_CONCO_AL(S, fz, mx, torsion, env.zones_min, env.n_files_min);
      }
      resu_max[std::size_t(P - 1)] = w * emax;
      resu_min[std::size_t(P - 1)] = w * emin;
    }
    if (ier != EXT_OK) return;
  }
}

}  // namespace SURCH_1_CALCUL_EFFORT_EXTREM
