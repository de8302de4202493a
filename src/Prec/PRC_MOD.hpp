// PRC_MOD: the prestressing device record and its storage under "+pre".
//
// A device is a numbered, named set of characteristics of a kind of tendon;
// each cable names its device by number, and every computation that needs the
// values reads the device by that number. The PRECONTRAINTE command is the
// only writer.
//
// Storage: sub-entity NUM_DISPO_PREC of "+pre": the name length and its
// characters; SECTION_CABLE, RENTREE_ANCRAGE, PERTE_INST_PRETENSION,
// SIGMA_TENSION, MODULE_EP, FPRG, RHO_1000, TEMPS_LIMITE_RELAX, CARA_RESERVE,
// FROT_ANGLE, FROT_LONGUEUR; OK_PRETENSION; LOI_SCELLEMENT; LG_SCELLEMENT_1,
// LG_SCELLEMENT_2, COEF_SCELLEMENT.
//
// Statuses: 0 done, 1 no number found (search), 2 the engine failed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace PRC_MOD {

// Sealing laws of a pre-tensioned tendon.
enum LoiScellement : std::int32_t { SCELL_PARABOLIQUE = 1, SCELL_LINEAIRE = 2, SCELL_BILINEAIRE = 3 };

struct PRC_DISPOSITIF {
  std::int32_t NUM_DISPO_PREC = 0;
  std::optional<std::vector<char>> NOM_PREC;
  double SECTION_CABLE = 0;
  double RENTREE_ANCRAGE = 0;        // anchorage draw-in
  double PERTE_INST_PRETENSION = 0;  // instantaneous loss of a pre-tensioned tendon
  double SIGMA_TENSION = 0;          // tensioning stress
  double MODULE_EP = 0;
  double FPRG = 0;
  double RHO_1000 = 0;               // percent
  double TEMPS_LIMITE_RELAX = -1.0;  // hours; -1 no limit
  double CARA_RESERVE = 0;           // stored, used by no computation
  double FROT_ANGLE = 0;
  double FROT_LONGUEUR = 0;
  bool OK_PRETENSION = false;
  std::int32_t LOI_SCELLEMENT = 0;
  double LG_SCELLEMENT_1 = 0;
  double LG_SCELLEMENT_2 = 0;
  double COEF_SCELLEMENT = 0;
};

// The sixteen characteristics in the order of PRC_ECRIRE_CARA and
// PRC_LIRE_CARA (the instantaneous loss comes eleventh); absent: nullptr.
struct CaraPrec {
  double* section = nullptr;
  double* rentree = nullptr;
  double* sigma_tension = nullptr;
  double* module_ep = nullptr;
  double* fprg = nullptr;
  double* rho_1000 = nullptr;
  double* temps_relax = nullptr;
  double* reserve = nullptr;
  double* frot_angle = nullptr;
  double* frot_longueur = nullptr;
  double* perte_inst = nullptr;
  bool* pretension = nullptr;
  std::int32_t* loi = nullptr;
  double* lg_scell_1 = nullptr;
  double* lg_scell_2 = nullptr;
  double* coef_scell = nullptr;
};

void PRC_VIDER(PRC_DISPOSITIF& d);
void PRC_FIXER_NUM_DISPO_PREC(PRC_DISPOSITIF& d, std::int32_t num);
std::int32_t PRC_NUM_DISPO_PREC(const PRC_DISPOSITIF& d);
void PRC_FIXER_NOM(PRC_DISPOSITIF& d, std::span<const char> nom);
void PRC_LIRE_NOM(const PRC_DISPOSITIF& d, std::int32_t& lg, std::span<char> nom = {});
// The first ten members of `c` are required; the last six may be absent.
void PRC_ECRIRE_CARA(PRC_DISPOSITIF& d, const CaraPrec& c);
void PRC_LIRE_CARA(const PRC_DISPOSITIF& d, const CaraPrec& c);
void PRC_ECRIRE_EN_BD(const PRC_DISPOSITIF& d, int& ier);
void PRC_LIRE_EN_BD(PRC_DISPOSITIF& d, std::int32_t num, bool& existe, int& ier);
void PRC_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier);
void PRC_COPIER_PREC_VIDE(const PRC_DISPOSITIF& source, PRC_DISPOSITIF& cible);
void PRC_COPIER_PREC_EXIST(const PRC_DISPOSITIF& source, PRC_DISPOSITIF& cible);

}  // namespace PRC_MOD
