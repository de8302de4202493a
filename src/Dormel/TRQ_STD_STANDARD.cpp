// TRQ_STD_STANDARD: parameters, lane rules, names, standard vehicles and laws.
#include "Dormel/TRQ_STD_STANDARD.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_DEF.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"

namespace TRQ_STD_STANDARD {

namespace {

TRQ_T_PARAMETRES GLB_PARAMETRES;
thread_local TRQ_T_PARAMETRES* GLB_LIE = nullptr;

// Copies a 2 x 3 table when its shape is exact; else stores CODE.
bool STD_COPIER_TABLE23(const TRQ_MEM::TabR2& t, Table23& cible, int code) {
  if (t.LIGNES() != 2 || t.COLONNES() != 3) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(code);
    return false;
  }
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) cible[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = t(i, j);
  return true;
}

template <std::size_t N>
bool STD_COPIER_VECTEUR(const std::vector<double>& v, std::array<double, N>& cible, int code) {
  if (v.size() != N) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(code);
    return false;
  }
  std::copy(v.begin(), v.end(), cible.begin());
  return true;
}

struct NomCharge {
  int code;
  std::string_view nom;
};

constexpr NomCharge NOMS[] = {
    {1010, "BR"}, {1020, "BC"}, {1030, "BC_60"}, {1040, "BC_FREIN"}, {1050, "BT"},
    {1060, "MC80"}, {1070, "MC120"}, {1080, "ME80"}, {1090, "ME120"},
    {1101, "D_F61"}, {1102, "E_F61"}, {1103, "3CL_1946"}, {1104, "4CL_1946"},
    {2010, "CV_C1"}, {2020, "CV_C2"}, {2030, "CV_D2F1"}, {2040, "CV_D3F1"},
    {2050, "CV_D3F2"}, {2060, "CV_E2F1"}, {2070, "CV_E3F1"}, {2080, "CV_E3F2"},
    {3010, "23M3"}, {3020, "34M3"},
    {4010, "VS_600_150"}, {4020, "VS_900_150"}, {4030, "VS_1200_150"}, {4040, "VS_1200_200"},
    {4050, "VS_1500_150"}, {4060, "VS_1500_200"}, {4070, "VS_1800_150"}, {4080, "VS_1800_200"},
    {4090, "VS_2400_200"}, {4100, "VS_2400_240"}, {4110, "VS_2400_200_200"}, {4120, "VS_3000_200"},
    {4130, "VS_3000_240"}, {4140, "VS_3000_200_200"}, {4150, "VS_3600_200"}, {4160, "VS_3600_240"},
    {4170, "VS_3600_240_240"}, {4180, "PEB_LECLERC"},
    {4210, "TSU"}, {4220, "EU2U"}, {4230, "RU2U"}, {4240, "F3U"},
    {5010, "AL"}, {5020, "AL_FREIN"}, {5030, "AL_PLANCHER"}, {5040, "AL_PLANCHER_FREIN"},
    {5050, "ALG"}, {5060, "AL_PIETON"}, {5070, "AL_60"}, {5080, "TROTTOIR"},
    {5210, "UDL"}, {5220, "TROTTOIR_EC"}, {5230, "TROTTOIR_LM1"}, {5240, "LM4_CST"}, {5250, "LM4_VAR"},
    {6010, "modele LM1"}, {6020, "modele LM2"}, {6030, "modele LM2B"}, {6040, "modele LM3"},
    {6050, "modele LMF1"}, {6060, "modele LMF2"}, {6070, "modele LMF3"}, {6080, "modele LMF3B"},
    {6090, "modele LMF4"}, {6100, "modele LMF5"},
    {7001, "48_GRUE"}, {7010, "72_OAN"}, {7011, "72_GRUE"}, {7012, "72_OAE"},
    {7020, "94_OAN"}, {7021, "94_GRUE"}, {7022, "94_OAE"},
    {7030, "120_OAN"}, {7031, "108_GRUE"}, {7032, "120_OAE"},
};

// A code with a standard vehicle: a named code below the distributed loads
// (5000) or among the vehicles named by their total load (7000 and beyond).
bool STD_EST_VEHICULE(int code) {
  if (code >= 5000 && code < 7000) return false;
  return std::any_of(std::begin(NOMS), std::end(NOMS), [&](const NomCharge& n) { return n.code == code; });
}

}  // namespace

// ---- parameters ----------------------------------------------------------------------

TRQ_T_PARAMETRES* STD_LIER(TRQ_T_PARAMETRES* P) { return std::exchange(GLB_LIE, P); }
TRQ_T_PARAMETRES& STD_PARAMETRES() { return GLB_LIE ? *GLB_LIE : GLB_PARAMETRES; }

