// The choice between the own moving-load path and the traffic engine.
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"

namespace SURCH_LECTURE_SURCH_DORMEL_MOD {

namespace {
// Set by DORMEL, cleared by NODORMEL and at the start of every decoding pass.
bool GLB_FORCE = false;
}  // namespace

void SURCH_FORCER_DORMEL(bool forcer) { GLB_FORCE = forcer; }

bool SURCH_CAS_EUROCODE(const SURCH_SURCHG_MOD::T_SURCHG& cas) {
  return cas.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_REPARTIE && cas.SU_CODE >= SURCH_0_MOD::CODE_EUROCODE_MIN &&
         cas.SU_CODE <= SURCH_0_MOD::CODE_EUROCODE_MAX;
}

Choix SURCH_CHOISIR_CHEMIN(std::int32_t type_pb, std::span<const SURCH_SURCHG_MOD::T_SURCHG> cas, int& ier) {
  namespace T = SURCH_DORMEL_QORTAB_MOD;
  ier = DOR_OK;
  Choix choix;
  choix.cas.assign(cas.size(), Chemin::PROPRE);
  const std::int32_t nrep = T::QORTAB_LIRENBREPTRANS();
  if (nrep > 0 && type_pb != QOR_TYPE_PB::PB_PLAN) {
    QORERR_MOD::QORERR_SIGNALER(MSG_REPARTITION_INTERDITE, 0);
    ier = DOR_REPARTITION_INTERDITE;
    return choix;
  }
  // A diffusion length given as 0 selects nothing.
  const bool pont_moteur = nrep > 0 || (T::QORTAB_LONGDIFFDEFINIE() && T::QORTAB_LIRELONGDIFF() > 0);
  for (std::size_t i = 0; i < cas.size(); ++i)
    if (pont_moteur || SURCH_CAS_EUROCODE(cas[i])) choix.cas[i] = Chemin::MOTEUR;
  choix.moteur = GLB_FORCE || std::find(choix.cas.begin(), choix.cas.end(), Chemin::MOTEUR) != choix.cas.end();
  return choix;
}

namespace {

namespace CHT = TRQ_CHT;
namespace STD = TRQ_STD_STANDARD;

constexpr int TABLIER_MOTEUR = 1;
constexpr int NB_ZONES_MAX = 100;
constexpr int MSG_MOTEUR = 4003;
constexpr int MSG_CONVOI = 4006;
constexpr int MSG_LM3_UNE_FILE = 5003;
constexpr std::int32_t CODE_CAMION_UTILISATEUR = 1100;
constexpr std::int32_t CODE_ALG = 5050;
constexpr std::int32_t VS_DEFAUT = 4040;
constexpr double IMPACT_T_MIN = 0.01;

// Engine codes of the special convoys (own codes 19 to 28, LM3 vehicles 28 to 37).
constexpr std::array<std::int32_t, 10> CONVOIS_SPECIAUX{7001, 7010, 7011, 7012, 7020, 7021, 7022, 7030, 7031, 7032};

// A line of the reading, on the console and in the error file.
void LOC_LIGNE(const std::string& texte) { QORERR_MOD::QOR_ECRITURE_MSGERREUR_DORMEL(texte); }

// Engine code and group (1 French-rule trucks with bridge class, 2 exceptional
// and special convoys, 3 a user convoy) of a convoy's own code.
std::int32_t LOC_CODE_CONVOI(std::int32_t code, int& groupe) {
  groupe = 1;
  if (code >= 1 && code <= 8) return code == 1 ? 1020 : code == 2 ? 1030 : code == 3 ? 1040 : 1050 + 10 * (code - 4);
  if (code >= 29 && code <= 32) return 1101 + (code - 29);
  groupe = 2;
  if (code >= 9 && code <= 16) return 2010 + 10 * (code - 9);
  if (code == 17 || code == 18) return code == 17 ? 3010 : 3020;
  if (code >= 19 && code <= 28) return CONVOIS_SPECIAUX[std::size_t(code - 19)];
  groupe = 3;
  return CODE_CAMION_UTILISATEUR;
}

// Engine code of a distributed load's own code; `code_ec1` is the options
// record's code for the models 41-46 and 51-54 (0 refused).
std::int32_t LOC_CODE_REPARTIE(std::int32_t code, std::int32_t code_ec1) {
  switch (code) {
    case 34: return 5080;
    case 35: return 5010;
    case 36: return 5070;
    case 37: return 5030;
    case 38: return 5020;
    case 39: return 5040;
    case 40: return 5060;
    case 47: return 5220;
    case 48: return 5230;
    case 49: return 5240;
    case 50: return 5250;
    default: break;
  }
  if ((code >= 41 && code <= 46) || (code >= 51 && code <= 54)) {
    switch (code_ec1) {
      case 43: return 6070;
      case 44: return 6080;
      case 51: return 6010;
      case 52: return 6020;
      case 53:
      case 54: return 6040;
      default: return 0;
    }
  }
  return CODE_ALG;
}

// Engine code of the LM3 special vehicle of a standard index.
std::int32_t LOC_CODE_VS(std::int32_t i) {
  if (i >= 1 && i <= 18) return 4010 + 10 * (i - 1);
  if (i >= 19 && i <= 26) return 2010 + 10 * (i - 19);
  if (i >= 28 && i <= 37) return CONVOIS_SPECIAUX[std::size_t(i - 28)];
  return VS_DEFAUT;
}

bool LOC_EUROCODE_OPTIONS(std::int32_t code) { return (code >= 41 && code <= 46) || (code >= 51 && code <= 54); }

// A user convoy handed to the engine as a truck of its wheels. `lm3`: the
// special vehicle of LM3 (one truck, one file; the width not required).
int LOC_CAMION_UTILISATEUR(std::int32_t numero, bool lm3, int mode_vs, double deport_vs) {
  SURCH_CONV_MOD::SURCH_CONVOI c;
  bool existe = false;
  int e = 0;
  SURCH_CONV_MOD::SURCH_CONV_LIRE_EN_BD(c, numero, existe, e);
  if (!existe || e != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, numero);
    return DOR_CONVOI;
  }
  std::int32_t par_file = c.NB_CAMIONS_FILE, files = std::max(c.NB_VOIES_CHARGEES_MAX, 0);
  if (lm3) {
    if (par_file != 1 || files != 1) QORERR_MOD::QORERR_SIGNALER(MSG_LM3_UNE_FILE, numero);
    par_file = files = 1;
  } else if (!c.LARGEUR_DEFINIE) {
    LOC_LIGNE(" Convoi de largeur non defini " + std::to_string(numero));
    return DOR_CONVOI;
  }
  const double B = c.LARG_ENCOMBREMENT, L = c.LONG_ENCOMBREMENT;
  std::vector<double> X, Y, IX, IY, P;
  double E = 0;
  for (std::int32_t a = 0; a < c.NB_ESSIEU; ++a) {
    const auto& s = c.TAB_ESSIEUX[std::size_t(a)];
    const double it = std::abs(s.IMPACT_T) < IMPACT_T_MIN ? IMPACT_T_MIN : s.IMPACT_T;
    const auto roue = [&](double y, double p) {
      X.push_back(s.ABSCISSE), Y.push_back(y), IX.push_back(s.IMPACT_L), IY.push_back(it), P.push_back(p);
    };
    const std::size_t m = s.TAB_YL_ROUE.size();
    if (m < 1) {
      roue((it - B) / 2, s.POIDS / 2);
      roue(-(it - B) / 2, s.POIDS / 2);
    } else {
      for (const double y : s.TAB_YL_ROUE) roue(y, s.POIDS / double(m));
    }
    // The first axle's contact area counts from the front of the truck.
    const double x = (a == 0 && !lm3) ? std::max(s.ABSCISSE, s.IMPACT_L / 2) : s.ABSCISSE;
    E = std::max(E, x + s.IMPACT_L / 2);
  }
  E = std::max(E, L);
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(numero, X, Y, IX, IY, P, E / 2, 0.0, L, B, par_file, files, lm3,
                                               lm3 ? mode_vs : 0, lm3 ? deport_vs : 0.0,
                                               SURCH_CONV_MOD::SURCH_CONV_SYMETRIE(numero));
  return DOR_OK;
}

// What the reading shares with each case.
struct Pont {
  std::int32_t classe_trafic = 0, classe_pont = 0;
  double longdiff = 0;
  std::vector<SURCH_TABLIER_MOD::SURCH_ZONE_TABLIER> zones;
};

// The values of a distributed-load case set by its Eurocode preamble, from
// their start values (those of a case without options record).
struct OptionsEC1 {
  bool eurocode = false;  // lane rule: Eurocode, else French
  std::int32_t code = 0, genre = 0, code_vs = VS_DEFAUT, placement = 3, voie1 = 1, voie2 = 2;
  bool vs_standard = true, ts_libre = false, ar_donne = false, limites = false;
  double pond_vs = 1.0, deport = 0.0, exclusion = 10.0, poids_ar = 0.0;
  std::vector<double> y_lim;  // the special vehicle's lateral bounds, when given
};

// A modification of the engine's current loading (no loading number).
template <class Fixer>
void LOC_MODIFIER_COURANT(Fixer fixer) {
  CHT::TRQ_CHT_MODIFICATION m;
  fixer(m);
  CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
}

// The lateral bounds of LM3's special vehicle: the record's two ordinates
// (fractions of the zone's width unless absolute), each kept inside the
// zone's width, counted from the zone's edges.
int LOC_LIMITES_VS(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, const Pont& pont,
                   const SURCH_DORMEL_QORLM_MOD::T_DEF_SURCH_EC1& r, std::vector<double>& y_lim) {
  const std::int32_t z = r.LM3_COD_ZONE_VS ? SURCH_TABLIER_MOD::SURCH_TABLIER_NUM_INT_ZONE(tablier, r.LM3_ZONE_VS) : 1;
  if (z < 1 || std::size_t(z) > pont.zones.size()) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, r.LM3_ZONE_VS);
    return DOR_ZONE_VS;
  }
  const auto& zz = pont.zones[std::size_t(z - 1)];
  const double y1 = zz.Y_AXE - 0.5 * zz.LARGEUR, y2 = zz.Y_AXE + 0.5 * zz.LARGEUR, W = y2 - y1;
  double a = r.LM3_YVS1, b = r.LM3_YVS2;
  if (!r.LM3_YVS_ABS) a *= W, b *= W;
  a = std::max(std::min(a, W), 0.0);
  b = std::max(std::min(b, W), 0.0);
  y_lim = {y1 + a, y2 - (W - b)};
  return DOR_OK;
}

