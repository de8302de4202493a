// Material definition command: decodes one material with the grammar
// MATERIAU, builds its record and writes it under "+MATERIAU".
//
// The interpreter leaves the values in the reader's slots, named in the
// grammar source (MATERIAU_X_..., MATERIAU_ICLE_...); the handler keeps the six
// per-fibre tables from MATERIAU_X_TABLES on, n values each (n = 2 D - 2),
// table k from MATERIAU_X_TABLES + k n.
// A redefinition loads the stored values into the slots first, so that the
// command changes only what it states.
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Materiau/MAT_GRAMMAIRES_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace {

using namespace MAT_MATERIAU_MOD;
using namespace MAT_GRAMMAIRES_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

enum : int { MSG_MATERIAU = 1102 };
// Sub-codes of message 1102 (its status argument).
enum : int {
  MAT_SYNTAXE = 1, MAT_BD = 2, MAT_REDEFINITION = 3, MAT_FCK = 4, MAT_COEF = 5, MAT_FCP = 6,
  MAT_B3_CIMENT = 7, MAT_B3_AGREGATS = 8, MAT_B3_EAU_CIMENT = 9, MAT_B3_CURE = 10, MAT_B3_EAU = 11,
  MAT_B3_RESISTANCE = 12, MAT_PARAMETRE = 13, MAT_TROP_DE_VALEURS = 14, MAT_LISTES = 15, MAT_NUMERO = 16,
  MAT_LOI_EN_MPA = 18, MAT_UNITE_AUTRE = 19,
};
constexpr int LOI_UTILISATEUR = 21;  // TVD_ICLE(1..3): a user law until the record is built
constexpr int OUI = 283, NON = 1011;
constexpr int NB_X_GRAMMAIRE = MATERIAU_X_TABLES - 1;  // the interpreter fills no real slot beyond
constexpr int X_TABLES = MATERIAU_X_TABLES;            // first slot of the per-fibre tables
// The per-fibre table items, by rank in the record.
constexpr int ITEM_TABLE[MAT_NB_TABLES_FIBRE] = {249, 250, 251, 253, 200, 258};
constexpr int ITEM_HYGROMETRIE = 251;

// The command's work: the record being built and what it was on entry.
struct Travail {
  MAT_MATERIAU_STR r;
  std::int32_t numero = 0;
  bool existant = false;
  std::int32_t loi_young_stockee = 0, unite_stockee = 0;
  std::optional<std::string> titre;          // given in the heading
  double conductivite = 0, ponderation = 1;  // fire: kept unless a number is given
  std::vector<double> histoire;              // heat history (2 x m, column by column)
  bool abandon = false;                      // the command ended on an error: nothing is written
  std::vector<bool> fibre_donnee;            // per-fibre slots given in this command (table k, fibre i at k n + i)
  // The fire values before the items (stored, or a new material's
  // defaults): what a refused item leaves.
  struct {
    std::int32_t loi_conductivite = 0;
    double conductivite = 0, ponderation = 1, teneur_eau = 0, emissivite = 0.7, masse = 2300;
    double chaleur = std::numeric_limits<double>::quiet_NaN();  // NaN: none given, the EN law
  } feu_avant;
};
Travail W;

int MAT_NB_FIBRES_COMMANDE() { return std::max(2 * MDL_MODELE_MOD::MDL_NB_COORD - 2, 0); }
std::int32_t MAT_ENTIER(double x) { return DEC_MOD::DEC_ENTIER_LU(x); }

void MAT_MESSAGE(int sous_code) {
  QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAU, W.numero, sous_code);
}

// A modulus given as a number is taken as it is, in the data's units, which
// its unit word states: a word unlike the unit the model's other materials
// state is said, naming both (the number is not converted).
void MAT_VERIF_UNITE_NOMBRE(const ParamMateriau& p) {
  if (p.LOI_YOUNG < UNITE_MPA || p.LOI_YOUNG > UNITE_KNM2) return;
  std::int32_t autre = 0;
  const std::int32_t donnees = MAT_UNITE_DES_DONNEES(W.numero, autre);
  if (donnees == 0 || donnees == p.LOI_YOUNG) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAU, W.numero, MAT_UNITE_AUTRE,
                              "module " + TEXTE_MOD::TEXTE_REEL(p.MODULE_YOUNG) + " donne en " +
                                  MAT_NOM_UNITE(p.LOI_YOUNG) + ", unites des donnees en " + MAT_NOM_UNITE(donnees) +
                                  " (materiau " + std::to_string(autre) + ") : le nombre est pris tel quel");
}