void TRQ_STD_PARAMETRER_EC1(const TRQ_STD_PARAMETRES_EC1& P) {
  if (P.OPT_LARGEUR_VOIE) STD_PARAMETRES().largeur_voie = *P.OPT_LARGEUR_VOIE;
  if (P.OPT_PSI_UDL_2) STD_PARAMETRES().psi_udl_2 = *P.OPT_PSI_UDL_2;
  if (P.OPT_PSI_TS_2) STD_PARAMETRES().psi_ts_2 = *P.OPT_PSI_TS_2;
  if (P.OPT_PSI_TS_1) STD_PARAMETRES().psi_ts_1 = *P.OPT_PSI_TS_1;
  if (P.OPT_PSI_UDL_1) STD_PARAMETRES().psi_udl_1 = *P.OPT_PSI_UDL_1;
  if (P.OPT_DEMI_LONGUEUR_EXCLUE) STD_PARAMETRES().demi_longueur_exclue = *P.OPT_DEMI_LONGUEUR_EXCLUE;
  if (P.OPT_SEUIL) STD_PARAMETRES().seuil = *P.OPT_SEUIL;
  using namespace TRQ_ERR_ERREURS;
  if (P.OPT_ALPHATS && !STD_COPIER_TABLE23(*P.OPT_ALPHATS, STD_PARAMETRES().alpha_ts, ERR_DIM_ALPHA_TS)) return;
  if (P.OPT_ALPHAUDL && !STD_COPIER_TABLE23(*P.OPT_ALPHAUDL, STD_PARAMETRES().alpha_udl, ERR_DIM_ALPHA_UDL)) return;
  if (P.OPT_QITS && !STD_COPIER_VECTEUR(*P.OPT_QITS, STD_PARAMETRES().qi_ts, ERR_DIM_QI_TS)) return;
  if (P.OPT_QIUDL && !STD_COPIER_VECTEUR(*P.OPT_QIUDL, STD_PARAMETRES().qi_udl, ERR_DIM_QI_UDL)) return;
  if (P.OPT_BETA_LM2) STD_COPIER_VECTEUR(*P.OPT_BETA_LM2, STD_PARAMETRES().beta_lm2, ERR_DIM_BETA_LM2);
}

void TRQ_STD_RESTAURER_DEFAUT_EC1() { STD_PARAMETRES() = TRQ_T_PARAMETRES{}; }

void STD_INITIALISER() { STD_PARAMETRES() = TRQ_T_PARAMETRES{}; }

void TRQ_STD_LIRE_CARAS_LM1(int VOIE, int CLASSE, double& ALPHA_Q, double& Q, double& ALPHA_QQ, double& QQ) {
  const auto i = static_cast<std::size_t>(std::clamp(VOIE, 1, 2) - 1);
  const auto j = static_cast<std::size_t>(std::clamp(VOIE, 1, 4) - 1);
  const auto k = static_cast<std::size_t>(std::clamp(CLASSE, 1, 3) - 1);
  ALPHA_Q = STD_PARAMETRES().alpha_ts[i][k];
  Q = STD_PARAMETRES().qi_ts[j];
  ALPHA_QQ = STD_PARAMETRES().alpha_udl[i][k];
  QQ = STD_PARAMETRES().qi_udl[j];
}

void TRQ_STD_LIRE_CARAS_LM2(int CODE, int CLASSE, double& BETA, double& Q) {
  Q = CODE == CHG_LM2 ? 400.0 : CODE == CHG_LM2B ? 200.0 : 1.0;
  if (CLASSE < 1 || CLASSE > 3) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_DIM_BETA_LM2);
    return;
  }
  BETA = STD_PARAMETRES().beta_lm2[static_cast<std::size_t>(CLASSE - 1)];
}

void TRQ_STD_LIRE_DIM_ALPHA_QI(int* NB_ALPHA, int* NB_QI) {
  if (NB_ALPHA) *NB_ALPHA = 2;
  if (NB_QI) *NB_QI = 4;
}

void TRQ_STD_LIRE_COEF_COMBI_EC1(int TYPE, double& PSI_TS, double& PSI_UDL) {
  if (TYPE == 1) {
    PSI_TS = STD_PARAMETRES().psi_ts_1;
    PSI_UDL = STD_PARAMETRES().psi_udl_1;
  } else if (TYPE == 2) {
    PSI_TS = STD_PARAMETRES().psi_ts_2;
    PSI_UDL = STD_PARAMETRES().psi_udl_2;
  } else {
    PSI_TS = PSI_UDL = 1.0;
  }
}

int TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1() { return static_cast<int>(STD_PARAMETRES().largeur_voie); }

double TRQ_STD_DEMI_LONGUEUR_EXCLUE() { return STD_PARAMETRES().demi_longueur_exclue; }