// The Eurocode preamble of a distributed-load case: the lane rule, and for
// the models with options their engine code, value kind and the options of
// their record (the special vehicle of LM3 among them).
int LOC_PREAMBULE_EC1(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, const Pont& pont,
                      const SURCH_SURCHG_MOD::T_SURCHG& cas, OptionsEC1& o) {
  if (cas.SU_CODE >= SURCH_0_MOD::CODE_PIETONS_EN_MIN && cas.SU_CODE <= SURCH_0_MOD::CODE_PIETONS_EN_MAX) {
    o.eurocode = true;
    o.code = LOC_CODE_REPARTIE(cas.SU_CODE, 0);
  }
  if (!LOC_EUROCODE_OPTIONS(cas.SU_CODE)) return DOR_OK;
  o.eurocode = true;
  // Without a record (a project reopened), the case's own code, characteristic values.
  const auto* r = SURCH_DORMEL_QORLM_MOD::QORLM_LIREMODELE(cas.NUM_EXT);
  const std::int32_t code_ec1 =
      r ? r->CODE_SURCH : (cas.SU_CODE == SURCH_0_MOD::CODE_LM3_CONVOI ? SURCH_0_MOD::CODE_LM3 : cas.SU_CODE);
  o.genre = r ? r->LM_COMB : 0;
  if (o.genre == 3) {
    LOC_LIGNE(" Chargement EC1 non programme ");
    return DOR_EC1_GENRE;
  }
  o.code = LOC_CODE_REPARTIE(cas.SU_CODE, code_ec1);
  if (o.code == 0) {
    LOC_LIGNE(" Chargement EC1 non programme ");
    return DOR_EC1_MODELE;
  }
  if (!r) return DOR_OK;
  if (code_ec1 == SURCH_0_MOD::CODE_LM3 || code_ec1 == SURCH_0_MOD::CODE_LM3_CONVOI) o.exclusion = r->LM3_LG_EXCLUSION;
  o.code_vs = LOC_CODE_VS(r->LM3_NUM_VS_STD);
  if (r->LM3_NUM_VS_USER > 0) o.code_vs = r->LM3_NUM_VS_USER, o.vs_standard = false;
  o.placement = r->LM3_COD_EXC_VS;
  o.deport = r->LM3_EXC_VS;
  o.pond_vs = r->LM3_POND_VS;
  o.ar_donne = r->OPT_POIDSRES;
  o.poids_ar = r->POIDSRES;
  o.ts_libre = r->TS_LIBRE_VOIE;
  o.limites = r->LM3_COD_YVS;
  if (r->LM3_COD_VOIE_VS) o.voie1 = r->LM3_DEBVOIE_VS, o.voie2 = r->LM3_VOIE2_VS;
  return o.limites ? LOC_LIMITES_VS(tablier, pont, *r, o.y_lim) : DOR_OK;
}