// The slots at the start of a command.
void MAT_SLOTS_DEFAUT() {
  TVD_X.effacer();
  for (int i = MATERIAU_ICLE_LOI_YOUNG; i <= MATERIAU_ICLE_MASSE_VOLUMIQUE_CSTE; ++i) TVD_ICLE(i) = 0;
  TVD_X(MATERIAU_X_LAMBDA) = 0.1;
  for (int i : {MATERIAU_X_MULT1, MATERIAU_X_MULT2, MATERIAU_X_MULT3, MATERIAU_X_MULT4, MATERIAU_X_MULT5,
                MATERIAU_X_MULT6, MATERIAU_X_B3_FORME, MATERIAU_X_B3_CURE, MATERIAU_X_B3_TYPE_CIMENT})
    TVD_X(i) = 1;
  TVD_X(MATERIAU_X_CONDUCTIVITE) = std::numeric_limits<double>::quiet_NaN();  // no conductivity number given
  TVD_X(MATERIAU_X_CHALEUR) = std::numeric_limits<double>::quiet_NaN();       // no specific heat given: the EN law
  TVD_X(MATERIAU_X_EMISSIVITE) = 0.7;
  TVD_X(MATERIAU_X_MASSE_VOLUMIQUE) = 2300;
  TVD_ICLE(MATERIAU_ICLE_FEU_TRACTION) = NON;
  TVD_ICLE(MATERIAU_ICLE_MASSE_VOLUMIQUE_CSTE) = NON;
}

// The law multipliers, each in its range: the modulus's (MULT1) above 0;
// those of the endogenous and drying shrinkage and of the basic and drying
// creep (MULT2 to MULT5) 0 or more, 0 taking their term away; the creep's
// kinetics (MULT6), which scales the law's time, from 1E-3 to 1E3 (outside,
// a creep of a few years would take millennia or hours; at 0 some laws
// would creep at once and others never). A value outside is refused alone
// (message 1145 with the word, the value and the range) and the multiplier
// becomes 1, the law's own, on a redefinition too; the material is written
// with its other values.
struct DomaineMultiplicateur {
  const char* mot;
  double ParamMateriau::*champ;
  bool (*dans)(double);
  const char* regle;
};
constexpr DomaineMultiplicateur DOMAINES_MULTIPLICATEURS[] = {
    {"MULT1", &ParamMateriau::COEF_MODULE_YOUNG, [](double k) { return k > 0; }, "superieur a 0"},
    {"MULT2", &ParamMateriau::COEF_RETRAIT_ENDOGENE, [](double k) { return k >= 0; }, "0 ou plus"},
    {"MULT3", &ParamMateriau::COEF_RETRAIT_DESSICATION, [](double k) { return k >= 0; }, "0 ou plus"},
    {"MULT4", &ParamMateriau::COEF_FLUAGE_PROPRE, [](double k) { return k >= 0; }, "0 ou plus"},
    {"MULT5", &ParamMateriau::COEF_FLUAGE_DESSICATION, [](double k) { return k >= 0; }, "0 ou plus"},
    {"MULT6", &ParamMateriau::COEF_FLUAGE_CINETIQUE,
     [](double k) { return k >= 1e-3 && k <= 1e3; }, "de 0.001 a 1000"},
};
bool MAT_MULTIPLICATEUR_DANS(const DomaineMultiplicateur& d, double k) { return std::isfinite(k) && d.dans(k); }

// The fire values as they stand before the items of the command.
void MAT_NOTER_FEU_AVANT() {
  auto& a = W.feu_avant;
  a.loi_conductivite = TVD_ICLE(MATERIAU_ICLE_LOI_CONDUCTIVITE);
  a.conductivite = W.conductivite;
  a.ponderation = W.ponderation;
  a.teneur_eau = TVD_X(MATERIAU_X_TENEUR_EAU);
  a.emissivite = TVD_X(MATERIAU_X_EMISSIVITE);
  a.masse = TVD_X(MATERIAU_X_MASSE_VOLUMIQUE);
  a.chaleur = TVD_X(MATERIAU_X_CHALEUR);
}