double TRQ_STD_SEUIL() { return STD_PARAMETRES().seuil; }

// ---- degressive coefficients and lane division --------------------------------------

void TRQ_STD_DONNER_DEGRESSIVITE(int CODE, int& NB, std::span<double> COEF, int CLASSE) {
  using C5 = std::array<double, 5>;
  const int cl = CLASSE == 1 ? 1 : CLASSE == 2 ? 2 : 3;  // 3: any other class
  C5 c{1.0, 0.0, 0.0, 0.0, 0.0};
  switch (CODE) {
    case CHG_BC:
      c = cl == 1 ? C5{1.2, 1.1, 0.95, 0.8, 0.7} : cl == 2 ? C5{1.0, 1.0} : C5{1.0, 0.8};
      break;
    case CHG_BC_60:
    case CHG_AL_60:
      c = C5{1.0, 1.0, 1.0, 1.0, 1.0};
      break;
    case CHG_BT:
      c = cl == 1 ? C5{1.0, 1.0} : cl == 2 ? C5{0.9, 0.9} : C5{};
      break;
    case CHG_AL:
    case CHG_AL_FREIN:
      c = cl == 1 ? C5{1.0, 1.0, 0.9, 0.75, 0.7} : cl == 2 ? C5{1.0, 0.9} : C5{0.9, 0.8};
      break;
    default:
      break;
  }
  std::fill(COEF.begin(), COEF.end(), 0.0);
  NB = static_cast<int>(std::count_if(c.begin(), c.end(), [](double v) { return v > 0.0; }));
  if (static_cast<int>(COEF.size()) < NB) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_DIM_DEGRESSIVITE);
    return;
  }
  std::copy_n(c.begin(), NB, COEF.begin());
}

void TRQ_STD_PARTAGER_ZONE_TYPE_FR(double LARGEUR, double& LARGEUR_VOIE, int& NB_VOIES, int CLASSE,
                                   double* COEF) {
  TRQ_STD_PARTAGER_ZONE_TYPE_FR60(LARGEUR, LARGEUR_VOIE, NB_VOIES);
  if (CLASSE >= 2 && NB_VOIES > 2) {
    NB_VOIES = 2;
    LARGEUR_VOIE = LARGEUR / NB_VOIES;
  }
  if (COEF) {
    const double V0 = CLASSE == 1 ? 3.5 : CLASSE == 2 ? 3.0 : 2.75;  // m
    *COEF = V0 / LARGEUR_VOIE;
  }
}

void TRQ_STD_PARTAGER_ZONE_TYPE_FR60(double LARGEUR, double& LARGEUR_VOIE, int& NB_VOIES) {
  NB_VOIES = LARGEUR < 5.0 ? 1 : LARGEUR < 6.0 ? 2 : static_cast<int>(LARGEUR / 3.0);
  LARGEUR_VOIE = LARGEUR / NB_VOIES;
}

void TRQ_STD_PARTAGER_ZONE_TYPE_EC(double LARGEUR, double& LARGEUR_VOIE, int& NB_VOIES) {
  if (LARGEUR < 5.4) {
    NB_VOIES = 1;
    LARGEUR_VOIE = std::min(LARGEUR, 3.0);
  } else if (LARGEUR < 6.0) {
    NB_VOIES = 2;
    LARGEUR_VOIE = LARGEUR / 2.0;
  } else {
    NB_VOIES = static_cast<int>(LARGEUR / 3.0);
    LARGEUR_VOIE = 3.0;
  }
}

// ---- names ----------------------------------------------------------------------------

void TRQ_STD_DONNER_NOM_CHARGE(int CODE, std::string& NOM, std::size_t LONGUEUR) {
  std::string_view nom = "charge inconnue";
  for (const NomCharge& n : NOMS)
    if (n.code == CODE) nom = n.nom;
  NOM.assign(nom.substr(0, std::min(nom.size(), LONGUEUR)));
  NOM.resize(LONGUEUR, ' ');
}

// ---- standard vehicles -------------------------------------------------------------------