// Engine loading `rang` on the case's loaded zones, in deck order, each
// split into lanes by the Eurocode or the French rule (the lanes a zone
// imposes when fewer), with the special vehicle's lateral bounds.
void LOC_DEFINIR_VOIES(const Pont& pont, std::int32_t rang, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                       const OptionsEC1& o) {
  std::vector<int> nb_voies;
  std::vector<double> larg_voies;
  std::vector<std::array<double, 2>> bords;
  int total = 0;
  for (std::size_t z = 0; z < pont.zones.size(); ++z) {
    const auto& c = cas.TAB_NUM_INT_ZONE_CHARGE;
    if (std::find(c.begin(), c.end(), std::int32_t(z + 1)) == c.end()) continue;
    const auto& zz = pont.zones[z];
    double lv = 0;
    int n = 0, impose = 0;
    if (o.eurocode) {
      STD::TRQ_STD_PARTAGER_ZONE_TYPE_EC(zz.LARGEUR, lv, n);
      impose = zz.NB_VOIE_EC;
    } else {
      STD::TRQ_STD_PARTAGER_ZONE_TYPE_FR(zz.LARGEUR, lv, n, pont.classe_pont);
      impose = zz.NB_VOIE_RF;
    }
    if (impose > 0) n = std::min(impose, n);
    bords.push_back({zz.Y_AXE - 0.5 * zz.LARGEUR, zz.Y_AXE + 0.5 * zz.LARGEUR});
    nb_voies.push_back(n);
    larg_voies.push_back(lv);
    total += n;
  }
  TRQ_MEM::TabR2 y_zc;
  y_zc.DIMENSIONNER(2, int(bords.size()));
  for (std::size_t k = 0; k < bords.size(); ++k) y_zc(1, int(k) + 1) = bords[k][0], y_zc(2, int(k) + 1) = bords[k][1];
  CHT::TRQ_CHT_DEFINITION def;
  def.NUM_TABLIER = TABLIER_MOTEUR;
  def.TYPE_COMBINAISON = o.genre;
  def.NB_VOIES_CHARGEES = total;
  def.OPT_Y_ZC = y_zc;
  def.OPT_NB_MAX_VOIE_ZC = nb_voies;
  def.OPT_LARGEUR_VOIE_ZC = larg_voies;
  CHT::TRQ_CHT_DEFINIR_CHARGEMENT(rang, 0, def);
  if (o.limites) {
    CHT::TRQ_CHT_MODIFICATION m;
    m.NUMERO = rang;
    m.OPT_EC1_VS_Y_LIM = o.y_lim;
    CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  }
}

