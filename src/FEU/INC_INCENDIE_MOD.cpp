// INC_INCENDIE_MOD: the temperature field of a fire section (see the header).
#include "FEU/INC_INCENDIE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <string>
#include <string_view>

#include "Base/TEXTE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_PAR_LOI_MOD.hpp"
#include "FEU/INC_FEU_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "FEU/FEU_MAILLAGE_CHALEUR.hpp"

namespace INC_INCENDIE_MOD {

namespace LOI = FEU_PAR_LOI_MOD;
namespace EXPO = FEU_EXPOSITION_MOD;

namespace {

constexpr int MESSAGE_FEU = 2139;
constexpr int MSG_TROP_DE_PAS = 2241;
constexpr int MSG_TOUT_ADIABATIQUE = 2351;
enum StatutMessage : int {
  MSG_MATERIAU = 1,
  MSG_EXPOSITION = 2,
  MSG_TAILLE_MAILLE = 3,
  MSG_BD = 4,
  MSG_MASSE_VOLUMIQUE = 5,
  MSG_MEMOIRE = 9,
  MSG_CFL = 10,
  MSG_FLUX = 11,
  MSG_MAILLAGE = 12,
  MSG_MAILLAGE_BD = 13,
  MSG_CONDUCTIVITE = 18,
};
// Statuses of the walk over the sections.
enum StatutFeu : int {
  INC_RECHERCHE = 5,
  INC_STOCKAGE_TEMPERATURES = 6,
  INC_ECHEC = 9,
  INC_DONNEE_ABSENTE = 10,
  INC_DIFFUSION = 20,
  INC_FEU_ABSENT = 25,
};

void LOC_MESSAGE_FEU(int statut, int parametre) { QORERR_MOD::QORERR_SIGNALER(MESSAGE_FEU, parametre, statut); }

// The mesh of section `numero` could not be made: message 2139 followed by
// the mesh operation's reason (the caller's fixed-length text, trimmed).
void LOC_MESSAGE_MAILLAGE(std::int32_t numero, std::span<const char> message) {
  std::string raison(message.data(), message.size());
  raison.erase(raison.find_last_not_of(' ') + 1);
  if (!raison.empty()) raison.insert(0, " : ");
  QORERR_MOD::QORERR_SIGNALER(MESSAGE_FEU, numero, MSG_MAILLAGE, raison);
}

// The callee's text on the console, one list-directed record.
void LOC_ECRIRE_TEXTE(std::string_view message) { TEXTE_MOD::ECRIRE_CONSOLE(" " + std::string(message)); }

// The time-temperature law of an exposure at t, held beyond its ends.
double LOC_LOI_TEMPS(const EXPO::FEU_EXPO_STR& e, double t) {
  const std::int32_t n = std::min<std::int32_t>(e.NB_TT, std::int32_t(e.TAB_TT.size()));
  if (n < 1) return 0.0;
  const auto& d = e.TAB_TT;
  if (t <= d[0].TEMPS_TT) return d[0].TEMPERATURE_TT;
  if (t > d[std::size_t(n - 1)].TEMPS_TT) return d[std::size_t(n - 1)].TEMPERATURE_TT;
  for (std::size_t i = 0; i + 1 < std::size_t(n); ++i)
    if (d[i].TEMPS_TT < t && t <= d[i + 1].TEMPS_TT)
      return d[i].TEMPERATURE_TT +
             (t - d[i].TEMPS_TT) * (d[i + 1].TEMPERATURE_TT - d[i].TEMPERATURE_TT) / (d[i + 1].TEMPS_TT - d[i].TEMPS_TT);
  return d[std::size_t(n - 1)].TEMPERATURE_TT;
}

// The gas temperature of a heated exposure by its type; `autre` for a type
// of none of the curves and laws.
double LOC_THETA_GAZ(const EXPO::FEU_EXPO_STR& e, double t, double autre) {
  switch (e.TYPE_EXPO) {
    case EXPO::EXPO_ISO834: return LOI::FEU_PAR_THETA_DE_T_CN(t);
    case EXPO::EXPO_HCM: return LOI::FEU_PAR_THETA_DE_T_HCM(t);
    case EXPO::EXPO_HC: return LOI::FEU_PAR_THETA_DE_T_HC(t);
    case EXPO::EXPO_LOI_GAZ:
    case EXPO::EXPO_LOI_PAROI: return LOC_LOI_TEMPS(e, t);
    default: return autre;
  }
}

// The temperature of an enthalpy, inline in the time loop.
inline double LOC_TEMPERATURE_EN_LIGNE(const LoiCapacite& loi, double H) {
  // Below 99 degrees first: the enthalpies of the nodes increase.
  if (H <= loi.H[1]) return loi.theta[0] + H / loi.c[0];
  if (H > loi.H[6]) return loi.theta[6] + (H - loi.H[6]) / loi.c[6];
  for (std::size_t k = 5; k >= 1; --k)
    if (H > loi.H[k]) {
      const double L = loi.theta[k + 1] - loi.theta[k], d = loi.c[k + 1] - loi.c[k], e = H - loi.H[k];
      const double ck = loi.c[k];
      if (std::abs(d) >= 0.001) return loi.theta[k] + L * (std::sqrt(ck * ck + 2 * e * d / L) - ck) / d;
      return loi.theta[k] + e / ck;
    }
  return loi.theta[0] + H / loi.c[0];
}

// The conductivities of every cell, the law chosen once for all the cells
// (the same values as LOC_LAMBDA cell by cell, in a loop the compiler can
// vectorise).
void LOC_LAMBDAS(std::span<const double> T, std::span<double> lambda, std::int32_t code, double utilisateur,
                 double alpha) {
  const std::size_t n = T.size();
  if (code == LAMBDA_PONDEREE) {
    for (std::size_t i = 0; i < n; ++i)
      lambda[i] = (1.0 - alpha) * LOI::FEU_PAR_LAMBDA_C1(T[i]) + alpha * LOI::FEU_PAR_LAMBDA_C2(T[i]);
  } else if (code == LAMBDA_ANNEXE) {
    for (std::size_t i = 0; i < n; ++i) lambda[i] = LOI::FEU_PAR_LAMBDA_C_DE_THETA(T[i]);
  } else {
    for (std::size_t i = 0; i < n; ++i) lambda[i] = LOC_LAMBDA(T[i], code, utilisateur, alpha);
  }
}

}  // namespace

double LOC_LAMBDA(double theta, std::int32_t code, double lambda_utilisateur, double alpha) {
  if (code < 1) return lambda_utilisateur;
  switch (code) {
    case LAMBDA_PONDEREE: return (1.0 - alpha) * LOI::FEU_PAR_LAMBDA_C1(theta) + alpha * LOI::FEU_PAR_LAMBDA_C2(theta);
    case LAMBDA_ANNEXE: return LOI::FEU_PAR_LAMBDA_C_DE_THETA(theta);
    case LAMBDA_ANNEXE_BHP:
      if (theta <= 165) return LOI::FEU_PAR_LAMBDA_C1(theta);
      if (theta <= 185) return LOI::FEU_PAR_LAMBDA_BHP(theta);
      return LOI::FEU_PAR_LAMBDA_C2(theta);
    default: return 0.0;
  }
}

LoiCapacite LOC_LOI_CAPACITE(double u, double cp, double rho, bool rho_invariant) {
  LoiCapacite loi;
  const double cpk = LOI::FEU_PAR_CPEAK(u);
  for (std::size_t k = 0; k < 7; ++k) {
    const double th = loi.theta[k];
    const double r = rho_invariant ? rho : LOI::FEU_PAR_RHO_C_DE_THETA(rho, th);
    double chaleur = cp;
    if (cp == 0) {
      chaleur = k == 2 ? cpk : k == 3 ? std::max(cpk, LOI::FEU_PAR_CP_DE_THETA(115)) : LOI::FEU_PAR_CP_DE_THETA(th);
    }
    loi.c[k] = r * chaleur;
  }
  loi.H[0] = 0;
  for (std::size_t k = 1; k < 7; ++k)
    loi.H[k] = loi.H[k - 1] + (loi.theta[k] - loi.theta[k - 1]) * (loi.c[k - 1] + loi.c[k]) / 2;
  return loi;
}

double LOC_ENTHALPIE(const LoiCapacite& loi, double theta) {
  if (theta > loi.theta[6]) return loi.H[6] + (theta - loi.theta[6]) * loi.c[6];
  for (std::size_t k = 1; k <= 5; ++k)
    if (loi.theta[k] < theta && theta <= loi.theta[k + 1]) {
      const double L = loi.theta[k + 1] - loi.theta[k], x = theta - loi.theta[k];
      return loi.H[k] + x * (2 * loi.c[k] + (loi.c[k + 1] - loi.c[k]) * x / L) / 2;
    }
  return (theta - loi.theta[0]) * loi.c[0];
}

double LOC_TEMPERATURE(const LoiCapacite& loi, double H) { return LOC_TEMPERATURE_EN_LIGNE(loi, H); }

void LOC_EQUIVALENCE_CHALEUR_TEMPERATURE(int mode, double u, double cp, double rho, bool rho_invariant, double& theta,
                                         double& H) {
  if (mode != 0 && mode != 1) return;
  const LoiCapacite loi = LOC_LOI_CAPACITE(u, cp, rho, rho_invariant);
  if (mode == 0)
    H = LOC_ENTHALPIE(loi, theta);
  else
    theta = LOC_TEMPERATURE(loi, H);
}

void LOC_TRANSFERT_PAR_CONVECTION_RAYONNEMENT(const EXPO::FEU_EXPO_STR& e, double theta_defaut, double t,
                                              double emissivite, double& theta_g, double& hc, double& es, double& R) {
  theta_g = theta_defaut, hc = 0, es = 0, R = 0;
  if (e.TYPE_EXPO == EXPO::EXPO_ADIABATIQUE) return;
  if (e.PROTECTION != 0) {
    theta_g = LOC_THETA_GAZ(e, t, e.TEMP_CONSTANTE);
    hc = -1;
    const double p = EXPO::FEU_EXPO_PROTECTION_VAL(e, 1);
    R = p > 0 ? p : 0.0;
    return;
  }
  const bool automatique = e.MODE_CONVECTION == EXPO::CONVECTION_EC1;
  hc = e.COEF_CONVECTION;
  switch (e.TYPE_EXPO) {
    case EXPO::EXPO_CONSTANTE:
      theta_g = e.TEMP_CONSTANTE;
      if (automatique) hc = theta_g < 50 ? 4.0 : 25.0;
      break;
    case EXPO::EXPO_ISO834:
    case EXPO::EXPO_HCM:
    case EXPO::EXPO_HC:
      theta_g = LOC_THETA_GAZ(e, t, theta_defaut);
      if (automatique)
        hc = LOI::FEU_PAR_ALPHA_C_EXP(e.TYPE_EXPO == EXPO::EXPO_ISO834 ? LOI::COURBE_CN
                                      : e.TYPE_EXPO == EXPO::EXPO_HCM  ? LOI::COURBE_HCM
                                                                       : LOI::COURBE_HC);
      break;
    case EXPO::EXPO_LOI_GAZ:
      theta_g = LOC_THETA_GAZ(e, t, theta_defaut);
      if (automatique) hc = 50.0;
      break;
    case EXPO::EXPO_LOI_PAROI:
      // The law's temperature imposed on the surface.
      theta_g = LOC_THETA_GAZ(e, t, theta_defaut);
      hc = -1;
      return;
    default: break;
  }
  es = LOI::FEU_PAR_SIGMA_BOLTZ() * emissivite;
}

double INC_NB_PAS_TEMPS(double D, double dtc) { return std::trunc(60.0 * D / std::min(dtc, 1.0)) + 2; }

void LOC_DISCRETISATION(double D, double dtc, double& dt, std::int32_t& Nt) {
  const double n = INC_NB_PAS_TEMPS(D, dtc);
  Nt = n < 2.0e9 ? std::int32_t(n) : std::int32_t(2.0e9);  // NaN too fails the test
  dt = 60.0 * D / Nt;
}

namespace {

// The work arrays of one section's transfer, one value per cell: enthalpy
// (J/m3), conductivity, volumetric capacity, enthalpy step; and four values
// per exposure (gas temperature, convection, emissivity x Stefan-Boltzmann,
// protection resistance).
struct TransfertSection {
  std::vector<double> QMAILLE, LAMBDA, CAPACITY, DH, EXPOSITIONS;
};

// The stable step dtc (s) of the explicit scheme from the arrays as they
// start. A material without a conductivity (a user's law of none, a law of
// none of the codes) is message MSG_CONDUCTIVITE naming it, status
// MSG_CONDUCTIVITE; a step the mesh does not give, status MSG_MEMOIRE after
// message MSG_CFL (the cause on the console first).
void LOC_PAS_STABLE(std::int32_t materiau, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                    const TransfertSection& w, double& dtc, std::span<char> message, int& ier) {
  if (!w.LAMBDA.empty() && !(w.LAMBDA[0] > 0)) {
    LOC_MESSAGE_FEU(MSG_CONDUCTIVITE, materiau);
    ier = MSG_CONDUCTIVITE;
    return;
  }
  int st = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETMAXTIMESTEPCFL(MAILLAGE, w.LAMBDA, w.CAPACITY, dtc, st, message);
  if (st != 0) {
    LOC_ECRIRE_TEXTE({message.data(), message.size()});
    LOC_MESSAGE_FEU(MSG_CFL, st);
    ier = MSG_MEMOIRE;
  }
}

// The user's conductivity as the time stepping takes it: one below the
// smallest normal double conducts nothing either way, and is taken at that
// value, so that the products of a facet's half cells never both underflow
// to a conductance of 0 / 0 (a conductivity not positive is left to say).
double LOC_CONDUCTIVITE_UTILISATEUR(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& m) {
  const double lambda = m.FEU_CONDUCTIVITE;
  return lambda > 0 ? std::max(lambda, std::numeric_limits<double>::min()) : lambda;
}

// The steps that D minutes take under the stable step dtc, bounded before
// they start: more than INC_NB_PAS_MAX, or more than INC_PAS_MAILLES_MAX on
// the n cells, is message MSG_TROP_DE_PAS of the section, status
// INC_TROP_DE_PAS.
void LOC_VERIFIER_NB_PAS(std::int32_t section, double D, double dtc, std::size_t n, int& ier) {
  const double pas = INC_NB_PAS_TEMPS(D, dtc);
  if (pas <= INC_NB_PAS_MAX && pas * double(n) <= INC_PAS_MAILLES_MAX) return;
  char t[240];
  std::snprintf(t, sizeof t,
                "%s pas de temps de %.3g s (duree %.6g min) sur %zu mailles : %s pas x mailles, au plus "
                "%.3g pas et %.3g pas x mailles",
                TEXTE_MOD::TEXTE_COMPTE(pas, INC_NB_PAS_MAX).c_str(), std::min(dtc, 1.0), D, n,
                TEXTE_MOD::TEXTE_COMPTE(pas * double(n), INC_PAS_MAILLES_MAX, 3).c_str(), INC_NB_PAS_MAX,
                INC_PAS_MAILLES_MAX);
  QORERR_MOD::QORERR_SIGNALER(MSG_TROP_DE_PAS, section, 0, t);
  ier = INC_TROP_DE_PAS;
}

// The time step (truncated to 0.01 s) and the step count into the error
// file, when it is open.
void LOC_ECRIRE_DISCRETISATION(double dt, std::int32_t Nt) {
  if (QORERR_MOD::QORERR_ETAT_FICH_ERREUR() != QORERR_MOD::FICH_ERREUR_OUVERT) return;
  std::string ligne = "diffusion explicite, pas de temps dt CFL : ";
  FMT_FORTRAN_MOD::FMT_AJOUTER_F(ligne, std::trunc(100 * dt) / 100, 10, 3);
  ligne += " nombre pas de temps Nt :";
  // five places, widened for a longer count rather than starred
  FMT_FORTRAN_MOD::FMT_AJOUTER_I(ligne, Nt, std::max<int>(5, static_cast<int>(std::to_string(Nt).size())));
  UNITES_MOD::ECRIRE_LIGNE(QORERR_MOD::FCB_IERR[2], ligne);
}

// Nt steps of dt seconds: at each, the conductivities at the temperatures
// the step starts from, the exposures at its end (fire time t in minutes),
// the enthalpies advanced by the diffusion step and turned back into
// temperatures, the highest kept. Status MSG_MEMOIRE after message MSG_FLUX
// of the step that failed (the step's text on the console first).
void LOC_AVANCER(const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& m,
                 std::span<const EXPO::FEU_EXPO_STR> EXPO_STRS, const LoiCapacite& loi, double dt, std::int32_t Nt,
                 TransfertSection& w, std::vector<double>& TMAILLE, std::vector<double>& TMAILLEX,
                 std::span<char> message, int& ier) {
  const std::array<double, 1> SOURCE{0.0};
  const double emissivite = m.FEU_EMISSIVITE;
  const double lambda_u = LOC_CONDUCTIVITE_UTILISATEUR(m);
  const std::size_t n = w.QMAILLE.size();
  double t = 0;
  int st = 0;
  for (std::int32_t k = 1; k <= Nt; ++k) {
    t += dt / 60.0;
    LOC_LAMBDAS(TMAILLE, w.LAMBDA, m.FEU_LOI_CONDUCTIVITE, lambda_u, m.FEU_PONDERATION_EC2);
    for (std::size_t j = 0; j < EXPO_STRS.size(); ++j)
      LOC_TRANSFERT_PAR_CONVECTION_RAYONNEMENT(EXPO_STRS[j], 0.0, t, emissivite, w.EXPOSITIONS[4 * j],
                                               w.EXPOSITIONS[4 * j + 1], w.EXPOSITIONS[4 * j + 2],
                                               w.EXPOSITIONS[4 * j + 3]);
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_DIFFUSION_STEPFORWARD(MAILLAGE, dt, w.LAMBDA, SOURCE,
                                                         FEU_MAILLAGE_MOD::FM_EXPOSITIONS, w.EXPOSITIONS, TMAILLE,
                                                         w.DH, st, message);
    if (st != 0) {
      LOC_ECRIRE_TEXTE({message.data(), message.size()});
      LOC_MESSAGE_FEU(MSG_FLUX, k);
      ier = MSG_MEMOIRE;
      return;
    }
    for (std::size_t i = 0; i < n; ++i) {
      w.QMAILLE[i] += w.DH[i];
      TMAILLE[i] = LOC_TEMPERATURE_EN_LIGNE(loi, w.QMAILLE[i]);
      TMAILLEX[i] = std::max(TMAILLEX[i], TMAILLE[i]);
    }
  }
}

}  // namespace

void LOC_REPARTITION_DE_LA_TEMPERATURE(std::int32_t materiau, std::int32_t section, double D,
                                       const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                                       const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& MATERIAU,
                                       std::span<const EXPO::FEU_EXPO_STR> EXPO_STRS, double T0,
                                       std::vector<double>& TMAILLE, std::vector<double>& TMAILLEX, int& ier) {
  ier = 0;
  std::int32_t nb = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETNBMAILLE(MAILLAGE, nb);
  const std::size_t n = std::size_t(std::max(nb, 0));
  TransfertSection w;
  try {
    w.QMAILLE.resize(n), w.LAMBDA.resize(n), w.CAPACITY.resize(n), w.DH.resize(n);
    w.EXPOSITIONS.resize(4 * EXPO_STRS.size());
    TMAILLE.assign(n, T0), TMAILLEX.assign(n, T0);
  } catch (const std::bad_alloc&) {
    LOC_MESSAGE_FEU(MSG_MEMOIRE, 0);
    ier = MSG_MEMOIRE;
    return;
  }
  const auto& m = MATERIAU;
  const double rho = m.FEU_MASSE_VOLUMIQUE;
  if (!(rho > 0)) {
    LOC_MESSAGE_FEU(MSG_MASSE_VOLUMIQUE, materiau);
    ier = MSG_MASSE_VOLUMIQUE;
    return;
  }
  const LoiCapacite loi =
      LOC_LOI_CAPACITE(m.FEU_TENEUR_EAU, m.FEU_CHALEUR_SPECIFIQUE, rho, m.FEU_MASSE_VOLUMIQUE_CSTE);
  std::fill(w.QMAILLE.begin(), w.QMAILLE.end(), LOC_ENTHALPIE(loi, T0));
  // The explicit step is stable for the smallest volumetric capacity the
  // law takes: the EN law never goes below rho x 900, a user's specific heat
  // may.
  const double c_min = *std::min_element(loi.c.begin(), loi.c.end());
  std::fill(w.CAPACITY.begin(), w.CAPACITY.end(), std::min(rho * 900.0, c_min));
  std::fill(w.LAMBDA.begin(), w.LAMBDA.end(),
            LOC_LAMBDA(20.0, m.FEU_LOI_CONDUCTIVITE, LOC_CONDUCTIVITE_UTILISATEUR(m), m.FEU_PONDERATION_EC2));
  std::array<char, 1024> message;
  message.fill(' ');
  double dtc = 0;
  LOC_PAS_STABLE(materiau, MAILLAGE, w, dtc, message, ier);
  if (ier != 0) return;
  LOC_VERIFIER_NB_PAS(section, D, dtc, n, ier);
  if (ier != 0) return;
  double dt = 0;
  std::int32_t Nt = 0;
  LOC_DISCRETISATION(D, dtc, dt, Nt);
  LOC_ECRIRE_DISCRETISATION(dt, Nt);
  LOC_AVANCER(MAILLAGE, m, EXPO_STRS, loi, dt, Nt, w, TMAILLE, TMAILLEX, message, ier);
}

namespace {

// The exposures of the section's faces, one record a face (a face numbered 0
// adiabatic): false, the message given and ier the status of the walk, when
// one is missing or the database fails.
bool LOC_LIRE_EXPOSITIONS(const SEC_SECTION_MOD::SEC_SECTION_STR& s, std::vector<EXPO::FEU_EXPO_STR>& expositions,
                          int& ier) {
  expositions.assign(s.NUM_EXPOSITION.size(), {});
  for (std::size_t k = 0; k < s.NUM_EXPOSITION.size(); ++k) {
    const std::int32_t numero = s.NUM_EXPOSITION[k];
    if (numero == 0) {
      std::int32_t type = EXPO::EXPO_ADIABATIQUE;
      EXPO::FEU_EXPO_FIXER_PARAM(expositions[k], {.type = &type});
      continue;
    }
    bool existe = false;
    int st = 0;
    EXPO::FEU_EXPO_LIRE_EN_BD(expositions[k], numero, existe, st);
    if (st != 0 || !existe) {
      LOC_MESSAGE_FEU(st != 0 ? MSG_BD : MSG_EXPOSITION, numero);
      ier = INC_DONNEE_ABSENTE;
      return false;
    }
  }
  return true;
}

// A section whose faces name exposures, every one adiabatic (EXPO3), is
// heated by none of them: the fire leaves it at its initial temperature,
// said at the run, where the exposures are known (a section that names
// none was said at its definition).
void LOC_SIGNALER_TOUT_ADIABATIQUE(const SEC_SECTION_MOD::SEC_SECTION_STR& s, std::int32_t numero,
                                   const std::vector<EXPO::FEU_EXPO_STR>& expositions) {
  const auto& n = s.NUM_EXPOSITION;
  if (std::all_of(n.begin(), n.end(), [](std::int32_t k) { return k == 0; })) return;
  if (std::all_of(expositions.begin(), expositions.end(),
                  [](const EXPO::FEU_EXPO_STR& e) { return e.TYPE_EXPO == EXPO::EXPO_ADIABATIQUE; }))
    QORERR_MOD::QORERR_SIGNALER(MSG_TOUT_ADIABATIQUE, numero);
}

// The section's mesh: read when it names one, else generated by its type.
// False when it cannot be (the mesh operation's text on the console, then
// the message), ier the status of the walk.
bool LOC_MAILLER(const SEC_SECTION_MOD::SEC_SECTION_STR& s, std::int32_t numero, FEU_MAILLAGE_MOD::Maillage& maillage,
                 int& ier) {
  std::array<char, 1024> message;
  message.fill(' ');
  int st = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(maillage, st, message);
  if (st != 0) {
    LOC_MESSAGE_MAILLAGE(numero, message);
    ier = INC_ECHEC;
    return false;
  }
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& m = *maillage;
  if (s.NUM_MAILLAGE != 0) {
    bool existe = false;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(m, s.NUM_MAILLAGE, existe, st, message);
    if (st == 0 && !existe) {
      LOC_MESSAGE_FEU(MSG_MAILLAGE, s.NUM_MAILLAGE);
      ier = INC_DONNEE_ABSENTE;
      return false;
    }
    if (st == 0) SEC_SECTION_MOD::SEC_ORIENTER_MAILLAGE(s, MDL_MODELE_MOD::MDL_TYPE_PB, m);
  } else if (s.TYPE_SECTION == SEC_SECTION_MOD::SEC_DALLE || s.TYPE_SECTION == SEC_SECTION_MOD::SEC_RECTANGLE ||
             s.TYPE_SECTION == SEC_SECTION_MOD::SEC_PERIMETRE) {
    SEC_SECTION_MOD::SEC_MAILLER(s, MDL_MODELE_MOD::MDL_TYPE_PB, m, st, message);
  }
  if (st != 0) {
    LOC_MESSAGE_MAILLAGE(numero, message);
    ier = INC_ECHEC;
    return false;
  }
  return true;
}

}  // namespace

std::int32_t INC_NUMERO_TEMPERATURES(std::int32_t feu, bool duree_donnee) { return duree_donnee ? -feu : feu; }

void LOC_CALCUL_TEMPERATURE(std::int32_t numero, const SEC_SECTION_MOD::SEC_SECTION_STR& SECTION, double D,
                            const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE, double T0,
                            std::vector<double>& TMAILLE, std::vector<double>& TMAILLEX, int& ier) {
  ier = 0;
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR materiau;
  bool existe = false;
  int st = 0;
  MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_EN_BD(materiau, SECTION.NUM_MATERIAU, existe, st);
  if (st != 0 || !existe) {
    LOC_MESSAGE_FEU(st != 0 ? MSG_BD : MSG_MATERIAU, SECTION.NUM_MATERIAU);
    ier = INC_DONNEE_ABSENTE;
    return;
  }
  std::vector<EXPO::FEU_EXPO_STR> expositions;
  if (!LOC_LIRE_EXPOSITIONS(SECTION, expositions, ier)) return;
  LOC_REPARTITION_DE_LA_TEMPERATURE(SECTION.NUM_MATERIAU, numero, D, MAILLAGE, materiau, expositions, T0, TMAILLE,
                                    TMAILLEX, ier);
}

void INC_CONSTRUIRE_MAILLAGE_FEU(std::int32_t feu, int& ier, std::optional<double> duree) {
  ier = 0;
  INC_FEU_MOD::INC_FEU_STR f;
  bool existe = false;
  int st = 0;
  INC_FEU_MOD::INC_LIRE_EN_BD(f, feu, existe, st);
  if (st != 0 || !existe) return void(ier = INC_FEU_ABSENT);
  double D = 0, T0 = 0;
  INC_FEU_MOD::INC_LIRE_PARAM(f, &D, &T0);
  if (duree) D = std::max(0.0, *duree);
  const std::int32_t cle_temperatures = INC_NUMERO_TEMPERATURES(feu, duree.has_value());
  for (std::int32_t i = 1;;) {
    std::int32_t s = 0;
    SEC_SECTION_MOD::SEC_RECHERCH_NUM_BD(i, 2, s, st);
    if (st == 1) return;
    if (st != 0) {
      LOC_MESSAGE_FEU(MSG_BD, 0);
      return void(ier = INC_RECHERCHE);
    }
    SEC_SECTION_MOD::SEC_SECTION_STR section;
    SEC_SECTION_MOD::SEC_LECTURE_EN_BD(section, s, existe, st);
    // The exposures are checked before any mesh is built.
    std::vector<EXPO::FEU_EXPO_STR> expositions;
    if (!LOC_LIRE_EXPOSITIONS(section, expositions, ier)) return;
    LOC_SIGNALER_TOUT_ADIABATIQUE(section, s, expositions);
    FEU_MAILLAGE_MOD::Maillage maillage;
    if (!LOC_MAILLER(section, s, maillage, ier)) return;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_ECRIRE_EN_BD(*maillage, s, st);
    if (st != 0) {
      LOC_MESSAGE_FEU(MSG_MAILLAGE_BD, s);
      return void(ier = INC_ECHEC);
    }
    section.NUM_MAILLAGE = s;
    SEC_SECTION_MOD::SEC_ECRIRE_EN_BD(section, s, st);
    std::int32_t n = 0;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETNBMAILLE(*maillage, n);
    if (n < 2) {
      LOC_MESSAGE_FEU(MSG_TAILLE_MAILLE, feu);
      return void(ier = INC_ECHEC);
    }
    std::vector<double> TMAILLE, TMAILLEX;
    LOC_CALCUL_TEMPERATURE(s, section, D, *maillage, T0, TMAILLE, TMAILLEX, st);
    if (st == INC_DONNEE_ABSENTE || st == INC_TROP_DE_PAS) return void(ier = st);
    if (st == MSG_MASSE_VOLUMIQUE || st == MSG_CONDUCTIVITE) return void(ier = INC_MATERIAU_INCOMPLET);
    if (st == MSG_MEMOIRE && TMAILLE.size() != std::size_t(n)) return void(ier = INC_ECHEC);
    if (st != 0) return void(ier = INC_DIFFUSION);
    SEC_SECTION_MOD::SEC_ECRIRE_EN_BD_TEMPERATURE(cle_temperatures, s, TMAILLE, TMAILLEX, st);
    if (st != 0) {
      LOC_MESSAGE_FEU(MSG_BD, 0);
      return void(ier = INC_STOCKAGE_TEMPERATURES);
    }
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_DELETE(maillage);
    i = s + 1;
  }
}

}  // namespace INC_INCENDIE_MOD