namespace {

using Decalages = std::initializer_list<double>;

// One axle DX behind the previous one, wheels at Y, load P shared, contact LX x LY.
void STD_ESSIEU(double DX, Decalages Y, double P, double LX, double LY) {
  TRQ_DEF::DEF_AJOUTER_ESSIEU(DX, std::span<const double>(Y.begin(), Y.size()), P, LX, LY);
}

// Groups of axles of an Eurocode special vehicle: NB axles of CHARGE on 2 or 3
// wheels; a group after a gap stands 12 m behind the previous axle.
struct GroupeVS {
  int nb;
  double charge;  // kN per axle
  int roues;      // 2 (at +-0.75 m) or 3 (at -1.5, 0, 1.5 m)
  bool apres_intervalle = false;
};

// Eurocode special vehicle: axles 1.5 m apart, contacts 1.2 m across by 0.15 m.
void STD_VEHICULE_SPECIAL(TRQ_CHA::TRQ_T_CAMION& C, std::initializer_list<GroupeVS> groupes, bool symetrique,
                          double deport = 0.0) {
  bool premier = true;
  bool trois_roues = false;
  for (const GroupeVS& g : groupes) {
    for (int k = 1; k <= g.nb; ++k) {
      const double dx = premier ? 0.0 : (k == 1 && g.apres_intervalle) ? 12.0 : 1.5;
      if (g.roues == 3)
        STD_ESSIEU(dx, {-1.5, 0.0, 1.5}, g.charge, 0.15, 1.2);
      else
        STD_ESSIEU(dx, {-0.75, 0.75}, g.charge, 0.15, 1.2);
      premier = false;
    }
    trois_roues = trois_roues || g.roues == 3;
  }
  TRQ_DEF::DEF_FINALISER_CAMION(C, {.REEL_OPTION_1 = STD_PARAMETRES().demi_longueur_exclue,
                                    .DEPORT = deport,
                                    .MODE_POSITION_Y = 3,
                                    .EXCLUSION_UDL = true,
                                    .SYMETRIQUE = symetrique,
                                    .LARGEUR = trois_roues ? 4.5 : 3.0});
}

// The French system B vehicles, military loads and older loads (t, m).
bool STD_VEHICULES_FRANCAIS(TRQ_CHA::TRQ_T_CAMION& C, int CODE) {
  switch (CODE) {
    case CHG_BR:  // one wheel of 10 t
      STD_ESSIEU(0.0, {0.0}, 10.0, 0.3, 0.6);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.SYMETRIQUE = true});
      return true;
    case CHG_BC:
    case CHG_BC_60:
    case CHG_BC_FREIN:  // the 30 t truck: 6 t in front, 12 t at 4.5 m and 6 m; wheels 2 m apart
      STD_ESSIEU(2.25, {-1.0, 1.0}, 6.0, 0.2, 0.2);
      STD_ESSIEU(4.5, {-1.0, 1.0}, 12.0, 0.25, 0.25);
      STD_ESSIEU(1.5, {-1.0, 1.0}, 12.0, 0.25, 0.25);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.NB_VEHICULES_FILE = CODE == CHG_BC_FREIN ? 1 : 2,
                                        .NB_FILES_MAX = 0,
                                        .LONGUEUR = 10.5,
                                        .LARGEUR = 2.5});
      return true;
    case CHG_BT:  // the tandem: two axles of 16 t 1.35 m apart
      STD_ESSIEU(0.0, {-1.0, 1.0}, 16.0, 0.25, 0.6);
      STD_ESSIEU(1.35, {-1.0, 1.0}, 16.0, 0.25, 0.6);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.NB_VEHICULES_FILE = 1, .NB_FILES_MAX = 2, .SYMETRIQUE = true,
                                        .LARGEUR = 3.0});
      return true;
    case CHG_MC80:  // two tracks of 4.9 x 0.85 m, 2.8 m apart, 72 t
    case CHG_MC120:  // two tracks of 6.1 x 1.0 m, 3.3 m apart, 110 t
      if (CODE == CHG_MC80)
        STD_ESSIEU(0.0, {-1.4, 1.4}, 72.0, 4.9, 0.85);
      else
        STD_ESSIEU(0.0, {-1.65, 1.65}, 110.0, 6.1, 1.0);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.ESPACEMENT_MIN = 30.5, .NB_VEHICULES_FILE = 20, .NB_FILES_MAX = 1,
                                        .SYMETRIQUE = true});
      return true;
    case CHG_ME80:
      STD_ESSIEU(0.0, {0.0}, 22.0, 0.12, 3.5);
      STD_ESSIEU(1.5, {0.0}, 22.0, 0.12, 3.5);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.SYMETRIQUE = true});
      return true;
    case CHG_ME120:
      STD_ESSIEU(0.0, {0.0}, 33.0, 0.15, 4.0);
      STD_ESSIEU(1.8, {0.0}, 33.0, 0.15, 4.0);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.SYMETRIQUE = true});
      return true;
    case CHG_D_F61:  // two trailers of 140 t on 11 x 3.3 m, 19 m apart
    case CHG_E_F61:  // two trailers of 200 t on 15 x 3.3 m, 33 m apart
    {
      const bool d = CODE == CHG_D_F61;
      STD_ESSIEU(d ? 5.5 : 7.5, {0.0}, d ? 140.0 : 200.0, d ? 11.0 : 15.0, 3.3);
      STD_ESSIEU(d ? 19.0 : 33.0, {0.0}, d ? 140.0 : 200.0, d ? 11.0 : 15.0, 3.3);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.ESPACEMENT_MIN = 0.0, .NB_VEHICULES_FILE = 1, .NB_FILES_MAX = 1,
                                        .SYMETRIQUE = true, .LONGUEUR = d ? 30.0 : 48.0, .LARGEUR = 3.3});
      return true;
    }
    case CHG_3CL_1946:
      STD_ESSIEU(4.25, {-1.3, 1.3}, 70.0, 3.5, 1.0);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.ESPACEMENT_MIN = 31.0, .NB_VEHICULES_FILE = 20, .NB_FILES_MAX = 1,
                                        .LONGUEUR = 9.0, .LARGEUR = 3.6});
      return true;
    case CHG_4CL_1946:
      STD_ESSIEU(4.75, {-1.4, 1.4}, 100.0, 4.5, 1.0);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.ESPACEMENT_MIN = 50.0, .NB_VEHICULES_FILE = 20, .NB_FILES_MAX = 1,
                                        .LONGUEUR = 10.0, .LARGEUR = 3.8});
      return true;
    default:
      return false;
  }
}