// The thermal values of a fire concrete outside their ranges: message 1145
// names each, and each keeps its value from before the command; the
// material and its other values are stored.
void MAT_VALEURS_FEU_RETENUES(ParamMateriau& p) {
  const std::string objet = "materiau " + std::to_string(W.numero);
  const auto& a = W.feu_avant;
  const auto dans = [&](const char* mot, double x, double bas, double haut, const char* regle) {
    if (std::isfinite(x) && x >= bas && x <= haut) return true;
    DEC_MOD::DEC_REFUSER_VALEUR(objet, mot, x, regle);
    return false;
  };
  // The number after CONDUCTIVITE: a conductivity of the user's law, any
  // positive one (a foam's 0.005 W/(m K), a metal's 2000), or the weight
  // between the EC2 limits, 0 to 1 (to rounding). Refused, the item leaves
  // the law, the conductivity and the weight as they were.
  const double nombre = TVD_X(MATERIAU_X_CONDUCTIVITE);
  const bool pris = std::isnan(nombre) ||
                    (p.FEU_LOI_CONDUCTIVITE == 0 ? dans("CONDUCTIVITE", nombre, DBL_TRUE_MIN, DBL_MAX, "plus de 0 W/(m K)")
                                                 : dans("CONDUCTIVITE EC2", nombre, -1e-07, 1.0000001, "de 0 a 1"));
  if (!pris) {
    p.FEU_LOI_CONDUCTIVITE = a.loi_conductivite;
    p.FEU_CONDUCTIVITE = a.conductivite;
    p.FEU_PONDERATION_EC2 = a.ponderation;
  }
  // A water content is a fraction of the weight; one kept from before the
  // command is not said again.
  if (p.FEU_TENEUR_EAU != a.teneur_eau && !dans("TENEUREAU", p.FEU_TENEUR_EAU, -1e-07, 1.0000001, "de 0 a 1"))
    p.FEU_TENEUR_EAU = a.teneur_eau;
  if (!dans("EMISSIVITE", p.FEU_EMISSIVITE, 0, 1, "de 0 a 1")) p.FEU_EMISSIVITE = a.emissivite;
  if (!dans("MASSEVOL", p.FEU_MASSE_VOLUMIQUE, 0, 100000, "de 0 a 100000 kg/m3")) p.FEU_MASSE_VOLUMIQUE = a.masse;
  // 0 is the law of EN 1992-1-2, as when no CHALEUR is given.
  if (!std::isnan(TVD_X(MATERIAU_X_CHALEUR)) &&
      !dans("CHALEUR", p.FEU_CHALEUR_SPECIFIQUE, 0, 100000, "de 0 (loi de l'EN 1992-1-2) a 100000 J/(kg K)"))
    p.FEU_CHALEUR_SPECIFIQUE = std::isnan(a.chaleur) ? 0.0 : a.chaleur;
}

// A law code into its slots: a user law -N as 21 and N.
void MAT_CHARGER_LOI(int icle, int x_numero, std::int32_t loi) {
  TVD_ICLE(icle) = loi < 0 ? LOI_UTILISATEUR : loi;
  if (loi < 0) TVD_X(x_numero) = -double(loi);
}