// The directions of travel of a case's vehicles (a convoy's, a Eurocode
// model's) as its DIRECTION gives them: one of the two, or both (0). Set at
// every definition, the engine keeping a loading's mode from one run to the
// next.
void LOC_SENS_CAMIONS(const SURCH_SURCHG_MOD::T_SURCHG& cas) {
  const bool un_sens = cas.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_CONVOI_CROISSANT ||
                       cas.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_CONVOI_DECROISSANT;
  const int mode = un_sens ? cas.TYPE_SURCH : cas.SENS_EUROCODE;
  LOC_MODIFIER_COURANT([&](CHT::TRQ_CHT_MODIFICATION& d) { d.MODE_CAMION = mode; });
}

// The load of a convoy case: its engine code by its group (the bridge class
// for the French-rule trucks, a user convoy as an engine truck with its
// transverse coefficients), then its direction of travel.
int LOC_DECRIRE_CONVOI(const Pont& pont, std::int32_t rang, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                       CHT::TRQ_CHT_MODIFICATION& m) {
  int groupe = 0;
  m.CODE_CHARGE = LOC_CODE_CONVOI(cas.SU_CODE, groupe);
  if (groupe == 1) m.CLASSE_PONT = pont.classe_pont;
  if (groupe == 3) {
    if (cas.SU_NUM_GEN < 1) {
      LOC_LIGNE(" Charge non EC1 non prise en compte par DORMEL " + std::to_string(rang));
      return DOR_SANS_CONVOI;
    }
    if (const int st = LOC_CAMION_UTILISATEUR(cas.SU_NUM_GEN, false, 0, 0.0); st != DOR_OK) return st;
    SURCH_CONV_MOD::SURCH_CONVOI conv;
    bool existe = false;
    int e = 0;
    SURCH_CONV_MOD::SURCH_CONV_LIRE_EN_BD(conv, cas.SU_NUM_GEN, existe, e);
    m.OPTION_F61 = cas.SU_NUM_GEN;
    m.EST_STANDARD_F61 = false;
    m.COEF_DEGRESSIFS = conv.COEFFS_TRANS_RF;
  }
  CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  if (cas.SU_CODE == SURCH_0_MOD::CODE_FREINAGE_BC) {
    CHT::TRQ_CHT_MODIFICATION f;
    f.NUMERO = rang;
    f.COEF_DEGRESSIFS = std::vector<double>{1.0};
    CHT::TRQ_CHT_MODIFIER_CHARGEMENT(f);
  }
  LOC_SENS_CAMIONS(cas);
  return DOR_OK;
}