// Exceptional convoys and two-axle heavy vehicles (all placed in mode 3).
bool STD_CONVOIS(TRQ_CHA::TRQ_T_CAMION& C, int CODE) {
  const double W = STD_PARAMETRES().largeur_voie;
  const double r = W / 3.2;
  const TRQ_DEF::TRQ_DEF_OPTIONS sym515{.MODE_POSITION_Y = 3, .SYMETRIQUE = true, .LARGEUR = 5.15};
  const TRQ_DEF::TRQ_DEF_OPTIONS symW{.MODE_POSITION_Y = 3, .SYMETRIQUE = true, .LARGEUR = W};
  switch (CODE) {
    case 2010:
    case 2020: {
      const bool c1 = CODE == 2010;
      STD_ESSIEU(0.185, {-r, r}, c1 ? 6.0 : 7.0, 0.37, 0.37 * r);
      STD_ESSIEU(2.75, {-r, r}, c1 ? 12.0 : 12.75, 0.37, 0.8 * r);
      STD_ESSIEU(1.35, {-r, r}, c1 ? 12.0 : 12.75, 0.37, 0.8 * r);
      STD_ESSIEU(c1 ? 8.1 : 6.6, {0.0}, c1 ? 64.0 : 87.5, 7.75, W);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.MODE_POSITION_Y = 3, .LARGEUR = W});
      return true;
    }
    case 2030:
      STD_ESSIEU(0.0, {0.0}, 245.0, 21.7, W);
      TRQ_DEF::DEF_FINALISER_CAMION(C, symW);
      return true;
    case 2040:
      STD_ESSIEU(0.0, {0.0}, 250.0, 17.05, 5.15);
      TRQ_DEF::DEF_FINALISER_CAMION(C, sym515);
      return true;
    case 2050:
    case 2080: {
      const double p = CODE == 2050 ? 125.0 : 188.0;
      const double lx = CODE == 2050 ? 9.3 : 12.4;
      STD_ESSIEU(0.0, {0.0}, p, lx, 5.15);
      STD_ESSIEU(24.0, {0.0}, p, lx, 5.15);
      TRQ_DEF::DEF_FINALISER_CAMION(C, sym515);
      return true;
    }
    case 2060:
      STD_ESSIEU(0.0, {0.0}, 350.0, 31.0, W);
      TRQ_DEF::DEF_FINALISER_CAMION(C, symW);
      return true;
    case 2070:
      STD_ESSIEU(0.0, {0.0}, 400.0, 26.35, 5.15);
      TRQ_DEF::DEF_FINALISER_CAMION(C, sym515);
      return true;
    case CHG_23M3:
      STD_ESSIEU(3.0, {-1.0, 1.0}, 500.0, 0.6, 0.6);
      STD_ESSIEU(7.5, {-1.0, 1.0}, 700.0, 0.6, 0.6);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.NB_VEHICULES_FILE = 1, .NB_FILES_MAX = 1, .MODE_POSITION_Y = 3,
                                        .EXCLUSION_UDL = true, .LONGUEUR = 13.5, .LARGEUR = 4.0});
      return true;
    case CHG_34M3:
      STD_ESSIEU(3.0, {-1.2, 1.2}, 750.0, 0.6, 0.6);
      STD_ESSIEU(9.5, {-1.2, 1.2}, 750.0, 0.6, 0.6);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.NB_VEHICULES_FILE = 1, .NB_FILES_MAX = 1, .MODE_POSITION_Y = 3,
                                        .EXCLUSION_UDL = true, .SYMETRIQUE = true, .LONGUEUR = 15.5,
                                        .LARGEUR = 4.0});
      return true;
    default:
      return false;
  }
}