// The stored material into the slots (a redefinition).
void MAT_CHARGER_SLOTS(const MAT_MATERIAU_STR& r) {
  const ParamMateriau p = MAT_MATERIAU_PARAM(r);
  MAT_CHARGER_LOI(MATERIAU_ICLE_LOI_YOUNG, MATERIAU_X_NUMERO_LOI_YOUNG, p.LOI_YOUNG);
  MAT_CHARGER_LOI(MATERIAU_ICLE_LOI_RETRAIT, MATERIAU_X_NUMERO_LOI_RETRAIT, p.LOI_RETRAIT);
  MAT_CHARGER_LOI(MATERIAU_ICLE_LOI_FLUAGE, MATERIAU_X_NUMERO_LOI_FLUAGE, p.LOI_FLUAGE);
  TVD_X(MATERIAU_X_MODULE_YOUNG) = p.MODULE_YOUNG;
  if (p.LOI_RETRAIT < 0 && r.TAB_PARAM_RETRAIT && !r.TAB_PARAM_RETRAIT->empty())
    TVD_X(MATERIAU_X_RETRAIT) = r.TAB_PARAM_RETRAIT->front();
  if (p.LOI_FLUAGE < 0)
    TVD_X(MATERIAU_X_FLUAGE) = p.TEMPS_EQUIVALENT;
  else
    TVD_ICLE(MATERIAU_ICLE_TEMPS_EQUIVALENT) = MAT_ENTIER(p.TEMPS_EQUIVALENT);
  TVD_X(MATERIAU_X_POIDS_VOLUMIQUE) = p.POIDS_VOLUMIQUE;
  TVD_X(MATERIAU_X_POISSON) = p.POISSON;
  TVD_X(MATERIAU_X_DILATATION) = p.DILATATION;
  TVD_X(MATERIAU_X_FC28) = p.FC28;
  TVD_X(MATERIAU_X_POIDS_SEC) = p.POIDS_VOLUMIQUE_SEC;
  TVD_X(MATERIAU_X_FCP) = p.FCP;
  TVD_X(MATERIAU_X_LAMBDA) = p.LAMBDA_THERMIQUE;
  TVD_X(MATERIAU_X_MULT1) = p.COEF_MODULE_YOUNG;
  TVD_X(MATERIAU_X_MULT2) = p.COEF_RETRAIT_ENDOGENE;
  TVD_X(MATERIAU_X_MULT3) = p.COEF_RETRAIT_DESSICATION;
  TVD_X(MATERIAU_X_MULT4) = p.COEF_FLUAGE_PROPRE;
  TVD_X(MATERIAU_X_MULT5) = p.COEF_FLUAGE_DESSICATION;
  TVD_X(MATERIAU_X_MULT6) = p.COEF_FLUAGE_CINETIQUE;
  TVD_X(MATERIAU_X_ACCELERATION) = p.ACCELERATION;
  TVD_X(MATERIAU_X_AMORTISSEMENT) = p.NUM_AMORTISSEMENT;
  TVD_X(MATERIAU_X_B3_FORME) = p.B3_COEF_FORME;
  TVD_X(MATERIAU_X_B3_CURE) = p.B3_PARAM_CURE;
  TVD_X(MATERIAU_X_B3_TCURE) = p.B3_TEMPS_CURE;
  TVD_X(MATERIAU_X_B3_EAU) = p.B3_EAU;
  TVD_X(MATERIAU_X_B3_CIMENT) = p.B3_CIMENT;
  TVD_X(MATERIAU_X_B3_AGREGATS) = p.B3_AGREGATS;
  if (MAT_FAMILLE_LOI(p.LOI_YOUNG) == LOI_ACI_B3) TVD_X(MATERIAU_X_B3_TYPE_CIMENT) = p.CIMENT;
  TVD_ICLE(MATERIAU_ICLE_CIMENT) = p.CIMENT;
  TVD_X(MATERIAU_X_TENEUR_EAU) = p.FEU_TENEUR_EAU;
  TVD_X(MATERIAU_X_EMISSIVITE) = p.FEU_EMISSIVITE;
  TVD_X(MATERIAU_X_MASSE_VOLUMIQUE) = p.FEU_MASSE_VOLUMIQUE;
  // A stored 0 is the EN law: as if no specific heat were given.
  TVD_X(MATERIAU_X_CHALEUR) =
      p.FEU_CHALEUR_SPECIFIQUE == 0 ? std::numeric_limits<double>::quiet_NaN() : p.FEU_CHALEUR_SPECIFIQUE;
  TVD_ICLE(MATERIAU_ICLE_SIGNE_FLUAGE) = p.SIGNE_FLUAGE;
  TVD_ICLE(MATERIAU_ICLE_FLUAGE_LINEAIRE) = p.FLUAGE_NON_LINEAIRE ? NON : OUI;
  TVD_ICLE(MATERIAU_ICLE_FEU) = p.FEU_DEFINI ? 1 : 0;
  TVD_ICLE(MATERIAU_ICLE_LOI_CONDUCTIVITE) = p.FEU_LOI_CONDUCTIVITE;
  TVD_ICLE(MATERIAU_ICLE_GRANULAT) = p.FEU_GRANULAT;
  TVD_ICLE(MATERIAU_ICLE_FEU_TRACTION) = p.FEU_TRACTION ? OUI : NON;
  TVD_ICLE(MATERIAU_ICLE_MASSE_VOLUMIQUE_CSTE) = p.FEU_MASSE_VOLUMIQUE_CSTE ? OUI : NON;
  W.conductivite = p.FEU_CONDUCTIVITE;
  W.ponderation = p.FEU_PONDERATION_EC2;
  // A stored table of another size (the problem type changed) gives its
  // first values; the rest stay 0.
  const int n = MAT_NB_FIBRES_COMMANDE();
  for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k)
    if (const auto& t = MAT_TABLE_FIBRE(r, k))
      for (int i = 0; i < std::min<int>(n, int(t->size())); ++i) TVD_X(X_TABLES + k * n + i) = (*t)[std::size_t(i)];
}