// The load of a distributed-load case: the French-rule loads with the bridge
// class, LM3 with its special vehicle, the other Eurocode models with the
// traffic class (the crowd loads with neither diffusion nor class), a
// generalised load with its (loaded length, density) couples.
int LOC_DECRIRE_REPARTIE(const Pont& pont, const SURCH_SURCHG_MOD::T_SURCHG& cas, const OptionsEC1& o,
                         std::span<const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION> nc, CHT::TRQ_CHT_MODIFICATION& m) {
  const std::int32_t sc = cas.SU_CODE;
  const std::int32_t code = o.eurocode ? o.code : LOC_CODE_REPARTIE(sc, 0);
  m.CODE_CHARGE = code;
  if (sc >= SURCH_0_MOD::CODE_REPARTIE_MIN && sc < SURCH_0_MOD::CODE_EUROCODE_MIN) {
    m.CLASSE_PONT = pont.classe_pont;
  } else if (code == 6040) {
    if (!o.vs_standard)
      if (const int st = LOC_CAMION_UTILISATEUR(o.code_vs, true, o.placement, o.deport); st != DOR_OK) return st;
    m.CLASSE_TRAFIC = pont.classe_trafic;
    m.COEF_VS = o.pond_vs;
    m.DEPORT_VS = o.deport;
    m.DEMI_LONGUEUR_EXCLUE = o.exclusion;
    m.ID_VS = o.code_vs;
    m.MODE_POSITION_VS = o.placement;
    m.NUM_VOIE_VS_1 = o.voie1;
    m.NUM_VOIE_VS_2 = o.voie2;
    m.EST_STANDARD_VS = o.vs_standard;
    m.TYPE_COMBINAISON = o.genre;
  } else if (o.eurocode) {
    // The crowd loads take neither diffusion nor traffic class.
    const bool foule = sc == 49 || sc == 50;
    m.LONG_DIFFUSION = foule ? 0.0 : pont.longdiff;
    m.CLASSE_TRAFIC = foule ? 0 : pont.classe_trafic;
  } else {
    const std::size_t k = std::size_t(std::max(cas.NUM_INT, 1) - 1);
    m.CLASSE_PONT = pont.classe_pont;
    if (k < nc.size()) {
      TRQ_MEM::TabR2 d;
      d.DIMENSIONNER(2, int(nc[k].TAB_COUPLE_XD.size()));
      for (std::size_t j = 0; j < nc[k].TAB_COUPLE_XD.size(); ++j)
        d(1, int(j) + 1) = nc[k].TAB_COUPLE_XD[j].X, d(2, int(j) + 1) = nc[k].TAB_COUPLE_XD[j].D;
      m.DENSITE = d;
      m.V0_F61 = nc[k].V0;
    }
  }
  CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  if (o.eurocode && o.ts_libre) LOC_MODIFIER_COURANT([](CHT::TRQ_CHT_MODIFICATION& d) { d.MODE_POSITION_TS = 1; });
  if (code == 6040 && o.ar_donne) LOC_MODIFIER_COURANT([&](CHT::TRQ_CHT_MODIFICATION& d) { d.COEF_AR = o.poids_ar; });
  LOC_SENS_CAMIONS(cas);
  return DOR_OK;
}