// The special vehicles of Eurocode load model 3 (kN).
bool STD_VEHICULES_EC1(TRQ_CHA::TRQ_T_CAMION& C, int CODE) {
  switch (CODE) {
    case 4010: STD_VEHICULE_SPECIAL(C, {{4, 150.0, 2}}, true); return true;
    case 4020: STD_VEHICULE_SPECIAL(C, {{6, 150.0, 2}}, true); return true;
    case 4030: STD_VEHICULE_SPECIAL(C, {{8, 150.0, 2}}, true); return true;
    case 4040: STD_VEHICULE_SPECIAL(C, {{6, 200.0, 2}}, true); return true;
    case 4050: STD_VEHICULE_SPECIAL(C, {{10, 150.0, 2}}, true); return true;
    case 4060: STD_VEHICULE_SPECIAL(C, {{1, 100.0, 2}, {7, 200.0, 2}}, false); return true;
    case 4070: STD_VEHICULE_SPECIAL(C, {{12, 150.0, 2}}, true); return true;
    case 4080: STD_VEHICULE_SPECIAL(C, {{9, 200.0, 2}}, true); return true;
    case 4090: STD_VEHICULE_SPECIAL(C, {{12, 200.0, 2}}, true); return true;
    case 4100: STD_VEHICULE_SPECIAL(C, {{10, 240.0, 3}}, true); return true;
    case 4110: STD_VEHICULE_SPECIAL(C, {{6, 200.0, 2}, {6, 200.0, 2, true}}, false); return true;
    case 4120: STD_VEHICULE_SPECIAL(C, {{15, 200.0, 2}}, true); return true;
    case 4130: STD_VEHICULE_SPECIAL(C, {{1, 120.0, 2}, {12, 240.0, 3}}, false); return true;
    case 4140: STD_VEHICULE_SPECIAL(C, {{8, 200.0, 2}, {7, 200.0, 2, true}}, false); return true;
    case 4150: STD_VEHICULE_SPECIAL(C, {{18, 200.0, 2}}, true); return true;
    case 4160: STD_VEHICULE_SPECIAL(C, {{15, 240.0, 3}}, true, 0.6); return true;
    case 4170: STD_VEHICULE_SPECIAL(C, {{8, 240.0, 3}, {7, 240.0, 3, true}}, false); return true;
    default: return false;
  }
}

// The other special vehicle and the unit-load vehicles of the Eurocode.
bool STD_VEHICULES_AUTRES(TRQ_CHA::TRQ_T_CAMION& C, int CODE) {
  const double W = STD_PARAMETRES().largeur_voie;
  switch (CODE) {
    case CHG_PEB_LECLERC: {
      const double s = W / 3.35;
      STD_ESSIEU(1.48, {-1.0945 * s, 1.0945 * s}, 96.67755, 0.3, 0.31 * s);
      for (double dx : {4.325, 1.35})
        STD_ESSIEU(dx, {-0.805 * s, 0.805 * s, -1.245 * s, 1.245 * s}, 126.524475, 0.3, 0.31 * s);
      for (double dx : {5.635, 1.36, 1.36, 1.36, 1.36, 1.36})
        STD_ESSIEU(dx, {-1.166 * s, 1.166 * s, -1.486 * s, 1.486 * s}, 101.20977, 0.2, 0.215 * s);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.REEL_OPTION_1 = STD_PARAMETRES().demi_longueur_exclue, .MODE_POSITION_Y = 3,
                                        .EXCLUSION_UDL = true, .LARGEUR = W});
      return true;
    }
    case CHG_TSU:  // tandem of load model 1: unit axles 1.2 m apart, wheels 2 m apart
      STD_ESSIEU(0.0, {-1.0, 1.0}, 1.0, 0.4, 0.4);
      STD_ESSIEU(1.2, {-1.0, 1.0}, 1.0, 0.4, 0.4);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.SYMETRIQUE = true});
      return true;
    case CHG_EU2U:  // single axle of load model 2
      STD_ESSIEU(0.0, {-1.0, 1.0}, 1.0, 0.35, 0.6);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.SYMETRIQUE = true});
      return true;
    case CHG_RU2U:  // single wheel of load model 2
      STD_ESSIEU(0.0, {0.0}, 1.0, 0.35, 0.6);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.SYMETRIQUE = true});
      return true;
    case CHG_F3U:  // fatigue load model 3: 1.2 m + 6 m + 1.2 m, in a length of 40 m
      for (double dx : {15.8, 1.2, 6.0, 1.2}) STD_ESSIEU(dx, {-1.0, 1.0}, 1.0, 0.4, 0.4);
      TRQ_DEF::DEF_FINALISER_CAMION(C, {.REEL_OPTION_1 = 0.0, .MODE_POSITION_Y = 3, .EXCLUSION_UDL = true,
                                        .SYMETRIQUE = true, .LONGUEUR = 40.0, .LARGEUR = W});
      return true;
    default:
      return false;
  }
}

