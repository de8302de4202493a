// SURCH_CALCUL_ENV_CHARGE_AL_MOD: the extremes of a distributed load whose
// density depends on the loaded length, on an influence line.
//
// The line is cut into zones of constant sign (a relative threshold leaves
// out the ordinates close to 0); the maximum loads a choice of positive
// zones, the minimum a choice of negative ones, with the density of the
// total loaded length: the subset of zones of largest effect, chosen by the
// traffic engine's choice of loaded zones (TRQ_BCR_BANDES::BCR_CHOISIR_ZONES,
// the one choice of both paths). With lanes, each lane
// axis has its own line (FZ + y MX), its effect is weighted by its width,
// and the lanes are taken in decreasing order of effect with the
// coefficient of the number of lanes loaded. The zones kept for each
// extreme serve the concomitant values.
//
// Densities (loaded length L in m, width W in m, tonnes per m2): 34 0.15; 35
// A(L) = 0.23 + 36/(L + 12); 36 0.35 + 320000/(L^3 + 60 L^2 + 225000); 37
// 0.4 - 0.0002 L; 38 A(L)/(20 + 0.0035 W L); 39 (0.4 - 0.0002 L)/(20 +
// 0.0035 W L); 40 0.2 + 15/(L + 50); 47 and 49 5; 48 3; 50 2 + 120/(L + 30)
// bounded to [2.5, 5]; any other code the couples interpolated linearly (the
// first density below the first length, the last beyond the last).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Surch/SURCH_ALG_MOD.hpp"

namespace SURCH_CALCUL_ENV_CHARGE_AL_MOD {

// The loading of one lane for one extreme.
struct ZONE_AL_STR {
  double EFFET = 0;       // the lane's effect (width included)
  double DENSITE = 0;     // density applied, width and coefficient included
  double Y_TRANS = 0;     // the lane axis
  std::vector<double> X_DEBUT, X_FIN;  // the loaded zones
};

struct Enveloppe {
  double effet_max = 0, effet_min = 0;
  int n_files_max = 0, n_files_min = 0;
  std::vector<ZONE_AL_STR> zones_max, zones_min;  // the lanes loaded first
};

// Most zones of one sign on a line; beyond, the envelope is refused.
inline constexpr int GLB_MAX_ZONES = 200;

// Statuses.
enum Statut : int { ENV_OK = 0, ENV_TROP_DE_ZONES = 1 };

// The density of a code at loaded length L and width W.
double LOC_DENSITE_SU_CODE(int code, std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples, double W, double L);

// The envelope. largeur: the loaded width for the braking laws; y_trans and
// larg_voies: the lanes (empty: the line alone, one record per side);
// coeffs: the coefficient for k loaded lanes (the last one beyond); code and
// couples: the density; seuil: the relative threshold. ier: a Statut.
void SURCH_CALCUL_ENV_CHARGE_AL(double largeur, std::span<const double> y_trans, std::span<const double> larg_voies,
                                std::span<const double> S, std::span<const double> LI_FZ,
                                std::span<const double> LI_MX, std::span<const double> coeffs, int code,
                                std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples, double seuil, Enveloppe& r,
                                int& ier);

// The effect on the lines of the first n lanes of `zones` (concomitant value).
double SURCH_CALCUL_EFFORTS_CONCO_AL(std::span<const double> S, std::span<const double> LI_FZ,
                                     std::span<const double> LI_MX, bool avec_torsion,
                                     std::span<const ZONE_AL_STR> zones, int n);

// The listing's lines of the lanes loaded for one extreme (the first n of
// `zones`, on the lines of the envelope): a lane a line (its rank in the
// order of loading, its axis when the case has lanes, the density applied
// and its effect: the lanes' effects add up to the extreme), then its
// loaded zones with their total length (the length of the density);
// "aucune voie chargee" for none. `facteur`, when given: the factor the
// lane carries besides its density (a plane frame's single lane stands for
// the lanes that fit, their widths and coefficients included), listed as
// its coefficient and in its effect.
std::vector<std::string> SURCH_LIGNES_ZONES(std::span<const double> S, std::span<const double> LI_FZ,
                                            std::span<const double> LI_MX, bool avec_torsion,
                                            std::span<const ZONE_AL_STR> zones, int n,
                                            std::optional<double> facteur = {});

}  // namespace SURCH_CALCUL_ENV_CHARGE_AL_MOD