// The engine loading of case `rang` (1-based): the Eurocode preamble, the
// loaded zones split into lanes, the load.
int LOC_LECTURE_B(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, const Pont& pont, std::int32_t rang,
                  const SURCH_SURCHG_MOD::T_SURCHG& cas, std::span<const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION> nc) {
  if (cas.TAB_NUM_INT_ZONE_CHARGE.empty()) {
    LOC_LIGNE(" Cas non programme : aucune zone definie pour surch : " + std::to_string(cas.NUM_EXT));
    // What the case lacks, in the command's own word.
    LOC_LIGNE(" (un cas calcule par le moteur de trafic nomme ses zones chargees : ZONE et leurs numeros, ZONE 1 par "
              "exemple)");
    return DOR_CAS_SANS_ZONE;
  }
  const bool repartie = cas.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_REPARTIE;
  OptionsEC1 o;
  if (repartie)
    if (const int st = LOC_PREAMBULE_EC1(tablier, pont, cas, o); st != DOR_OK) return st;
  LOC_DEFINIR_VOIES(pont, rang, cas, o);
  CHT::TRQ_CHT_MODIFICATION m;
  m.NUMERO = rang;
  m.LONG_DIFFUSION = pont.longdiff;
  return repartie ? LOC_DECRIRE_REPARTIE(pont, cas, o, nc, m) : LOC_DECRIRE_CONVOI(pont, rang, cas, m);
}

}  // namespace

bool SURCH_RAPPORT_MOTEUR() {
  namespace ERR = TRQ_ERR_ERREURS;
  const int n = ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS();
  for (int e = 1; e <= n; ++e) {
    const int code = ERR::TRQ_ERR_DONNER_ERREUR_INDICE(e);
    std::string texte;
    ERR::TRQ_ERR_LIRE_MSG_ERREUR(code, texte);
    if (e == n) QORERR_MOD::QORERR_SIGNALER(MSG_MOTEUR, code);
    QORERR_MOD::QOR_ECRITURE_MSGERREUR_DORMEL(texte, int(ERR::TRQ_ERR_LONGUEUR_TEXTE));
  }
  return n > 0;
}