// An axle of the vehicles named by their total load: spacing, wheel offset
// (the two wheels at +-Y), load, contact length by width.
struct EssieuEngin {
  double dx, y, p, lx = 0.4, ly = 0.4;
};

// Vehicles named by their total load (t).
bool STD_ENGINS(TRQ_CHA::TRQ_T_CAMION& C, int CODE) {
  const double W = STD_PARAMETRES().largeur_voie;
  const double r = W / 3.2;
  std::vector<EssieuEngin> essieux;
  double longueur = 0.0;
  double largeur = 0.0;
  auto repeter = [&](int k, EssieuEngin e) { essieux.insert(essieux.end(), static_cast<std::size_t>(k), e); };
  switch (CODE) {
    case 7001:
      for (double dx : {4.5, 1.65, 2.03, 1.65}) essieux.push_back({dx, 1.175, 12.0});
      longueur = 11.83, largeur = 2.75;
      break;
    case 7010:
    case 7020:
    case 7030: {
      const int n = CODE == 7010 ? 5 : CODE == 7020 ? 6 : 9;
      essieux.push_back({0.2, 1.125, CODE == 7020 ? 10.0 : 12.0});
      repeter(n, {1.35, 1.125, 12.0});
      longueur = CODE == 7010 ? 7.15 : CODE == 7020 ? 8.5 : 12.55, largeur = 2.65;
      break;
    }
    case 7011:
      for (double dx : {4.5, 1.75, 2.2, 1.75, 2.2, 1.75}) essieux.push_back({dx, 1.275, 12.0});
      longueur = 16.65, largeur = 3.0;
      break;
    case 7021:
      for (double dx : {4.5, 1.6, 2.8, 1.6, 1.6, 2.8, 1.6, 1.6}) essieux.push_back({dx, 1.275, 11.75});
      longueur = 21.1, largeur = 3.0;
      break;
    case 7031:
      for (double dx : {4.5, 1.6, 1.6, 2.8, 1.6, 1.6, 2.8, 1.6, 1.6}) essieux.push_back({dx, 1.275, 12.0});
      longueur = 22.7, largeur = 3.0;
      break;
    case 7012:
      essieux = {{1.3, r, 6.0}, {3.2, r, 9.0, 0.4, 0.8}, {1.35, r, 9.0, 0.4, 0.8}, {4.5, r, 12.0, 0.4, 0.8}};
      repeter(3, {1.35, r, 12.0, 0.4, 0.8});
      longueur = 16.9, largeur = W;
      break;
    case 7022:
      essieux = {{1.3, r, 10.0}, {3.2, r, 12.0, 0.4, 0.8}, {1.35, r, 12.0, 0.4, 0.8}, {5.05, r, 12.0, 0.4, 0.8}};
      repeter(4, {1.35, r, 12.0, 0.4, 0.8});
      longueur = 18.8, largeur = W;
      break;
    case 7032:
      essieux = {{1.3, r, 12.0}, {3.2, r, 12.0, 0.4, 0.8}, {1.35, r, 12.0, 0.4, 0.8}, {5.07, r, 12.0, 0.4, 0.8}};
      repeter(6, {1.35, r, 12.0, 0.4, 0.8});
      longueur = 21.52, largeur = W;
      break;
    default:
      return false;
  }
  for (const EssieuEngin& e : essieux) STD_ESSIEU(e.dx, {-e.y, e.y}, e.p, e.lx, e.ly);
  TRQ_DEF::DEF_FINALISER_CAMION(C, {.REEL_OPTION_1 = STD_PARAMETRES().demi_longueur_exclue, .MODE_POSITION_Y = 3,
                                    .EXCLUSION_UDL = true, .SYMETRIQUE = true, .LONGUEUR = longueur,
                                    .LARGEUR = largeur});
  return true;
}

// ---- standard density laws -------------------------------------------------------------

// Lengths 0, L0, then each 1.2 times the previous, n points in all.
std::vector<double> STD_GRILLE(int n, double L0) {
  std::vector<double> L{0.0};
  double l = L0;
  for (int k = 2; k <= n; ++k) {
    L.push_back(l);
    l *= 1.2;
  }
  return L;
}

// A(l) of the French rules (t/m2), l the loaded length (m).
double STD_A_DE_L(double L) { return 0.23 + 36.0 / (L + 12.0); }

// Braking share of a load on the loaded surface S (m2): 1 / (20 + 0.0035 S).
double STD_FREINAGE(double S) { return 1.0 / (20.0 + 0.0035 * S); }