// The heading: the material number and its stored definition. False when the
// command must end (nothing written).
bool MAT_ENTETE(CAR_MOD::TabCar& CAR) {
  const double x = TVD_X(MATERIAU_X_NUMERO);
  TVD_X(MATERIAU_X_NUMERO) = 0;
  W.numero = MAT_ENTIER(x);
  if (W.numero < 1) {
    MAT_MESSAGE(MAT_NUMERO);
    return false;
  }
  if (!BD_NUM_MOD::BD_NUMERO_STOCKABLE("materiau", W.numero)) return false;
  if (DEC_MOD::DEC_LG_CHAINE > 0) W.titre = std::string(CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE));
  int st = 0;
  MAT_MATERIAU_LIRE_EN_BD(W.r, W.numero, W.existant, st);
  if (st != MAT_OK) {
    MAT_MESSAGE(MAT_BD);
    return false;
  }
  if (W.existant) {
    MAT_MESSAGE(MAT_REDEFINITION);
    W.loi_young_stockee = W.r.LOI_YOUNG;
    W.unite_stockee = W.r.UNITE;
    MAT_CHARGER_SLOTS(W.r);
  }
  MAT_NOTER_FEU_AVANT();
  return true;
}

// The ranges of the per-fibre values the laws read: a relative humidity
// outside 0 to 100 % (beyond 100 % the shrinkage laws turn to swelling), a
// notional size 2Ac/u below 1 mm or beyond 100 m (the laws divide by a power
// of it: 0 or a denormal puts the whole creep at once), a final shrinkage
// strain beyond 1 % (ten times a concrete's) mean nothing.
struct DomaineFibre {
  int item;
  const char* mot;
  double bas, haut;
  const char* regle;
};
constexpr DomaineFibre DOMAINES_FIBRE[] = {
    {ITEM_HYGROMETRIE, "HYGROMETRIE", 0, 100, "de 0 a 100 %"},
    {200, "H0", 1, 1.0e5, "de 1 a 100000 mm"},
    {249, "RETFINAL", -0.01, 0.01, "de -0.01 a 0.01"},
};

// A per-fibre row of `nb` numbers from TVD_X(12): the last repeated up to n,
// a surplus dropped with a message. A value out of its range (above) is
// refused alone: its fibres keep what they held (the stored value, or one
// given earlier in the command), and have none (NaN) in a new material, so
// that a run whose law needs it stops naming the word; the rest of the row
// and the material are kept.
void MAT_RANGEE_FIBRE(std::int32_t nb) {
  const int n = MAT_NB_FIBRES_COMMANDE();
  const int item = TVD_ICLE(MATERIAU_ICLE_TABLE_FIBRE);
  const int k = int(std::find(std::begin(ITEM_TABLE), std::end(ITEM_TABLE), item) - std::begin(ITEM_TABLE));
  if (k >= MAT_NB_TABLES_FIBRE || nb < 1) return;
  const DomaineFibre* domaine = nullptr;
  for (const DomaineFibre& d : DOMAINES_FIBRE)
    if (d.item == item) domaine = &d;
  const auto refuse = [&](double v) { return domaine && !(v >= domaine->bas && v <= domaine->haut); };
  for (int i = 0; i < nb; ++i)
    if (const double v = TVD_X(MATERIAU_X_VALEURS_FIBRE + i); refuse(v))
      DEC_MOD::DEC_REFUSER_VALEUR("materiau " + std::to_string(W.numero), domaine->mot, v, domaine->regle);
  if (nb > n) {
    MAT_MESSAGE(MAT_TROP_DE_VALEURS);
    nb = n;
  }
  if (W.fibre_donnee.size() < std::size_t(MAT_NB_TABLES_FIBRE * n)) W.fibre_donnee.resize(std::size_t(MAT_NB_TABLES_FIBRE * n));
  for (int i = 0; i < n; ++i) {
    const double v = TVD_X(MATERIAU_X_VALEURS_FIBRE + std::min(i, nb - 1));
    const std::size_t j = std::size_t(k * n + i);
    if (!refuse(v)) {
      TVD_X(X_TABLES + int(j)) = v;
      W.fibre_donnee[j] = true;
    } else if (!W.existant && !W.fibre_donnee[j]) {
      TVD_X(X_TABLES + int(j)) = std::numeric_limits<double>::quiet_NaN();
    }
  }
}

// A heat-treatment list: temperatures (row 2, limited to 0..80) or times
// (row 1, raised to 0; the relaxation of tendons goes to equivalent time).
// Lists of two lengths end the command.
void MAT_LISTE_ETUVAGE(int cas, VUES::VueV VA) {
  const std::vector<double> v = MDL_MODELE_MOD::MDL_LISTE_LUE(VA);
  if (cas == MATERIAU_CAS_TEMPS) MAT_VOISINS_MOD::VOISINS().PREC_FIXER_RELAX_TPS_EQ();
  if (v.empty()) {
    MAT_MESSAGE(MAT_SYNTAXE);
    return;
  }
  if (!W.histoire.empty() && W.histoire.size() != 2 * v.size()) {
    MAT_MESSAGE(MAT_LISTES);
    W.abandon = true;
    return;
  }
  if (W.histoire.empty()) W.histoire.assign(2 * v.size(), 0.0);
  for (std::size_t j = 0; j < v.size(); ++j) {
    if (cas == MATERIAU_CAS_TEMPERATURES)
      W.histoire[2 * j + 1] = std::clamp(v[j], 0.0, 80.0);
    else
      W.histoire[2 * j] = std::max(v[j], 0.0);
  }
}