std::string SURCH_RAISON_DEPORT() {
  namespace ERR = TRQ_ERR_ERREURS;
  bool place = false;
  for (int e = 1; e <= ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS(); ++e) {
    const int code = ERR::TRQ_ERR_DONNER_ERREUR_INDICE(e);
    place = place || code == ERR::AVERT_DEPORT || code == ERR::AVERT_LARGEUR_CHARGEABLE;
  }
  const CHT::TRQ_T_CHARGEMENT* L = CHT::CHT_DONNER_CHARGEMENT();
  if (!place || L == nullptr || L->VS.P_VS == nullptr || !L->VS.OPT_DEPORT_VS || L->VS.DEPORT_VS == 0.0) return {};
  // 2: from the lane's axis (EXCENTREMENT), 3: from its edge (POSVS).
  const int mode = L->VS.MODE_POSITION_VS;
  if (mode != 2 && mode != 3) return {};
  const double W = L->VS.P_VS->LARGEUR, d = std::abs(L->VS.DEPORT_VS);
  double voie = 0.0;
  for (const CHT::TRQ_T_ZONE_CHARGEABLE& z : L->P_ZC) voie = std::max(voie, z.LARGEUR_VOIE);
  char t[320];
  if (mode == 2)
    std::snprintf(t, sizeof t,
                  "EXCENTREMENT %g : le vehicule special de %.2f m a %g m de l'axe de sa voie y demande %.2f m "
                  "(%.2f + 2 x %g), la plus large voie de ses zones en a %.2f",
                  L->VS.DEPORT_VS, W, d, W + 2 * d, W, d, voie);
  else
    std::snprintf(t, sizeof t,
                  "POSVS %g : le vehicule special de %.2f m a %g m du bord de sa voie y demande %.2f m (%.2f + %g), "
                  "la plus large voie de ses zones en a %.2f",
                  L->VS.DEPORT_VS, W, d, W + d, W, d, voie);
  return t;
}

void SURCH_LECTURE_SURCH_DORMEL(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, std::int32_t type_pb,
                                std::span<const SURCH_SURCHG_MOD::T_SURCHG> cas, std::span<const char> ok,
                                std::span<const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION> non_camions, Choix& choix,
                                double& ymin, double& ymax, int& ier) {
  ymin = ymax = 0;
  choix = SURCH_CHOISIR_CHEMIN(type_pb, cas, ier);
  if (ier != DOR_OK || !choix.moteur) return;
  TRQ_CHA::CHA_INITIALISER();
  Pont pont;
  const std::int32_t nz = tablier.NB_ZONES;
  if (nz <= 0) {
    LOC_LIGNE(" Cas non programme : aucune zone definie pour surch :");
    ier = DOR_ZONES;
    return;
  }
  if (nz > NB_ZONES_MAX) {
    LOC_LIGNE(" Nombre de zones >100 ");
    ier = DOR_ZONES;
    return;
  }
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_PARAM(tablier, &pont.classe_trafic, &pont.classe_pont, nullptr, nullptr);
  pont.longdiff = SURCH_DORMEL_QORTAB_MOD::QORTAB_LIRELONGDIFF();
  pont.zones.assign(tablier.TAB_ZONES.begin(), tablier.TAB_ZONES.begin() + nz);
  ymin = pont.zones[0].Y_AXE - 0.5 * pont.zones[0].LARGEUR;
  ymax = pont.zones[0].Y_AXE + 0.5 * pont.zones[0].LARGEUR;
  for (const auto& z : pont.zones) {
    ymin = std::min(ymin, z.Y_AXE - 0.5 * z.LARGEUR);
    ymax = std::max(ymax, z.Y_AXE + 0.5 * z.LARGEUR);
  }
  if (TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NIVEAU_ERREURS() >= 2) {
    SURCH_RAPPORT_MOTEUR();
    ier = DOR_REPARTITION_INTERDITE;
    return;
  }
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, ymin, ymax, TABLIER_MOTEUR);
  for (int s = 1; s <= 3; ++s) TRQ_TAB::TRQ_TAB_AJOUTER_SI(s, TABLIER_MOTEUR);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    if (i >= ok.size() || !ok[i] || !choix.par_moteur(i)) continue;
    ier = LOC_LECTURE_B(tablier, pont, std::int32_t(i + 1), cas[i], non_camions);
    if (ier != DOR_OK) return;
  }
}

}  // namespace SURCH_LECTURE_SURCH_DORMEL_MOD