// Writes the law (lengths, densities) into the record.
void STD_ECRIRE_LOI(TRQ_CHA::TRQ_T_REPARTIE& R, const std::vector<double>& L, const std::vector<double>& q) {
  const int n = static_cast<int>(L.size());
  TRQ_MEM::MEM_ALLOUER_R2(R.P_F_DENSITE, 2, n);
  if (!R.P_F_DENSITE.PRESENT()) return;
  R.NB_POINTS_DENSITE = n;
  for (int k = 1; k <= n; ++k) {
    R.P_F_DENSITE(1, k) = L[static_cast<std::size_t>(k - 1)];
    R.P_F_DENSITE(2, k) = q[static_cast<std::size_t>(k - 1)];
  }
}

template <class F>
std::vector<double> STD_DENSITES(const std::vector<double>& L, F&& loi) {
  std::vector<double> q;
  q.reserve(L.size());
  for (double l : L) q.push_back(loi(l));
  return q;
}

}  // namespace

void STD_DEFINIR_CAMION_STANDARD(TRQ_CHA::TRQ_T_CAMION& CAMION, int CODE) {
  CAMION.ID_CAMION = CODE;
  CAMION.STANDARD = true;
  if (!STD_EST_VEHICULE(CODE)) return;
  TRQ_DEF::DEF_INITIALISER_CAMION(CAMION, CODE);
  STD_VEHICULES_FRANCAIS(CAMION, CODE) || STD_CONVOIS(CAMION, CODE) || STD_VEHICULES_EC1(CAMION, CODE) ||
      STD_VEHICULES_AUTRES(CAMION, CODE) || STD_ENGINS(CAMION, CODE);
}

void STD_DEFINIR_REPARTIE_STANDARD(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE, int CODE,
                                   std::optional<double> LARGEUR_CHARGEE) {
  REPARTIE.ID_REPARTIE = CODE;
  const double W = LARGEUR_CHARGEE.value_or(STD_LARGEUR_FREINAGE_DEFAUT);
  auto constante = [&](double q) { STD_ECRIRE_LOI(REPARTIE, {0.0}, {q}); };
  switch (CODE) {
    case CHG_AL: {
      const auto L = STD_GRILLE(70, 0.2);
      STD_ECRIRE_LOI(REPARTIE, L, STD_DENSITES(L, STD_A_DE_L));
      break;
    }
    case CHG_AL_FREIN: {
      const auto L = STD_GRILLE(70, 0.2);
      STD_ECRIRE_LOI(REPARTIE, L, STD_DENSITES(L, [&](double l) { return STD_A_DE_L(l) * STD_FREINAGE(l * W); }));
      break;
    }
    case CHG_AL_PLANCHER:
      STD_ECRIRE_LOI(REPARTIE, {0.0, 2000.0}, {0.4, 0.0});
      break;
    case CHG_AL_PLANCHER_FREIN: {
      auto L = STD_GRILLE(52, 0.2);
      L.push_back(2000.0);
      auto q = STD_DENSITES(L, [&](double l) { return (0.4 - 0.0002 * l) * STD_FREINAGE(l * W); });
      q.back() = 0.0;
      STD_ECRIRE_LOI(REPARTIE, L, q);
      break;
    }
    case CHG_AL_PIETON: {
      const auto L = STD_GRILLE(70, 0.2);
      STD_ECRIRE_LOI(REPARTIE, L, STD_DENSITES(L, [](double l) { return 0.2 + 15.0 / (l + 50.0); }));
      break;
    }
    case CHG_AL_60: {
      const auto L = STD_GRILLE(70, 0.2);
      STD_ECRIRE_LOI(REPARTIE, L,
                     STD_DENSITES(L, [](double l) { return 0.35 + 320000.0 / ((l + 60.0) * l * l + 225000.0); }));
      break;
    }
    case CHG_TROTTOIR: constante(0.15); break;
    case CHG_UDL: constante(1.0); break;
    case CHG_TROTTOIR_EC: constante(5.0); break;
    case CHG_TROTTOIR_LM1: constante(3.0); break;
    case CHG_LM4_CST: constante(5.0); break;
    case CHG_LM4_VAR: {
      // Crowd load: 2 + 120/(L + 30) kN/m2 bounded to [2.5, 5].
      std::vector<double> L{0.0, 10.0};
      double l = 12.0;
      for (int k = 1; k <= 16; ++k, l *= 1.2) L.push_back(l);
      L.push_back(210.0);
      auto q = STD_DENSITES(L, [](double x) { return 2.0 + 120.0 / (x + 30.0); });
      q.front() = q[1] = 5.0;
      q.back() = 2.5;
      STD_ECRIRE_LOI(REPARTIE, L, q);
      break;
    }
    default:
      break;
  }
}

}  // namespace TRQ_STD_STANDARD