bool MAT_LOI_PAR_FAMILLE(std::int32_t loi) { return MAT_FAMILLE_LOI(loi) != LOI_AUCUNE; }

// The ACI B3 checks (Bazant-Baweja model B3 validity ranges). False when the
// command ends.
bool MAT_VERIFIER_B3(const ParamMateriau& p) {
  // 56 and 612 kg/m3 as the single-precision limits hold them.
  const bool eau = p.B3_EAU <= 55.999999046325684 || p.B3_EAU >= 612.0000171661377;
  const bool cure = p.B3_COEF_FORME <= 0 || p.B3_PARAM_CURE <= 0 || p.B3_TEMPS_CURE < 1;
  auto echec = [](int sous_code) {
    MAT_MESSAGE(sous_code);
    return false;
  };
  if (MAT_FAMILLE_LOI(p.LOI_YOUNG) == LOI_ACI_B3) {
    const double fcm = p.FC28 + 8.3;
    if (fcm >= 70 || fcm <= 17) MAT_MESSAGE(MAT_B3_RESISTANCE);
    if (eau) return echec(MAT_B3_EAU);
    if (cure) return echec(MAT_B3_CURE);
  }
  if (p.LOI_RETRAIT == LOI_ACI_B3) {
    if (eau) return echec(MAT_B3_EAU);
    if (cure) return echec(MAT_B3_CURE);
  }
  if (p.LOI_FLUAGE == LOI_ACI_B3) {
    const double c = p.B3_CIMENT;
    if (!(c > 160 && c < 720)) return echec(MAT_B3_CIMENT);
    if (!(p.B3_AGREGATS / c > 2.5 && p.B3_AGREGATS / c < 13.5)) return echec(MAT_B3_AGREGATS);
    if (!(p.B3_EAU / c > 0.35 && p.B3_EAU / c < 0.85)) return echec(MAT_B3_EAU_CIMENT);
    if (cure) return echec(MAT_B3_CURE);
  }
  return true;
}

void MAT_MULTIPLICATEURS_RETENUS(ParamMateriau& p) {
  const std::string objet = "materiau " + std::to_string(W.numero);
  for (const DomaineMultiplicateur& d : DOMAINES_MULTIPLICATEURS) {
    double& v = p.*d.champ;
    if (MAT_MULTIPLICATEUR_DANS(d, v)) continue;
    DEC_MOD::DEC_REFUSER_VALEUR(objet, d.mot, v, d.regle);
    v = 1.0;
  }
}

// The scalars from the slots. False when the command ends.
bool MAT_CONSTRUIRE_PARAM(ParamMateriau& p) {
  auto loi = [](int icle, int x_numero) {
    return TVD_ICLE(icle) == LOI_UTILISATEUR ? -MAT_ENTIER(TVD_X(x_numero)) : TVD_ICLE(icle);
  };
  p = MAT_MATERIAU_PARAM(W.r);
  p.LOI_YOUNG = loi(MATERIAU_ICLE_LOI_YOUNG, MATERIAU_X_NUMERO_LOI_YOUNG);
  p.LOI_RETRAIT = loi(MATERIAU_ICLE_LOI_RETRAIT, MATERIAU_X_NUMERO_LOI_RETRAIT);
  p.LOI_FLUAGE = loi(MATERIAU_ICLE_LOI_FLUAGE, MATERIAU_X_NUMERO_LOI_FLUAGE);
  p.TEMPS_EQUIVALENT = p.LOI_FLUAGE < 0 ? TVD_X(MATERIAU_X_FLUAGE) : TVD_ICLE(MATERIAU_ICLE_TEMPS_EQUIVALENT);
  p.UNITE = MAT_UNITE_LOI(p.LOI_YOUNG);
  if (p.UNITE == 0) p.UNITE = W.existant && W.loi_young_stockee != 0 ? W.unite_stockee : UNITE_NON_DITE;
  p.POIDS_VOLUMIQUE = TVD_X(MATERIAU_X_POIDS_VOLUMIQUE);
  p.POISSON = TVD_X(MATERIAU_X_POISSON);
  p.DILATATION = TVD_X(MATERIAU_X_DILATATION);
  p.MODULE_YOUNG = TVD_X(MATERIAU_X_MODULE_YOUNG);
  p.FC28 = std::max(TVD_X(MATERIAU_X_FC28), 0.0);
  p.POIDS_VOLUMIQUE_SEC = TVD_X(MATERIAU_X_POIDS_SEC);
  p.FCP = TVD_X(MATERIAU_X_FCP);
  p.LAMBDA_THERMIQUE = TVD_X(MATERIAU_X_LAMBDA);
  p.CIMENT = MAT_FAMILLE_LOI(p.LOI_YOUNG) == LOI_ACI_B3 ? MAT_ENTIER(TVD_X(MATERIAU_X_B3_TYPE_CIMENT))
                                                        : TVD_ICLE(MATERIAU_ICLE_CIMENT);
  p.COEF_MODULE_YOUNG = TVD_X(MATERIAU_X_MULT1);
  p.COEF_RETRAIT_ENDOGENE = TVD_X(MATERIAU_X_MULT2);
  p.COEF_RETRAIT_DESSICATION = TVD_X(MATERIAU_X_MULT3);
  p.COEF_FLUAGE_PROPRE = TVD_X(MATERIAU_X_MULT4);
  p.COEF_FLUAGE_DESSICATION = TVD_X(MATERIAU_X_MULT5);
  p.COEF_FLUAGE_CINETIQUE = TVD_X(MATERIAU_X_MULT6);
  p.B3_COEF_FORME = TVD_X(MATERIAU_X_B3_FORME);
  p.B3_PARAM_CURE = TVD_X(MATERIAU_X_B3_CURE);
  p.B3_TEMPS_CURE = TVD_X(MATERIAU_X_B3_TCURE);
  p.B3_EAU = TVD_X(MATERIAU_X_B3_EAU);
  p.B3_CIMENT = TVD_X(MATERIAU_X_B3_CIMENT);
  p.B3_AGREGATS = TVD_X(MATERIAU_X_B3_AGREGATS);
  p.SIGNE_FLUAGE = TVD_ICLE(MATERIAU_ICLE_SIGNE_FLUAGE);
  p.FEU_TENEUR_EAU = TVD_X(MATERIAU_X_TENEUR_EAU);
  p.FEU_EMISSIVITE = TVD_X(MATERIAU_X_EMISSIVITE);
  p.FEU_MASSE_VOLUMIQUE = TVD_X(MATERIAU_X_MASSE_VOLUMIQUE);
  p.FEU_CHALEUR_SPECIFIQUE = std::isnan(TVD_X(MATERIAU_X_CHALEUR)) ? 0.0 : TVD_X(MATERIAU_X_CHALEUR);
  p.FEU_LOI_CONDUCTIVITE = TVD_ICLE(MATERIAU_ICLE_LOI_CONDUCTIVITE);
  p.FEU_GRANULAT = TVD_ICLE(MATERIAU_ICLE_GRANULAT);
  // Only a number given in the command changes the conductivity or the weight.
  p.FEU_CONDUCTIVITE = W.conductivite;
  p.FEU_PONDERATION_EC2 = W.ponderation;
  if (!std::isnan(TVD_X(MATERIAU_X_CONDUCTIVITE)))
    (p.FEU_LOI_CONDUCTIVITE == 0 ? p.FEU_CONDUCTIVITE : p.FEU_PONDERATION_EC2) = TVD_X(MATERIAU_X_CONDUCTIVITE);
  p.FLUAGE_NON_LINEAIRE = TVD_ICLE(MATERIAU_ICLE_FLUAGE_LINEAIRE) == NON;
  p.FEU_TRACTION = TVD_ICLE(MATERIAU_ICLE_FEU_TRACTION) == OUI;
  p.FEU_MASSE_VOLUMIQUE_CSTE = TVD_ICLE(MATERIAU_ICLE_MASSE_VOLUMIQUE_CSTE) == OUI;
  p.FEU_DEFINI = TVD_ICLE(MATERIAU_ICLE_FEU) == 1;

  if (p.FCP > p.FC28) {
    MAT_MESSAGE(MAT_FCP);
    p.FCP = p.FC28;
  }
  if (p.FEU_DEFINI) MAT_VALEURS_FEU_RETENUES(p);
  // The acceleration of gravity goes with the laws of a concrete.
  if (TVD_X(MATERIAU_X_ACCELERATION) != 0)
    p.ACCELERATION = TVD_X(MATERIAU_X_ACCELERATION);
  else if (MAT_LOI_PAR_FAMILLE(p.LOI_YOUNG))
    p.ACCELERATION = 9.81;
  if (!MAT_VERIFIER_B3(p)) return false;
  p.NUM_AMORTISSEMENT = MAT_ENTIER(TVD_X(MATERIAU_X_AMORTISSEMENT));
  if (p.FC28 > 100) MAT_MESSAGE(MAT_FCK);  // strengths are in MPa
  MAT_MULTIPLICATEURS_RETENUS(p);
  return true;
}

// The end of the command: the record built and written, unless the command
// ended on an error.
void MAT_ENREGISTRER() {
  ParamMateriau p;
  if (W.abandon || !MAT_CONSTRUIRE_PARAM(p)) return;
  auto& r = W.r;
  if (W.titre) MAT_MATERIAU_FIXER_TITRE(r, *W.titre);
  const int n = MAT_NB_FIBRES_COMMANDE();
  if (p.LOI_RETRAIT < 0 && n >= 1) TVD_X(X_TABLES) = TVD_X(MATERIAU_X_RETRAIT);
  for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k) {
    auto t = std::vector<double>(std::size_t(n));
    for (int i = 0; i < n; ++i) t[std::size_t(i)] = TVD_X(X_TABLES + k * n + i);
    MAT_TABLE_FIBRE(r, k) = std::move(t);
  }
  if (!W.histoire.empty()) MAT_MATERIAU_FIXER_TAB_TPI_THETAI(r, W.histoire);
  // The heat treatment from the history: the equivalent plateau (at most the
  // 28 days of the laws) and the temperature rise.
  p.TPA = std::min(28.0, MAT_VOISINS_MOD::MAT_TPA(r));
  p.DELTA_THETA = MAT_VOISINS_MOD::MAT_D_THETAMAX(r);
  p.TRAITEMENT_THERMIQUE = p.TPA > 0.001 && p.DELTA_THETA > 0.001 && p.FCP > 0.0001;
  MAT_MATERIAU_FIXER_PARAM_TOUS(r, p);
  int st = 0;
  MAT_MATERIAU_ECRIRE_EN_BD(r, W.numero, st);
  if (st != MAT_OK) MAT_MESSAGE(MAT_BD);
  // A modulus law given without its unit word gives its modulus in MPa, the
  // first unit of its family: said once, as a user of kN/m2 needs KPA.
  else if (TVD_ICLE(MATERIAU_ICLE_UNITE_LOI) == 1)
    MAT_MESSAGE(MAT_LOI_EN_MPA);
  else
    MAT_VERIF_UNITE_NOMBRE(p);
}

}  // namespace

void MAT_DEF_MATERIAU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_MATERIAU();
  g.debut_commande(ier);
  W = Travail{};
  MAT_SLOTS_DEFAUT();
  std::int32_t position = MATERIAU_POS_ENTETE;
  for (;;) {
    DEC_MOD::DEC_LG_CHAINE = 0;
    int e = 0;
    const int cas = g.decoder(position, NB_X_GRAMMAIRE, 0, CAR, VA, KA, e);
    if (e != 0) {  // the input failed, or a line the interpreter refused: nothing written
      ier = e;
      W = Travail{};
      TVD_X(MATERIAU_X_CONDUCTIVITE) = 0;
      return;
    }
    switch (cas) {
      // A heading that cannot be taken ends the command: its item lines are
      // still read, so that they are not taken for commands, and nothing is
      // written.
      case MATERIAU_CAS_ENTETE:
        if (!MAT_ENTETE(CAR)) W.abandon = true;
        position = MATERIAU_POS_ITEMS;
        break;
      case MATERIAU_CAS_SYNTAXE_ENTETE:
        MAT_MESSAGE(MAT_SYNTAXE);
        W.abandon = true;
        position = MATERIAU_POS_ITEMS;
        break;
      case MATERIAU_CAS_FIBRE_DEBUT:
        position = MATERIAU_POS_FIBRE_VALEURS;
        break;
      case MATERIAU_CAS_FIBRE:
        MAT_RANGEE_FIBRE(g.nb_x_lus());
        position = MATERIAU_POS_ITEMS;
        break;
      case MATERIAU_CAS_TEMPERATURES:
      case MATERIAU_CAS_TEMPS:
        MAT_LISTE_ETUVAGE(cas, VA);
        position = MATERIAU_POS_ETUVAGE;
        break;
      case MATERIAU_CAS_FIN:
        MAT_ENREGISTRER();
        W = Travail{};
        TVD_X(MATERIAU_X_CONDUCTIVITE) = 0;  // no marker left in the shared slots
        return;
      default:  // a syntax error: the rest of its line was skipped
        MAT_MESSAGE(MAT_SYNTAXE);
        position = MATERIAU_POS_ITEMS;
        break;
    }
  }
}
